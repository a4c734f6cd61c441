#pragma once

#include <QString>

namespace vorlu {

// The copies typed for Impressora: the answer read as the copy count is
// (LeerNumeroCopias: "2,6" gives 3, "2,5" gives 2, "1.5" and "1e1" are no number). 0, so that nothing is printed, for an answer that is no number, one
// out of the 16-bit range, an empty one (Cancel) and any count below 1.
qint16 CopiasImpressio(const QString& resposta);

} // namespace vorlu
