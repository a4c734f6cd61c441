/*
 * Maps the columns of table Petroleos to members of five shared records, so that reset, load and
 * save all work from a single list. registrosPetroleos supplies the records and tablaPetroleos the
 * mapping, and the functions in CertificatPetroleos.cpp bring the two together. The page flags
 * Pagina1 to Pagina6 have no entry here, which is why they are reset by hand and worked out again
 * after a load.
 */
#include "certificates/petroleum/TablaPetroleos.h"

#include "certificates/common/ColumnesComunes.h"

namespace vorlu {

using db::records::Use;
using C = db::records::Column<PetroRecords>;
using P = DatosProyecto;
using T = DatosTitular;
using G = ProyectoPetroleos;

// The group has to stand for the global records themselves, not for copies:
// IniciarProyectoPetroleos clears a local group, and that must reach gProyecto, gTitular and
// gPetroleos.
PetroRecords registrosPetroleos()
{
    // The arguments follow the type order of PetroRecords: project, titular, petroleum record,
    // company, technician.
    return PetroRecords(gProyecto, gTitular, gPetroleos, gEmpresa, gTecnico);
}

// IdCliente is guarded like the other tables' (a row the upgrade could not link
// to a client opens silently).
const PetroTable& tablaPetroleos()
{
    using enum Use;
    // Built once, on the first call, by joining the shared column lists with the petroleum ones in
    // the order written. PoblacionEmpresa appears twice on purpose: the LoadOnly entry fills the
    // company's town, and the guarded one fills the certificate's and is the one that is saved.
    // Without LoadOnly a save would name the column twice. Campo1 and Campo2 are spelt out because
    // their column names differ from their members' names. Tick members, which hold -1 or 0, carry
    // Flag, while the litres and the tank count are plain numbers. A new stored member needs an
    // entry here, or it is neither loaded, saved nor reset.
    static const PetroTable table{QStringLiteral("Petroleos"),
                                  {QStringLiteral("IdProyecto")},
                                  unirColumnes<PetroRecords>({
                                      columnesCapcalera<PetroRecords>(),
                                      {
                                          VORLU_COLUMN(T, Cliente),
                                          VORLU_COLUMN(T, IdCliente, Guarded),
                                      },
                                      columnesAdrecaTitular<PetroRecords>(),
                                      {
                                          VORLU_COLUMN(P, NomEmpresa),
                                          VORLU_COLUMN(P, DniEmpresa),
                                          VORLU_COLUMN(P, DireccionEmpresa),
                                          C{"PoblacionEmpresa", &DatosEmpresa::poblacion, LoadOnly},
                                          VORLU_COLUMN(P, PoblacionEmpresa, Guarded),
                                          VORLU_COLUMN(P, CPostalEmpresa, Guarded),
                                          VORLU_COLUMN(P, IdPobEmpresa, Guarded),
                                          VORLU_COLUMN(P, NumRegistre),
                                          VORLU_COLUMN(P, Especialitat),
                                          VORLU_COLUMN(P, TelfEmpresa),
                                          VORLU_COLUMN(P, FaxEmpresa),
                                          VORLU_COLUMN(P, EmailEmpresa),
                                          C{"Campo1", &DatosTecnico::NombreCompleto},
                                          C{"Campo2", &DatosTecnico::dni},
                                          VORLU_COLUMN(G, DestA, Flag),
                                          VORLU_COLUMN(G, DestB, Flag),
                                          VORLU_COLUMN(G, DestC, Flag),
                                          VORLU_COLUMN(G, DestD, Flag),
                                          VORLU_COLUMN(G, DestE, Flag),
                                          VORLU_COLUMN(G, DestF, Flag),
                                          VORLU_COLUMN(G, LitresDiposit),
                                          VORLU_COLUMN(G, Diposits),
                                          VORLU_COLUMN(G, LitresTotal),
                                          VORLU_COLUMN(G, Material),
                                          VORLU_COLUMN(G, UNE),
                                          VORLU_COLUMN(G, Fabricant),
                                          VORLU_COLUMN(G, ProduC, Flag),
                                          VORLU_COLUMN(G, ProduD, Flag),
                                          VORLU_COLUMN(G, DobleParet, Flag),
                                          VORLU_COLUMN(G, CertFabricant, Flag),
                                          VORLU_COLUMN(G, CertEIC, Flag),
                                          VORLU_COLUMN(G, Aeri, Flag),
                                          VORLU_COLUMN(G, SemiSoterrat, Flag),
                                          VORLU_COLUMN(G, Soterrat, Flag),
                                          VORLU_COLUMN(G, Fossa, Flag),
                                          VORLU_COLUMN(G, IntEdifici, Flag),
                                          VORLU_COLUMN(G, ExtEdifici, Flag),
                                          VORLU_COLUMN(G, MotorsFixos, Flag),
                                          VORLU_COLUMN(G, MotorsMobils, Flag),
                                          VORLU_COLUMN(G, Armari, Flag),
                                          VORLU_COLUMN(G, SalaInterior, Flag),
                                          VORLU_COLUMN(G, SalaExterior, Flag),
                                          VORLU_COLUMN(G, Proves, Flag),
                                          VORLU_COLUMN(G, CertiA, Flag),
                                          VORLU_COLUMN(G, CertiB, Flag),
                                          VORLU_COLUMN(G, Observs),
                                          VORLU_COLUMN(P, RutaCroquis, Guarded),
                                          VORLU_COLUMN(P, RutaEmplaza, Guarded),
                                      },
                                  })};
    // Callers share this one description, which stays valid for the whole run and holds no
    // certificate data.
    return table;
}

} // namespace vorlu
