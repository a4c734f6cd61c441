/*
 * Describes how the maintenance certificate's in-memory records map onto three database tables,
 * all keyed by IdProyecto. Each description is built on the first call from entries that pair a
 * column name with a record member, and later calls return the same object. Tables and records do
 * not match one to one: gMante's role flags are in Mante, its preventive results in Mante2 and its
 * energy results in Mante3. registrosMante() supplies the records that the descriptions apply to.
 */
#include "certificates/maintenance/TablasMante.h"

#include "certificates/common/ColumnesComunes.h"

namespace vorlu {

using db::records::Use;
using C = db::records::Column<ManteRecords>;
using P = DatosProyecto;
using T = DatosTitular;
using M = ProyectoMante;
using E = EquiposInstalacion;

// The arguments follow the order of the types in ManteRecords, so keep the two lists in step when
// a record is added or moved.
ManteRecords registrosMante()
{
    return ManteRecords(gProyecto, gTitular, gMante, gEquipos, gEmpresa, gTecnico);
}

// In the order the loader copies them. IdCliente is guarded like the ITE tables'
// (a row the upgrade could not link to a client opens silently).
const ManteTable& tablaMante()
{
    using enum Use;
    // Entry order matters because the loader copies in this order: PoblacionEmpresa goes first to
    // DatosEmpresa::poblacion as LoadOnly, then to the project's own member as Guarded. The
    // entries that spell out a column name are those whose member is called differently, such as
    // Campo1 for NombreCompleto and Campo2 for dni. A numbered entry stands for a run of columns:
    // Unitats with 7 covers Unitats1 to Unitats7, so the seven stems here give 49 columns.
    static const ManteTable table{QStringLiteral("Mante"),
                                  {QStringLiteral("IdProyecto")},
                                  unirColumnes<ManteRecords>({
                                      columnesCapcalera<ManteRecords>(),
                                      {
                                          VORLU_COLUMN(T, IdCliente, Guarded),
                                          VORLU_COLUMN(T, Cliente),
                                      },
                                      columnesAdrecaTitular<ManteRecords>(),
                                      {
                                          VORLU_COLUMN(P, NomEmpresa),
                                          VORLU_COLUMN(P, DniEmpresa),
                                          VORLU_COLUMN(P, DireccionEmpresa),
                                          C{"PoblacionEmpresa", &DatosEmpresa::poblacion, LoadOnly},
                                          VORLU_COLUMN(P, PoblacionEmpresa, Guarded),
                                          VORLU_COLUMN(P, CPostalEmpresa, Guarded),
                                          VORLU_COLUMN(P, NumRegistre),
                                          VORLU_COLUMN(P, Especialitat),
                                          VORLU_COLUMN(P, TelfEmpresa),
                                          VORLU_COLUMN(P, FaxEmpresa),
                                          VORLU_COLUMN(P, EmailEmpresa),
                                          VORLU_COLUMN(P, CarnetITE, Flag),
                                          VORLU_COLUMN(P, CarnetIMCA, Flag),
                                          VORLU_COLUMN(P, CarnetIMCL, Flag),
                                          VORLU_COLUMN(P, ObjCalefaccion, Flag),
                                          VORLU_COLUMN(P, ObjAcs, Flag),
                                          VORLU_COLUMN(P, ObjClimatizacion, Flag),
                                          VORLU_COLUMN(P, ObjRefrigeracion, Flag),
                                          VORLU_COLUMN(E, AnyInstalacio),
                                          VORLU_COLUMN(E, Calor),
                                          VORLU_COLUMN(E, Fred),
                                          VORLU_COLUMN(E, Solar),
                                          VORLU_COLUMN(E, SupCaptacio),
                                          VORLU_COLUMN(E, NumCaptadors),
                                          C::numbered("Unitats", &E::Unitats, 7),
                                          C::numbered("Tipus", &E::Tipus, 7),
                                          C::numbered("MarcaModel", &E::MarcaModel, 7),
                                          C::numbered("PotCalor", &E::PotCalor, 7),
                                          C::numbered("PotFred", &E::PotFred, 7),
                                          C::numbered("FontEnergia", &E::FontEnergia, 7),
                                          C::numbered("Refrigerant", &E::Refrigerant, 7),
                                          VORLU_COLUMN(P, ObservacionsRite),
                                          C{"Campo1", &DatosTecnico::NombreCompleto},
                                          C{"Campo2", &DatosTecnico::dni},
                                          VORLU_COLUMN(P, EsInstalador, Flag),
                                          VORLU_COLUMN(M, EsTecnic, Flag),
                                          VORLU_COLUMN(M, EsEmpreInstal, Flag),
                                          VORLU_COLUMN(M, EsEmpreTitul, Flag),
                                          VORLU_COLUMN(P, RutaCroquis, Guarded),
                                          VORLU_COLUMN(P, RutaEmplaza, Guarded),
                                      },
                                  })};
    return table;
}

const ManteTable& tablaMante2()
{
    // The count 50 matches the size of ProyectoMante::ProvesPreve: element 0 is column
    // ProvesPreve1 and element 49 is ProvesPreve50. Change the array, this count and the database
    // table together.
    static const ManteTable table{QStringLiteral("Mante2"),
                                  {QStringLiteral("IdProyecto")},
                                  {C::numbered("ProvesPreve", &M::ProvesPreve, 50)}};
    return table;
}

const ManteTable& tablaMante3()
{
    using enum Use;
    // Holds members of two records: IdPobEmpresa belongs to the project, the others to gMante. The
    // counts 24 and 7 match the sizes of the arrays. Flag applies to the whole numbered run, so
    // element 2 of Certifica, which is certification c), is column Certifica3 as a flag.
    static const ManteTable table{QStringLiteral("Mante3"),
                                  {QStringLiteral("IdProyecto")},
                                  {
                                      C::numbered("ProvesGestio", &M::ProvesGestio, 24),
                                      VORLU_COLUMN(P, IdPobEmpresa, Guarded),
                                      VORLU_COLUMN(M, NumRegRite),
                                      C::numbered("Certifica", &M::Certifica, 7, Flag),
                                  }};
    return table;
}

} // namespace vorlu
