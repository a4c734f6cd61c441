#pragma once

#include <QString>

namespace vorlu {

// Key filter of whole-number fields: true when the typed character may stay.
// keyAscii is the 16-bit code of the character; digits, "-" and backspace pass,
// everything else (letters, blanks, ".", "+", Enter, the clipboard shortcuts) is refused.
bool ValidarTeclaEntero(int keyAscii);

// Key filter of decimal fields: as ValidarTeclaEntero, and the decimal comma "," too.
bool ValidarTeclaDecimal(int keyAscii);

// Keeps the digits, the points and the first comma of text, in order; drops
// everything else. The points stay for the typed-number reader to judge.
QString FiltrarNumero(const QString& text);

} // namespace vorlu
