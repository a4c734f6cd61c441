#pragma once

#include <functional>
#include <initializer_list>
#include <QString>

#include "ite/store/TablasRiteES.h"
#include "certificates/common/TaulesCertificat.h"

namespace vorlu::db {
class Connection;
}

// Reset, load and save of the open ITE certificate (gITE, gProyecto, gTitular)
// in the tables of the current format, RiteES, RiteES2 and RiteES3, keyed by the
// project number. Every procedure goes on past failed steps and ends with one
// common error box ("S´ha produït el següent error:") when a failure is pending.
namespace vorlu {

// The reset shared by both formats: clears what the tables store, then a natural
// person as titular and no page visited.
void reiniciarRegistresITE(std::initializer_list<const IteTable*> tables);

// The state of a new certificate: every member the three tables store empty or 0,
// gITE.CliePersonaFisica true, the six page flags, gITE.Sub11 and gITE.Sub12 0.
// Master data, calculation records and the members the ITE certificate does not
// store (gTitular.escalera, movil; gProyecto.FaxEmpresa, EsInstalador) are left.
void IniciarProyectoRiteES();

// Resets the records, then loads the RiteES row of the number: the titular, the
// address, pages 2, 4, 5 and 6, the company's town into gEmpresa.poblacion and
// the named technician into gTecnico.NombreCompleto and gTecnico.dni; sets the
// flags of pages 1, 2, 4, 5 and 6. No row (or several): the reset state, no box.
// A Null in a column that is not guarded keeps the member and ends in the box
// (failure 94), the other columns loaded all the same.
void CargarProyectoRiteES(db::Connection& cn, qint16 IdProyecto);
// Loads the RiteES2 row on top (page 3, the company's telephone and e-mail);
// sets page 3 when SolCalefaccio or SolAcs is -1. Resets nothing.
void CargarProyectoRiteES2(db::Connection& cn, qint16 IdProyecto);
// Loads the RiteES3 row on top (every column guarded); sets page 3 when
// SolRefrigera is -1. Resets nothing.
void CargarProyectoRiteES3(db::Connection& cn, qint16 IdProyecto);
// The three loaders in their order: the whole certificate, nothing of the project
// open before.
void CargarCertificadoRiteES(db::Connection& cn, qint16 IdProyecto);

// Writes the records into the row of the number, adding it when absent; RiteES
// also takes gTecnico.carnet (Carnet) and gEmpresa.registro (Rite). Each is a
// save of its own, without a transaction; true when nothing failed. A number
// below 1 is refused (failure 5) and nothing is written.
bool GrabarProyectoRiteES(db::Connection& cn, qint16 IdProyecto);
bool GrabarProyectoRiteES2(db::Connection& cn, qint16 IdProyecto);
bool GrabarProyectoRiteES3(db::Connection& cn, qint16 IdProyecto);

// The certificate's save: the three tables in one transaction. On any failure
// nothing is written, one box shows the failure and the result is false, so the
// caller can keep the certificate open.
bool GrabarCertificadoRiteES(db::Connection& cn, qint16 IdProyecto);

} // namespace vorlu
