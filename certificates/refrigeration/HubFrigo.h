#pragma once

#include <QList>
#include <QString>

#include "certificates/common/CertificatObert.h"
#include "widgets/hub/HubModel.h"

namespace vorlu::db {
class Connection;
}

// What the refrigeration hub does to the open certificate, without its window.
namespace vorlu {

// The hub's caption and the pages' caption (they differ).
inline const QString kTitolHubFrigo = QStringLiteral("CERTIFICAT D'INSTAL·LACIÓ FRIGORÍFICA");
inline const QString kTitolPaginesFrigo = QStringLiteral("CERTIFICAT INSTAL·LACIÓ FRIGORÍFICA");

// The hub's page rules, pages 1 to 5: 1 unlocks 2, 2 unlocks 3, 3 unlocks 4, 5
// and Acceptar, 4 and 5 nothing; a cancelled page locks nothing.
QList<hub::PageRule> reglesPaginesFrigo();

// The page flags every opening of the hub clears.
void netejarPaginesFrigo();

// A new certificate: the next number of Frigo, kept in gFrigo.IdProyectoF (0
// after its box when none could be had).
qint16 NouNumeroFrigo(db::Connection& cn);

// Where a refrigeration certificate lies: its Frigo row and its systems' rows.
FilesCertificat filesFrigo();

// A stored certificate: the reset, then the load of that number, with the state
// of its rows (carregarObert); gives the stored date.
QString CargarCertificatFrigo(db::Connection& cn, qint16 IdProyecto, CertificatObert& obert);

// Acceptar's save: gProyecto.Fecha := fecha, then the save as desarObert saves,
// gFrigo.IdProyectoF := the number saved under (a new certificate's taken inside
// the write, given back in IdProyecto). false (nothing written) when it failed,
// after its box, or when the user chose to keep what another copy saved.
bool GuardarCertificatFrigo(db::Connection& cn, qint16& IdProyecto, const QString& fecha, CertificatObert& obert);

} // namespace vorlu
