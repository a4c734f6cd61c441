#include "calc/solar_heating/DadesQueFaltenACS.h"

#include "calc/solar_heating/FChartACS.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/error/ErrorScope.h"
#include "platform/vb/VbNumber.h"

#include <QStringList>

namespace vorlu {

QString dadesQueFaltenACS(db::Connection& cn, const QString& ubicacio, qint16 periode, const QString& orientacio,
                          const QString& inclinacio)
{
    ErrorScope scope; // a lookup that cannot run is missing data, not a box
    if (ubicacio.trimmed().isEmpty() || periode < 1 || periode > 13)
        return {};
    const PeriodeACS& p = periodesACS()[std::size_t(periode - 1)];
    const DadesPeriode d = Calcul_DadesPeriode(cn, ubicacio, periode);
    if (!d.dadesQueFalten.isEmpty())
        return d.dadesQueFalten;
    const qint64 id = d.idUbicacion;

    if (orientacio.trimmed().isEmpty() || inclinacio.trimmed().isEmpty())
        return {};
    const std::optional<double> o = vb::parseNumber(orientacio);
    const std::optional<double> i = vb::parseNumber(inclinacio);
    const QString sensePla = QStringLiteral("No hi ha dades de radiació solar de la ubicació «%1» per a l'azimut %2º "
                                            "i la inclinació %3º.")
                                 .arg(ubicacio, orientacio.trimmed(), inclinacio.trimmed());
    if (!o || !i)
        return sensePla;
    db::Recordset r = cn.openRecordset(
        QStringLiteral("SELECT %1 FROM RadiacionSolar WHERE IdUbicacion = ? AND Orientacion = ? AND Inclinacion = ?")
            .arg(QLatin1String(p.radiacio)),
        {id, *o, *i});
    if (!r.isOpen() || r.RecordCount() != 1 || r.IsNull(p.radiacio))
        return sensePla;
    return {};
}

} // namespace vorlu
