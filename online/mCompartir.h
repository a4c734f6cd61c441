#pragma once

#include <optional>
#include <QString>
#include <QStringList>

#include "masterdata/Registros.h"

// The export of a client of the register to the maker's other programs installed
// on the computer: the client is read into a record of its own and appended, with
// the next client number, to the Clientes table of each sibling's database (an
// SQLite file like ours in its install folder). Boxes go through the dialog
// service; no box has a title of its own but the success box ("Clients").
namespace vorlu {

namespace db {
class Connection;
}

// Reads the local client idCliente into client (every member trimmed; a Null or
// missing column gives empty text; the street type from via or tipusvia through
// Vias, "c." when it names no street type) and gives -1. When no row has that key
// or the read fails it shows "No s'ha pogut seleccionar el client, error:" with
// the failure (when none, "0, " and a sentence naming the client gone from the
// register, or nothing more for no client) and gives 0.
qint16 CarregarClientCompartir(qint16 idCliente, DatosTitular& client);

// The database path of a sibling: the folder and the file, with "/" between them
// unless the folder ends with a separator.
QString RutaBaseGermana(const QString& carpeta, const QString& fitxer);

// The next client number of the Clientes table on the sibling connection: the
// largest + 1, or 1. Nothing, with the failure reported, when none can be had;
// past 32767 that failure is an overflow (6) whose description says the sibling
// has no free client number.
std::optional<qint16> SeguentIdClient(db::Connection& cn);

// Appends the client as a new row of the Clientes table of the database fitxer
// ("mirbo.mdb" receives the street type in via, the others in tipusvia) in the
// folder carpeta (a relative one from the program folder), whole or not at all, with the columns the table has. Shows
// "Client guardat correctament a: " + fitxer once the row is in with every value
// the client has; when a column the table lacks left one out, the error box "Se
// ha producido el siguiente error:" with 3265 and a description naming the
// columns instead. The same box, with the failure, when nothing is written, also
// for an empty folder or the program's own database. true when the row is in.
bool GuardarClientExtern(const QString& carpeta, const QString& fitxer, const DatosTitular& client);

// Exports the client to the program of a list item ("<prefix>-<install folder>",
// cut at its first "-"); an unknown prefix or a text without "-" exports nothing.
void CompartirClient(const QString& textItem, const DatosTitular& client);

// Exports the client to the programs of the chosen items, one after the other.
void ExportarClients(const QStringList& textsElegits, const DatosTitular& client);

} // namespace vorlu
