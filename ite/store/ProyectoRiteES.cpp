/*
 * Resets, loads and saves the open certificate across the three current-format tables, and holds
 * the reset that the earlier format shares. The loaders fill the same global records in turn: the
 * first one resets them, and the other two add their columns and may mark page 3.
 */
#include "ite/store/ProyectoRiteES.h"

#include "ite/store/PaginasITE.h"
#include "ite/store/TablasRiteES.h"
#include "platform/db/Connection.h"
#include "platform/error/ErrorScope.h"
#include "platform/error/MostrarError.h"

namespace vorlu {

void reiniciarRegistresITE(std::initializer_list<const IteTable*> tables)
{
    IteRecords records = registrosITE();
    for (const IteTable* table : tables)
        table->clear<DatosProyecto, DatosTitular, ProyectoITE>(records);
    // Set after the clearing loop, so that no table's clear can override this default.
    gITE.CliePersonaFisica = true;
    netejarPaginas(gITE);
}

void IniciarProyectoRiteES()
{
    reiniciarRegistresITE({&tablaRiteES(), &tablaRiteES2(), &tablaRiteES3()});
    // No current table stores them, but a load must leave nothing of an
    // earlier-format certificate opened before.
    gITE.Sub11 = 0;
    gITE.Sub12 = 0;
}

void CargarProyectoRiteES(db::Connection& cn, qint16 IdProyecto)
{
    IniciarProyectoRiteES();
    carregarTaula(cn, tablaRiteES(), registrosITE(), IdProyecto,
                  [] { marcarPaginasCompletas(gITE, gTitular, gProyecto); });
}

void CargarProyectoRiteES2(db::Connection& cn, qint16 IdProyecto)
{
    carregarTaula(cn, tablaRiteES2(), registrosITE(), IdProyecto, [] {
        // SolCalefaccio 0 with SolAcs -1 marks the page; with both at 0 the flag stays as it was.
        if (gITE.SolCalefaccio == -1 || gITE.SolAcs == -1)
            gITE.Pagina3 = -1;
    });
}

void CargarProyectoRiteES3(db::Connection& cn, qint16 IdProyecto)
{
    carregarTaula(cn, tablaRiteES3(), registrosITE(), IdProyecto, [] {
        // There is no branch that writes 0, because the RiteES2 loader may already have marked
        // page 3 and that mark must survive a SolRefrigera of 0.
        if (gITE.SolRefrigera == -1)
            gITE.Pagina3 = -1;
    });
}

void CargarCertificadoRiteES(db::Connection& cn, qint16 IdProyecto)
{
    CargarProyectoRiteES(cn, IdProyecto);
    CargarProyectoRiteES2(cn, IdProyecto);
    CargarProyectoRiteES3(cn, IdProyecto);
}

bool GrabarProyectoRiteES(db::Connection& cn, qint16 IdProyecto)
{
    return grabarTaula(cn, tablaRiteES(), registrosITE(), IdProyecto);
}

bool GrabarProyectoRiteES2(db::Connection& cn, qint16 IdProyecto)
{
    return grabarTaula(cn, tablaRiteES2(), registrosITE(), IdProyecto);
}

bool GrabarProyectoRiteES3(db::Connection& cn, qint16 IdProyecto)
{
    return grabarTaula(cn, tablaRiteES3(), registrosITE(), IdProyecto);
}

bool GrabarCertificadoRiteES(db::Connection& cn, qint16 IdProyecto)
{
    // One call takes all three tables, since with the separate saves above a failure in the third
    // would leave the first two rows written.
    return grabarCertificat(cn, {&tablaRiteES(), &tablaRiteES2(), &tablaRiteES3()}, registrosITE(),
                            IdProyecto);
}

} // namespace vorlu
