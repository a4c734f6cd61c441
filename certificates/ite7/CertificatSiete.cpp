/*
 * Connects the open ITE-7 certificate's global records to the shared load and save routines. A
 * load resets the records, reads the row and then derives the page flags from what was read. A
 * save writes the same records through the same table description.
 */
#include "certificates/ite7/CertificatSiete.h"

#include "certificates/common/TaulesCertificat.h"
#include "database/modBDvorlu.h"
#include "platform/vb/VbText.h"

namespace vorlu {

void IniciarProyectoSiete()
{
    gSiete.Pagina1 = gSiete.Pagina2 = gSiete.Pagina3 = gSiete.Pagina4 = 0;
    SieteRecords records = registrosSiete();
    // The template arguments choose what is emptied; the company and technician records are in the
    // group but not named, so they keep their values.
    tablaSiete().clear<DatosProyecto, DatosTitular, ProyectoSiete, EquiposInstalacion>(records);
}

void MarcarPaginesSiete()
{
    marcarPagina(gSiete.Pagina1, textPle(gTitular.Cliente));
    marcarPagina(gSiete.Pagina2, textPle(gProyecto.NomEmpresa));
    marcarPagina(gSiete.Pagina3, gProyecto.ObjCalefaccion == -1 || gProyecto.ObjAcs == -1 ||
                                     gSiete.CanviCaldera == -1 || gSiete.CanviCombustible == -1);
    marcarPagina(gSiete.Pagina4, textPle(gProyecto.ObservacionsRite));
}

void CargarProyectoSiete(db::Connection& cn, qint16 IdProyecto)
{
    // Must come first: marcarPagina never lowers a flag, so one left at -1 by the previous
    // certificate would remain.
    IniciarProyectoSiete();
    carregarTaula(cn, tablaSiete(), registrosSiete(), IdProyecto, &MarcarPaginesSiete, Wording::Catalan);
}

bool GrabarProyectoSiete(db::Connection& cn, qint16 IdProyecto)
{
    return grabarCertificat(cn, {&tablaSiete()}, registrosSiete(), IdProyecto, Wording::Catalan);
}

qint16 SiguienteNumeroSiete(db::Connection& cn)
{
    return ObtenerNumProyecto(cn, QStringLiteral("SELECT MAX(IdProyecto) as m FROM Siete"));
}

} // namespace vorlu
