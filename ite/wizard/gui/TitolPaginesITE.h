#pragma once

#include <QString>

namespace vorlu {

// The heading of the ITE pages.
inline const QString kTitolPaginesITE = QStringLiteral("INSTAL·LACIONS TÈRMIQUES EN ELS EDIFICIS - ITE");

} // namespace vorlu
