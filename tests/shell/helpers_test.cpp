/*
 * Checks the helpers that fill combo boxes and grids from SQL queries, select a combo entry by its
 * text and scroll a table by the wheel. Each test starts from empty Clientes and Vias tables in an
 * in-memory database and inserts the rows it needs. The street list is the exception: its helper
 * takes no connection, so its test opens gConexion and builds Vias there. A failure can end in two
 * places, and the tests tell them apart: an ErrorScope opened before the call shows what was left
 * to the caller, and the fixture's dialogs show what the helper reported itself.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>
#include <QWheelEvent>

#include "core/mVariables.h"
#include "platform/error/ErrorScope.h"
#include "tests/shell/ShellFixture.h"
#include "tests/support/TempDatabase.h"
#include "widgets/CargarDatos.h"
#include "widgets/mCombos.h"
#include "widgets/ScrollWheel.h"

using namespace vorlu;

namespace {

QStringList items(const QComboBox& box)
{
    QStringList out;
    for (int i = 0; i < box.count(); ++i)
        out.append(box.itemText(i));
    return out;
}

// A cell without an item and one with empty text both read as an empty string, so a comparison
// with QString() accepts either.
QString cell(const QTableWidget& grid, int row, int column)
{
    const QTableWidgetItem* item = grid.item(row, column);
    return item ? item->text() : QString();
}

class Helpers : public test::ShellFixture
{
protected:
    // The base fixture is set up first. A failed ASSERT here keeps the test body from running, so
    // no test works on missing tables.
    void SetUp() override
    {
        ShellFixture::SetUp();
        ASSERT_TRUE(db.run({QStringLiteral("CREATE TABLE Clientes (IdCliente LONG PRIMARY KEY, Dni TEXT(20), "
                                           "Titular TEXT(100), Piso TEXT(10), Importe DOUBLE)"),
                            QStringLiteral("CREATE TABLE Vias (Id LONG PRIMARY KEY, Nombre TEXT(50))")}));
    }
    // GoogleTest builds a new fixture object for each test, so rows inserted by one are not seen
    // by the next.
    test::TempDatabase db{test::TempDatabase::InMemory::Yes};
};

TEST_F(Helpers, CarregarComboClientsFillsParallelLists)
{
    QComboBox names, keys;
    // An old entry that must go even when the query returns no row.
    names.addItem(QStringLiteral("vell"));
    CarregarComboClients(&names, &keys, db.connection());
    EXPECT_EQ(names.count(), 0);
    EXPECT_EQ(keys.count(), 0);

    // Key order and name order are opposed on purpose: sorting by Titular must move both lists
    // together, so index 0 holds "Alfa" in one and its key 2 in the other.
    ASSERT_TRUE(db.run({QStringLiteral("INSERT INTO Clientes (IdCliente, Titular) VALUES (1, 'Zeta')"),
                        QStringLiteral("INSERT INTO Clientes (IdCliente, Titular) VALUES (2, 'Alfa')")}));
    CarregarComboClients(&names, &keys, db.connection());
    EXPECT_EQ(items(names), (QStringList{QStringLiteral("Alfa"), QStringLiteral("Zeta")}));
    EXPECT_EQ(items(keys), (QStringList{QStringLiteral("2"), QStringLiteral("1")}));
}

TEST_F(Helpers, CarregarComboClientsStopsAtARowItCannotReadAndLeavesTheFailureToItsCaller)
{
    ASSERT_TRUE(db.run({QStringLiteral("INSERT INTO Clientes (IdCliente, Titular) VALUES (1, 'Alfa')"),
                        QStringLiteral("INSERT INTO Clientes (IdCliente, Titular) VALUES (2, 'Beta')"),
                        QStringLiteral("INSERT INTO Clientes (IdCliente, Titular) VALUES (3, NULL)")}));
    // Must be open before the call, or there would be no scope here to receive the failure.
    ErrorScope caller;
    QComboBox names, keys;
    CarregarComboClients(&names, &keys, db.connection());
    // Null sorts first: the filling stops at once.
    EXPECT_EQ(names.count(), 0);
    EXPECT_EQ(keys.count(), 0);
    ASSERT_TRUE(caller.pending());
    EXPECT_EQ(caller.failure().number, err::InvalidNull);
}

TEST_F(Helpers, CarregarComboViesSelectsCarrerByItsPositionInTheQuery)
{
    ASSERT_TRUE(gConexion.open(QStringLiteral(":memory:")));
    ASSERT_TRUE(
        gConexion.execute(QStringLiteral("CREATE TABLE Vias (Id LONG PRIMARY KEY, Nombre TEXT(50))")));
    QComboBox list;
    CarregarComboVies(&list);
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(list.currentIndex(), -1);

    for (const char* insert :
         {"INSERT INTO Vias VALUES (1, 'Plaça')", "INSERT INTO Vias VALUES (2, 'Avinguda')",
          "INSERT INTO Vias VALUES (3, 'Carrer')"})
        ASSERT_TRUE(gConexion.execute(QString::fromUtf8(insert)));
    CarregarComboVies(&list);
    EXPECT_EQ(items(list),
              (QStringList{QStringLiteral("Avinguda"), QStringLiteral("Carrer"), QStringLiteral("Plaça")}));
    EXPECT_EQ(list.currentIndex(), 1);

    // Entries already in the box are kept: 3 old and 3 read make 6. The index selected counts only
    // the rows read, where "Carrer" is at 1, though in this box it stands at 3 + 1 = 4.
    QComboBox unsorted;
    unsorted.addItems({QStringLiteral("Zz"), QStringLiteral("Aa"), QStringLiteral("Mm")});
    CarregarComboVies(&unsorted);
    EXPECT_EQ(unsorted.count(), 6);
    EXPECT_EQ(unsorted.itemText(3), QStringLiteral("Avinguda"));
    EXPECT_EQ(unsorted.currentIndex(), 1); // three entries before "Carrer"

    // Qt selects the first item added to an empty combo box by itself, so -1 here is more than an
    // untouched default.
    ASSERT_TRUE(gConexion.execute(QStringLiteral("DELETE FROM Vias WHERE Id = 3")));
    QComboBox withoutCarrer;
    CarregarComboVies(&withoutCarrer);
    EXPECT_EQ(withoutCarrer.currentIndex(), -1);
}

TEST_F(Helpers, SeleccionarCombo)
{
    struct Case
    {
        QString text;
        int expected;
    };
    // Case is ignored but spaces are not trimmed: " Carrer" matches nothing and clears the
    // selection, while a blank text leaves it alone.
    const Case cases[] = {
        {QStringLiteral("carrer"), 1},
        {QStringLiteral("  "), 2}, // unchanged
        {QString(), 2},
        {QStringLiteral(" Carrer"), -1},
        {QStringLiteral("PLAÇA"), 2},
    };
    for (const Case& c : cases) {
        QComboBox list;
        list.addItems({QStringLiteral("Avinguda"), QStringLiteral("Carrer"), QStringLiteral("Plaça")});
        // Starting at 2 keeps the outcomes apart: 1 is a new match, -1 is no match. "PLAÇA" also
        // ends at 2, but a failed match would have given -1.
        list.setCurrentIndex(2);
        SeleccionarCombo(&list, c.text);
        EXPECT_EQ(list.currentIndex(), c.expected) << '"' << c.text.toStdString() << '"';
    }
}

TEST_F(Helpers, CargarDatosWithoutRowsGivesTheHeaderAndTheClosingRow)
{
    QTableWidget grid;
    // Leftover rows show that the count is set anew: only the closing row, with "0" in its first
    // column, may remain.
    grid.setRowCount(7);
    ErrorScope caller;
    CargarDatos(db.connection(), QStringLiteral("SELECT IdCliente AS Id, Dni, Titular FROM Clientes"), {},
                &grid);
    EXPECT_EQ(grid.rowCount(), 1);
    EXPECT_EQ(grid.columnCount(), 3);
    EXPECT_EQ(grid.horizontalHeaderItem(2)->text(), QStringLiteral("Titular"));
    EXPECT_EQ(cell(grid, 0, 0), QStringLiteral("0"));
    EXPECT_EQ(cell(grid, 0, 1), QString());
    EXPECT_TRUE(grid.horizontalHeader()->font().bold());
    // 1400 twips is just under an inch (1440), compared through the conversion because the pixel
    // width depends on the resolution.
    EXPECT_EQ(grid.columnWidth(1), twipsToPixels(1400, &grid));
    EXPECT_TRUE(dialogs.calls().isEmpty());
    EXPECT_FALSE(caller.pending());
}

TEST_F(Helpers, CargarDatosWritesEachRecordAndTheClosingRow)
{
    ASSERT_TRUE(db.run({QStringLiteral("INSERT INTO Clientes VALUES (1, '1A', 'Alfa', '1r', 1234.5)"),
                        QStringLiteral("INSERT INTO Clientes VALUES (2, '2B', 'Beta', '2n', 0)"),
                        QStringLiteral("INSERT INTO Clientes VALUES (3, '3C', 'Gamma', '3r', -2)")}));
    QTableWidget grid;
    CargarDatos(db.connection(),
                QStringLiteral("SELECT * FROM Clientes WHERE Titular LIKE ? ORDER BY IdCliente"),
                {QStringLiteral("%a%")}, &grid);
    // The filter matches all three names, so 3 records and the closing row make 4.
    ASSERT_EQ(grid.rowCount(), 4);
    EXPECT_EQ(cell(grid, 0, 2), QStringLiteral("Alfa"));
    EXPECT_EQ(cell(grid, 0, 4), QStringLiteral("1234,5"));
    EXPECT_EQ(cell(grid, 2, 0), QStringLiteral("3"));
    EXPECT_EQ(cell(grid, 3, 0), QStringLiteral("0"));
    EXPECT_EQ(cell(grid, 3, 1), QString());
    EXPECT_EQ(grid.currentRow(), 2); // the last record
    // A text cell, a number cell and the closing row stand for the rest: numbers are left-aligned
    // too, and none can be edited.
    for (const QTableWidgetItem* item : {grid.item(0, 0), grid.item(2, 4), grid.item(3, 0)}) {
        EXPECT_EQ(item->textAlignment(), int(Qt::AlignLeft | Qt::AlignVCenter));
        EXPECT_EQ(item->flags(), Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    }
    EXPECT_TRUE(grid.updatesEnabled());
    EXPECT_TRUE(dialogs.calls().isEmpty());
}

TEST_F(Helpers, CargarDatosLeavesANullCellEmptyAndEndsWithItsBox)
{
    ASSERT_TRUE(db.run({QStringLiteral("INSERT INTO Clientes VALUES (1, '1A', 'Alfa', NULL, 1)"),
                        QStringLiteral("INSERT INTO Clientes VALUES (2, '2B', 'Beta', '2n', 2)")}));
    QTableWidget grid;
    ErrorScope caller;
    // The null Piso does not stop the filling: the next column and the next record are still
    // written, and the error is shown once, with nothing left pending.
    CargarDatos(db.connection(), QStringLiteral("SELECT * FROM Clientes ORDER BY IdCliente"), {}, &grid);
    ASSERT_EQ(grid.rowCount(), 3);
    EXPECT_EQ(cell(grid, 0, 3), QString());
    EXPECT_EQ(cell(grid, 0, 4), QStringLiteral("1"));
    EXPECT_EQ(cell(grid, 1, 3), QStringLiteral("2n"));
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(
        dialogs.lastMessage().text.startsWith(QStringLiteral("Se ha producido el siguiente error:\r\n94, ")));
    EXPECT_EQ(dialogs.lastMessage().title, QStringLiteral("CargarDatos"));
    EXPECT_FALSE(caller.pending());
}

TEST_F(Helpers, CargarDatosOfAQueryThatCannotRunLeavesTheFailureToItsCaller)
{
    QTableWidget grid;
    ErrorScope caller;
    // Unlike a null cell, a query that fails shows no box, yet the grid still gets its closing
    // row.
    CargarDatos(db.connection(), QStringLiteral("SELECT * FROM NoExisteix"), {}, &grid);
    EXPECT_EQ(grid.rowCount(), 1);
    EXPECT_EQ(cell(grid, 0, 0), QStringLiteral("0"));
    EXPECT_TRUE(dialogs.calls().isEmpty());
    EXPECT_TRUE(caller.pending());
}

TEST_F(Helpers, WheelScrollsOneLinePerNotch)
{
    QTableWidget grid(40, 2);
    grid.resize(300, 200);
    grid.show();
    QScrollBar* bar = grid.verticalScrollBar();
    ASSERT_GT(bar->maximum(), 5);
    // Qt reports 120 per wheel notch, negative towards the user, which scrolls down. The event
    // goes to the viewport, and sendEvent returns once it is handled, so the bar can be read at
    // once.
    auto notch = [&](int delta) {
        const QPointF at(20, 20);
        QWheelEvent wheel(at, grid.viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(grid.viewport(), &wheel);
    };
    ActivarRoda(&grid);
    notch(-120);
    EXPECT_EQ(bar->value(), 1);
    notch(-120);
    notch(120);
    EXPECT_EQ(bar->value(), 1);
    // The bar stands at 1, so a one-line step would stop at 2; going past it shows the helper no
    // longer acts.
    DesactivarRoda(&grid);
    notch(-120);
    EXPECT_GT(bar->value(), 2); // the table's own handling scrolls several lines
}

} // namespace
