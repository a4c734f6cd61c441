#pragma once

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
// character: what the check refuses is left out. In a number box (CaixaNumero)
// the point passes too: the typed-number reader judges it; so it does with
// Punt::Admes, in a field kept as text, so that "1.5" stays as typed instead of
// becoming "15". The filter belongs to the field.
enum class Punt
{
    Refusat,
    Admes
};
void InstallarFiltreEnter(QLineEdit* field, Punt punt = Punt::Refusat);
void InstallarFiltreDecimal(QLineEdit* field, Punt punt = Punt::Refusat);

// Every typed character is discarded (a list whose entries can only be picked);
// keys without a character (arrows, Home, End) and Enter, Escape and Tab pass.
void RefusarTecles(QComboBox* list);

// The field selects its whole text each time it gets the focus.
void SeleccionarEnEntrar(QLineEdit* field);

} // namespace vorlu
