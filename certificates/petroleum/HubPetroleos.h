#pragma once

#include <QString>

#include "certificates/common/HubCertificat.h"

// What the petroleum-products hub does to the open certificate, without its
// window.
namespace vorlu {

// The caption of the hub and its pages, and the title of their boxes.
inline const QString kTitolPetroleos = QStringLiteral("CERTIFICAT D'INSTAL·LACIONS PETROLÍFERES");

// The hub's pages 1 to 6 (page 3 also unlocks Acceptar; pages 1 to 5 must be
// complete, page 6 is asked about) and the store: table Petroleos.
const CertificatHub& certificatPetroleos();

} // namespace vorlu
