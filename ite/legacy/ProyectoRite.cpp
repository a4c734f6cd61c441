#include "ite/legacy/ProyectoRite.h"

#include "ite/legacy/TablasRite.h"
#include "ite/store/PaginasITE.h"
#include "ite/store/ProyectoRiteES.h"
#include "platform/db/Connection.h"
#include "platform/error/ErrorScope.h"
#include "platform/error/MostrarError.h"

namespace vorlu {

using db::records::RowLoad;

void IniciarProyectoRite()
{
    reiniciarRegistresITE({&tablaRite(), &tablaRite2()});
}

void CargarProyectoRite(db::Connection& cn, qint16 IdProyecto)
{
    // Both resets: the solar members of a current-format certificate opened
    // before must not survive into this one.
    IniciarProyectoRite();
    IniciarProyectoRiteES();
    ErrorScope scope;
    IteRecords records = registrosITE();
    if (tablaRite().load(cn, records, {IdProyecto}) == RowLoad::One)
        marcarPaginasCompletas(gITE, gTitular, gProyecto);
    MostrarError(Wording::Catalan, kTituloCargarRite);
}

void CargarProyectoRite2(db::Connection& cn, qint16 IdProyecto)
{
    ErrorScope scope;
    IteRecords records = registrosITE();
    tablaRite2().load(cn, records, {IdProyecto});
    MostrarError(Wording::Catalan, kTituloCargarRite);
}

void CargarCertificadoRite(db::Connection& cn, qint16 IdProyecto)
{
    CargarProyectoRite(cn, IdProyecto);
    CargarProyectoRite2(cn, IdProyecto);
}

bool GrabarProyectoRite(db::Connection& cn, qint16 IdProyecto)
{
    return grabarTaula(cn, tablaRite(), IdProyecto);
}

bool GrabarProyectoRite2(db::Connection& cn, qint16 IdProyecto)
{
    return grabarTaula(cn, tablaRite2(), IdProyecto);
}

bool GrabarCertificadoRite(db::Connection& cn, qint16 IdProyecto)
{
    return grabarCertificat(cn, {&tablaRite(), &tablaRite2()}, IdProyecto);
}

} // namespace vorlu
