#pragma once

#include <functional>
#include <span>
#include <QString>
#include <QtGlobal>

namespace vorlu::db {
class Connection;
}

// Every table the documents read, filled for one project to the limits of its
// columns (or left empty), for the tests that fit the documents to their sheets
// and the document pictures.
namespace vorlu::test {

// The row kind of the calculation tables the filling writes (TipoP).
inline constexpr qint16 kTipoAncho = 2;
// The client the maintenance rows name.
inline constexpr qint16 kClienteAncho = 7;

// One row of each table for the project (three systems of the refrigeration
// tests): a text column holds the longest text it takes, in words of a few
// letters; a memo five long lines; a number the largest a typed box takes
// (999.999,99, whole numbers 999.999, a small integer 32.767); a flag -1. With
// `vacio` only the keys are written. False when a row cannot be written.
bool omplirAlAncho(db::Connection& cn, qint16 numero, bool vacio);
// The same rows with typical values: a text of a few words, a memo of one
// line, numbers of a few digits, every other flag set.
bool omplirTipico(db::Connection& cn, qint16 numero);
// The rows filled to their limits as omplirAlAncho does, in words of the widest
// letters and accented capitals.
bool omplirMayusculas(db::Connection& cn, qint16 numero);

// Sets every remarks column (Observ...) of the project's rows to the text made
// for the column's size. False when a row cannot be written.
bool omplirObservaciones(db::Connection& cn, qint16 numero, const std::function<QString(int largo)>& texto);

// One of the 21 documents: its report window, the row kind its load is given
// and the sheets it takes filled to the limits.
struct DocumentoAncho
{
    const char* ventana;
    qint16 tipo;
    int hojas;
};
std::span<const DocumentoAncho> documentosAncho();

} // namespace vorlu::test
