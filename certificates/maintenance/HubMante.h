#pragma once

#include <QString>

#include "certificates/common/HubCertificat.h"
#include "masterdata/gui/picker/Pagina1Titular.h"

// What the maintenance hub and its first page do to the open certificate,
// without their windows.
namespace vorlu {

// The caption of the hub and its pages, and the title of their boxes.
inline const QString kTitolMante = QStringLiteral("CERTIFICAT DE MANTENIMENT");

// The hub's pages 1 to 6 (page 3 also unlocks Acceptar; pages 1, 2 and 3 must
// be complete, pages 4 and 6 are asked about, page 5 is not tested) and the
// maintenance store: Mante, Mante2 and Mante3.
const CertificatHub& certificatMante();

// Page 1's Acceptar: the titular block, then the installation's RITE number.
void EscriurePagina1Mante(const DadesTitular& d, const QString& numRegRite, qint16 IdTitular,
                          const QString& titular);

} // namespace vorlu
