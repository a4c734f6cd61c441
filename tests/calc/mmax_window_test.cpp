/*
 * Drives the frmMmax window alone, with BotonsProva in place of the menu's buttons and
 * ScriptedDialogs catching the message boxes. Calcular reads the area and height texts and either
 * fills the result box or shows a message. Acceptar reports back to the menu by colouring its
 * cmbmmax button; calculating or closing the window leaves that button alone. Numbers are written
 * with a decimal comma and points between thousands. Each test starts with a new window and empty
 * records.
 */
#include "calc/thermal/gui/frmMmax.h"
#include "platform/error/MostrarError.h"
#include "tests/calc/BotonsProva.h"
#include "tests/support/CadenaFocus.h"
#include "tests/support/ScriptedDialogs.h"
#include "widgets/hub/HubWindow.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

namespace vorlu::test {
namespace {

// The window is declared last: it is given botons when built, so botons must exist before it and
// be destroyed after it.
class MmaxWindow : public ::testing::Test
{
protected:
    ScriptedDialogs dialogs;
    BotonsProva botons;
    frmMmax window{nullptr, botons};
};

// Sets the boxes, presses Calcular and compares all three boxes and the message for each row. A
// refusal clears boxes as well, so the inputs are checked along with the result.
TEST_F(MmaxWindow, CalculateChecksAndResults)
{
    const QString metres = QStringLiteral("Introdueix els m2.");
    const QString valors = QStringLiteral("Introdueix els valors per fer el càlcul.");
    const QString positiu = QStringLiteral("Els numeros han de ser un nombre positiu.");
    struct Cas
    {
        QString area, altura;
        QString missatge; // empty: none
        // The three boxes after "Calcular": area, height, result.
        QString txtMetres, txtMPared, txtResultat;
    };
    // Stands in the result box before each row, so a result that was neither replaced nor emptied
    // shows up as 9,99.
    const QString antic = QStringLiteral("9,99"); // the result before
    // The result is 0.5713 * height * square root of the area: for 20 and 1,8 that is 0.5713 * 1.8
    // * 4.472 = 4.599, shown as 4,6 without the trailing zero. Zero is accepted and gives 0. An
    // empty area is checked first, even before a bad height, and empties only the result; the
    // other refusals empty all three boxes. A single space is not an empty area, so it gets the
    // message about the values.
    const Cas casos[] = {
        {"20", "1,8", {}, "20", "1,8", "4,6"},
        {"25", "2,2", {}, "25", "2,2", "6,28"},
        {"10", "0,6", {}, "10", "0,6", "1,08"},
        {"0", "2", {}, "0", "2", "0"},
        {"20", "0", {}, "20", "0", "0"},
        {"", "2", metres, "", "2", ""},
        {"", "x", metres, "", "x", ""},
        {"20", "", valors, "", "", ""},
        {" ", "1", valors, "", "", ""},
        {"20", "-1", positiu, "", "", ""},
        {"-20", "1", positiu, "", "", ""},
        // A point only groups thousands: "1.8" is no number, not 18.
        {"20", "1.8", valors, "", "", ""},
        {"2.000", "1", {}, "2.000", "1", "25,55"},
        {"1E300", "1", valors, "", "", ""},
    };
    for (const Cas& c : casos) {
        SCOPED_TRACE(QStringLiteral("(%1; %2)").arg(c.area, c.altura).toStdString());
        // Drops the messages of the row before, so the count of one below belongs to this row.
        dialogs.clear();
        window.txtMetres->setText(c.area);
        window.txtMPared->setText(c.altura);
        // Set after the inputs, because typing a refused area such as 1E300 empties the result at
        // once.
        window.txtResultat->setText(antic);
        window.cmbCalcular->click();
        EXPECT_EQ(window.txtMetres->text(), c.txtMetres);
        EXPECT_EQ(window.txtMPared->text(), c.txtMPared);
        EXPECT_EQ(window.txtResultat->text(), c.txtResultat);
        if (c.missatge.isEmpty()) {
            EXPECT_TRUE(dialogs.messages().isEmpty());
            continue;
        }
        // Fatal, since lastMessage() needs a message to return.
        ASSERT_EQ(dialogs.messages().size(), 1);
        const MessageRequest m = dialogs.lastMessage();
        EXPECT_EQ(m.text, c.missatge);
        EXPECT_EQ(m.title, QStringLiteral("Informació"));
        EXPECT_EQ(m.icon, MsgIcon::Information);
        EXPECT_EQ(m.buttons, MsgButtons::OK);
    }
    EXPECT_TRUE(botons.colours.isEmpty());
}

// An overflow is treated differently from a refused value: the three boxes stay as they are and
// the failure box appears in place of the information message.
TEST_F(MmaxWindow, OverflowShowsTheFailureBoxAndKeepsTheResult)
{
    // Written out in digits because the exponent form is refused as a number and would never reach
    // the formula. The root of the area is 1E150, and times 1E300 that is 1E450, past the double
    // limit of about 1.8E308.
    const QString gran = QStringLiteral("1") + QString(300, QLatin1Char('0')); // 1E300 in digits
    window.txtMetres->setText(gran);
    window.txtMPared->setText(gran);
    window.txtResultat->setText(QStringLiteral("4,6"));
    window.cmbCalcular->click();
    EXPECT_EQ(window.txtResultat->text(), QStringLiteral("4,6"));
    EXPECT_EQ(window.txtMetres->text(), gran);
    ASSERT_EQ(dialogs.messages().size(), 1);
    const MessageRequest m = dialogs.lastMessage();
    EXPECT_EQ(m.title, QStringLiteral("Càlcul MMAX"));
    // 6 is the overflow error's number. Only the beginning is compared; the description after it
    // is left open.
    EXPECT_TRUE(m.text.startsWith(QStringLiteral("S´ha produït el següent error:\r\n6, ")))
        << m.text.toStdString();
    EXPECT_EQ(m.icon, MsgIcon::None);
}

TEST_F(MmaxWindow, InfoGivesTheTypicalHeights)
{
    window.cmbInfo->click();
    ASSERT_EQ(dialogs.messages().size(), 1);
    const MessageRequest m = dialogs.lastMessage();
    EXPECT_EQ(m.title, QStringLiteral("Info"));
    EXPECT_EQ(m.buttons, MsgButtons::OK);
    // Split at the line breaks to compare line by line. The second line is one space, not an empty
    // string.
    EXPECT_EQ(m.text.split(QStringLiteral("\r\n")),
              (QStringList{QStringLiteral("Informació orientativa:"), QStringLiteral(" "),
                           QStringLiteral("Instal·lació en sòl: 0,6"),
                           QStringLiteral("Instal·lació en finestra: 1"),
                           QStringLiteral("Instal·lació en paret: 1,8"),
                           QStringLiteral("Instal·lació en sostre: 2,2")}));
}

TEST_F(MmaxWindow, ClearEmptiesTheBoxesAndGoesBackToTheArea)
{
    window.show();
    // Qt gives keyboard focus only within the active window, so the window is activated before
    // focus is moved.
    QApplication::setActiveWindow(&window);
    window.txtMetres->setText(QStringLiteral("20"));
    window.txtMPared->setText(QStringLiteral("1,8"));
    window.cmbCalcular->click();
    // Makes sure there is a result to clear; otherwise the check for an empty box would prove
    // nothing.
    ASSERT_EQ(window.txtResultat->text(), QStringLiteral("4,6"));
    // Focus is put on the height box first, so its return to the area box can only come from
    // cmbClean.
    window.txtMPared->setFocus();
    window.cmbClean->click();
    EXPECT_TRUE(window.txtMetres->text().isEmpty());
    EXPECT_TRUE(window.txtMPared->text().isEmpty());
    EXPECT_TRUE(window.txtResultat->text().isEmpty());
    EXPECT_EQ(window.focusWidget(), window.txtMetres);
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

// An area that is no number makes the old result worthless, so the box empties while typing,
// without a message. The message comes only with Acceptar, which names the box, keeps the window
// open and leaves the menu button uncoloured.
TEST_F(MmaxWindow, ARefusedBoxEmptiesTheResultAndStopsAcceptar)
{
    window.show();
    window.txtMetres->setText(QStringLiteral("20"));
    window.txtMPared->setText(QStringLiteral("1,8"));
    window.cmbCalcular->click();
    ASSERT_EQ(window.txtResultat->text(), QStringLiteral("4,6"));
    window.txtMetres->setText(QStringLiteral("1E300"));
    EXPECT_EQ(window.txtResultat->text(), QString());
    EXPECT_TRUE(dialogs.messages().isEmpty());
    window.cmdAceptar->click();
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.lastMessage().text.startsWith(QStringLiteral("«Àrea del recinte» no té un número vàlid")))
        << dialogs.lastMessage().text.toStdString();
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(botons.colours.isEmpty());

    // A valid area: calculated and accepted.
    window.txtMetres->setText(QStringLiteral("1.000,5"));
    // 1.000,5 is 1000.5: its root 31.63 * 1.8 * 0.5713 gives 32.53. The height is still the 1,8
    // set at the start.
    window.cmbCalcular->click();
    EXPECT_EQ(window.txtResultat->text(), QStringLiteral("32,53"));
    window.cmdAceptar->click();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(botons.colours.value(int(BotoCalcul::cmbmmax)), 8454016);
}

// Acceptar needs no calculation: with all boxes empty it still closes the window and colours the
// button.
TEST_F(MmaxWindow, AcceptColoursTheMenuButtonGreenAndCloseLeavesIt)
{
    window.show();
    window.reject(); // the Close box
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(botons.colours.isEmpty());

    window.show();
    window.cmdAceptar->click();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(botons.colours.value(int(BotoCalcul::cmbmmax)), 8454016);
    // One entry in all, so no other menu button was coloured.
    EXPECT_EQ(botons.colours.size(), 1);
}

TEST_F(MmaxWindow, TabGoesInReadingOrder)
{
    window.show();
    EXPECT_TRUE(enOrdreLectura(&window));
}

} // namespace
} // namespace vorlu::test
