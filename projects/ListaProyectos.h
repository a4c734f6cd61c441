#pragma once

#include <array>
#include <QList>
#include <QString>
#include <QVariantList>

namespace vorlu::db {
class Connection;
}

// The project list's rows without a window: the query of one certificate kind
// for a search text and an order, its seven columns and the read of its rows.
namespace vorlu {

// One column of the list: its header and width in twips.
struct ColumnaLista
{
    QString cabecera;
    int ancho;
};

// The seven columns, in order: number, client, address, street number, floor,
// door, town.
const std::array<ColumnaLista, 7>& columnasLista();

struct ConsultaLista
{
    QString sql; // empty for a kind that has no list
    QVariantList params;
};

// The list query of a kind (1, 2, -2, 3, 4, 5, 6): the projects whose client
// contains the search text as typed (bound, its wildcards matching themselves;
// the empty text keeps every project), ordered by number, descending or
// ascending. Kinds 2 and -2 keep only the ITE projects whose solar-collector flag
// is set, respectively cleared; a project without that row is in neither.
ConsultaLista ConsultaListaProyectos(qint16 tipo, const QString& busqueda, bool descendente);

// One row of the list: the seven columns as text, Null as empty.
using FilaLista = std::array<QString, 7>;

// Which of the seven columns held a number (the project's number), not text.
using ColumnesNombre = std::array<bool, 7>;

// Runs the query and reads its rows, and into nombres, when given, which
// columns held numbers. false, with the failure left in the caller's scope,
// when it could not run.
bool LeerListaProyectos(db::Connection& cn, const ConsultaLista& consulta, QList<FilaLista>& filas,
                        ColumnesNombre* nombres = nullptr);

} // namespace vorlu
