#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPalette>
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
    const QColor abans = box.palette().color(QPalette::Base);
    box.setText(QStringLiteral("4"));
    CaixaNumero(&box, vb::Rang::Positiu, QStringLiteral("Captadors:"));
    struct Case
    {
        const char* text;
        bool marked;
    };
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
    CaixaNumero(&box, vb::Rang::NoNegatiu, QStringLiteral("m2"), Buida::Admesa);
    EXPECT_FALSE(caixaRefusada(&box));
    EXPECT_EQ(valorCaixa(&box), std::nullopt);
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

    persones->setText(QStringLiteral("-5"));
    EXPECT_FALSE(NumerosAcceptats(&window, QStringLiteral("Títol")));
    EXPECT_EQ(dlg.messages()[2].text, QStringLiteral("«Consums» no pot ser negatiu."));
}
