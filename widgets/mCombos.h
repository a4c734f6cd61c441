#pragma once

#include <QString>

class QComboBox;

namespace vorlu::db {
class Connection;
}

// Fillers of the program's drop-down lists. None has failure handling of its own:
// a failure ends the filler at once and stays pending for its caller; what was
// added before it stays.
namespace vorlu {

// Clears both lists and fills them from "SELECT * FROM Clientes ORDER BY Titular":
// names gets each client's Titular, keys (a hidden list) its IdCliente as text, in
// parallel. A row whose Titular or IdCliente cannot be read ends the filling, so
// the lists stay parallel up to the last complete row.
void CarregarComboClients(QComboBox* names, QComboBox* keys, db::Connection& cn);

// Adds the street types of "SELECT * FROM Vias ORDER BY Nombre" on gConexion after
// the entries already in list, and selects the entry at the position the row
// named "Carrer" (any case; the last such row) has in the query; no entry when
// there is none or a row cannot be read.
void CarregarComboVies(QComboBox* list);

// Selects the first entry equal to text without regard to case; no entry when none
// is. A text that is empty or all blanks changes nothing; otherwise the text is
// compared as given, blanks included.
void SeleccionarCombo(QComboBox* list, const QString& text);

// Puts the text into a list that also accepts typed text, its entry equal to the
// text (the same case) current, none when no entry is: the arrows then go on
// from it, Down from an empty text to the first entry. Its signals tell the
// text's change only, as setEditText does.
void PosarTextCombo(QComboBox* list, const QString& text);

} // namespace vorlu
