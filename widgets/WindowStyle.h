#pragma once

#include <QFont>
#include <QWidget>

// Shared look of the program's small fixed windows.
namespace vorlu {

// Window flags of a fixed-size window with a title and Close, without minimise
// and maximise boxes.
constexpr Qt::WindowFlags kFixedWindowFlags = Qt::Window | Qt::MSWindowsFixedSizeDialogHint |
                                              Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                              Qt::WindowCloseButtonHint;

// Tahoma at a point size, bold when asked.
QFont tahoma(qreal pointSize, bool bold = false);

// Pixels of a length in twips: the fixed layouts count 15 twips to a pixel.
int tw(int twips);
// A control's place and size given in twips, in pixels.
QRect twRect(int left, int top, int width, int height);

// Pixels the ink of that text in that font reaches beyond the font's line height,
// on the side where it reaches further, plus one pixel to keep it off the edge; 0
// when the line height holds it.
int margeTinta(const QFont& font, const QString& text);

// Pixels the ink of accented capitals (and of a cedilla or descender) reaches
// beyond the font's line height, on the side where it reaches furthest, plus one
// pixel to keep it off the edge; 0 when the line height holds them.
int margeAccents(const QFont& font);

// Height in pixels of a line of text in that font with its accented capitals
// whole when the text is centred: the line height and margeAccents on each side.
int altFila(const QFont& font);

// Makes the application's style the program's: the style in use, with list and
// grid rows and drop-down boxes tall enough (altFila) for the accented capitals
// of their font, which most fonts draw above their line height. Run once by the
// start-up, before any window; a second call changes nothing.
void InstalarEstilFinestres();

} // namespace vorlu
