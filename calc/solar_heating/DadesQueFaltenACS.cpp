/*
 * Extends the climate check of Calcul_DadesPeriode with a check of the radiation row for the
 * chosen plane. What the first check found is kept and the radiation finding is added, so one
 * result carries every gap and one message. The ErrorScope covers both lookups, and no
 * MostrarError follows it.
 */
#include "calc/solar_heating/DadesQueFaltenACS.h"

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/error/ErrorScope.h"
#include "platform/vb/VbNumber.h"

namespace vorlu {

MancancesACS mancancesACS(db::Connection& cn, const QString& ubicacio, qint16 periode, const QString& orientacio,
                          const QString& inclinacio)
{
    ErrorScope scope; // a lookup that cannot run is missing data, not a box
    if (ubicacio.trimmed().isEmpty() || periode < 1 || periode > 13)
        return {};
    // Period 1 is element 0 and period 13, the annual one, element 12; the range test above keeps
    // the index valid.
    const PeriodeACS& p = periodesACS()[std::size_t(periode - 1)];
    const DadesPeriode d = Calcul_DadesPeriode(cn, ubicacio, periode);
    MancancesACS m = d.falten;
    if (d.idUbicacion == 0 || orientacio.trimmed().isEmpty() || inclinacio.trimmed().isEmpty())
        return m; // an unknown location has said it all
    const std::optional<double> o = vb::parseNumber(orientacio);
    const std::optional<double> i = vb::parseNumber(inclinacio);
    bool hiEs = false;
    if (o && i) {
        db::Recordset r = cn.openRecordset(
            QStringLiteral("SELECT %1 FROM RadiacionSolar WHERE IdUbicacion = ? AND Orientacion = ? AND Inclinacion = ?")
                .arg(QLatin1String(p.radiacio)),
            {d.idUbicacion, *o, *i});
        // Two rows for the same plane count as missing too, in line with Calcul_RadiacioMes, which
        // also wants exactly one.
        hiEs = r.isOpen() && r.RecordCount() == 1 && !r.IsNull(p.radiacio);
    }
    if (hiEs)
        return m;
    m.radiacio = true;
    const QString senseRadiacio =
        QStringLiteral("No hi ha dades de radiació solar de la ubicació «%1» per al període %2, l'azimut %3º i la "
                       "inclinació %4º.")
            .arg(ubicacio, QString::fromUtf8(p.nom), orientacio.trimmed(), inclinacio.trimmed());
    m.missatge = m.missatge.isEmpty() ? senseRadiacio : m.missatge + QLatin1Char(' ') + senseRadiacio;
    return m;
}

} // namespace vorlu
