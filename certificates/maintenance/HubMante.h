#pragma once

#include <QList>
#include <QString>

#include "masterdata/gui/picker/Pagina1Titular.h"
#include "widgets/hub/HubModel.h"

namespace vorlu::db {
class Connection;
}

// What the maintenance hub and its first page do to the open certificate,
// without their windows.
namespace vorlu {

// The caption of the hub and its pages, and the title of their boxes.
inline const QString kTitolMante = QStringLiteral("CERTIFICAT DE MANTENIMENT");

// The hub's page rules, pages 1 to 6: page k unlocks page k + 1, page 3 also
// Acceptar, page 6 nothing; a page cancelled before it was complete locks them
// again only for a new certificate.
QList<hub::PageRule> reglesPaginesMante();

// The Acceptar checks in order: pages 1, 2 and 3 must be complete; pages 4 and 6
// are asked about; page 5 is not tested.
QList<hub::AcceptCheck> comprovacionsMante();

// The page flags every opening of the hub clears.
void netejarPaginesMante();

// A new certificate: the company data, then the maintenance reset.
void IniciarCertificatMante();

// Loads the certificate of that number into the records (the three tables in
// order); gives the stored date.
QString CargarCertificatMante(db::Connection& cn, qint16 IdProyecto);

// Stores the date into gProyecto.Fecha and saves the certificate under the number
// in one transaction; false (after its box, nothing written) when it failed.
bool GuardarCertificatMante(db::Connection& cn, qint16 IdProyecto, const QString& fecha);

// Page 1's Acceptar: the titular block, then the installation's RITE number.
void EscriurePagina1Mante(const DadesTitular& d, const QString& numRegRite, qint16 IdTitular,
                          const QString& titular);

} // namespace vorlu
