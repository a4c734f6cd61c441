/*
 * Looks for gaps in the reference tables in two stages and stops at the first, so the caller gets
 * one message at a time. The climate stage goes from the location's name to its Id and from there
 * to its temperature row. The heat stage walks the activity fields of the sensible and latent
 * groups and queries each chosen activity at one temperature.
 */
#include "calc/thermal/DadesQueFalten.h"

#include "calc/thermal/CampsGeneradors.h"
#include "calc/thermal/DadesGeneradors.h"
#include "calc/thermal/FormulesGeneradors.h"
#include "calc/thermal/ModelGeneradors.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/error/ErrorScope.h"
#include "platform/vb/VbNumber.h"

#include <QStringList>

namespace vorlu::calc {

using namespace camp;

namespace {

struct Columna
{
    // UTF-8 text, to be decoded with fromUtf8; the accents would break if it were read as Latin-1.
    const char* nom;
    const char* que;
};

// The climate values the calculation reads, as the message names them.
const Columna kClima[] = {
    {"ExtVerano", "la temperatura exterior d'estiu"},
    {"ETDiaria", "l'oscil·lació tèrmica diària"},
    {"ZonaClimatica", "la zona climàtica"},
    {"HRExtVerano", "la humitat relativa exterior d'estiu"},
};

// An unknown location or a missing row ends the check at once. With a row, the gaps are gathered
// into one sentence, so a row without ExtVerano and HRExtVerano names both, separated by a comma.
QString climaQueFalta(db::Connection& cn, const QString& ubicacio)
{
    db::Recordset ub = cn.openRecordset(QStringLiteral("SELECT Id FROM Ubicaciones WHERE Ubicacion = ?"), {ubicacio});
    if (!ub.isOpen() || ub.RecordCount() == 0 || ub.IsNull("Id"))
        return QStringLiteral("No hi ha cap ubicació «%1» a la base de dades.").arg(ubicacio);
    const qint64 id = ub.asLong("Id");
    db::Recordset t = cn.openRecordset(
        QStringLiteral("SELECT ExtVerano, ETDiaria, ZonaClimatica, HRExtVerano FROM Temperaturas WHERE IdUbicacion = ?"),
        {id});
    if (!t.isOpen() || t.RecordCount() == 0)
        return QStringLiteral("No hi ha dades climàtiques de la ubicació «%1».").arg(ubicacio);
    QStringList falten;
    // Only null counts as missing, so a stored 0 is a valid value; ZonaClimatica is text and is
    // also missing when empty.
    for (const Columna& c : kClima)
        if (t.IsNull(c.nom) || (QLatin1String(c.nom) == QLatin1String("ZonaClimatica") && t.asString(c.nom).isEmpty()))
            falten << QString::fromUtf8(c.que);
    if (falten.isEmpty())
        return {};
    return QStringLiteral("Falten dades climàtiques de la ubicació «%1»: %2.").arg(ubicacio, falten.join(QStringLiteral(", ")));
}

QString calorQueFalta(db::Connection& cn, const ModelGeneradors& m, double temperatura)
{
    for (int llista : {cboCIPer, cboCLPer}) {
        // The ids of a group's fields are consecutive, so llista + i is the field of row i.
        for (int i = 0; i < kGrups; ++i) {
            const QString nom = m.text(llista + i);
            // Position 0 means no listed activity and skips the row; any other position is the key
            // matched against Actividad.
            const int activitat = dades::posicio(dades::activitats(), nom);
            if (activitat == 0)
                continue;
            db::Recordset rs = cn.openRecordset(
                QStringLiteral("SELECT CSensible, CLatente FROM CalorEmitido WHERE Actividad = ? AND TempInterior = ?"),
                {activitat, temperatura});
            // Both heats are required, whichever of the two lists named the activity.
            if (!rs.isOpen() || rs.RecordCount() == 0 || rs.IsNull("CSensible") || rs.IsNull("CLatente"))
                return QStringLiteral("No hi ha dades de calor emesa per l'activitat «%1» a %2 ºC.")
                    .arg(nom, vb::CStr(temperatura));
        }
    }
    return {};
}

} // namespace

QString dadesQueFaltenGeneradors(db::Connection& cn, const ModelGeneradors& m)
{
    ErrorScope scope; // a lookup that cannot run is missing data, not a box
    const QString ubicacio = m.text(cboUbicacio);
    // A blank location skips only the climate stage. The trim serves this test alone; the lookup
    // uses the name as it stands.
    if (!ubicacio.trimmed().isEmpty()) {
        const QString falta = climaQueFalta(cn, ubicacio);
        if (!falta.isEmpty())
            return falta;
    }
    const QString interior = m.text(cboTInterior);
    const std::optional<double> t = vb::parseNumber(interior);
    if (!t || *t == 0)
        return {};
    // The lookup temperature may differ from the one shown: in summer "23" is checked, and named
    // in the message, as 24.
    return calorQueFalta(cn, m, formules::temperaturaCalorEmes(interior, *t, m.seleccionada(optEstiu)));
}

} // namespace vorlu::calc
