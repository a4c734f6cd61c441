#pragma once

#include <QString>

class QAbstractButton;
class QWidget;

// The keys every window of the program answers, as desktop windows do.
namespace vorlu {

// Installs them on the application (once; a second call changes nothing):
// - Return or Enter on a push button or tool button with the focus presses it
//   (a dialog's default push button keeps pressing itself);
// - Escape that no control of the window used presses the window's Cancel·lar,
//   else its Tancar, else its Sortir (or their Spanish forms), with whatever that
//   button asks; when the user changed anything in the window since it was shown
//   (CanvisFinestra), kPreguntaEscape asks first, No by default, which keeps the
//   window as it is (what a window opened from it wrote into it counts as the
//   user's change too, ObertaSobreObridor); Qt's own dialogs keep their Escape;
//   a window without such a button closes when marked so (TancarAmbEscape);
// - an Alt with a letter that no mnemonic or shortcut took types nothing in a
//   box (a text box, list box, spin box or list);
// - when a window is shown, its closing buttons get their mnemonics
//   (MarcarBotonsTancar).
void InstalarTeclesFinestres();

// The question Escape asks in a window with changes.
inline const QString kPreguntaEscape = QStringLiteral("Està segur que vol sortir, sense guardar les dades?");

// Asks kPreguntaEscape, as Escape does, when the user changed anything in the
// window since it was shown (CanvisFinestra); true to go on and discard (Sí, or
// nothing changed), false to keep the window as it is.
bool SortirSenseGuardar(QWidget* window);

// The window closes by Escape, as a window's Tancar does: a window that only
// shows information and has no button.
void TancarAmbEscape(QWidget* window);

// The button asks itself before it discards the window's changes (a hub's
// Cancel·lar): Escape presses it without asking first.
void PreguntaPropia(QAbstractButton* boto);

// Gives the push buttons of a window captioned Acceptar, Cancel·lar, Tancar or
// Sortir (Aceptar, Cancelar, Cerrar, Salir) a mnemonic, Alt with a letter of the
// caption that no other caption of the window marks: the first such letter, in
// that order of buttons. A caption that has one keeps it.
void MarcarBotonsTancar(QWidget* window);

} // namespace vorlu
