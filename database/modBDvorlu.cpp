#include "database/modBDvorlu.h"

#include "database/UpgradeBlocks.h"

#include "platform/db/Connection.h"
#include "platform/db/FieldValue.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/error/ErrorScope.h"
#include "platform/error/MostrarError.h"

namespace vorlu {

qint16 ExisteixCamp(db::Connection& cn, const QString& table, const QString& column)
{
    ErrorScope scope;
    // Only the field list counts: the query reads no row, so the probe costs the
    // same on a large table as on an empty one.
    db::Recordset rs;
    const bool found = rs.open(cn, QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" WHERE 1=0")) &&
                       rs.hasField(column);
    scope.clear();
    return found ? -1 : 0;
}

qint16 ObtenerNumProyecto(db::Connection& cn, const QString& query)
{
    ErrorScope scope;
    qint16 number = kSinNumProyecto;
    db::Recordset rs;
    if (rs.open(cn, query)) {
        const QVariant m = rs.value("m");
        if (!scope.pending()) {
            if (db::isNullValue(m)) {
                number = 1;
            } else {
                double largest = 0;
                db::Conversion c = db::toDouble(m, largest);
                if (c == db::Conversion::Ok)
                    c = db::toInteger(QVariant(largest + 1), number);
                // Only rows written outside the program can hold numbers below 1.
                if (c == db::Conversion::Ok && number < 1)
                    c = db::Conversion::Overflow;
                db::reportConversion(c);
            }
        }
    }
    if (scope.pending()) {
        number = kSinNumProyecto;
        MostrarError(Wording::Catalan, QStringLiteral("Funciones - ObtenerNumProyecto"));
    }
    return number;
}

std::optional<qint16> siguienteNumProyecto(db::Connection& cn, const QString& query)
{
    const qint16 number = ObtenerNumProyecto(cn, query);
    if (number == kSinNumProyecto)
        return std::nullopt;
    return number;
}

bool runUpgradeBlock(db::Connection& cn, const UpgradeBlock& block)
{
    if (ExisteixCamp(cn, block.table, block.column))
        return false;
    // One transaction per block: a block cut short (the program killed, the disk
    // full) leaves its probe column missing, so the whole block runs again at the
    // next start. A statement that fails inside it is undone alone and passed over.
    db::Transaction transaction(cn);
    for (const QString& sql : block.statements)
        cn.execute(sql);
    transaction.commit();
    return true;
}

void runUpgradeStep(db::Connection& cn, const QList<UpgradeBlock>& blocks)
{
    ErrorScope scope;
    for (const UpgradeBlock& block : blocks)
        runUpgradeBlock(cn, block);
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

namespace {

// Steps 6 to 13 join this list in their place as they are built.
constexpr UpgradeStep kSteps[] = {
    {"ActualizarBD_Mante", &ActualizarBD_Mante},   {"CrearTablaMante2", &CrearTablaMante2},
    {"CrearTablaMante3", &CrearTablaMante3},       {"ActualizarBD_Calefaccion", &ActualizarBD_Calefaccion},
    {"CrearTablaPetroleos", &CrearTablaPetroleos},
};

} // namespace

std::span<const UpgradeStep> upgradeSteps()
{
    return kSteps;
}

void ActualizarBaseDatos(db::Connection& cn)
{
    ErrorScope scope;
    for (const UpgradeStep& step : upgradeSteps())
        step.run(cn);
    scope.clear();
}

} // namespace vorlu
