/*
 * Holds the solar hot-water calculation in one global record and moves it to and from its table
 * row through a single table description. The load and the box-showing save open their own
 * ErrorScope and finish in MostrarError, while a save with box false passes its failure on to the
 * caller. The presence flag gCalculACSSolar changes apart from the record: clearing sets it to 0,
 * a load that finds its row sets it to -1, and saving leaves it alone.
 */
#include "calc/solar_heating/CalculoACSSolar.h"

#include "certificates/common/TaulesCertificat.h"
#include "platform/error/ErrorScope.h"
#include "platform/error/MostrarError.h"

namespace vorlu {

CalculoACSSolar gACSSolar;

const db::records::RecordTable<CalculoACSSolar>& taulaACSSolar()
{
    using R = CalculoACSSolar;
    // Built on the first call and shared afterwards, so loading and saving use the same columns in
    // the same order.
    static const db::records::RecordTable<R> taula{
        QStringLiteral("ACSSolar"),
        {QStringLiteral("IdProyecto"), QStringLiteral("TipoP")},
        {
            VORLU_COLUMN(R, Ubicacion),  VORLU_COLUMN(R, Mes),        VORLU_COLUMN(R, Orientacion),
            VORLU_COLUMN(R, Inclinacion), VORLU_COLUMN(R, Marca),     VORLU_COLUMN(R, Modelo),
            VORLU_COLUMN(R, Radiacion),  VORLU_COLUMN(R, RadiacionMensual), VORLU_COLUMN(R, Ganancia),
            VORLU_COLUMN(R, Unidades),   VORLU_COLUMN(R, Consumo),    VORLU_COLUMN(R, Temperatura),
            VORLU_COLUMN(R, Captadores), VORLU_COLUMN(R, Superficie), VORLU_COLUMN(R, Eficiencia),
            VORLU_COLUMN(R, TAmbiente),  VORLU_COLUMN(R, VolumAcum),  VORLU_COLUMN(R, Demanda),
            VORLU_COLUMN(R, EAbsorbida), VORLU_COLUMN(R, EPerdida),   VORLU_COLUMN(R, D1),
            VORLU_COLUMN(R, D2),         VORLU_COLUMN(R, K1),         VORLU_COLUMN(R, K2),
            VORLU_COLUMN(R, Fraccion),   VORLU_COLUMN(R, Produccion),
        }};
    return taula;
}

void IniciarCalculoACS()
{
    ErrorScope scope;
    gCalculACSSolar = 0;
    gACSSolar = CalculoACSSolar{};
    MostrarError(Wording::Spanish, kTituloCargarRite);
}

void CargarACSSolar(db::Connection& cn, qint16 IdProyecto, qint16 TipoP)
{
    ErrorScope scope;
    // Reset first, so no value of a project opened before survives.
    gACSSolar = CalculoACSSolar{};
    // This only raises the flag; IniciarCalculoACS is what puts it back to 0.
    if (taulaACSSolar().load(cn, gACSSolar, {IdProyecto, TipoP}) == db::records::RowLoad::One)
        gCalculACSSolar = -1;
    MostrarError(Wording::Catalan, kTituloCargarRite);
}

bool GrabarACSSolar(db::Connection& cn, qint16 IdProyecto, qint16 TipoP, bool box)
{
    bool ok = false;
    const auto grabar = [&] { ok = taulaACSSolar().save(cn, gACSSolar, {IdProyecto, TipoP}); };
    if (!box)
        return forwardingFailure(grabar) && ok; // the hub's box reports it
    ErrorScope scope;
    grabar();
    // A failure waiting in the scope makes the result false even when save returned true.
    ok = ok && !scope.pending();
    MostrarError(Wording::Catalan, kTituloGrabarRite);
    return ok;
}

} // namespace vorlu
