#pragma once

#include <QList>
#include <QString>

#include "widgets/hub/HubModel.h"

namespace vorlu::db {
class Connection;
}

// What the ITE-7 hub does to the open certificate, without its window.
namespace vorlu {

// The hub's caption, and the caption of its pages (the title of their boxes).
inline const QString kTitolSiete = QStringLiteral("CERTIFICAT DE CANVIS EN LA INSTAL·LACIÓ");
inline const QString kTitolPaginesSiete = QStringLiteral("CERTIFICAT ITE-7");

// The hub's page rules, pages 1 to 4: page k unlocks page k + 1, page 3 also
// Acceptar, page 4 nothing; a page cancelled before it was complete locks them
// again only for a new certificate.
QList<hub::PageRule> reglesPaginesSiete();

// The Acceptar checks in order: pages 1 to 3 must be complete; page 4 is asked
// about.
QList<hub::AcceptCheck> comprovacionsSiete();

// The page flags every opening of the hub clears.
void netejarPaginesSiete();

// A new certificate: the company data, then the reset.
void IniciarCertificatSiete();

// Loads the certificate of that number into the records; gives the stored date.
QString CargarCertificatSiete(db::Connection& cn, qint16 IdProyecto);

// Stores the date into gProyecto.Fecha and saves the certificate under the
// number; false (after its box, nothing written) when it failed.
bool GuardarCertificatSiete(db::Connection& cn, qint16 IdProyecto, const QString& fecha);

} // namespace vorlu
