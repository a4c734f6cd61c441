/*
 * Defines how table Siete maps to the open certificate's records. The table description pairs each
 * column with a member of one of the grouped records, and the reset, the load and the save all
 * work from that one list. A column added here therefore takes part in all three, subject to its
 * Use and to the record types the reset names. The page flags of gSiete are not in the list below,
 * which is why they are reset and derived separately in CertificatSiete.cpp.
 */
#include "certificates/ite7/TablaSiete.h"

#include "certificates/common/ColumnesComunes.h"

namespace vorlu {

using db::records::Use;
using C = db::records::Column<SieteRecords>;
using P = DatosProyecto;
using T = DatosTitular;
using S = ProyectoSiete;
using E = EquiposInstalacion;

// The group has to stand for the global records themselves, not copies: carregarTaula takes it by
// value, and MarcarPaginesSiete reads the globals right after the load to see what arrived.
SieteRecords registrosSiete()
{
    return SieteRecords(gProyecto, gTitular, gSiete, gEquipos, gEmpresa, gTecnico);
}

// IdCliente is guarded like the other certificates' (a row the upgrade could not
// link to a client opens silently).
const SieteTable& tablaSiete()
{
    using enum Use;
    // VORLU_COLUMN uses the member's name as the column's; the entries written out with C are the
    // exceptions. PoblacionEmpresa appears twice: a load fills both gEmpresa.poblacion and
    // gProyecto.PoblacionEmpresa, but a save takes it from gProyecto alone because the other entry
    // is LoadOnly. Campo1 and Campo2 carry the technician's name and dni. A numbered entry spreads
    // an array over columns counted from 1, so Tipus[0] is Tipus1 and Tipus[1] is Tipus2; the
    // count 2 leaves later elements alone.
    static const SieteTable table{QStringLiteral("Siete"),
                                  {QStringLiteral("IdProyecto")},
                                  unirColumnes<SieteRecords>({
                                      columnesCapcalera<SieteRecords>(),
                                      {
                                          VORLU_COLUMN(T, Cliente),
                                          VORLU_COLUMN(T, Dni),
                                          VORLU_COLUMN(T, Via),
                                          VORLU_COLUMN(T, Direccion),
                                          VORLU_COLUMN(T, Num),
                                          VORLU_COLUMN(T, Piso),
                                          VORLU_COLUMN(T, Puerta),
                                          VORLU_COLUMN(T, CPostal),
                                          VORLU_COLUMN(T, IdPob),
                                          VORLU_COLUMN(T, Poblacion),
                                          VORLU_COLUMN(T, Provincia),
                                          VORLU_COLUMN(T, Email),
                                          VORLU_COLUMN(T, Telefono),
                                          VORLU_COLUMN(T, Fax),
                                          VORLU_COLUMN(P, ObjCalefaccion, Flag),
                                          VORLU_COLUMN(P, ObjAcs, Flag),
                                          VORLU_COLUMN(S, NumRite),
                                          VORLU_COLUMN(S, CanviCaldera, Flag),
                                          VORLU_COLUMN(S, CanviCombustible, Flag),
                                          VORLU_COLUMN(E, Calor),
                                          VORLU_COLUMN(E, Solar),
                                          VORLU_COLUMN(P, NomEmpresa),
                                          VORLU_COLUMN(P, DniEmpresa),
                                          VORLU_COLUMN(P, DireccionEmpresa),
                                          VORLU_COLUMN(P, CPostalEmpresa),
                                          C{"PoblacionEmpresa", &DatosEmpresa::poblacion, LoadOnly},
                                          VORLU_COLUMN(P, PoblacionEmpresa),
                                          VORLU_COLUMN(P, NumRegistre),
                                          VORLU_COLUMN(P, Especialitat),
                                          VORLU_COLUMN(P, TelfEmpresa),
                                          VORLU_COLUMN(P, FaxEmpresa),
                                          VORLU_COLUMN(P, EmailEmpresa),
                                          VORLU_COLUMN(P, ObservacionsRite),
                                          C{"Campo1", &DatosTecnico::NombreCompleto},
                                          C{"Campo2", &DatosTecnico::dni},
                                          VORLU_COLUMN(P, EsInstalador, Flag),
                                          VORLU_COLUMN(P, CarnetITE, Flag),
                                          VORLU_COLUMN(P, CarnetIMCA, Flag),
                                          VORLU_COLUMN(P, CarnetIMCL, Flag),
                                          VORLU_COLUMN(E, AnyInstalacio),
                                          C::numbered("Tipus", &E::Tipus, 2),
                                          C::numbered("MarcaModel", &E::MarcaModel, 2),
                                          C::numbered("PotCalor", &E::PotCalor, 2),
                                          C::numbered("FontEnergia", &E::FontEnergia, 2),
                                          C::numbered("Familia", &S::Familia, 2),
                                          C::numbered("Forma", &S::Forma, 2),
                                          VORLU_COLUMN(P, RutaCroquis),
                                          VORLU_COLUMN(P, RutaEmplaza),
                                          VORLU_COLUMN(T, IdCliente, Guarded),
                                      },
                                  })};
    // The same object at every call, so the pointer GrabarProyectoSiete passes to grabarCertificat
    // stays valid throughout the save.
    return table;
}

} // namespace vorlu
