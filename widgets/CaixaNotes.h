#pragma once

class QPlainTextEdit;

// A read-only box of notes shown whole: its text wraps at words to the box's
// width and the box is as tall as its lines, whatever width its window gives it.
namespace vorlu {

void notesSenceres(QPlainTextEdit* caixa);

} // namespace vorlu
