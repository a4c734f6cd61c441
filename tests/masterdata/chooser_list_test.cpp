/*
 * Checks the list of technicians and the entry preselected in it for a given name. A test writes
 * rows to Tecnicos, calls CargarListaTecnicos with the name, and compares the entries and the
 * index, which is -1 when nothing matches.
 */
#include "masterdata/ListaTecnicos.h"
#include "platform/error/ErrorScope.h"
#include "tests/masterdata/MasterdataFixture.h"

namespace vorlu::test {
namespace {

using ChooserListTest = MasterdataTest;

// Joins text and key, as in ANNA PUIG#3, so that one comparison covers both and the order.
QStringList texts(const ListaTecnicos& l)
{
    QStringList t;
    for (const EntradaTecnico& e : l.entradas)
        t << e.texto + QLatin1Char('#') + QString::number(e.IdTecnico);
    return t;
}

TEST_F(ChooserListTest, EntriesFollowTheNumberSkipRowsWithoutBothNames)
{
    exec(QStringLiteral("INSERT INTO Tecnicos (IdTecnico, Nombre, Apellidos) VALUES (3, 'Anna', 'Puig')"));
    exec(QStringLiteral("INSERT INTO Tecnicos (IdTecnico, Nombre, Apellidos) VALUES (1, 'Joan', ' ')"));
    exec(QStringLiteral("INSERT INTO Tecnicos (IdTecnico, Nombre) VALUES (2, 'Pere')"));
    // Key 2 has a Null surname and is left out, while a blank one counts: JOAN, the joining blank
    // and that surname give two blanks at the end.
    const ListaTecnicos l = CargarListaTecnicos(QStringLiteral("Joan  "));
    EXPECT_EQ(texts(l), QStringList({"JOAN  #1", "ANNA PUIG#3"}));
    EXPECT_EQ(l.preseleccion, 0); // a blank surname still matches
    EXPECT_EQ(CargarListaTecnicos(QStringLiteral("anna puig")).preseleccion, 1);
    EXPECT_EQ(CargarListaTecnicos(QStringLiteral("Marta Soler")).preseleccion, -1);
}

TEST_F(ChooserListTest, LaterEqualEntryWinsThePreselection)
{
    // The rows differ in letter case only, so both match.
    exec(QStringLiteral("INSERT INTO Tecnicos (IdTecnico, Nombre, Apellidos) VALUES (2, 'Anna', 'Puig')"));
    exec(QStringLiteral("INSERT INTO Tecnicos (IdTecnico, Nombre, Apellidos) VALUES (4, 'ANNA', 'PUIG')"));
    const ListaTecnicos l = CargarListaTecnicos(QStringLiteral("Anna Puig"));
    EXPECT_EQ(l.preseleccion, 1);
    EXPECT_EQ(l.entradas.at(1).IdTecnico, 4);
}

TEST_F(ChooserListTest, EmptyTableAndFailedQueryGiveAnEmptyList)
{
    EXPECT_TRUE(CargarListaTecnicos(QString()).entradas.isEmpty());
    exec(QStringLiteral("DROP TABLE Tecnicos"));
    // Keeps the failure of the query: the list comes back empty and the error stays pending for
    // the caller.
    ErrorScope scope;
    const ListaTecnicos l = CargarListaTecnicos(QString());
    EXPECT_TRUE(l.entradas.isEmpty());
    EXPECT_EQ(l.preseleccion, -1);
    EXPECT_TRUE(scope.pending());
}

} // namespace
} // namespace vorlu::test
