#pragma once

#include <QString>

#include "calc/thermal_store/CalculoGeneradores.h"

namespace vorlu::db {
class Connection;
}

// The reset, loads and saves of the air-conditioning load calculation
// (gGeneradores, gCalculGeneradores) in Generadores, Generadores2 and
// Generadores3, keyed by the project number and the certificate kind (TipoP).
// Each ends a failure with the common box: loads and the reset titled
// "Funciones - CargarProyectoRite", saves "Funciones - GrabarProyectoRite".
namespace vorlu {

inline const QString kTitolCarregarGeneradors = QStringLiteral("Funciones - CargarProyectoRite");
inline const QString kTitolGrabarGeneradors = QStringLiteral("Funciones - GrabarProyectoRite");

// The flag 0 and every member empty or 0.
void IniciarCalculoGeneradores();

// Resets the whole record (not the flag), then, when the number and kind have
// exactly one Generadores row, sets the flag -1 and reads the row. A Null
// column keeps its member; the others are still read; one box at the end.
void CargarGeneradores(db::Connection& cn, qint16 IdProyecto, qint16 TipoP);
// The second and third groups from their row, when there is exactly one; the
// flag untouched.
void CargarGeneradores2(db::Connection& cn, qint16 IdProyecto, qint16 TipoP);
void CargarGeneradores3(db::Connection& cn, qint16 IdProyecto, qint16 TipoP);

// Writes the group into the row of the number and kind, adding it when absent;
// true when nothing failed. A number below 1 is refused (failure 5).
bool GrabarGeneradores(db::Connection& cn, qint16 IdProyecto, qint16 TipoP);
bool GrabarGeneradores2(db::Connection& cn, qint16 IdProyecto, qint16 TipoP);
bool GrabarGeneradores3(db::Connection& cn, qint16 IdProyecto, qint16 TipoP);

// The three loaders in order.
void CargarCalculoGeneradores(db::Connection& cn, qint16 IdProyecto, qint16 TipoP);
// The three tables in order, inside the caller's transaction and error scope:
// no box of its own; stops at the first failure and gives false.
bool grabarTaulesGeneradores(db::Connection& cn, qint16 IdProyecto, qint16 TipoP);

} // namespace vorlu
