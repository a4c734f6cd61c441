/*
 * Checks the project list's query from the typed search to the finished rows.
 * ConsultaListaProyectos turns a kind, a search text and an order into SQL with a bound value, and
 * LeerListaProyectos runs it and fills rows of seven texts. The fixture stores a few projects of
 * each kind, and its helpers list and numbers flatten the rows into strings, so one comparison
 * covers content and order together. The headings and widths of the columns are checked apart,
 * without a database.
 */
#include "core/mVariables.h"
#include "platform/error/ErrorScope.h"
#include "projects/ListaProyectos.h"
#include "tests/projects/ProyectosFixture.h"

using namespace vorlu;
using namespace vorlu::test;

namespace {

// The clients include near misses for the search: were "_" a wildcard, "a_b" would find AXB SL as
// well as A_B SL, and were "%" one, "0%" would find 1000 SOLAR.
class ListaTest : public ProyectosTest
{
protected:
    void SetUp() override
    {
        ProyectosTest::SetUp();
        addProject(QStringLiteral("Rite"), 1, QStringLiteral("JOAN PUIG"), QStringLiteral("Major"),
                   QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("1a"), QStringLiteral("SALT"));
        addProject(QStringLiteral("Rite"), 2, QString::fromUtf8("ÀNGEL COSTA"), QStringLiteral("Riera"));
        addProject(QStringLiteral("Rite"), 3, QStringLiteral("D'ARC SL"));
        addITE(4, QStringLiteral("CAL PERE"), true);
        addITE(5, QStringLiteral("100% SOLAR"), false);
        addITE(7, QStringLiteral("AXB"), true, false);
        addITE(8, QStringLiteral("1000 SOLAR"), true);
        addITE(9, QStringLiteral("EL \"NORD\" SA"), false);
        addITE(10, QStringLiteral("A_B SL"), true);
        addITE(11, QStringLiteral("AXB SL"), true);
        addProject(QStringLiteral("Mante"), 2, QString::fromUtf8("NÚRIA PUIG"), QStringLiteral("Gran Via"),
                   QStringLiteral("5"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("REUS"));
        addProject(QStringLiteral("Mante"), 7, QVariant());
        addProject(QStringLiteral("Petroleos"), 3, QStringLiteral("GASOILS DEL PLA"));
        addProject(QStringLiteral("Siete"), 4, QStringLiteral("ESCOLA BRESSOL"));
        addFrigo(1, QStringLiteral("FRIGORIFICS VIC"), QStringLiteral("Indústria"), QStringLiteral("12"),
                 QStringLiteral("VIC"));
        addFrigo(6, QString::fromUtf8("CARNS ÀVILA"), QStringLiteral("Nou"), QStringLiteral("4"),
                 QStringLiteral("OLOT"));
    }

    // The list's rows, each as its seven columns joined by "|".
    QStringList list(qint16 tipo, const char* search, bool descending = true)
    {
        // Opened before the query, so the pending check below speaks of this read alone and can
        // print its failure.
        ErrorScope scope;
        QList<FilaLista> rows;
        EXPECT_TRUE(LeerListaProyectos(gConexion,
                                       ConsultaListaProyectos(tipo, QString::fromUtf8(search), descending), rows));
        EXPECT_FALSE(scope.pending()) << scope.failure().description.toStdString();
        QStringList out;
        for (const FilaLista& r : rows)
            out.append(QStringList(r.begin(), r.end()).join(QLatin1Char('|')));
        return out;
    }

    // Only the numbers.
    QStringList numbers(qint16 tipo, const char* search, bool descending = true)
    {
        QStringList out;
        // Section 0 is the text before the first bar: "1|JOAN PUIG|Major|3|2|1a|SALT" gives "1".
        for (const QString& r : list(tipo, search, descending))
            out.append(r.section(QLatin1Char('|'), 0, 0));
        return out;
    }
};

TEST_F(ListaTest, ColumnsOfEachKindInOrder)
{
    EXPECT_EQ(list(1, "puig"), QStringList{QStringLiteral("1|JOAN PUIG|Major|3|2|1a|SALT")});
    EXPECT_EQ(list(3, "puig"), QStringList{QString::fromUtf8("2|NÚRIA PUIG|Gran Via|5|1|2|REUS")});
    // Refrigeration: the town under Població, no floor or door.
    EXPECT_EQ(list(6, "vic"), QStringList{QString::fromUtf8("1|FRIGORIFICS VIC|Indústria|12|||VIC")});
    // Empty columns keep their bars: one number, one client and five empty texts make six bars.
    EXPECT_EQ(list(4, ""), QStringList{QStringLiteral("3|GASOILS DEL PLA|||||")});
    EXPECT_EQ(list(5, ""), QStringList{QStringLiteral("4|ESCOLA BRESSOL|||||")});
}

TEST_F(ListaTest, KindsOrdersAndSearches)
{
    // expected holds the numbers in the order returned, a blank between them, and "" means no row.
    // The order is by value, not by text: kind 2 descending gives 11 10 8 4, where a text order
    // would give 8 4 11 10.
    const struct
    {
        qint16 tipo;
        const char* search;
        bool descending;
        const char* expected;
    } cases[] = {
        {1, "", true, "3 2 1"},
        {1, "", false, "1 2 3"},
        // Solar and NO Solar: a project without its RiteES3 row (7) in neither.
        {2, "", true, "11 10 8 4"},
        {2, "", false, "4 8 10 11"},
        {-2, "", true, "9 5"},
        {-2, "", false, "5 9"},
        {2, "solar", true, "8"},
        {-2, "solar", true, "5"},
        // Wildcards typed are searched for as typed.
        {-2, "0%", true, "5"},
        {2, "0%", true, ""},
        {2, "%", true, ""},
        {-2, "%", true, "5"},
        {2, "a_b", true, "10"},
        {2, "_", true, "10"},
        {1, "_", true, ""},
        // Quotes never break the query.
        {1, "d'a", true, "3"},
        {1, "'", true, "3"},
        {-2, "\"nord\"", true, "9"},
        // Case is ignored, Catalan capitals included; accents count.
        {1, "àngel", true, "2"},
        {1, "ÀNGEL", true, "2"},
        {1, "angel", true, ""},
        {3, "núria", true, "2"},
        {6, "àvila", true, "6"},
        {6, "", false, "1 6"},
        // A project saved without a client lists under an empty name.
        {3, "", true, "7 2"},
        {4, "x", true, ""},
        // A kind without a list.
        {0, "", true, ""},
    };
    for (const auto& c : cases) {
        const QString expected = QString::fromUtf8(c.expected);
        EXPECT_EQ(numbers(c.tipo, c.search, c.descending).join(QLatin1Char(' ')), expected)
            << "kind " << c.tipo << " search '" << c.search << "' " << (c.descending ? "desc" : "asc");
    }
}

TEST_F(ListaTest, SearchTextIsBoundNeverSpliced)
{
    // The text brings its own quotes. Spliced in, its OR '1' part would turn up in q.sql; bound,
    // the whole is just a client name to look for, and no client has it.
    const ConsultaLista q = ConsultaListaProyectos(2, QStringLiteral("x' OR '1'='1"), true);
    EXPECT_FALSE(q.sql.contains(QStringLiteral("OR '1'")));
    EXPECT_TRUE(list(2, "x' OR '1'='1").isEmpty());
}

TEST_F(ListaTest, EmptyKindStillReadsAndFailedQueryReports)
{
    // A table without rows is a normal answer: list also checks that no error is pending.
    exec(QStringLiteral("DELETE FROM Siete"));
    EXPECT_TRUE(list(5, "").isEmpty());

    exec(QStringLiteral("DROP TABLE Petroleos"));
    // This scope takes the failure of the query on the dropped table, which has to show in three
    // ways: false returned, an error pending and no rows left over.
    ErrorScope scope;
    QList<FilaLista> rows;
    EXPECT_FALSE(LeerListaProyectos(gConexion, ConsultaListaProyectos(4, QString(), true), rows));
    EXPECT_TRUE(scope.pending());
    EXPECT_TRUE(rows.isEmpty());
}

TEST(ListaColumnas, HeadersAndWidths)
{
    const char* const headers[] = {"Num", "Client", "Emplaçament", "Num", "Pis", "Porta", "Població"};
    const int widths[] = {600, 2800, 3200, 600, 600, 600, 2500};
    const auto& columns = columnasLista();
    // Fatal, because the loop indexes columns up to 6 and a shorter list would be read past its
    // end.
    ASSERT_EQ(columns.size(), 7u);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(columns[i].cabecera, QString::fromUtf8(headers[i])) << i;
        EXPECT_EQ(columns[i].ancho, widths[i]) << i;
    }
}

} // namespace
