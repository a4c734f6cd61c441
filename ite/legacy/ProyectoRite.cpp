#include "ite/legacy/ProyectoRite.h"

#include "ite/legacy/TablasRite.h"
#include "ite/store/PaginasITE.h"
#include "ite/store/ProyectoRiteES.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "platform/error/ErrorScope.h"
#include "platform/error/MostrarError.h"

namespace vorlu {

using db::records::RowLoad;

namespace {

bool escriure(db::Connection& cn, const IteTable& table, qint16 IdProyecto)
{
    return numeroProyectoValido(IdProyecto) && table.save(cn, registrosITE(), {IdProyecto});
}

bool grabar(db::Connection& cn, const IteTable& table, qint16 IdProyecto)
{
    ErrorScope scope;
    const bool ok = escriure(cn, table, IdProyecto);
    MostrarError(Wording::Catalan, kTituloGrabarRite);
    return ok;
}

} // namespace

void IniciarProyectoRite()
{
    IteRecords records = registrosITE();
    for (const IteTable* table : {&tablaRite(), &tablaRite2()})
        table->clear<DatosProyecto, DatosTitular, ProyectoITE>(records);
    gITE.CliePersonaFisica = true;
    gITE.Pagina1 = 0;
    gITE.Pagina2 = 0;
    gITE.Pagina3 = 0;
    gITE.Pagina4 = 0;
    gITE.Pagina5 = 0;
    gITE.Pagina6 = 0;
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
    return grabar(cn, tablaRite(), IdProyecto);
}

bool GrabarProyectoRite2(db::Connection& cn, qint16 IdProyecto)
{
    return grabar(cn, tablaRite2(), IdProyecto);
}

bool GrabarCertificadoRite(db::Connection& cn, qint16 IdProyecto)
{
    ErrorScope scope;
    bool ok = false;
    if (numeroProyectoValido(IdProyecto)) {
        db::Transaction transaction(cn);
        ok = transaction.active() && escriure(cn, tablaRite(), IdProyecto) &&
             escriure(cn, tablaRite2(), IdProyecto) && transaction.commit();
    }
    MostrarError(Wording::Catalan, kTituloGrabarRite);
    return ok;
}

} // namespace vorlu
