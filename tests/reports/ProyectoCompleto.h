#pragma once

#include <QString>

namespace vorlu::db {
class Connection;
}

// A fully filled ITE certificate for the report tests, the page pictures and the
// benchmark: every member the tables store holds a value of its own.
namespace vorlu::test {

// Fills the shared records (certificate, company, technician) with a complete
// certificate of a block of flats with solar collectors.
void omplirProyectoITE();

// Saves the filled records as a current-format certificate (RiteES, RiteES2,
// RiteES3) or an earlier-format one (Rite, Rite2) under the number; true on success.
bool guardarRiteES(db::Connection& cn, qint16 numero);
bool guardarRite(db::Connection& cn, qint16 numero);

} // namespace vorlu::test
