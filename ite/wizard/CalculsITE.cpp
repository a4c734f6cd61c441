#include "ite/wizard/CalculsITE.h"

#include "calc/solar_heating/CalculoACSSolar.h"

namespace vorlu {

// The calculations still to come (thermal loads, heating): a stand-in that
// knows their flags and tables only (CalculsPendents.cpp).
CalculITE calculPendent(qint16* flag, QStringList tables);

QList<CalculITE> calculsITE()
{
    CalculITE acs;
    acs.presente = &gCalculACSSolar;
    acs.taules = {QStringLiteral("ACSSolar")};
    acs.iniciar = [] { IniciarCalculoACS(); };
    acs.carregar = [](db::Connection& cn, qint16 IdProyecto, qint16 TipoP) { CargarACSSolar(cn, IdProyecto, TipoP); };
    acs.grabar = [](db::Connection& cn, qint16 IdProyecto, qint16 TipoP) {
        return GrabarACSSolar(cn, IdProyecto, TipoP, false);
    };
    return {
        acs,
        calculPendent(&gCalculGeneradores, {QStringLiteral("Generadores"), QStringLiteral("Generadores2"),
                                            QStringLiteral("Generadores3")}),
        calculPendent(&gCalculCalefaccion, {QStringLiteral("Calefaccion"), QStringLiteral("Calefaccion2")}),
    };
}

} // namespace vorlu
