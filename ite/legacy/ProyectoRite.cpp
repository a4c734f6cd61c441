/*
 * Resets, loads and saves an earlier-format certificate by handing the Rite and Rite2 tables to
 * the table routines shared with the current format. Loading depends on order: the Rite loader
 * empties the records first, and the Rite2 loader only adds to what it finds.
 */
#include "ite/legacy/ProyectoRite.h"

#include "ite/legacy/TablasRite.h"
#include "ite/store/PaginasITE.h"
#include "ite/store/ProyectoRiteES.h"

namespace vorlu {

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
    // The flags are derived from the records, so they are marked in the callback, once the row has
    // filled them.
    carregarTaula(cn, tablaRite(), registrosITE(), IdProyecto,
                  [] { marcarPaginasCompletas(gITE, gTitular, gProyecto); });
}

void CargarProyectoRite2(db::Connection& cn, qint16 IdProyecto)
{
    carregarTaula(cn, tablaRite2(), registrosITE(), IdProyecto);
}

void CargarCertificadoRite(db::Connection& cn, qint16 IdProyecto)
{
    // In the opposite order, the resets in this call would wipe what Rite2 had just loaded.
    CargarProyectoRite(cn, IdProyecto);
    CargarProyectoRite2(cn, IdProyecto);
}

bool GrabarProyectoRite(db::Connection& cn, qint16 IdProyecto)
{
    return grabarTaula(cn, tablaRite(), registrosITE(), IdProyecto);
}

bool GrabarProyectoRite2(db::Connection& cn, qint16 IdProyecto)
{
    return grabarTaula(cn, tablaRite2(), registrosITE(), IdProyecto);
}

bool GrabarCertificadoRite(db::Connection& cn, qint16 IdProyecto)
{
    return grabarCertificat(cn, {&tablaRite(), &tablaRite2()}, registrosITE(), IdProyecto);
}

} // namespace vorlu
