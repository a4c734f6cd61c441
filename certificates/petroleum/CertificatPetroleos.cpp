#include "certificates/petroleum/CertificatPetroleos.h"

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

void IniciarProyectoPetroleos()
{
    gPetroleos.Pagina1 = gPetroleos.Pagina2 = gPetroleos.Pagina3 = 0;
    gPetroleos.Pagina4 = gPetroleos.Pagina5 = gPetroleos.Pagina6 = 0;
    PetroRecords records = registrosPetroleos();
    tablaPetroleos().clear<DatosProyecto, DatosTitular, ProyectoPetroleos>(records);
}

void MarcarPaginesPetroleos()
{
    const ProyectoPetroleos& p = gPetroleos;
    marcar(gPetroleos.Pagina1, ple(gTitular.Cliente));
    marcar(gPetroleos.Pagina2, ple(gProyecto.NomEmpresa));
    marcar(gPetroleos.Pagina3, p.DestA == -1 || p.DestB == -1 || p.DestC == -1 || p.DestD == -1 ||
                                   p.DestE == -1 || p.DestF == -1);
    marcar(gPetroleos.Pagina4, p.Diposits != 0);
    marcar(gPetroleos.Pagina5, p.Proves == -1 || p.CertiA == -1 || p.CertiB == -1);
    marcar(gPetroleos.Pagina6, !p.Observs.isEmpty());
}

void CargarProyectoPetroleos(db::Connection& cn, qint16 IdProyecto)
{
    IniciarProyectoPetroleos();
    carregarTaula(cn, tablaPetroleos(), registrosPetroleos(), IdProyecto, &MarcarPaginesPetroleos,
                  Wording::Spanish);
}

bool GrabarProyectoPetroleos(db::Connection& cn, qint16 IdProyecto)
{
    return grabarCertificat(cn, {&tablaPetroleos()}, registrosPetroleos(), IdProyecto, Wording::Spanish);
}

qint16 SiguienteNumeroPetroleos(db::Connection& cn)
{
    return ObtenerNumProyecto(cn, QStringLiteral("SELECT MAX(IdProyecto) as m FROM Petroleos"));
}

} // namespace vorlu
