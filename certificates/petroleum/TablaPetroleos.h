#pragma once

#include "certificates/petroleum/Registros.h"
#include "masterdata/Registros.h"
#include "platform/db/records/RecordTable.h"

// The table of a petroleum-products certificate, described once.
namespace vorlu {

// The records the table reads and writes.
using PetroRecords = db::records::RecordGroup<DatosProyecto, DatosTitular, ProyectoPetroleos, DatosEmpresa,
                                              DatosTecnico>;

// The shared records (gProyecto, gTitular, gPetroleos, gEmpresa, gTecnico).
PetroRecords registrosPetroleos();

using PetroTable = db::records::RecordTable<PetroRecords>;

// Key IdProyecto; the 65 data columns in the saver's order. PoblacionEmpresa is
// read twice (into the company's town, then guarded into the certificate's);
// Carnet and Rite are written only. Guarded: Via, IdPob, Num, Piso, Puerta,
// CPostal, Provincia, CPostalEmpresa, IdPobEmpresa, RutaCroquis, RutaEmplaza and
// IdCliente.
const PetroTable& tablaPetroleos();

} // namespace vorlu
