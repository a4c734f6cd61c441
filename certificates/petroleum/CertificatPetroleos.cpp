/*
 * Resets, loads, saves and numbers the petroleum certificate by applying the one table description
 * to the shared records. A load runs reset, row, then page flags, with MarcarPaginesPetroleos
 * handed over as a callback.
 */
#include "certificates/petroleum/CertificatPetroleos.h"

#include "certificates/common/TaulesCertificat.h"
#include "database/modBDvorlu.h"
#include "platform/vb/VbText.h"

namespace vorlu {

void IniciarProyectoPetroleos()
{
    // The page flags are not columns of the table, so clearing its records does not cover them.
    gPetroleos.Pagina1 = gPetroleos.Pagina2 = gPetroleos.Pagina3 = 0;
    gPetroleos.Pagina4 = gPetroleos.Pagina5 = gPetroleos.Pagina6 = 0;
    PetroRecords records = registrosPetroleos();
    tablaPetroleos().clear<DatosProyecto, DatosTitular, ProyectoPetroleos>(records);
}

void MarcarPaginesPetroleos()
{
    const ProyectoPetroleos& p = gPetroleos;
    marcarPagina(gPetroleos.Pagina1, textPle(gTitular.Cliente));
    marcarPagina(gPetroleos.Pagina2, textPle(gProyecto.NomEmpresa));
    marcarPagina(gPetroleos.Pagina3, p.DestA == -1 || p.DestB == -1 || p.DestC == -1 || p.DestD == -1 ||
                                         p.DestE == -1 || p.DestF == -1);
    marcarPagina(gPetroleos.Pagina4, p.Diposits != 0);
    marcarPagina(gPetroleos.Pagina5, p.Proves == -1 || p.CertiA == -1 || p.CertiB == -1);
    marcarPagina(gPetroleos.Pagina6, !p.Observs.isEmpty());
}

void CargarProyectoPetroleos(db::Connection& cn, qint16 IdProyecto)
{
    // Flags are only ever raised when marking, so those of the previous certificate must be
    // lowered first.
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
    // Starting from the highest number, not a row count, copes with gaps: rows 1, 2 and 5 give 5,
    // not 3.
    return ObtenerNumProyecto(cn, QStringLiteral("SELECT MAX(IdProyecto) as m FROM Petroleos"));
}

} // namespace vorlu
