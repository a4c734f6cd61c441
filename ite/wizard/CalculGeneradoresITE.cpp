/*
 * Gives the caller the generator calculation as one CalculITE value: its presence pointer, its
 * three tables and its start, load and save functions.
 */
#include "calc/thermal_store/Generadores.h"
#include "ite/wizard/CalculsITE.h"

namespace vorlu {

CalculITE calculGeneradoresITE()
{
    CalculITE c;
    c.presente = &gCalculGeneradores;
    c.taules = {QStringLiteral("Generadores"), QStringLiteral("Generadores2"), QStringLiteral("Generadores3")};
    c.iniciar = &IniciarCalculoGeneradores;
    c.carregar = &CargarCalculoGeneradores;
    c.grabar = &grabarTaulesGeneradores;
    return c;
}

} // namespace vorlu
