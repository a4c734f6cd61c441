#pragma once

#include <QString>

#include "certificates/common/HubCertificat.h"

// What the ITE-7 hub does to the open certificate, without its window.
namespace vorlu {

// The hub's caption, and the caption of its pages (the title of their boxes).
inline const QString kTitolSiete = QStringLiteral("CERTIFICAT DE CANVIS EN LA INSTAL·LACIÓ");
inline const QString kTitolPaginesSiete = QStringLiteral("CERTIFICAT ITE-7");

// The hub's pages 1 to 4 (page 3 also unlocks Acceptar; pages 1 to 3 must be
// complete, page 4 is asked about) and the store: table Siete.
const CertificatHub& certificatSiete();

} // namespace vorlu
