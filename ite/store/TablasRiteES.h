#pragma once

#include "ite/store/Registros.h"
#include "masterdata/Registros.h"
#include "platform/db/records/RecordTable.h"

// The tables of the ITE certificate of the current format, each described once:
// which column moves to and from which member, which loads are Null-guarded.
namespace vorlu {

// The records an ITE table reads and writes: the three certificate records and
// the master data the main tables also carry (company town, technician).
using IteRecords =
    db::records::RecordGroup<DatosProyecto, DatosTitular, ProyectoITE, DatosEmpresa, DatosTecnico>;

// The shared records (gProyecto, gTitular, gITE, gEmpresa, gTecnico).
IteRecords registrosITE();

using IteTable = db::records::RecordTable<IteRecords>;

// Key IdProyecto; 95 columns (PoblacionEmpresa read twice: into the company's
// town, then guarded into the certificate's).
const IteTable& tablaRiteES();
// Key IdProyecto; 69 columns, page 3 and the company's telephone and e-mail.
const IteTable& tablaRiteES2();
// Key IdProyecto; 75 columns, all guarded.
const IteTable& tablaRiteES3();

} // namespace vorlu
