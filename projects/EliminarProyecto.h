#pragma once

#include <QtGlobal>

namespace vorlu::db {
class Connection;
}

namespace vorlu {

// Deletes the project of that number and certificate kind with every row that
// belongs to it, in one transaction:
//   1      Rite, Rite2, and its calculations stored under kind 1;
//   2, -2  RiteES, RiteES2, RiteES3, and its calculations stored under 2 and
//          under -2 (never those under 1, which the earlier-format project of
//          that number owns);
//   3      Mante, Mante2, Mante3;   4 Petroleos;   5 Siete;
//   6      Frigo and its refrigeration systems in FrigoProves.
// The calculations are ACSSolar, Calefaccion, Calefaccion2, Generadores,
// Generadores2 and Generadores3. When a statement fails everything is rolled
// back, the result is false and the failure is left in the caller's scope.
// A kind outside these deletes nothing.
bool EliminarProyecto(db::Connection& cn, qint16 tipo, qint16 numero);

} // namespace vorlu
