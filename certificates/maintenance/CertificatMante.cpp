/*
 * Moves the maintenance certificate between the shared records and its three tables. Each loader
 * hands carregarTaula a callback that derives page flags from the members just loaded. Only the
 * first loader resets, so it must run before the other two, or it would wipe what they loaded.
 * Saving goes through grabarTaula for one table and grabarCertificat for all three together.
 */
#include "certificates/maintenance/CertificatMante.h"

#include <algorithm>

#include "certificates/common/TaulesCertificat.h"
#include "database/modBDvorlu.h"
#include "platform/vb/VbText.h"

namespace vorlu {

namespace {

// Stops at the first text that is not blank; an array of blanks gives false.
template <std::size_t N> bool algunPle(const std::array<QString, N>& texts)
{
    return std::any_of(texts.begin(), texts.end(), textPle);
}

} // namespace

void IniciarProyectoMante()
{
    gMante.Pagina1 = gMante.Pagina2 = gMante.Pagina3 = 0;
    gMante.Pagina4 = gMante.Pagina5 = gMante.Pagina6 = 0;
    ManteRecords records = registrosMante();
    // The type list limits what is cleared: a record type not named here keeps its members.
    for (const ManteTable* table : {&tablaMante(), &tablaMante2(), &tablaMante3()})
        table->clear<DatosProyecto, DatosTitular, ProyectoMante, EquiposInstalacion>(records);
}

void CargarProyectoMante(db::Connection& cn, qint16 IdProyecto)
{
    IniciarProyectoMante();
    carregarTaula(cn, tablaMante(), registrosMante(), IdProyecto, [] {
        marcarPagina(gMante.Pagina1, textPle(gTitular.Cliente));
        marcarPagina(gMante.Pagina2, textPle(gProyecto.NomEmpresa));
        // One object at -1 is enough, for instance only ObjAcs; another non-zero value would not
        // count.
        marcarPagina(gMante.Pagina3, gProyecto.ObjCalefaccion == -1 || gProyecto.ObjAcs == -1 ||
                                         gProyecto.ObjClimatizacion == -1 ||
                                         gProyecto.ObjRefrigeracion == -1);
        marcarPagina(gMante.Pagina6, textPle(gProyecto.ObservacionsRite));
    });
}

void CargarProyectoMante2(db::Connection& cn, qint16 IdProyecto)
{
    carregarTaula(cn, tablaMante2(), registrosMante(), IdProyecto,
                  [] { marcarPagina(gMante.Pagina4, algunPle(gMante.ProvesPreve)); });
}

void CargarProyectoMante3(db::Connection& cn, qint16 IdProyecto)
{
    carregarTaula(cn, tablaMante3(), registrosMante(), IdProyecto, [] {
        marcarPagina(gMante.Pagina5, algunPle(gMante.ProvesGestio));
        // Page 4 draws on two tables: this certification or a preventive result from Mante2 is
        // enough to raise it.
        marcarPagina(gMante.Pagina4, gMante.Certifica[0] == -1);
    });
}

void CargarCertificadoMante(db::Connection& cn, qint16 IdProyecto)
{
    CargarProyectoMante(cn, IdProyecto);
    CargarProyectoMante2(cn, IdProyecto);
    CargarProyectoMante3(cn, IdProyecto);
}

bool GrabarProyectoMante(db::Connection& cn, qint16 IdProyecto)
{
    return grabarTaula(cn, tablaMante(), registrosMante(), IdProyecto);
}

bool GrabarProyectoMante2(db::Connection& cn, qint16 IdProyecto)
{
    return grabarTaula(cn, tablaMante2(), registrosMante(), IdProyecto);
}

bool GrabarProyectoMante3(db::Connection& cn, qint16 IdProyecto)
{
    return grabarTaula(cn, tablaMante3(), registrosMante(), IdProyecto);
}

bool GrabarCertificadoMante(db::Connection& cn, qint16 IdProyecto)
{
    return grabarCertificat(cn, {&tablaMante(), &tablaMante2(), &tablaMante3()}, registrosMante(),
                            IdProyecto);
}

qint16 SiguienteNumeroMante(db::Connection& cn)
{
    // On an empty table MAX yields one row holding Null, not an absent row.
    return ObtenerNumProyecto(cn, QStringLiteral("SELECT MAX(IdProyecto) as m FROM Mante"));
}

} // namespace vorlu
