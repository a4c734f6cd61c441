#include "ite/store/ProyectoRiteES.h"

#include "ite/store/PaginasITE.h"
#include "ite/store/TablasRiteES.h"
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

} // namespace

void carregarTaula(db::Connection& cn, const IteTable& table, qint16 IdProyecto,
                   const std::function<void()>& afterLoad)
{
    ErrorScope scope;
    IteRecords records = registrosITE();
    if (table.load(cn, records, {IdProyecto}) == RowLoad::One && afterLoad)
        afterLoad();
    MostrarError(Wording::Catalan, kTituloCargarRite);
}

bool grabarTaula(db::Connection& cn, const IteTable& table, qint16 IdProyecto)
{
    ErrorScope scope;
    const bool ok = escriure(cn, table, IdProyecto);
    MostrarError(Wording::Catalan, kTituloGrabarRite);
    return ok;
}

bool grabarCertificat(db::Connection& cn, std::initializer_list<const IteTable*> tables, qint16 IdProyecto)
{
    ErrorScope scope;
    bool ok = false;
    if (numeroProyectoValido(IdProyecto)) {
        db::Transaction transaction(cn);
        ok = transaction.active();
        for (const IteTable* table : tables)
            ok = ok && escriure(cn, *table, IdProyecto);
        ok = ok && transaction.commit();
    }
    MostrarError(Wording::Catalan, kTituloGrabarRite);
    return ok;
}

bool numeroProyectoValido(qint16 IdProyecto)
{
    if (IdProyecto >= 1)
        return true;
    raiseRuntimeError(err::InvalidCall);
    return false;
}

void reiniciarRegistresITE(std::initializer_list<const IteTable*> tables)
{
    IteRecords records = registrosITE();
    for (const IteTable* table : tables)
        table->clear<DatosProyecto, DatosTitular, ProyectoITE>(records);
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
    carregarTaula(cn, tablaRiteES(), IdProyecto, [] { marcarPaginasCompletas(gITE, gTitular, gProyecto); });
}

void CargarProyectoRiteES2(db::Connection& cn, qint16 IdProyecto)
{
    carregarTaula(cn, tablaRiteES2(), IdProyecto, [] {
        if (gITE.SolCalefaccio == -1 || gITE.SolAcs == -1)
            gITE.Pagina3 = -1;
    });
}

void CargarProyectoRiteES3(db::Connection& cn, qint16 IdProyecto)
{
    carregarTaula(cn, tablaRiteES3(), IdProyecto, [] {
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
    return grabarTaula(cn, tablaRiteES(), IdProyecto);
}

bool GrabarProyectoRiteES2(db::Connection& cn, qint16 IdProyecto)
{
    return grabarTaula(cn, tablaRiteES2(), IdProyecto);
}

bool GrabarProyectoRiteES3(db::Connection& cn, qint16 IdProyecto)
{
    return grabarTaula(cn, tablaRiteES3(), IdProyecto);
}

bool GrabarCertificadoRiteES(db::Connection& cn, qint16 IdProyecto)
{
    return grabarCertificat(cn, {&tablaRiteES(), &tablaRiteES2(), &tablaRiteES3()}, IdProyecto);
}

} // namespace vorlu
