/*
 * Describes how the certificate's records map to the tables Frigo and FrigoProves, column by
 * column. A Frigo row is spread over the four shared records that registrosFrigo gathers, while a
 * FrigoProves row maps to one SistemaFrigo, the shape that sistemaFrigo and posarSistemaFrigo
 * exchange with the full record. Each description is built at the first call, and later calls
 * return the same object.
 */
#include "certificates/refrigeration/TablasFrigo.h"

namespace vorlu {

using db::records::Use;
using C = db::records::Column<FrigoRecords>;

// The order of the arguments must match the types listed in FrigoRecords.
FrigoRecords registrosFrigo()
{
    return FrigoRecords(gProyecto, gTitular, gFrigo, gTecnico);
}

const FrigoTable& tablaFrigo()
{
    using enum Use;
    using P = DatosProyecto;
    using T = DatosTitular;
    using F = ProyectoFrigo;
    // VORLU_COLUMN serves the columns named like their member; the C{...} entries pair a column
    // with a member of another name, such as PobCliente with Poblacion. As a guarded column leaves
    // its member alone on Null, the records need a reset before a load, or a value of the
    // certificate open before would stay.
    static const FrigoTable table{QStringLiteral("Frigo"),
                                  {QStringLiteral("IdProyecto")},
                                  {
                                      VORLU_COLUMN(P, Fecha, Guarded),
                                      C{"NombreEmpresa", &P::NomEmpresa, Guarded},
                                      VORLU_COLUMN(P, DniEmpresa, Guarded),
                                      C{"NombreTec", &DatosTecnico::NombreCompleto, Guarded},
                                      C{"NifTec", &DatosTecnico::dni, Guarded},
                                      VORLU_COLUMN(T, IdCliente, Guarded),
                                      C{"NombreCliente", &T::Cliente, Guarded},
                                      C{"DniCliente", &T::Dni, Guarded},
                                      C{"ViaCliente", &T::Via, Guarded},
                                      C{"CalleCliente", &T::Direccion, Guarded},
                                      C{"NumCliente", &T::Num, Guarded},
                                      C{"PobCliente", &T::Poblacion, Guarded},
                                      VORLU_COLUMN(F, MuniCliente, Guarded),
                                      VORLU_COLUMN(F, PoligCliente, Guarded),
                                      C{"CPCliente", &T::CPostal, Guarded},
                                      C::constant("PaisCliente", QStringLiteral("")),
                                      VORLU_COLUMN(F, Prova1, Flag | Guarded),
                                      VORLU_COLUMN(F, Prova2, Flag | Guarded),
                                      VORLU_COLUMN(F, Prova3, Flag | Guarded),
                                      VORLU_COLUMN(F, Prova4, Flag | Guarded),
                                      VORLU_COLUMN(F, Doc1, Flag | Guarded),
                                      VORLU_COLUMN(F, Doc2, Flag | Guarded),
                                      VORLU_COLUMN(F, Obs, Guarded),
                                  }};
    return table;
}

const FrigoProvesTable& tablaFrigoProves()
{
    using S = db::records::Column<SistemaFrigo>;
    // The project number alone does not identify a row, since a project can have one for each of
    // SF1 to SF3. The count 12 must equal the size of SistemaFrigo::Camp.
    static const FrigoProvesTable table{QStringLiteral("FrigoProves"),
                                        {QStringLiteral("IdProyectoF"), QStringLiteral("Nom_SF")},
                                        {
                                            S{"Id", &SistemaFrigo::Id},
                                            S::numbered("Camp", &SistemaFrigo::Camp, 12, Use::Guarded),
                                        }};
    return table;
}

} // namespace vorlu
