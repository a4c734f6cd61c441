#pragma once

#include "platform/vb/VbNumber.h"

class QComboBox;
class QLineEdit;

namespace vorlu {

// Key filters of numeric fields: a typed character that ValidarTeclaEntero
// (ValidarTeclaDecimal) refuses is discarded before the field sees it. The
// clipboard shortcuts (copy, cut, paste) count as their control characters and
// are refused too. Keys without a character (arrows, Delete, Home, End) and
// Enter, Escape and Tab pass, so the window's default and cancel buttons and the
// focus chain keep working. Text pasted from the field's menu or with the
// middle button, or dropped on it, goes through the same check character by
// character: what the check refuses is left out; with Enganxat::Lliure it is
// taken as it stands (the filter judges typed keys only). In a number box
// (CaixaNumero) the point passes too, and so does the comma of a whole-number
// box: the typed-number reader judges them, so "1.5" or "2,5" is refused instead
// of becoming 15 or 25; so do both with Punt::Admes, in a field kept as text, so
// that "1.5" and "1,5" stay as typed. The filter belongs to the field, and tells
// what it lets the user type (teclesDelCamp).
enum class Punt
{
    Refusat,
    Admes
};
enum class Enganxat
{
    Filtrat,
    Lliure
};
void InstallarFiltreEnter(QLineEdit* field, Punt punt = Punt::Refusat, Enganxat enganxat = Enganxat::Filtrat);
void InstallarFiltreDecimal(QLineEdit* field, Punt punt = Punt::Refusat, Enganxat enganxat = Enganxat::Filtrat);

// What the field's key filter lets the user type: whole numbers, decimal ones,
// or anything (no key filter).
vb::Tecles teclesDelCamp(const QLineEdit* field);

// Whether the field's key filter judges what is pasted, dropped or put in by
// the middle button (its menu's Paste too).
bool enganxatFiltrat(const QLineEdit* field);

// Every typed character is discarded (a list whose entries can only be picked);
// keys without a character (arrows, Home, End) and Enter, Escape and Tab pass.
void RefusarTecles(QComboBox* list);

// The field selects its whole text each time the user enters it (Tab, Backtab,
// a mnemonic, a click from another control); not when the focus comes back to
// it from its own menu, a dialog or another window.
void SeleccionarEnEntrar(QLineEdit* field);

} // namespace vorlu
