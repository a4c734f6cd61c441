/*
 * Builds the list of calculations an ITE project can carry, wrapping each one's reset, load and
 * save functions in a uniform entry so that a caller can loop over them. Each call returns a new
 * list.
 */
#include "ite/wizard/CalculsITE.h"

#include "calc/solar_heating/CalculoACSSolar.h"
#include "calc/solar_heating/CalculoCalefaccion.h"

namespace vorlu {

QList<CalculITE> calculsITE()
{
    CalculITE acs;
    // Holds the flag's address, so reading through the entry gives its current value.
    acs.presente = &gCalculACSSolar;
    acs.taules = {QStringLiteral("ACSSolar")};
    acs.iniciar = [] { IniciarCalculoACS(); };
    acs.carregar = [](db::Connection& cn, qint16 IdProyecto, qint16 TipoP) { CargarACSSolar(cn, IdProyecto, TipoP); };
    acs.grabar = [](db::Connection& cn, qint16 IdProyecto, qint16 TipoP) {
        return GrabarACSSolar(cn, IdProyecto, TipoP, false);
    };
    CalculITE calefaccio;
    calefaccio.presente = &gCalculCalefaccion;
    calefaccio.taules = {QStringLiteral("Calefaccion"), QStringLiteral("Calefaccion2")};
    calefaccio.iniciar = [] { IniciarCalculoCalefaccion(); };
    calefaccio.carregar = [](db::Connection& cn, qint16 IdProyecto, qint16 TipoP) {
        CargarCalefaccion(cn, IdProyecto, TipoP);
    };
    calefaccio.grabar = [](db::Connection& cn, qint16 IdProyecto, qint16 TipoP) {
        return GrabarCalefaccion(cn, IdProyecto, TipoP, false);
    };
    // The order here is the reset order that the header promises.
    return {acs, calculGeneradoresITE(), calefaccio};
}

} // namespace vorlu
