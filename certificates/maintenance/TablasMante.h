#pragma once

#include "certificates/maintenance/Registros.h"
#include "masterdata/Registros.h"
#include "platform/db/records/RecordTable.h"

// The three tables of a maintenance certificate, each described once.
namespace vorlu {

// The records a maintenance table reads and writes.
using ManteRecords = db::records::RecordGroup<DatosProyecto, DatosTitular, ProyectoMante, EquiposInstalacion,
                                              DatosEmpresa, DatosTecnico>;

// The shared records (gProyecto, gTitular, gMante, gEquipos, gEmpresa, gTecnico).
ManteRecords registrosMante();

using ManteTable = db::records::RecordTable<ManteRecords>;

// Key IdProyecto; 99 data columns in the loader's order (PoblacionEmpresa read
// twice: into the company's town, then guarded into the certificate's), Carnet
// and Rite written only. Guarded: Num, Piso, Puerta, CPostal, Provincia, Via,
// IdPob, CPostalEmpresa, RutaCroquis, RutaEmplaza and IdCliente.
const ManteTable& tablaMante();
// Key IdProyecto; ProvesPreve1 .. 50.
const ManteTable& tablaMante2();
// Key IdProyecto; ProvesGestio1 .. 24, IdPobEmpresa (guarded), NumRegRite,
// Certifica1 .. 7 as Yes/No.
const ManteTable& tablaMante3();

} // namespace vorlu
