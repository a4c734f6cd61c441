#pragma once

#include <QList>
#include <QString>

#include "platform/vb/VbNumber.h"

namespace vorlu {

// Why a typed text is not a value of the quantity named nom (rang, and when
// valors is not empty, one of them), in one sentence for the user; empty when
// it is one. The sentence asks for what the box lets the user type (tecles): a
// whole number where its key filter takes whole numbers only, a number with a
// decimal comma where it takes one; a box without a key filter is asked for
// what its range takes. An empty text is refused: where it stands for no value,
// the caller does not ask.
QString motiuNumeroRefusat(const QString& text, vb::Rang rang, const QString& nom, const QList<double>& valors = {},
                           vb::Tecles tecles = vb::Tecles::Lliures);

} // namespace vorlu
