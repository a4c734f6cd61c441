#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTimer>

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
    EXPECT_EQ(enter.text(), QStringLiteral("1.0005"));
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

TEST(FiltreTecles, MenuPastePassesThroughTheFilter)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("1.234,5e6 abc"));
    QLineEdit field;
    InstallarFiltreDecimal(&field);
    field.show();
    // Picks the menu's paste once the menu is up.
    QTimer::singleShot(0, [] {
        QWidget* popup = QApplication::activePopupWidget();
        ASSERT_NE(popup, nullptr);
        QAction* paste = nullptr;
        for (QAction* a : popup->actions())
            if (a->text().startsWith(QCoreApplication::translate("QLineEdit", "&Paste")))
                paste = a;
        ASSERT_NE(paste, nullptr);
        paste->trigger();
        popup->close();
    });
    QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(2, 2), field.mapToGlobal(QPoint(2, 2)));
    QCoreApplication::sendEvent(&field, &menu);
    for (int i = 0; i < 50 && field.text().isEmpty(); ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(field.text(), QStringLiteral("1234,56"));
}
