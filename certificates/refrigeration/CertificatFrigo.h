#pragma once

#include <QString>

#include "certificates/refrigeration/TablasFrigo.h"

namespace vorlu::db {
class Connection;
}

// Reset, load and save of the open refrigeration certificate (gFrigo and the
// members of gProyecto, gTitular and gTecnico it uses) in tables Frigo (one row
// per project) and FrigoProves (one row per system with data, found by project
// number and system name). Each ends with one box ("Se ha producido el siguiente
// error:", titled "Funciones - " and its own name) when a failure is pending.
namespace vorlu {

// The title of the save's error box.
inline const QString kTitolGrabarFrigo = QStringLiteral("Funciones - GrabarProyectoFrigo");

// A new certificate: page flags, date, titular, the record's tests, documents,
// remarks and systems cleared, and three new system ids from the largest stored
// one. Leaves IdProyectoF, the system names, the company and the technician.
void IniciarProyectoFrigo(db::Connection& cn);

// The page flags a stored certificate gives: 1 titular's name not blank, 2
// company's name not blank, 3 Prova1, 4 Doc1 or Doc2, 5 remarks not empty
// (blanks count). Only raises flags.
void MarcarPaginesFrigo();

// Loads the stored certificate of the number on top of the reset: the Frigo row
// (a Null keeps the member; the company's name and identity number are cleared
// first) and its page flags, then each system's row (its id, values, name and
// flag). A failed read of the system rows leaves them marked unread.
void CargarProyectoFrigo(db::Connection& cn, qint16 IdProyecto);

// Writes the Frigo row of the number and the row of each flagged system, and
// deletes the row of each system without data, in one transaction; while the
// system rows are marked unread they are left as they are. A system whose row
// number another system's row holds (another copy took it meanwhile) gets the
// next free one, kept in its member. True when written; false (after its box,
// nothing written) when anything failed or the number is below 1.
bool GrabarProyectoFrigo(db::Connection& cn, qint16 IdProyecto);

// The next project number of Frigo; 0 when none could be had, after its box.
qint16 SiguienteNumeroFrigo(db::Connection& cn);

} // namespace vorlu
