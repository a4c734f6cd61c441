#pragma once

#include "certificates/common/Equipos.h"
#include "certificates/ite7/Registros.h"
#include "masterdata/Registros.h"
#include "platform/db/records/RecordTable.h"

// The table of an ITE-7 certificate, described once.
namespace vorlu {

// The records the table reads and writes.
using SieteRecords = db::records::RecordGroup<DatosProyecto, DatosTitular, ProyectoSiete, EquiposInstalacion,
                                              DatosEmpresa, DatosTecnico>;

// The shared records (gProyecto, gTitular, gSiete, gEquipos, gEmpresa, gTecnico).
SieteRecords registrosSiete();

using SieteTable = db::records::RecordTable<SieteRecords>;

// Key IdProyecto; the data columns in the order the table has them, the
// equipment and fuel rows as the runs Tipus1-2 ... Forma1-2 (elements 0 and 1).
// PoblacionEmpresa is read twice (into the company's town, then into the
// certificate's); Carnet and Rite are written only; IdCliente is the one column
// whose Null loads silently.
const SieteTable& tablaSiete();

} // namespace vorlu
