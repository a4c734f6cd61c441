#pragma once

#include <QString>
#include <QVariantList>

class QTableWidget;

namespace vorlu::db {
class Connection;
}

namespace vorlu {

// Fills a grid with the rows of a query (its "?" filled from params, in order):
// the query's column names as the header row; then one row per record, every value
// as text (numbers with the decimal comma); then a closing row whose first cell
// reads "0". Column widths 0 to 8 are 500, 1400, 2940, 2900, 500, 400, 600, 1500
// and 1100 twips, a column narrower than one of its numbers (a value read as a
// number, never a text of digits) widened to it, the room taken from the widest
// other columns but pickColumn (columnesAmbNombresSencers); every column is left
// aligned.
// The header row is the grid's horizontal header, so record k (from 1) is table
// row k - 1 and the closing row is table row n.
// A Null value leaves its cell empty and the loader goes on; at its end a failure
// is shown in the box "Se ha producido el siguiente error:" titled "CargarDatos".
// A query that gives no rows, or cannot be run, leaves the header and one row
// with "0" and shows no box; a failure of the query stays pending for the caller.
void CargarDatos(db::Connection& cn, const QString& query, const QVariantList& params, QTableWidget* grid,
                 int pickColumn = -1);

// Twips to pixels at the grid's horizontal resolution.
int twipsToPixels(int twips, const QTableWidget* grid);

} // namespace vorlu
