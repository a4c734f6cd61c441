#pragma once

#include <QString>

namespace vorlu::vb {

// The runtime's Format with a numeric mask, under Spanish or Catalan regional
// settings: "." in the mask is the decimal comma, "," the thousands point.
//   "###,##0.00": 1234.5 -> "1.234,50", 0 -> "0,00", -1234.567 -> "-1.234,57"
//   "###,##0":    1234.5 -> "1.235" (halves away from zero)
//   "##0.#0":     0.5 -> "0,50", 12 -> "12,00", 12.345 -> "12,35" (a "#" before a
//                 "0" in the decimals shows a digit as a "0" would)
//   "000000000":  4521 -> "000004521"
// Rules:
// - the value is first taken to 15 significant digits, then rounded to the mask's
//   decimals, halves away from zero;
// - "0" always shows a digit, "#" only a significant one; whole digits beyond the
//   mask's places all show; a decimal "#" after the last decimal "0" drops a
//   trailing zero;
// - "," between whole-digit places groups thousands; after the last one, each ","
//   divides by 1000; "%" multiplies by 100 and shows;
// - the decimal comma shows whenever the mask has "." (5 with "#.##" gives "5,");
// - up to three sections "positive;negative;zero"; a negative value in the first
//   section gets "-" before its first digit place, also when it rounds to zero
//   ("-0,00"); the negative section shows the value without sign;
// - "\x" and "quoted text" are literal, as is any other character;
// - an empty mask gives CStr(value); exponent masks ("0.00E+00") are not supported.
// Not finite: reports overflow (6) and gives the empty text.
QString Format(double value, const QString& mask);

// Format of a text: a text that reads as a number (parseNumber) is formatted as
// above; any other text, the empty text included, comes back unchanged.
QString Format(const QString& text, const QString& mask);

} // namespace vorlu::vb
