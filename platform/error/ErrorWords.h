#pragma once

#include <QString>

namespace vorlu {

// A library's or the system's message with the error numbers it carries taken
// out, its words kept: "errno=28 : ", ", errno 104", OpenSSL's "error:0A000126:"
// and the number after "Unknown error".
QString withoutErrorNumbers(const QString& text);

// The system's words for an errno value, without a number.
QString systemWords(int error);

// A line "Detall: " with the text, without error numbers, after a line feed;
// empty when the text is blank.
QString detailLine(const QString& text);

} // namespace vorlu
