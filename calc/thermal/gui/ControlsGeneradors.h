#pragma once

#include <QString>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QWidget;

// What the sections of the load calculation's window share: places in twips,
// labels, the computed fields' look and the typing rules of the inputs.
namespace vorlu::generadors {

// Light yellow of the computed fields (12648447, &HC0FFFF).
constexpr qint64 kGrocCalculat = 12648447;

// How much lower than the original layout the rows under the air-quality line lie
// (and the rest of the window with them), twips: room for the class's description
// in three lines.
constexpr int kBaixada = 180;

// Pixels a room between blocks keeps where a short screen makes it give: a
// page's, and a thin one's beside the row of page buttons.
constexpr int kQueda = 5;
constexpr int kQuedaEstreta = 2;

// Text box and list heights, twips.
constexpr int kAlt = 285;
constexpr int kAltLlista = 315;

// Places a control at (left, top) twips, width × height twips.
void lloc(QWidget* w, int left, int top, int width, int height = kAlt);

// A label of its text's size at (left, top) twips, Tahoma 8.25 (bold when asked).
QLabel* etiqueta(const QString& text, int left, int top, QWidget* parent, bool bold = false);

// A frame with its caption at the place given in twips.
QGroupBox* marc(const QString& name, const QString& caption, int left, int top, int width, int height,
                QWidget* parent);

// A computed field: read-only, light yellow, right-aligned; typing does nothing.
void calculat(QLineEdit* e);
// An input: right-aligned, its whole text selected when it takes the focus; the
// integer or decimal key filter.
void entradaEnter(QLineEdit* e);
void entradaDecimal(QLineEdit* e);
// A list whose text the user types: right-aligned, the integer or decimal filter.
void llistaEnter(QComboBox* c);
void llistaDecimal(QComboBox* c);
// A list whose text only its items give: typing does nothing.
void llistaTancada(QComboBox* c);

} // namespace vorlu::generadors
