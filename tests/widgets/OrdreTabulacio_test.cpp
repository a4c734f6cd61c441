#include <gtest/gtest.h>

#include <memory>

#include <QApplication>
#include <QButtonGroup>
#include <QFrame>
#include <QGroupBox>
#include <QTableWidget>
#include <QTest>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>
#include <QStringList>
#include <QWidget>

#include "tests/support/CadenaFocus.h"
#include "widgets/OrdreTabulacio.h"

using namespace vorlu;
using vorlu::test::cadenaFocus;
using vorlu::test::enOrdreLectura;
using vorlu::test::recorregutTab;

namespace {

struct ControlFixat
{
    const char* nom;
    QRect lloc;
};

// A window holding line edits at the given places, made in the given order, so
// its default chain is that order.
std::unique_ptr<QWidget> finestraAmb(std::initializer_list<ControlFixat> controls)
{
    auto w = std::make_unique<QWidget>();
    w->setObjectName(QStringLiteral("prova"));
    w->resize(420, 320);
    for (const ControlFixat& c : controls) {
        auto* e = new QLineEdit(w.get());
        e->setObjectName(QString::fromLatin1(c.nom));
        e->setGeometry(c.lloc);
    }
    return w;
}

QString noms(const QList<QWidget*>& ws)
{
    QStringList n;
    for (const QWidget* w : ws)
        n << w->objectName();
    return n.join(u' ');
}

struct CasLectura
{
    const char* cas;
    std::initializer_list<ControlFixat> controls; // in the order they are made
    const char* ordre;                            // Tab's order expected
};

class OrdreTabulacioLectura : public ::testing::TestWithParam<CasLectura>
{
};

TEST_P(OrdreTabulacioLectura, TabGoesInReadingOrder)
{
    const CasLectura& c = GetParam();
    const std::unique_ptr<QWidget> w = finestraAmb(c.controls);
    ordenarTabulacio(w.get());
    w->show();
    EXPECT_EQ(noms(cadenaFocus(w.get())), QString::fromLatin1(c.ordre)) << c.cas;
    EXPECT_TRUE(enOrdreLectura(w.get())) << c.cas;
}

// Places in pixels: left, top, width, height.
const CasLectura kCasosLectura[] = {
    {"a grid made column by column",
     {{"c1f1", {10, 10, 60, 22}},
      {"c1f2", {10, 40, 60, 22}},
      {"c1f3", {10, 70, 60, 22}},
      {"c2f1", {80, 10, 60, 22}},
      {"c2f2", {80, 40, 60, 22}},
      {"c2f3", {80, 70, 60, 22}}},
     "c1f1 c2f1 c1f2 c2f2 c1f3 c2f3"},
    {"a row of boxes a few pixels off the line, made right to left",
     {{"tercer", {150, 11, 60, 20}},
      {"segon", {80, 10, 60, 22}},
      {"primer", {10, 13, 60, 17}},
      {"sota", {10, 36, 60, 22}}},
     "primer segon tercer sota"},
    // The options lower than the tall buttons beside them, their bottoms even.
    {"a row of two heights, bottoms even",
     {{"acceptar", {200, 10, 100, 50}},
      {"cancellar", {310, 10, 100, 50}},
      {"opcio1", {10, 28, 60, 32}},
      {"opcio2", {80, 28, 60, 32}}},
     "opcio1 opcio2 acceptar cancellar"},
    {"a tall box left of three rows",
     {{"fila3", {120, 70, 60, 22}},
      {"fila2", {120, 40, 60, 22}},
      {"fila1", {120, 10, 60, 22}},
      {"notes", {10, 10, 100, 82}}},
     "notes fila1 fila2 fila3"},
    // Half a box lower is still the row above; a pixel more is the next row.
    {"boxes half a row apart",
     {{"baix", {10, 29, 60, 18}}, {"dalt", {10, 10, 60, 18}}, {"dreta", {80, 19, 60, 18}}},
     "dalt dreta baix"},
    // A tall list shares a row with both, but the button stands wholly above the box.
    {"a tall list, a button beside its top and a box lower down",
     {{"llista", {10, 10, 150, 100}}, {"afegir", {300, 10, 80, 23}}, {"caixa", {200, 50, 80, 21}}},
     "llista afegir caixa"},
};

INSTANTIATE_TEST_SUITE_P(Casos, OrdreTabulacioLectura, ::testing::ValuesIn(kCasosLectura));

// Controls inside frames are placed by where they stand in the window.
TEST(OrdreTabulacio, ControlsInFramesTakeTheirPlaceInTheWindow)
{
    QWidget w;
    w.setObjectName(QStringLiteral("prova"));
    w.resize(400, 200);
    auto* dreta = new QLineEdit(&w);
    dreta->setObjectName(QStringLiteral("dreta"));
    dreta->setGeometry(200, 100, 80, 22);
    auto* marc = new QFrame(&w);
    marc->setGeometry(0, 90, 190, 60);
    auto* dins = new QLineEdit(marc);
    dins->setObjectName(QStringLiteral("dins"));
    dins->setGeometry(10, 10, 80, 22); // 100 down in the window
    auto* dalt = new QPushButton(QStringLiteral("Dalt"), &w);
    dalt->setObjectName(QStringLiteral("dalt"));
    dalt->setGeometry(10, 10, 80, 30);
    ordenarTabulacio(&w);
    w.show();
    EXPECT_EQ(noms(cadenaFocus(&w)), QStringLiteral("dalt dins dreta"));
    // The keyboard itself goes that way.
    EXPECT_EQ(noms(recorregutTab(&w)), QStringLiteral("dalt dins dreta"));
}

// A control shown later takes its place; a hidden one is skipped; controls laid
// over one another follow the one shown.
TEST(OrdreTabulacio, ShownAndHiddenControlsFollow)
{
    QWidget w;
    w.setObjectName(QStringLiteral("prova"));
    w.resize(400, 200);
    auto* capa1 = new QFrame(&w);
    capa1->setGeometry(0, 0, 400, 100);
    auto* capa2 = new QFrame(&w);
    capa2->setGeometry(0, 0, 400, 100);
    auto nou = [](const char* nom, QWidget* pare, QRect lloc) {
        auto* e = new QLineEdit(pare);
        e->setObjectName(QString::fromLatin1(nom));
        e->setGeometry(lloc);
        return e;
    };
    // Made bottom first on each layer.
    nou("u_baix", capa1, {10, 50, 80, 22});
    nou("u_dalt", capa1, {200, 10, 80, 22});
    nou("dos_baix", capa2, {200, 50, 80, 22});
    nou("dos_dalt", capa2, {10, 10, 80, 22});
    QLineEdit* peu = nou("peu", &w, {10, 150, 80, 22});
    QLineEdit* tardana = nou("tardana", &w, {100, 150, 80, 22});
    tardana->hide();
    capa2->hide();
    ordenarTabulacio(&w);
    w.show();
    EXPECT_EQ(noms(cadenaFocus(&w)), QStringLiteral("u_dalt u_baix peu"));

    capa1->hide();
    capa2->show();
    tardana->show();
    EXPECT_TRUE(enOrdreLectura(&w));
    EXPECT_EQ(noms(cadenaFocus(&w)), QStringLiteral("dos_dalt dos_baix peu tardana"));

    // At the next change of what is shown the places are read again.
    tardana->move(10, 0);
    peu->hide();
    EXPECT_TRUE(enOrdreLectura(&w));
    EXPECT_EQ(noms(cadenaFocus(&w)), QStringLiteral("tardana dos_dalt dos_baix"));
}

// Controls of a given order keep it in the places reading order gives them; the
// others go by reading order around them.
TEST(OrdreTabulacio, AGivenOrderTakesTheReadingPlaces)
{
    QWidget w;
    w.setObjectName(QStringLiteral("prova"));
    w.resize(400, 300);
    auto nou = [&w](QWidget* e, const char* nom, QRect lloc) {
        e->setParent(&w);
        e->setObjectName(QString::fromLatin1(nom));
        e->setGeometry(lloc);
        return e;
    };
    QWidget* camp1 = nou(new QLineEdit, "camp1", {10, 10, 80, 22});
    QWidget* camp2 = nou(new QLineEdit, "camp2", {100, 10, 80, 22});
    nou(new QLineEdit, "lliure", {10, 40, 80, 22});
    QWidget* notes = nou(new QPlainTextEdit, "notes", {10, 200, 200, 60});
    QWidget* acceptar = nou(new QPushButton(QStringLiteral("Acceptar")), "acceptar", {220, 210, 80, 40});
    QWidget* cancellar = nou(new QPushButton(QStringLiteral("Cancel·lar")), "cancellar", {310, 210, 80, 40});
    const QList<QWidget*> fixos = {camp1, camp2, acceptar, cancellar, notes};
    ordenarTabulacio(&w, fixos);
    w.show();
    EXPECT_EQ(noms(cadenaFocus(&w)), QStringLiteral("camp1 camp2 lliure acceptar cancellar notes"));
    EXPECT_TRUE(enOrdreLectura(&w, fixos));
    // Without the given order the notes read first on their row.
    EXPECT_FALSE(enOrdreLectura(&w));
}

// Two group boxes side by side: each is read whole before the next, then what
// stands below them; the window's own chain zigzags from one to the other.
struct DosPanells
{
    QWidget w;
    QGroupBox* necessitats;
    QGroupBox* captadors;
};

std::unique_ptr<DosPanells> dosPanells()
{
    auto p = std::make_unique<DosPanells>();
    p->w.setObjectName(QStringLiteral("prova"));
    p->w.resize(440, 220);
    p->necessitats = new QGroupBox(QStringLiteral("Dades de les Necessitats"), &p->w);
    p->necessitats->setGeometry(10, 10, 200, 150);
    p->captadors = new QGroupBox(QStringLiteral("Dades Captadors"), &p->w);
    p->captadors->setGeometry(220, 10, 200, 150);
    // Made row by row across both panels, as the window's own chain zigzags.
    const char* noms[3][2] = {{"ubicacio", "marca"}, {"consum", "model"}, {"litres", "nombre"}};
    for (int fila = 0; fila < 3; ++fila)
        for (int col = 0; col < 2; ++col) {
            auto* e = new QLineEdit(col == 0 ? p->necessitats : p->captadors);
            e->setObjectName(QString::fromLatin1(noms[fila][col]));
            e->setGeometry(10, 25 + 40 * fila, 120, 22);
        }
    auto* sota = new QLineEdit(&p->w);
    sota->setObjectName(QStringLiteral("sota"));
    sota->setGeometry(10, 180, 120, 22);
    return p;
}

TEST(OrdreTabulacio, APanelIsReadWholeBeforeTheNext)
{
    const std::unique_ptr<DosPanells> p = dosPanells();
    p->w.show();
    // The checker knows the zigzag for what it is.
    const ::testing::AssertionResult zigzag = enOrdreLectura(&p->w);
    ASSERT_FALSE(zigzag);
    EXPECT_NE(std::string(zigzag.message()).find("Tab reaches marca"), std::string::npos) << zigzag.message();

    ordenarTabulacio(&p->w);
    EXPECT_EQ(noms(recorregutTab(&p->w)), QStringLiteral("ubicacio consum litres marca model nombre sota"));
    EXPECT_TRUE(enOrdreLectura(&p->w));
}

// A frame drawn with a border is a panel; one without is only a place.
TEST(OrdreTabulacio, ABorderedFrameIsAPanel)
{
    for (const QFrame::Shape forma : {QFrame::Box, QFrame::NoFrame}) {
        QWidget w;
        w.setObjectName(QStringLiteral("prova"));
        w.resize(300, 120);
        auto* marc = new QFrame(&w);
        marc->setFrameShape(forma);
        marc->setGeometry(5, 5, 120, 100);
        auto nou = [](const char* nom, QWidget* pare, QRect lloc) {
            auto* e = new QLineEdit(pare);
            e->setObjectName(QString::fromLatin1(nom));
            e->setGeometry(lloc);
        };
        nou("dalt", marc, {5, 5, 100, 22});
        nou("baix", marc, {5, 40, 100, 22});
        nou("dreta", &w, {150, 10, 100, 22});
        ordenarTabulacio(&w);
        w.show();
        EXPECT_TRUE(enOrdreLectura(&w)) << forma;
        EXPECT_EQ(noms(cadenaFocus(&w)),
                  forma == QFrame::Box ? QStringLiteral("dalt baix dreta") : QStringLiteral("dalt dreta baix"));
    }
}

// The closing buttons come after every control they close, wherever they stand;
// a row of controls passing beside a tall button is read whole first.
TEST(OrdreTabulacio, TheClosingButtonsComeLast)
{
    QWidget w;
    w.setObjectName(QStringLiteral("prova"));
    w.resize(420, 200);
    for (int fila = 0; fila < 4; ++fila)
        for (int col = 0; col < 2; ++col) {
            auto* e = new QLineEdit(&w);
            e->setObjectName(QStringLiteral("f%1c%2").arg(fila + 8).arg(col));
            e->setGeometry(10 + 100 * col, 10 + 30 * fila, 90, 22);
        }
    auto* acceptar = new QPushButton(QStringLiteral("&Acceptar"), &w);
    acceptar->setObjectName(QStringLiteral("acceptar"));
    acceptar->setGeometry(300, 5, 100, 40);
    auto* cancellar = new QPushButton(QStringLiteral("Cancel·lar"), &w);
    cancellar->setObjectName(QStringLiteral("cancellar"));
    cancellar->setGeometry(300, 65, 100, 40);
    auto* calcular = new QPushButton(QStringLiteral("Calcular"), &w);
    calcular->setObjectName(QStringLiteral("calcular"));
    calcular->setGeometry(10, 130, 100, 30);
    w.show();
    const ::testing::AssertionResult abans = enOrdreLectura(&w);
    EXPECT_FALSE(abans);
    ordenarTabulacio(&w);
    EXPECT_EQ(noms(recorregutTab(&w)),
              QStringLiteral("f8c0 f8c1 f9c0 f9c1 f10c0 f10c1 f11c0 f11c1 calcular acceptar cancellar"));
    EXPECT_TRUE(enOrdreLectura(&w));
}

// A box the user cannot change is no Tab stop; made editable, it is one again.
TEST(OrdreTabulacio, AReadOnlyBoxIsNoTabStop)
{
    QWidget w;
    w.setObjectName(QStringLiteral("prova"));
    w.resize(400, 100);
    auto nou = [&w](const char* nom, int x) {
        auto* e = new QLineEdit(&w);
        e->setObjectName(QString::fromLatin1(nom));
        e->setGeometry(x, 10, 80, 22);
        return e;
    };
    nou("hores", 10);
    QLineEdit* kcal = nou("kcal", 100);
    kcal->setReadOnly(true);
    nou("vidre", 190);
    ordenarTabulacio(&w);
    EXPECT_EQ(noms(recorregutTab(&w)), QStringLiteral("hores vidre"));
    kcal->setReadOnly(false);
    EXPECT_EQ(noms(recorregutTab(&w)), QStringLiteral("hores kcal vidre"));
}

// Radio buttons of an exclusive button group: Tab stops at the checked one; the
// arrows choose the one beside it in reading order, never going round.
TEST(OrdreTabulacio, TheArrowsChooseInAButtonGroup)
{
    QWidget w;
    w.setObjectName(QStringLiteral("grup"));
    w.resize(400, 100);
    auto* abans = new QLineEdit(&w);
    abans->setObjectName(QStringLiteral("abans"));
    abans->setGeometry(10, 10, 80, 22);
    auto* grup = new QButtonGroup(&w);
    QList<QRadioButton*> opcions;
    for (int i = 0; i < 3; ++i) {
        auto* r = new QRadioButton(QStringLiteral("R%1").arg(i), &w);
        r->setObjectName(QStringLiteral("r%1").arg(i));
        r->setGeometry(10 + 90 * (2 - i), 50, 80, 22); // made right to left
        grup->addButton(r);
        opcions.append(r);
    }
    opcions.at(2)->setChecked(true);
    ordenarTabulacio(&w);
    w.show();
    w.activateWindow();
    QCoreApplication::processEvents();
    EXPECT_EQ(noms(recorregutTab(&w)), QStringLiteral("abans r2"));
    opcions.at(2)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(opcions.at(2), Qt::Key_Left); // the leftmost: nothing before it
    EXPECT_TRUE(opcions.at(2)->isChecked());
    QTest::keyClick(opcions.at(2), Qt::Key_Right);
    EXPECT_TRUE(opcions.at(1)->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), opcions.at(1));
    QTest::keyClick(opcions.at(1), Qt::Key_Down);
    EXPECT_TRUE(opcions.at(0)->isChecked());
    EXPECT_EQ(noms(recorregutTab(&w)), QStringLiteral("abans r0"));
}

