#pragma once

#include <QString>

namespace vorlu::vb {

// The runtime's Trim, LTrim and RTrim: they remove blanks (spaces, code 32) only;
// tabs, line breaks and non-breaking spaces stay.
QString Trim(const QString& text);
QString LTrim(const QString& text);
QString RTrim(const QString& text);

} // namespace vorlu::vb
