#pragma once

#include "certificates/maintenance/TablasMante.h"

namespace vorlu::db {
class Connection;
}

// Reset, load and save of the open maintenance certificate (gMante, gEquipos and
// the members of gProyecto and gTitular it uses) in its three tables Mante,
// Mante2 and Mante3, keyed by the project number. The loaders go on past failed
// columns and end with one box ("S´ha produït el següent error:", titled
// "Funciones - CargarProyectoRite") when a failure is pending; the savers the
// same under "Funciones - GrabarProyectoRite".
namespace vorlu {

// The state of a new certificate: the six page flags 0 and every member the
// three tables store empty, 0 or false (gTitular.IdCliente 0). gTitular.escalera
// and movil, gEmpresa, gTecnico and the elements no column stores stay.
void IniciarProyectoMante();

// Resets, then loads the Mante row of the number and sets the flags of pages 1
// (titular's name not blank), 2 (company's name not blank), 3 (any of the four
// objects -1) and 6 (observations not blank); also overwrites gEmpresa.poblacion
// and gTecnico.NombreCompleto and dni. No row (or several): the reset state, no
// box. A Null in a column that is not guarded keeps the member and ends in the
// box, the other columns loaded all the same.
void CargarProyectoMante(db::Connection& cn, qint16 IdProyecto);
// Loads the Mante2 row on top and raises page 4 when a preventive result is not
// blank. Resets nothing.
void CargarProyectoMante2(db::Connection& cn, qint16 IdProyecto);
// Loads the Mante3 row on top; raises page 5 when a management result is not
// blank and page 4 when certification a) is -1. Resets nothing.
void CargarProyectoMante3(db::Connection& cn, qint16 IdProyecto);
// The three loaders in their order: the whole certificate.
void CargarCertificadoMante(db::Connection& cn, qint16 IdProyecto);

// Writes the records into the row of the number, adding it when absent; Mante
// also takes gTecnico.carnet (Carnet) and gEmpresa.registro (Rite). Each is a
// save of its own; true when nothing failed. A number below 1 is refused.
bool GrabarProyectoMante(db::Connection& cn, qint16 IdProyecto);
bool GrabarProyectoMante2(db::Connection& cn, qint16 IdProyecto);
bool GrabarProyectoMante3(db::Connection& cn, qint16 IdProyecto);

// The certificate's save: the three tables in one transaction. On any failure
// nothing is written, one box shows it and the result is false. Changes no
// member, so saves under several numbers store equal rows.
bool GrabarCertificadoMante(db::Connection& cn, qint16 IdProyecto);

// The next project number of Mante; 0 when none could be had, after its box.
qint16 SiguienteNumeroMante(db::Connection& cn);

} // namespace vorlu
