#pragma once

#include <optional>
#include <span>

#include "widgets/hub/LlocImpres.h"

class QLineEdit;
class QString;
class QWidget;

// What each text box of a certificate's pages takes, given once per box: no
// more characters than its column holds while the user types, and at the
// page's Acceptar, a text its place on the printed sheet shows whole.
namespace vorlu {

struct LimitCaixa
{
    const char* finestra; // the page's object name
    const char* caixa;    // the box's object name
    int columna;          // the characters its column holds
    // Where the sheet prints it; none when the column's width of the widest
    // letter prints whole there.
    LlocImpres lloc = {};
    // Its caption on the page, which names it when its text does not fit.
    const char* titol = nullptr;
};
using LimitsCaixes = std::span<const LimitCaixa>;

// Sets the limits of the table's boxes that stand on the window (named by its
// object name), and the rule of what a box takes (widgets/EntradaText.h) on every
// text box of the window. A text already in a box stays whole.
void aplicarLimits(QWidget* finestra, LimitsCaixes limits);

// The place on the sheet of a box the table gives one.
std::optional<LlocImpres> llocCaixa(const QLineEdit* box);

// The box's text as the certificate stores and prints it.
QString textImpres(const QLineEdit* box);

// True when the text of a box with a place prints whole there.
bool textCap(const QLineEdit* box);

// True when the text of each of the window's enabled, writable boxes with a place prints
// whole there. Otherwise one message, titled title, names the first box that
// does not fit by its caption; the box is shown and given the focus, its text
// kept; false.
bool TextosCaben(QWidget* finestra, const QString& title);

// The message TextosCaben shows for a box.
QString missatgeTextNoCap(const QLineEdit* box);

} // namespace vorlu