// Tab, Shift+Tab and Ctrl+Tab leave a grid of whole rows; the arrows move in it.
TEST(OrdreTabulacio, TabLeavesAGrid)
{
    QWidget w;
    w.setObjectName(QStringLiteral("prova"));
    w.resize(500, 400);
    auto* nom = new QLineEdit(&w);
    nom->setObjectName(QStringLiteral("nom"));
    nom->setGeometry(10, 10, 100, 22);
    auto* graella = new QTableWidget(40, 4, &w);
    graella->setObjectName(QStringLiteral("graella"));
    graella->setSelectionBehavior(QAbstractItemView::SelectRows);
    graella->setEditTriggers(QAbstractItemView::NoEditTriggers);
    graella->setGeometry(10, 40, 480, 300);
    auto* afegir = new QPushButton(QStringLiteral("Afegir"), &w);
    afegir->setObjectName(QStringLiteral("afegir"));
    afegir->setGeometry(10, 350, 100, 30);
    ordenarTabulacio(&w);
    EXPECT_EQ(noms(recorregutTab(&w)), QStringLiteral("nom graella afegir"));

    graella->setFocus(Qt::TabFocusReason);
    graella->setCurrentCell(3, 0);
    QTest::keyClick(graella, Qt::Key_Down);
    EXPECT_EQ(graella->currentRow(), 4);
    QTest::keyClick(graella, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), afegir);
    graella->setFocus(Qt::TabFocusReason);
    QTest::keyClick(graella, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), nom);
    graella->setFocus(Qt::TabFocusReason);
    QTest::keyClick(graella, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(graella->currentRow(), 4) << "Ctrl+Tab moved inside the grid";
}

// The checker itself: a chain made out of reading order is caught, named by its
// two controls.
TEST(OrdreTabulacio, TheCheckerNamesAJump)
{
    QWidget w;
    w.setObjectName(QStringLiteral("prova"));
    w.resize(300, 300);
    auto* baix = new QLineEdit(&w);
    baix->setObjectName(QStringLiteral("baix"));
    baix->setGeometry(10, 200, 80, 22);
    auto* dalt = new QLineEdit(&w);
    dalt->setObjectName(QStringLiteral("dalt"));
    dalt->setGeometry(10, 10, 80, 22);
    w.show();
    const ::testing::AssertionResult r = enOrdreLectura(&w);
    ASSERT_FALSE(r);
    EXPECT_NE(std::string(r.message()).find("baix (x 10, y 200, h 22) before dalt (x 10, y 10, h 22)"),
              std::string::npos)
        << r.message();
}

} // namespace
