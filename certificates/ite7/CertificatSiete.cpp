#include "certificates/ite7/CertificatSiete.h"

#include "certificates/common/TaulesCertificat.h"
#include "database/modBDvorlu.h"
#include "platform/vb/VbText.h"

namespace vorlu {

namespace {

bool ple(const QString& text)
{
    return !vb::Trim(text).isEmpty();
}

void marcar(qint16& pagina, bool completa)
{
    if (completa)
        pagina = -1;
}

} // namespace

void IniciarProyectoSiete()
{
    gSiete.Pagina1 = gSiete.Pagina2 = gSiete.Pagina3 = gSiete.Pagina4 = 0;
    SieteRecords records = registrosSiete();
    tablaSiete().clear<DatosProyecto, DatosTitular, ProyectoSiete, EquiposInstalacion>(records);
}

void MarcarPaginesSiete()
{
    marcar(gSiete.Pagina1, ple(gTitular.Cliente));
    marcar(gSiete.Pagina2, ple(gProyecto.NomEmpresa));
    marcar(gSiete.Pagina3, gProyecto.ObjCalefaccion == -1 || gProyecto.ObjAcs == -1 ||
                               gSiete.CanviCaldera == -1 || gSiete.CanviCombustible == -1);
    marcar(gSiete.Pagina4, ple(gProyecto.ObservacionsRite));
}

void CargarProyectoSiete(db::Connection& cn, qint16 IdProyecto)
{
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
