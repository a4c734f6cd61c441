#pragma once

#include <QList>
#include <QString>

#include "widgets/hub/HubModel.h"

namespace vorlu::db {
class Connection;
}

// What the petroleum-products hub does to the open certificate, without its
// window.
namespace vorlu {

// The caption of the hub and its pages, and the title of their boxes.
inline const QString kTitolPetroleos = QStringLiteral("CERTIFICAT D'INSTAL·LACIONS PETROLÍFERES");

// The hub's page rules, pages 1 to 6: page k unlocks page k + 1, page 3 also
// Acceptar, page 6 nothing; a page cancelled before it was complete locks them
// again only for a new certificate.
QList<hub::PageRule> reglesPaginesPetroleos();

// The Acceptar checks in order: pages 1 to 5 must be complete; page 6 is asked
// about.
QList<hub::AcceptCheck> comprovacionsPetroleos();

// The page flags every opening of the hub clears.
void netejarPaginesPetroleos();

// A new certificate: the company data, then the reset.
void IniciarCertificatPetroleos();

// Loads the certificate of that number into the records; gives the stored date.
QString CargarCertificatPetroleos(db::Connection& cn, qint16 IdProyecto);

// Stores the date into gProyecto.Fecha and saves the certificate under the
// number; false (after its box, nothing written) when it failed.
bool GuardarCertificatPetroleos(db::Connection& cn, qint16 IdProyecto, const QString& fecha);

} // namespace vorlu
