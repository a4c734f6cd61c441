/*
 * Checks the key filters of numeric fields by sending key events to real line edits and comparing
 * the text that remains. Each test installs one filter on a fresh field, so no state passes
 * between tests except the clipboard, which the paste test sets itself.
 */
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include "shell/gui/FiltreTecles.h"

using namespace vorlu;

namespace {

// sendEvent delivers before it returns, so the field's text can be checked on the next line
// without an event loop.
void press(QLineEdit& field, int key, const QString& text, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(&field, &event);
}

void typeText(QLineEdit& field, const QString& text)
{
    // Qt's letter key codes are those of the capitals, so 'a' is sent as Key_A with the text "a";
    // digits and signs are unchanged by toUpper.
    for (const QChar c : text)
        press(field, c.toUpper().unicode(), QString(c));
}

} // namespace

TEST(FiltreTecles, EnterKeepsDigitsAndMinusOnly)
{
    QLineEdit field;
    InstallarFiltreEnter(&field);
    // Letter, comma, point, space and plus are dropped one by one. The minus stays even in the
    // middle, giving 1234-56: the filter looks at single characters, not at whether the result is
    // a number.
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

TEST(FiltreTecles, EditingKeysPass)
{
    QLineEdit field;
    InstallarFiltreEnter(&field);
    typeText(field, QStringLiteral("123"));
    // Backspace and Delete carry control characters as text, so a filter judging by text alone
    // would swallow them. The field goes from 123 to 12, and Delete at the start leaves 2.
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
    // The unfiltered field proves that the shortcut really pastes here; without it, an empty
    // filtered field could just mean that the event did nothing.
    press(plain, Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
    EXPECT_EQ(plain.text(), QStringLiteral("99")); // what happens without the filter

    QLineEdit field;
    InstallarFiltreDecimal(&field);
    press(field, Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
    EXPECT_EQ(field.text(), QString());
}
