#pragma once

#include "certificates/refrigeration/Registros.h"
#include "masterdata/Registros.h"
#include "platform/db/records/RecordTable.h"

// The two tables of a refrigeration certificate, described once.
namespace vorlu {

// The records table Frigo reads and writes.
using FrigoRecords = db::records::RecordGroup<DatosProyecto, DatosTitular, ProyectoFrigo, DatosTecnico>;

// The shared records (gProyecto, gTitular, gFrigo, gTecnico).
FrigoRecords registrosFrigo();

using FrigoTable = db::records::RecordTable<FrigoRecords>;
using FrigoProvesTable = db::records::RecordTable<SistemaFrigo>;

// Key IdProyecto; every other column but IdEmpresa (never written or read), in
// the order of the schema. Every column that loads is guarded: a Null keeps the
// member. PaisCliente is written as empty text and never read.
const FrigoTable& tablaFrigo();

// One system's row, keyed by project number and system name (IdProyectoF,
// Nom_SF): its Id and Camp1 .. Camp12 (a Null keeps the value).
const FrigoProvesTable& tablaFrigoProves();

} // namespace vorlu
