#include "calc/thermal_store/Generadores.h"

#include "calc/thermal_store/TablasGeneradores.h"
#include "platform/error/ErrorScope.h"
#include "platform/error/MostrarError.h"

namespace vorlu {

namespace {

using db::records::RowLoad;

RowLoad carregar(db::Connection& cn, const TaulaGeneradores& taula, qint16 IdProyecto, qint16 TipoP)
{
    ErrorScope scope;
    const RowLoad r = taula.load(cn, gGeneradores, {IdProyecto, TipoP});
    MostrarError(Wording::Catalan, kTitolCarregarGeneradors);
    return r;
}

// Into the caller's scope; a number below 1 is failure 5 (nothing written).
bool escriure(db::Connection& cn, const TaulaGeneradores& taula, qint16 IdProyecto, qint16 TipoP)
{
    if (IdProyecto < 1) {
        raiseRuntimeError(err::InvalidCall);
        return false;
    }
    return taula.save(cn, gGeneradores, {IdProyecto, TipoP});
}

bool grabar(db::Connection& cn, const TaulaGeneradores& taula, qint16 IdProyecto, qint16 TipoP)
{
    ErrorScope scope;
    const bool ok = escriure(cn, taula, IdProyecto, TipoP);
    MostrarError(Wording::Catalan, kTitolGrabarGeneradors);
    return ok;
}

} // namespace

void IniciarCalculoGeneradores()
{
    ErrorScope scope;
    gCalculGeneradores = 0;
    gGeneradores = CalculoGeneradores{};
    MostrarError(Wording::Spanish, kTitolCarregarGeneradors);
}

void CargarGeneradores(db::Connection& cn, qint16 IdProyecto, qint16 TipoP)
{
    // Reset first, so that a project without its second or third row never
    // keeps (and saves as its own) the previous project's.
    gGeneradores = CalculoGeneradores{};
    ErrorScope scope;
    const TaulaGeneradores& taula = tablaGeneradores();
    // The flag goes up before any column is read, as soon as the row is known.
    const RowLoad r = taula.load(cn, gGeneradores, {IdProyecto, TipoP});
    if (r == RowLoad::One)
        gCalculGeneradores = -1;
    MostrarError(Wording::Catalan, kTitolCarregarGeneradors);
}

void CargarGeneradores2(db::Connection& cn, qint16 IdProyecto, qint16 TipoP)
{
    carregar(cn, tablaGeneradores2(), IdProyecto, TipoP);
}

void CargarGeneradores3(db::Connection& cn, qint16 IdProyecto, qint16 TipoP)
{
    carregar(cn, tablaGeneradores3(), IdProyecto, TipoP);
}

bool GrabarGeneradores(db::Connection& cn, qint16 IdProyecto, qint16 TipoP)
{
    return grabar(cn, tablaGeneradores(), IdProyecto, TipoP);
}

bool GrabarGeneradores2(db::Connection& cn, qint16 IdProyecto, qint16 TipoP)
{
    return grabar(cn, tablaGeneradores2(), IdProyecto, TipoP);
}

bool GrabarGeneradores3(db::Connection& cn, qint16 IdProyecto, qint16 TipoP)
{
    return grabar(cn, tablaGeneradores3(), IdProyecto, TipoP);
}

void CargarCalculoGeneradores(db::Connection& cn, qint16 IdProyecto, qint16 TipoP)
{
    CargarGeneradores(cn, IdProyecto, TipoP);
    CargarGeneradores2(cn, IdProyecto, TipoP);
    CargarGeneradores3(cn, IdProyecto, TipoP);
}

bool grabarTaulesGeneradores(db::Connection& cn, qint16 IdProyecto, qint16 TipoP)
{
    for (const TaulaGeneradores* taula : {&tablaGeneradores(), &tablaGeneradores2(), &tablaGeneradores3()})
        if (!escriure(cn, *taula, IdProyecto, TipoP))
            return false;
    return true;
}

} // namespace vorlu
