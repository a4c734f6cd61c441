#include "database/UpgradeBlocks.h"

#include "database/modBDvorlu.h"

#include "platform/db/Connection.h"
#include "platform/db/JetSchema.h"
#include "platform/error/ErrorScope.h"

#include <algorithm>

namespace vorlu {

UpgradeBlockRun::UpgradeBlockRun(db::Connection& cn, const QString& table, const QString& column) : m_cn(cn)
{
    // Once another program's lock has kept one block out, the rest of the run
    // waits for nothing more.
    if (cn.lockedOut() || ExisteixCamp(cn, table, column))
        return;
    // One transaction per block: a block cut short (the program killed, the disk
    // full) leaves its probe column missing, so the whole block runs again at the
    // next start. A statement that fails inside it is undone alone and passed over.
    // It takes the write lock before its first statement, waiting for another
    // program's lock; a block that cannot have it does not run.
    m_transaction.emplace(cn, db::Transaction::Lock::Write);
    if (!m_transaction->active()) {
        m_transaction.reset();
        return;
    }
    m_runs = true;
}

UpgradeBlockRun::~UpgradeBlockRun()
{
    if (!m_transaction)
        return;
    if (stopped())
        m_transaction->rollback();
    else
        m_transaction->commit();
}

bool UpgradeBlockRun::execute(const QString& sql)
{
    return !stopped() && m_cn.execute(sql);
}

void UpgradeBlockRun::execute(const QStringList& statements)
{
    for (const QString& sql : statements)
        if (!execute(sql) && stopped())
            return;
}

QStringList UpgradeBlockRun::addColumns(const QString& table, std::span<const ColumnDef> columns)
{
    QStringList added;
    const QStringList statements = addColumnStatements(table, columns);
    for (qsizetype i = 0; i < statements.size() && !stopped(); ++i)
        if (m_cn.execute(statements[i]))
            added.append(columns[size_t(i)].name);
    return added;
}

bool setInEveryRow(db::Connection& cn, const QString& table, const ColumnValues& values,
                   const QStringList& added)
{
    QStringList assignments;
    QVariantList params;
    for (const auto& [column, value] : values) {
        if (!added.contains(column, Qt::CaseInsensitive))
            continue;
        assignments.append(db::quoted(column) + QStringLiteral(" = ?"));
        params.append(value);
    }
    if (assignments.isEmpty())
        return true;
    return cn.execute(
        QStringLiteral("UPDATE %1 SET %2").arg(db::quoted(table), assignments.join(QStringLiteral(", "))),
        params);
}

bool runUpgradeBlock(db::Connection& cn, const UpgradeBlock& block)
{
    UpgradeBlockRun run(cn, block.table, block.column);
    if (!run.runs())
        return false;
    run.execute(block.statements);
    return true;
}

void runUpgradeStep(db::Connection& cn, const QList<UpgradeBlock>& blocks)
{
    ErrorScope scope;
    const bool toRun = !cn.lockedOut() && std::any_of(blocks.begin(), blocks.end(), [&](const UpgradeBlock& b) {
        return !ExisteixCamp(cn, b.table, b.column);
    });
    if (toRun) {
        const db::StorageFaultWatch faults;
        db::Transaction step(cn, db::Transaction::Lock::Write);
        for (qsizetype i = 0; step.active() && i < blocks.size() && !faults.seen(); ++i)
            runUpgradeBlock(cn, blocks[i]);
        if (step.active() && !faults.seen())
            step.commit();
    }
    scope.clear();
}

QStringList addColumnStatements(const QString& table, std::span<const ColumnDef> columns)
{
    QStringList statements;
    statements.reserve(qsizetype(columns.size()));
    for (const ColumnDef& c : columns)
        statements.append(QStringLiteral("ALTER TABLE ") + table + QStringLiteral(" ADD COLUMN ") + c.name +
                          QLatin1Char(' ') + c.type);
    return statements;
}

QList<ColumnDef> numberedColumns(const QString& stem, int first, int last, const QString& type)
{
    QList<ColumnDef> columns;
    for (int i = first; i <= last; ++i)
        columns.append({stem + QString::number(i), type});
    return columns;
}

} // namespace vorlu
