#pragma once

#include <optional>
#include <QDate>
#include <QString>

namespace vorlu::vb {

// A date as the program stores it: "dd/mm/yyyy" (2 May 2019 gives "02/05/2019").
// An invalid date gives the empty text.
QString dateText(const QDate& date);

// Reads a date day first, as CDate did under Spanish or Catalan settings:
// "d/m/yyyy" or "dd/mm/yyyy" (also with "-" or "." between the parts); a year of
// one or two digits is 2000-2029 for 0-29 and 1930-1999 for 30-99; "d/m" is a day
// of the current year; a first part of four digits reads "yyyy/m/d". Blanks around
// are ignored. No such date (31/02/2020), a time part or anything else: no date.
std::optional<QDate> parseDate(const QString& text);

// parseDate that reports "type mismatch" (13) into the caller's scope and gives an
// invalid date when the text is no date.
QDate CDate(const QString& text);

} // namespace vorlu::vb
