#pragma once

#include <optional>
#include <QList>
#include <QString>

#include "platform/vb/VbNumber.h"

class QColor;
class QLineEdit;
class QWidget;

// Number boxes: a box holds a quantity whose text the typed-number reader reads
// and whose value the quantity's range admits; while it does not, the box is
// marked light red. No box is shown while typing; Acceptar asks once.
namespace vorlu {

// Light red of a marked box (8421631, &H8080FF), the colour of an open item.
constexpr qint64 kCaixaRefusada = 8421631;

// Whether an empty box is refused or stands for no value (an unused row).
enum class Buida
{
    Refusada,
    Admesa
};

// Makes box a number box of the range given; nom is its label's text (a
// closing colon is left out in the message). When valors is not empty, only
// those values are taken (a list's entries). The mark follows every change of
// the text, the program's own changes included.
void CaixaNumero(QLineEdit* box, vb::Rang rang, const QString& nom, Buida buida = Buida::Refusada,
                 const QList<double>& valors = {});

// True for a box made a number box by CaixaNumero.
bool esCaixaNumero(const QLineEdit* box);

// Brings the mark up to date after a change made with the box's signals blocked.
void actualitzarMarca(QLineEdit* box);

// Gives box the background colour it shows while not marked (a window that
// colours its boxes itself); a marked box keeps its mark until it is unmarked.
void posarFonsCaixa(QLineEdit* box, const QColor& fons);

// True when a number box's text is refused: unreadable, out of its range, a
// fraction where the box's key filter takes whole numbers only, or empty where
// that is refused. A box that is no number box is never refused.
bool caixaRefusada(const QLineEdit* box);

// The value of a box read by the typed-number reader (within its range for a
// number box); nothing when refused or empty.
std::optional<double> valorCaixa(const QLineEdit* box);

// True when none of the window's enabled number boxes is marked. Otherwise one
// message, titled title, names the first marked box (the boxes in the order of
// the window's children), then the box is shown (mostrarCaixa) and given the
// focus; false.
bool NumerosAcceptats(QWidget* window, const QString& title);

// Shows the tab or sub-page of window that holds box: the page of every tab
// widget and stack above it is brought forward; a page shown by a checkable push
// button (a window's page buttons; such buttons do nothing but show a page) is
// found by pressing them in turn, and when none shows it, the page shown before
// stays.
void mostrarCaixa(QWidget* box, QWidget* window);

// After a refusal's message that names a box: shows the page that holds it
// (mostrarCaixa) and gives it the focus, which the return of the focus after the
// message leaves there.
void enfocarCaixa(QWidget* box);

// The message NumerosAcceptats shows for a box.
QString missatgeCaixaRefusada(const QLineEdit* box);

} // namespace vorlu
