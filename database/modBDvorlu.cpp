#include "database/modBDvorlu.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/FieldValue.h"
#include "platform/db/Recordset.h"
#include "platform/error/ErrorScope.h"
#include "platform/error/MostrarError.h"

#include <optional>
#include <span>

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

namespace {

// m + 1 of the query's one row into `number` (1 for a Null m), converted as
// `convert` does; kSinNumProyecto after the box when it fails or falls below 1.
template <class N, class Convert> N siguienteNumero(db::Connection& cn, const QString& query, Convert convert)
{
    ErrorScope scope;
    N number = kSinNumProyecto;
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
                    c = convert(QVariant(largest + 1), number);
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

} // namespace

qint16 ObtenerNumProyecto(db::Connection& cn, const QString& query)
{
    return siguienteNumero<qint16>(cn, query, [](const QVariant& v, qint16& out) { return db::toInteger(v, out); });
}

qint32 ObtenerNumProyectoLargo(db::Connection& cn, const QString& query)
{
    return siguienteNumero<qint32>(cn, query, [](const QVariant& v, qint32& out) { return db::toLong(v, out); });
}

std::optional<qint16> siguienteNumProyecto(db::Connection& cn, const QString& query)
{
    const qint16 number = ObtenerNumProyecto(cn, query);
    if (number == kSinNumProyecto)
        return std::nullopt;
    return number;
}

namespace {

constexpr UpgradeStep kSteps[] = {
    {"ActualizarBD_Mante", &ActualizarBD_Mante},
    {"CrearTablaMante2", &CrearTablaMante2},
    {"CrearTablaMante3", &CrearTablaMante3},
    {"ActualizarBD_Calefaccion", &ActualizarBD_Calefaccion},
    {"CrearTablaPetroleos", &CrearTablaPetroleos},
    {"CrearTablasPoblacionesVias", &CrearTablasPoblacionesVias},
    {"ActualizarBD_CPostalEmpresa", &ActualizarBD_CPostalEmpresa},
    {"CrearTablaSiete", &CrearTablaSiete},
    {"CrearTablasRite2RiteES3", &CrearTablasRite2RiteES3},
    {"ActualizarBD_PersonaFisica", &ActualizarBD_PersonaFisica},
    {"ActualizarBD_IdCliente", &ActualizarBD_IdCliente},
    {"CrearTablasFrigo", &CrearTablasFrigo},
    {"ActualizarBD_Refrigerant", &ActualizarBD_Refrigerant},
};

} // namespace

std::span<const UpgradeStep> upgradeSteps()
{
    return kSteps;
}

namespace {

// The schema's own counter, which every change of the schema that is kept moves
// on; -1 when it cannot be read.
qint64 versioEsquema(db::Connection& cn)
{
    ErrorScope scope;
    db::Recordset rs;
    if (!rs.open(cn, QStringLiteral("PRAGMA schema_version")) || rs.IsEOF())
        return -1;
    return rs.valueAt(0).toLongLong();
}

// Where the run left the database: at the version of the steps before the one
// that stopped (`fets` of `total`), with or without steps kept by this run.
struct EstatBaseDades
{
    QString catala;
    QString castella;
};

EstatBaseDades estatBaseDades(int fets, int total, bool desats)
{
    if (desats)
        return {QStringLiteral("La base de dades ha quedat a la versió %1 de %2").arg(fets).arg(total),
                QStringLiteral("La base de datos ha quedado en la versión %1 de %2").arg(fets).arg(total)};
    return {QStringLiteral("La base de dades ha quedat com estava, a la versió %1 de %2").arg(fets).arg(total),
            QStringLiteral("La base de datos ha quedado como estaba, en la versión %1 de %2").arg(fets).arg(total)};
}

// Why the upgrade stopped, in the start-up's words, in Catalan and in Spanish.
Failure upgradeStopped(db::StorageCause cause, const db::StorageFaultWatch& faults, const QString& path,
                       const EstatBaseDades& estat)
{
    Failure f{err::DbCannotOpen, {}, {}};
    switch (cause) {
    case db::StorageCause::DiskFull:
        f.description = QStringLiteral("No s'ha pogut posar al dia la base de dades '%1': no hi ha prou espai al "
                                       "disc. %2; alliberi espai i torni a obrir el programa.")
                            .arg(path, estat.catala);
        f.spanish = QStringLiteral("No se ha podido poner al día la base de datos '%1': no hay espacio suficiente en "
                                   "el disco. %2; libere espacio y vuelva a abrir el programa.")
                        .arg(path, estat.castella);
        return f;
    case db::StorageCause::ReadOnly:
        f.description = QStringLiteral("No s'ha pogut posar al dia la base de dades '%1': és només de lectura (el "
                                       "fitxer, la seva carpeta o el disc no admeten canvis). %2.")
                            .arg(path, estat.catala);
        f.spanish = QStringLiteral("No se ha podido poner al día la base de datos '%1': es de solo lectura (el "
                                   "archivo, su carpeta o el disco no admiten cambios). %2.")
                        .arg(path, estat.castella);
        return f;
    case db::StorageCause::DiskError:
        f.description = QStringLiteral("No s'ha pogut posar al dia la base de dades '%1': el disc no ha pogut llegir "
                                       "o escriure el fitxer (error d'entrada/sortida del disc). %2; comprovi el disc "
                                       "i torni a obrir el programa.")
                            .arg(path, estat.catala);
        f.spanish = QStringLiteral("No se ha podido poner al día la base de datos '%1': el disco no ha podido leer o "
                                   "escribir el archivo (error de entrada/salida del disco). %2; compruebe el disco y "
                                   "vuelva a abrir el programa.")
                        .arg(path, estat.castella);
        return f;
    case db::StorageCause::Journal:
    case db::StorageCause::Unreadable:
    case db::StorageCause::NoEntries:
    case db::StorageCause::Moved:
        return faults.failure();
    case db::StorageCause::InUse:
    case db::StorageCause::None:
        break;
    }
    return db::storageFailure(db::StorageCause::InUse, path);
}

} // namespace

bool ActualizarBaseDatos(db::Connection& cn, Failure* stop)
{
    ErrorScope scope;
    cn.clearLockedOut();
    const qint64 versioInicial = versioEsquema(cn);
    const std::span<const UpgradeStep> steps = upgradeSteps();
    db::StorageCause cause = db::StorageCause::None;
    std::optional<db::StorageFaultWatch> aturada;
    int fets = 0;
    for (const UpgradeStep& step : steps) {
        aturada.emplace();
        step.run(cn);
        if (cn.lockedOut())
            break;
        // A step that could not write has undone itself; the later ones would
        // build on what it did not do.
        if (aturada->seen()) {
            cause = aturada->cause();
            break;
        }
        ++fets;
    }
    scope.clear();
    if (!cn.lockedOut() && cause == db::StorageCause::None)
        return true;
    if (stop) {
        const qint64 versioFinal = versioEsquema(cn);
        const bool desats = versioFinal != versioInicial;
        // A disk that fails the reads of the steps' checks has upgraded nothing
        // that can be told (its counter cannot be read either): it is the file
        // that could not be read.
        if (cause == db::StorageCause::DiskError && aturada->whileReading() && (versioFinal < 0 || !desats))
            *stop = db::openingFailure(cause, cn.path());
        else
            *stop = upgradeStopped(cn.lockedOut() ? db::StorageCause::InUse : cause, *aturada, cn.path(),
                                   estatBaseDades(fets, int(steps.size()), desats));
    }
    return false;
}

} // namespace vorlu
