#pragma once

#include <QList>
#include <QString>

#include "certificates/common/CertificatObert.h"
#include "ite/wizard/CalculsITE.h"
#include "widgets/hub/HubModel.h"

namespace vorlu::db {
class Connection;
}

// What the ITE hub does to the open certificate, without its window: captions,
// page rules, the Acceptar checks, and the setting up, loading and saving of a
// certificate of either format with its calculations.
namespace vorlu {

// The hub's caption for a certificate kind: -2 without solar energy, 2 with it,
// anything else the earlier format.
QString TitolITE(qint16 tipus);

// Page 2 counts as complete when its flag is set or the project carries any
// calculation.
bool Pagina2Completa();

// The hub's page rules, pages 1 to 6.
QList<hub::PageRule> reglesPaginesITE();

// The Acceptar checks in order: pages 1, 2 (page-2 rule), 3 (only for kind 2)
// and 4 must be complete; pages 5 and 6 are asked about.
QList<hub::AcceptCheck> comprovacionsITE();

// The flags every opening clears: the six page flags and the calculations'.
void netejarIndicadorsITE(const QList<CalculITE>& calculs);

// A new certificate: the company data, the resets of both formats, the
// calculations cleared.
void IniciarProyectoITE(const QList<CalculITE>& calculs);

// The next number of the kind's table (Rite for kind 1, else RiteES); 0 when none
// could be had, after its box.
qint16 SiguienteNumeroITE(db::Connection& cn, qint16 tipus);

// Loads the certificate of that number into the records (the kind's format),
// then its calculations stored under that kind; gives the stored date.
QString CargarProyectoITE(db::Connection& cn, qint16 IdProyecto, qint16 tipus,
                          const QList<CalculITE>& calculs);

// Where a certificate of the kind lies: the kind's tables (Rite and Rite2 for
// kind 1, RiteES to RiteES3 otherwise) and the calculations' rows of the
// number stored under the kind's format (TipoP 1, or 2 and -2).
FilesCertificat filesITE(qint16 tipus, const QList<CalculITE>& calculs);

// The hub's load: CargarProyectoITE with the state of the certificate's rows
// (carregarObert).
QString CargarProyectoITE(db::Connection& cn, qint16 IdProyecto, qint16 tipus, const QList<CalculITE>& calculs,
                          CertificatObert& obert);

// The hub's save: the date into gProyecto.Fecha, then GrabarProyectoITE as
// desarObert saves (a new certificate's number taken inside the write and given
// back in IdProyecto; another copy's changes replaced only when the user says so).
bool GuardarProyectoITE(db::Connection& cn, qint16& IdProyecto, const QString& fecha, qint16 tipus,
                        const QList<CalculITE>& calculs, CertificatObert& obert);

// Saves the certificate under the number in one transaction: the kind's tables
// (Rite and Rite2 for kind 1, RiteES to RiteES3 otherwise), then each
// calculation the project carries under the kind in force, removing its rows of
// the same number stored under the other current-format kind (2 or -2). On any
// failure nothing is written, one box shows it and the result is false.
bool GrabarProyectoITE(db::Connection& cn, qint16 IdProyecto, qint16 tipus, const QList<CalculITE>& calculs);

} // namespace vorlu
