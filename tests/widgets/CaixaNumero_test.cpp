/*
 * Checks number boxes: line edits put under a range by CaixaNumero, whose text is judged again at
 * each change and shown as accepted or refused by the box's base colour. The first tests read that
 * state through valorCaixa and caixaRefusada. The later ones put boxes in a window and call
 * NumerosAcceptats, which names the first refused box in a message, then brings it into view and
 * gives it the focus, whether a tab, a stack or page buttons hide it. Each box has to be
 * registered before that call.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QWidget>

#include "platform/vb/VbColor.h"
#include "tests/support/ScriptedDialogs.h"
#include "widgets/CaixaNumero.h"

using namespace vorlu;

namespace {

bool marcada(const QLineEdit& box)
{
    return box.palette().color(QPalette::Base) == QColor(0xFF, 0x80, 0x80);
}

} // namespace

TEST(CaixaNumero, MarksWhatTheQuantityCannotTakeAndUnmarksItAgain)
{
    QLineEdit box;
    // Taken before the box gets its rule, since the last check compares with it: the cases end on
    // the accepted "12", so the mark must be gone by then.
    const QColor abans = box.palette().color(QPalette::Base);
    box.setText(QStringLiteral("4"));
    CaixaNumero(&box, vb::Rang::Positiu, QStringLiteral("Captadors:"));
    struct Case
    {
        const char* text;
        bool marked;
    };
    // "1.5" is refused but "1.000,5" passes, as fits a point that groups thousands and a comma
    // before decimals. Both accepted texts follow a refused one, so each also tests the unmarking.
    const Case cases[] = {{"abc", true}, {"0", true}, {"-5", true}, {"1.5", true},
                          {"1.000,5", false}, {"", true}, {"12", false}};
    for (const Case& c : cases) {
        box.setText(QString::fromUtf8(c.text));
        EXPECT_EQ(marcada(box), c.marked) << c.text;
        EXPECT_EQ(valorCaixa(&box).has_value(), !c.marked) << c.text;
    }
    EXPECT_EQ(box.palette().color(QPalette::Base), abans);
    EXPECT_EQ(valorCaixa(&box), 12.0);
}

TEST(CaixaNumero, AnUnusedRowMayStayEmpty)
{
    QLineEdit box;
    // Without the last argument an empty box is refused, as in the test above. With it the box has
    // no value yet isn't refused, so a missing value alone doesn't mean a refusal.
    CaixaNumero(&box, vb::Rang::NoNegatiu, QStringLiteral("m2"), Buida::Admesa);
    EXPECT_FALSE(caixaRefusada(&box));
    EXPECT_EQ(valorCaixa(&box), std::nullopt);
    // A lone comma is neither empty nor a number, so admitting empty boxes doesn't excuse it.
    box.setText(QStringLiteral(","));
    EXPECT_TRUE(caixaRefusada(&box));
    EXPECT_TRUE(marcada(box));
}

TEST(CaixaNumero, AcceptarNamesTheFirstMarkedBoxOnce)
{
    test::ScriptedDialogs dlg;
    QWidget window;
    auto* persones = new QLineEdit(QStringLiteral("3"), &window);
    auto* litres = new QLineEdit(QStringLiteral("40"), &window);
    auto* captadors = new QLineEdit(QStringLiteral("2"), &window);
    CaixaNumero(persones, vb::Rang::NoNegatiu, QStringLiteral("Consums:"));
    CaixaNumero(litres, vb::Rang::NoNegatiu, QStringLiteral("Litres/Consum:"));
    CaixaNumero(captadors, vb::Rang::Positiu, QStringLiteral("Captadors:"));
    EXPECT_TRUE(NumerosAcceptats(&window, QStringLiteral("Títol")));
    EXPECT_TRUE(dlg.messages().isEmpty());

    // 1e309 exceeds the largest double, about 1.8e308. Two boxes are now refused, but a single
    // message names the earlier one, its label without the colon.
    litres->setText(QStringLiteral("1e309"));
    captadors->setText(QStringLiteral("0"));
    EXPECT_FALSE(NumerosAcceptats(&window, QStringLiteral("Títol")));
    ASSERT_EQ(dlg.messages().size(), 1);
    EXPECT_TRUE(dlg.messages()[0].text.startsWith(QStringLiteral("«Litres/Consum» no té un número vàlid")));
    EXPECT_EQ(dlg.messages()[0].title, QStringLiteral("Títol"));

    litres->setText(QStringLiteral("40"));
    EXPECT_FALSE(NumerosAcceptats(&window, QStringLiteral("Títol")));
    ASSERT_EQ(dlg.messages().size(), 2);
    EXPECT_EQ(dlg.messages()[1].text, QStringLiteral("«Captadors» ha de ser més gran que zero."));

    // The last box still holds "0", so this also shows that the first refused box is the one
    // named.
    persones->setText(QStringLiteral("-5"));
    EXPECT_FALSE(NumerosAcceptats(&window, QStringLiteral("Títol")));
    EXPECT_EQ(dlg.messages()[2].text, QStringLiteral("«Consums» no pot ser negatiu."));
}

namespace {

// A refused box on the second page of a window whose first page shows.
struct PaginaAmagada
{
    // "abc" is no number, so the box is refused whatever the range. The page given as parent owns
    // it.
    QLineEdit* refusada(QWidget* pagina)
    {
        auto* box = new QLineEdit(QStringLiteral("abc"), pagina);
        CaixaNumero(box, vb::Rang::NoNegatiu, QStringLiteral("Persones:"));
        return box;
    }
    // Declared before the window, so it's destroyed after the window and its boxes.
    test::ScriptedDialogs dlg;
    QWidget window;
};

} // namespace

namespace {

// Notes which tab shows while the message is up.
struct DialegsAmbPestanya final : DialogService
{
    MsgResult message(const MessageRequest&) override
    {
        // Read during the call, so the list keeps both the number of messages and the tab current
        // at each.
        pestanyes.append(tabs->currentIndex());
        return MsgResult::OK;
    }
    QString inputBox(const QString&, const QString&, const QString&) override { return {}; }
    QString openFile(const FileRequest&) override { return {}; }
    QString browseFolder(const QString&, const QString&) override { return {}; }
    int runModal(QWidget*) override { return 0; }

    // Not owned; it must be set before the first message, which uses it unchecked.
    QTabWidget* tabs = nullptr;
    QList<int> pestanyes;
};

} // namespace

TEST(CaixaNumero, AcceptarShowsTheTabOfTheRefusedBoxAfterItsMessage)
{
    DialegsAmbPestanya dlg;
    setDialogService(&dlg);
    QWidget window;
    auto* tabs = new QTabWidget(&window);
    dlg.tabs = tabs;
    auto* primera = new QWidget;
    auto* segona = new QWidget;
    tabs->addTab(primera, QStringLiteral("Dades"));
    tabs->addTab(segona, QStringLiteral("Ocupació"));
    new QLineEdit(QStringLiteral("1"), primera);
    auto* box = new QLineEdit(QStringLiteral("0"), segona);
    CaixaNumero(box, vb::Rang::Positiu, QStringLiteral("Persones:"));
    // isVisible() needs a shown window; the tests below leave theirs unshown and ask isVisibleTo()
    // instead.
    window.show();
    ASSERT_EQ(tabs->currentIndex(), 0);
    EXPECT_FALSE(NumerosAcceptats(&window, QStringLiteral("Títol")));
    setDialogService(nullptr);
    EXPECT_EQ(dlg.pestanyes, QList<int>{0}) << "one message, the tab changes after it";
    EXPECT_EQ(tabs->currentIndex(), 1);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(window.focusWidget(), box);
}

TEST(CaixaNumero, AcceptarShowsTheStackPageOfTheRefusedBox)
{
    PaginaAmagada f;
    auto* pila = new QStackedWidget(&f.window);
    // The first page added becomes the current one, so the second starts hidden.
    pila->addWidget(new QWidget);
    auto* segona = new QWidget;
    pila->addWidget(segona);
    QLineEdit* box = f.refusada(segona);
    EXPECT_FALSE(NumerosAcceptats(&f.window, QStringLiteral("Títol")));
    EXPECT_EQ(pila->currentWidget(), segona);
    EXPECT_TRUE(box->isVisibleTo(&f.window));
    EXPECT_EQ(f.window.focusWidget(), box);
}

// Pages laid over one another, each shown by a checkable push button.
TEST(CaixaNumero, AcceptarPressesThePageButtonThatShowsTheRefusedBox)
{
    PaginaAmagada f;
    QList<QWidget*> pagines;
    QList<QPushButton*> botons;
    for (int k = 0; k < 3; ++k) {
        pagines.append(new QWidget(&f.window));
        auto* b = new QPushButton(QStringLiteral("Pàgina %1").arg(k + 1), &f.window);
        b->setCheckable(true);
        b->setAutoExclusive(true);
        // The list is captured by reference and is still filling here; the clicks come after the
        // loop, when all three pages exist.
        QObject::connect(b, &QPushButton::clicked, b, [&pagines, k] {
            for (int j = 0; j < 3; ++j)
                pagines[j]->setVisible(j == k);
        });
        botons.append(b);
    }
    QLineEdit* box = f.refusada(pagines[1]);
    botons[2]->click();
    ASSERT_FALSE(box->isVisibleTo(&f.window));
    EXPECT_FALSE(NumerosAcceptats(&f.window, QStringLiteral("Títol")));
    EXPECT_TRUE(botons[1]->isChecked());
    EXPECT_TRUE(box->isVisibleTo(&f.window));
    EXPECT_FALSE(pagines[2]->isVisibleTo(&f.window));
    EXPECT_EQ(f.window.focusWidget(), box);

    // A box no page shows (its own frame hidden): the page shown before stays.
    box->setText(QStringLiteral("1"));
    // Showing the first page can't reveal a box inside this hidden frame.
    auto* amagat = new QWidget(pagines[0]);
    amagat->hide();
    f.refusada(amagat);
    // Starts from the third page, so a page left showing by the search would be noticed.
    botons[2]->click();
    EXPECT_FALSE(NumerosAcceptats(&f.window, QStringLiteral("Títol")));
    EXPECT_TRUE(botons[2]->isChecked());
    EXPECT_TRUE(pagines[2]->isVisibleTo(&f.window));
    EXPECT_FALSE(pagines[0]->isVisibleTo(&f.window));
}
