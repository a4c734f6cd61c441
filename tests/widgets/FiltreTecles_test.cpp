#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>

#include "tests/support/MenuEnganxar.h"
#include "widgets/CaixaNumero.h"
#include "widgets/FiltreTecles.h"

using namespace vorlu;

namespace {

void press(QLineEdit& field, int key, const QString& text, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(&field, &event);
}

void typeText(QLineEdit& field, const QString& text)
{
    for (const QChar c : text)
        press(field, c.toUpper().unicode(), QString(c));
}

} // namespace

TEST(FiltreTecles, EnterKeepsDigitsAndMinusOnly)
{
    QLineEdit field;
    InstallarFiltreEnter(&field);
    typeText(field, QStringLiteral("1a2,3.4-5 +6"));
    EXPECT_EQ(field.text(), QStringLiteral("1234-56"));
}

TEST(FiltreTecles, DecimalAlsoKeepsTheComma)
{
    QLineEdit field;
    InstallarFiltreDecimal(&field);
    typeText(field, QStringLiteral("1.234,5e"));
    EXPECT_EQ(field.text(), QStringLiteral("1234,5"));
}

// A number box keeps the point for the reader to judge, typed or dropped; a
// box that refuses every key still refuses it.
TEST(FiltreTecles, ANumberBoxKeepsThePoint)
{
    QLineEdit decimal;
    InstallarFiltreDecimal(&decimal);
    CaixaNumero(&decimal, vb::Rang::Qualsevol, QStringLiteral("Superfície"));
    typeText(decimal, QStringLiteral("1.5e"));
    EXPECT_EQ(decimal.text(), QStringLiteral("1.5"));
    EXPECT_TRUE(caixaRefusada(&decimal));

    QLineEdit enter;
    InstallarFiltreEnter(&enter);
    CaixaNumero(&enter, vb::Rang::NoNegatiu, QStringLiteral("Persones"));
    enter.show();
    QMimeData mime;
    mime.setText(QStringLiteral("1.000,5"));
    QDragEnterEvent entra(QPoint(1, 1), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&enter, &entra);
    QDropEvent deixa(QPointF(1, 1), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&enter, &deixa);
    // The whole-number box keeps the comma: the reader refuses the fraction
    // instead of taking 10005.
    EXPECT_EQ(enter.text(), QStringLiteral("1.000,5"));
    EXPECT_TRUE(caixaRefusada(&enter));
}

TEST(FiltreTecles, EditingKeysPass)
{
    QLineEdit field;
    InstallarFiltreEnter(&field);
    typeText(field, QStringLiteral("123"));
    press(field, Qt::Key_Backspace, QStringLiteral("\b"));
    EXPECT_EQ(field.text(), QStringLiteral("12"));
    press(field, Qt::Key_Home, QString());
    press(field, Qt::Key_Delete, QStringLiteral("\x7f"));
    EXPECT_EQ(field.text(), QStringLiteral("2"));
}

TEST(FiltreTecles, PasteShortcutIsRefused)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("99"));
    QLineEdit plain;
    press(plain, Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
    EXPECT_EQ(plain.text(), QStringLiteral("99")); // what happens without the filter

    QLineEdit field;
    InstallarFiltreDecimal(&field);
    press(field, Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
    EXPECT_EQ(field.text(), QString());
}

TEST(FiltreTecles, DroppedTextPassesThroughTheFilter)
{
    QLineEdit field;
    InstallarFiltreEnter(&field);
    QMimeData mime;
    mime.setText(QStringLiteral("1e3.0-x9"));
    field.show();
    // The drop reaches the field that took the drag's entry.
    QDragEnterEvent enter(QPoint(1, 1), Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&field, &enter);
    QDropEvent drop(QPointF(1, 1), Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&field, &drop);
    EXPECT_EQ(field.text(), QStringLiteral("130-9"));
    EXPECT_TRUE(drop.isAccepted());
}

namespace {

void pasteFromMenu(QLineEdit& field, const QString& text)
{
    test::enganxarDelMenu(&field, text);
}

} // namespace

TEST(FiltreTecles, MenuPastePassesThroughTheFilter)
{
    QLineEdit field;
    InstallarFiltreDecimal(&field);
    pasteFromMenu(field, QStringLiteral("1.234,5e6 abc"));
    EXPECT_EQ(field.text(), QStringLiteral("1234,56"));
}

// A field whose filter judges typed keys only: what the menu pastes or a drop
// brings is taken as it stands; typing and the paste shortcut stay filtered.
TEST(FiltreTecles, APasteIsTakenAsItStandsWhereOnlyTypingIsFiltered)
{
    const struct
    {
        bool enter;
        const char* pasted;
    } casos[] = {{true, "abc1"}, {true, "1,5"}, {false, "1.5 m2"}, {false, "-"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.pasted);
        QLineEdit field;
        if (c.enter)
            InstallarFiltreEnter(&field, Punt::Admes, Enganxat::Lliure);
        else
            InstallarFiltreDecimal(&field, Punt::Admes, Enganxat::Lliure);
        pasteFromMenu(field, QString::fromUtf8(c.pasted));
        EXPECT_EQ(field.text(), QString::fromUtf8(c.pasted));

        field.clear();
        QMimeData mime;
        mime.setText(QString::fromUtf8(c.pasted));
        QDragEnterEvent entra(QPoint(1, 1), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&field, &entra);
        QDropEvent deixa(QPointF(1, 1), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&field, &deixa);
        EXPECT_EQ(field.text(), QString::fromUtf8(c.pasted));

        field.clear();
        // Both separators stay when typed, so "1,5" never becomes 15.
        typeText(field, QStringLiteral("a1,x"));
        EXPECT_EQ(field.text(), QStringLiteral("1,"));
        press(field, Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
        EXPECT_EQ(field.text(), QStringLiteral("1,"));
    }
}

// The filter tells what it lets the user type; a field without one takes anything.
TEST(FiltreTecles, TheFilterTellsWhatItLetsType)
{
    QLineEdit enter, decimal, lliure;
    InstallarFiltreEnter(&enter);
    InstallarFiltreDecimal(&decimal, Punt::Admes, Enganxat::Lliure);
    EXPECT_EQ(teclesDelCamp(&enter), vb::Tecles::Enteres);
    EXPECT_EQ(teclesDelCamp(&decimal), vb::Tecles::Decimals);
    EXPECT_EQ(teclesDelCamp(&lliure), vb::Tecles::Lliures);
}
