#pragma once

#include <optional>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <span>

#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"

namespace vorlu::db {
class Connection;
}

namespace vorlu {

// One block of an upgrade step: its probe (a column that the block itself
// creates) and its Jet statements in order.
struct UpgradeBlock
{
    QString table;
    QString column;
    QStringList statements;
};

// Runs one block: when the probe finds the column, nothing; otherwise every
// statement in order, each failure passed over, all in one transaction (a block
// cut short runs again whole at the next start). A statement that fails for the
// file's sake (the disk full, the database read-only) ends the block and undoes
// it whole. Gives whether the statements ran. Failures stay pending in the
// caller's scope.
bool runUpgradeBlock(db::Connection& cn, const UpgradeBlock& block);

// Runs a step's blocks in order under the step's own error scope, cleared at the
// end: nothing the step leaves pending reaches the upgrade run. When any block
// has to run, one transaction that holds the write lock from its start holds
// them all: committed when no block met a storage failure, else undone whole,
// so the step is done entirely or not at all.
void runUpgradeStep(db::Connection& cn, const QList<UpgradeBlock>& blocks);

// The blocks of the steps that change the schema only: 1 to 5, 7, 8, 12 and 13.
QList<UpgradeBlock> blocksActualizarBD_Mante();
QList<UpgradeBlock> blocksCrearTablaMante2();
QList<UpgradeBlock> blocksCrearTablaMante3();
QList<UpgradeBlock> blocksActualizarBD_Calefaccion();
QList<UpgradeBlock> blocksCrearTablaPetroleos();
QList<UpgradeBlock> blocksActualizarBD_CPostalEmpresa();
QList<UpgradeBlock> blocksCrearTablaSiete();
QList<UpgradeBlock> blocksCrearTablasFrigo();
QList<UpgradeBlock> blocksActualizarBD_Refrigerant();
// The statements of step 6; the step fills Poblaciones and Vias after them.
QList<UpgradeBlock> blocksCrearTablasPoblacionesVias();

// A column of an ADD COLUMN statement: name and Jet type phrase.
struct ColumnDef
{
    QString name;
    QString type;
};

// One block run by hand, for the blocks that also move rows (steps 6, 9, 10
// and 11): the probe at construction and, when the column is missing, one
// transaction for the block's statements and row work, committed at the end of
// the run's life whatever failed inside it (each failure is undone alone), but
// for a storage failure (the disk full, the database read-only): the block's
// statements after it do not run and the whole block is undone. The
// transaction holds the write lock from its start; when another program's lock
// outlasts the wait (the connection's lockedOut()), or already did earlier in
// the run, or the transaction cannot begin, the block does not run.
class UpgradeBlockRun
{
public:
    UpgradeBlockRun(db::Connection& cn, const QString& table, const QString& column);
    ~UpgradeBlockRun();
    UpgradeBlockRun(const UpgradeBlockRun&) = delete;
    UpgradeBlockRun& operator=(const UpgradeBlockRun&) = delete;

    // Whether the probe found the column missing, so the block runs.
    bool runs() const { return m_runs; }
    // Whether a storage failure came since the block began: nothing more runs,
    // and the block is undone.
    bool stopped() const { return m_faults.seen(); }

    // Runs one statement; a failure is passed over and stays pending in the
    // caller's scope. true when the statement took effect.
    bool execute(const QString& sql);
    void execute(const QStringList& statements);

    // Adds the columns to table in order and gives the names of those added by
    // this run: a column that was there already (or a table that is missing)
    // adds nothing.
    QStringList addColumns(const QString& table, std::span<const ColumnDef> columns);

private:
    db::Connection& m_cn;
    db::StorageFaultWatch m_faults;
    bool m_runs = false;
    std::optional<db::Transaction> m_transaction;
};

// A column and the value a row pass gives it.
using ColumnValues = QList<QPair<QString, QVariant>>;

// The row pass of a block: gives every row of table the values, in one
// statement. Only the columns named in `added` take part, so a pass never
// writes a column that an earlier start added (and the user may have filled
// since); when none takes part, nothing runs. false when the pass failed
// (reported).
bool setInEveryRow(db::Connection& cn, const QString& table, const ColumnValues& values,
                   const QStringList& added);

// "ALTER TABLE <table> ADD COLUMN <name> <type>" for each column, in order.
QStringList addColumnStatements(const QString& table, std::span<const ColumnDef> columns);

// The columns stem+first .. stem+last, all of one type.
QList<ColumnDef> numberedColumns(const QString& stem, int first, int last, const QString& type);

} // namespace vorlu
