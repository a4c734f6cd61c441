#pragma once

#include <QStringList>

class QWidget;

// The captions that head a column of controls, read where the window draws
// them: each over its own column.
namespace vorlu::test {

// The headings of the window shown now that do not stand over the columns they
// head, in words: the middle of a heading's text lies further from the middle
// of its columns (the first control of each) than a sixth of their width, or
// none of that text is shown above them; a heading set at its column's left
// begins outside that column's left half. A window without headed columns
// gives none.
QStringList capcaleresForaDeLesColumnes(const QWidget* finestra);

} // namespace vorlu::test
