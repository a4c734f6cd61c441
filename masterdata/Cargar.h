#pragma once

#include <QtGlobal>

// The loaders of the company and technician records, over the shared connection.
namespace vorlu {

// Fills gEmpresa from the company row (IdEmpresa 1). No row leaves it as it was;
// a failure shows the common box titled "Funciones - CargarDatosEmpresa".
void CargarDatosEmpresa();

// Fills gTecnico, all but IdTecnico, from the technician's row, untrimmed. No row
// leaves it as it was; a failure shows the box titled "Funciones - CargarDatosTecnico".
void CargarDatosTecnico(const qint16& IdTecnico);

} // namespace vorlu
