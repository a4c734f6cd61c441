/*
 * Adds rows with high numbers and long texts to an existing database, one insert per table, with
 * the values bound to the statements. It stops at the first insert that fails, and succeeds only
 * if the error scope has nothing pending at the end.
 */
#include "tests/shell/pantalla/FilesAlMaxim.h"

#include <QVariant>
#include <QVariantList>

#include "platform/db/Connection.h"
#include "platform/error/ErrorScope.h"

namespace vorlu::test {

namespace {

// This name and the street below are 50 characters long each.
const QString kNom = QStringLiteral("COMUNITAT DE PROPIETARIS DE L'EDIFICI MIRAMAR 1234");
const QString kCarrer = QStringLiteral("AVINGUDA DEL PARC TECNOLÒGIC I DE LA UNIVERSITAT 1");
const QString kCinc = QStringLiteral("99999");
const QString kPoblacio = QStringLiteral("SANT ANDREU DE LLAVANERES");

} // namespace

bool omplirAlMaxim(const QString& path, QString* error)
{
    // Declared before the connection, so it is destroyed after it.
    ErrorScope scope;
    db::Connection cn;
    if (!cn.open(path)) {
        *error = QStringLiteral("cannot open ") + path;
        return false;
    }
    const QVariant darrer = 32766;
    // The order follows the column list in comuna: the three kCinc are Num, Piso and Puerta.
    const QVariantList adreca = {darrer, kNom, kCarrer, kCinc, kCinc, kCinc, kPoblacio};
    // The table's name goes in through arg because SQL cannot bind a name; the seven markers take
    // the seven values of adreca.
    const QString comuna = QStringLiteral(
        "INSERT INTO %1 (IdProyecto, Cliente, Direccion, Num, Piso, Puerta, Poblacion) VALUES (?, ?, ?, ?, ?, ?, ?)");
    const struct
    {
        QString sql;
        QVariantList valors;
    } files[] = {
        {comuna.arg(QStringLiteral("RiteES")), adreca},
        // A solar installation: the list's first kind.
        {QStringLiteral("INSERT INTO RiteES3 (IdProyecto, GeneradorCaptador) VALUES (?, -1)"), {darrer}},
        {comuna.arg(QStringLiteral("Rite")), adreca},
        {comuna.arg(QStringLiteral("Mante")), adreca},
        {comuna.arg(QStringLiteral("Petroleos")), adreca},
        {comuna.arg(QStringLiteral("Siete")), adreca},
        {QStringLiteral("INSERT INTO Frigo (IdProyecto, NombreCliente, CalleCliente, NumCliente, PobCliente) "
                        "VALUES (?, ?, ?, ?, ?)"),
         {darrer, kNom, kCarrer, kCinc, kPoblacio}},
        {QStringLiteral("INSERT INTO Clientes (IdCliente, titular, dni, direccion, numero, piso, puerta, poblacion, "
                        "codigopostal, telefono) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
         {32767, kNom, QStringLiteral("12345678Z"), kCarrer, kCinc, kCinc, kCinc, kPoblacio, QStringLiteral("08392"),
          QStringLiteral("+123456789012345")}},
    };
    // On failure the caller gets the statement's text, which names the table.
    for (const auto& f : files)
        if (!cn.execute(f.sql, f.valors)) {
            *error = f.sql;
            return false;
        }
    cn.close();
    return !scope.pending();
}

} // namespace vorlu::test
