#pragma once

#include <QHash>
#include <QString>

namespace vorlu::db {
class Connection;
}

// A client of the register as the first pages of the certificates take it.
namespace vorlu {

// A Clientes row: its columns as text (a Null column as the empty text) and its
// street type by name.
struct FitxaClient
{
    QString nomVia;                   // NombreVia of tipusvia ("Carrer" for a Null or unknown one)
    QHash<QString, QString> columnes; // by lower-case column name

    // The text of a column, by name without regard to case; empty when absent.
    QString columna(const QString& nom) const { return columnes.value(nom.toLower()); }
};

enum class LecturaClient
{
    Trobat,   // exactly one row
    NoTrobat, // none (or several)
    Error,    // the query failed; the failure is pending in the caller's scope
};

struct ResultatClient
{
    LecturaClient lectura = LecturaClient::NoTrobat;
    FitxaClient fitxa;
};

// Reads the client of that IdCliente ("SELECT * FROM Clientes WHERE IdCliente=").
ResultatClient LlegirClient(db::Connection& cn, qint16 IdCliente);

} // namespace vorlu
