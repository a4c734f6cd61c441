#pragma once

#include <QChar>
#include <QString>

// The control characters no text of the program keeps, typed or printed.
namespace vorlu {

// C0 but the tab, DEL and C1. Line breaks (CR, LF) are C0: whoever keeps them
// tells them apart first.
bool esControlRefusat(QChar c);

// The text without those characters; tabs and line breaks stay.
QString senseControls(const QString& text);

} // namespace vorlu
