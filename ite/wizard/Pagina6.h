#pragma once

#include <QString>

#include "ite/store/Registros.h"

// Page 6 of the ITE certificate (the certificate's remarks) without its window.
namespace vorlu {

// Most characters the user can type into the remarks, line breaks included.
constexpr int kLimitObservacionsRite = 255;

// What the remarks box opens with: the record's remarks, or an empty box (a new
// certificate whose page was never accepted, or an operation the hub does not
// open with).
QString CarregarPagina6(qint16 tipoAccion, const DatosProyecto& proyecto, const ProyectoITE& ite);
// Acceptar's copy: the text unchanged. The page flag is the hub's to set.
void EscriurePagina6(const QString& observacions, DatosProyecto& proyecto);

} // namespace vorlu
