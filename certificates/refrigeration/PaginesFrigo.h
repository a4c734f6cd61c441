#pragma once

#include <QString>

#include "certificates/refrigeration/Registros.h"

// Pages 4 and 5 of the refrigeration certificate without their windows.
namespace vorlu {

// The observations: 255 characters, a line break counting two (it is stored as
// CR LF).
constexpr int kLimitObservacionsFrigo = 255;

// Page 4's Acceptar: the two documents handed over, and the page complete.
void EscriurePagina4Frigo(bool doc1, bool doc2, ProyectoFrigo& f);
// Page 5's Acceptar: the observations as typed, and the page complete.
void EscriurePagina5Frigo(const QString& observacions, ProyectoFrigo& f);

} // namespace vorlu
