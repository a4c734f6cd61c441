#pragma once

#include <QString>

namespace vorlu {

// A library's or the system's message with the error numbers it carries taken
// out, its words kept: "errno=28 : ", ", errno 104", OpenSSL's "error:0A000126:"
// and the number after "Unknown error".
QString withoutErrorNumbers(const QString& text);

// The system's reason for an errno value in the boxes' language, Catalan or
// Spanish, without a number; a reason the program does not word is named by its
// symbol ("Error del sistema EPROTO").
QString systemWords(int error, bool inSpanish = false);

// The errno value whose description in the C library's own (untranslated) words
// is `words` (a process starter's "Exec format error"); 0 when none is.
int systemError(const QString& words);

// A line "Detall: " ("Detalle: " in a Spanish box) with the text, without error
// numbers, after a line feed; empty when the text is blank.
QString detailLine(const QString& text, bool inSpanish = false);

} // namespace vorlu
