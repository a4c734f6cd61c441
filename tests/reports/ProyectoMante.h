#pragma once

#include <QString>

namespace vorlu::db {
class Connection;
}

// A fully filled maintenance certificate for the report tests, the document
// pictures and the benchmark: every member the three tables store holds a value
// of its own (equipment rows 1 to 3 and 7 filled, rows 4 to 6 left empty).
namespace vorlu::test {

// Fills the shared records (certificate, titular, company, technician) with the
// maintenance certificate of a block of flats in Tarragona whose titular is the
// client idCliente.
void omplirProyectoMante(qint16 idCliente);

// Saves the filled records through the maintenance store under the number.
bool guardarMante(db::Connection& cn, qint16 numero);

// The expected texts of the filled certificate, for the tests.
QString resultatPreventiu(int element); // ProvesPreve element 0..49
QString resultatGestio(int element);    // ProvesGestio element 0..23

} // namespace vorlu::test
