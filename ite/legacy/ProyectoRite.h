#pragma once

#include <QtGlobal>

namespace vorlu::db {
class Connection;
}

// Reset, load and save of ITE certificates of the earlier format (kind 1) in
// Rite and Rite2, in the same records as the current format. Every procedure
// goes on past failed steps and ends with one common error box when a failure is
// pending, titled as the current format's store titles it.
namespace vorlu {

// Clears what the earlier-format tables store: their members of gITE, gProyecto
// and gTitular empty or 0 (gProyecto.TelfEmpresa, gITE.Sub11 and gITE.Sub12
// included), the six page flags 0, gITE.CliePersonaFisica true. Leaves the solar
// page, the collector rows 2 and 3, gITE.SolRefrigera and gProyecto.EmailEmpresa,
// which IniciarProyectoRiteES clears; a new certificate runs both.
void IniciarProyectoRite();

// Resets the whole record group (both resets), then loads the Rite row of the
// number; sets the flags of pages 1, 2, 4, 5 and 6 (never page 3); the named
// technician becomes gTecnico.NombreCompleto (and gTecnico.dni when stored);
// gEmpresa is not touched. No row (or several): the reset state, no box.
void CargarProyectoRite(db::Connection& cn, qint16 IdProyecto);
// Loads the Rite2 row on top; every column guarded; no page flag.
void CargarProyectoRite2(db::Connection& cn, qint16 IdProyecto);
// CargarProyectoRite, then CargarProyectoRite2.
void CargarCertificadoRite(db::Connection& cn, qint16 IdProyecto);

// Writes the row of the number, adding it when absent; true when nothing failed.
// Rite also takes gTecnico.carnet and gEmpresa.registro; Rite2 writes its six
// collector columns empty. A number below 1 is refused (failure 5).
bool GrabarProyectoRite(db::Connection& cn, qint16 IdProyecto);
bool GrabarProyectoRite2(db::Connection& cn, qint16 IdProyecto);

// The certificate's save: both tables in one transaction. On any failure nothing
// is written, one box shows the failure and the result is false.
bool GrabarCertificadoRite(db::Connection& cn, qint16 IdProyecto);

} // namespace vorlu
