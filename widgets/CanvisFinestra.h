#pragma once

#include <functional>
#include <utility>

#include <QEvent>

class QWidget;

// What the user changed in a window since it was shown: a text typed or deleted
// in a box (a grid's cells too), an entry chosen in a list box, a check box or
// option button pressed. Only the user's changes count, never the program's own
// (a load, a calculation's results); and a control counts only while it holds
// another value than before the user's first change (an undo back to it, or the
// same entry chosen again, is no change).
namespace vorlu {

// Follows the user's changes in a control (once per control; InstalarTeclesFinestres
// does it for every control as it is first shown).
void SeguirCanvis(QWidget* control);

// True when a control the user changed since the window was last shown, or
// since OblidarCanvis, holds another value than it was given (a number written
// another way, "0" and "0,00", is the same value).
bool HiHaCanvis(const QWidget* window);

// Forgets the window's changes: for a window that saved or discarded them and
// stays open (the clients' data panel closing).
void OblidarCanvis(QWidget* window);

// The control's changes are no data of the window (a search box); for a window,
// none of its controls' (a chooser, a list of projects).
void ExcloureDeCanvis(QWidget* control);

// What Acceptar would store, for a window that builds it in one function: a
// reading of it now, which then tells whether the window would still store the
// same.
using LecturaRegistre = std::function<std::function<bool()>()>;

// The window's changes are those the record shows: HiHaCanvis is true only when
// the record differs from what it was before the user's first key or click since
// the window was shown (or OblidarCanvis), so a change taken back by another
// path, or one that stores nothing else, is none.
void RegistreFinestra(QWidget* finestra, LecturaRegistre lectura);

// The same for registre, a function giving a record that compares with ==.
template <class Llegir> void RegistreFinestraDe(QWidget* finestra, Llegir registre)
{
    RegistreFinestra(finestra, [registre] {
        return std::function<bool()>([registre, abans = registre()] { return registre() == abans; });
    });
}

// Whether an event of this type is the user's input to a control (a key, a click,
// the wheel, a menu, a drop, an input method's text): it comes before any change
// it makes.
bool EsEntradaUsuari(QEvent::Type type);

// A key, click or wheel of the user's reaches control: the window's record, when
// it has one and the user changed nothing yet, is read as it stands before it
// (InstalarTeclesFinestres calls it for every such event).
void AbansEntradaUsuari(QWidget* control);

// A window shown over another window of the program, its opener (its parent's
// window, or the window the window system keeps it above): once it has closed
// and the handler that opened it has run, every control of the opener that then
// shows another value than when the window opened counts as changed by the user,
// as the window wrote it at the user's request (a calculation's procedure, a
// province picked on a map, a client modified in the register). A value written
// again as it was is no change. Call it when the window is shown, and
// TancadaSobreObridor when it is hidden (InstalarTeclesFinestres does both for
// every window).
void ObertaSobreObridor(QWidget* finestra);
void TancadaSobreObridor(QWidget* finestra);

} // namespace vorlu
