/*
 * Checks the version window, the information window with its tabs, and the launcher that opens the
 * public portal's pages, by building the windows themselves and reading their widgets. A test sets
 * what the window depends on, such as gEsBal or a setting, then builds the window and drives it by
 * calling its handlers or sending it Qt events. Messages are read back from the fixture's dialogs,
 * and the pages a click would open are collected in a list. Internet checks are pointed at a
 * loopback port, so a test chooses their outcome itself.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QTabBar>
#include <QTest>

#include "core/mVariables.h"
#include "platform/process/SystemOpener.h"
#include "shell/gui/frmCanalEmpresa.h"
#include "shell/gui/frmInformacion.h"
#include "shell/gui/frmVersion.h"
#include "shell/Portal.h"
#include "tests/shell/ShellFixture.h"
#include "tests/support/LoopbackListener.h"
#include "tests/support/RecorregutTeclat.h"
#include "widgets/Windows.h"

using namespace vorlu;

namespace {

class InfoWindows : public test::ShellFixture
{
};

TEST_F(InfoWindows, VersionWindowByEdition)
{
    gFechaVersion = QStringLiteral("02/05/19");
    gVersion = QStringLiteral("3.24");
    // Only "1" gives the Balearic title; a null string and "0" both give the Catalan one. The
    // global is set before the window is built because the title is read straight after
    // construction.
    for (const QString& esBal : {QString(), QStringLiteral("0"), QStringLiteral("1")}) {
        gEsBal = esBal;
        frmVersion version;
        EXPECT_EQ(version.windowTitle(), esBal == QLatin1String("1")
                                             ? QStringLiteral("Versió del Vorlu Balear")
                                             : QStringLiteral("Versió del Vorlu Catalunya"));
        EXPECT_EQ(version.lbData->text(), QStringLiteral("02/05/19"));
        EXPECT_EQ(version.lbVersio->text(), QStringLiteral("v 3.24"));
    }
    EXPECT_TRUE(dialogs.calls().isEmpty());
}

TEST_F(InfoWindows, VersionAndInformationWindowsExistOnce)
{
    MDIfrmMain* w = makeMainWindow();
    w->Version_Click();
    QWidget* first = window(QStringLiteral("frmVersion"));
    ASSERT_NE(first, nullptr);
    // The second click has to find the window of the first: the same pointer comes back and the
    // count of other windows stays at one.
    w->Version_Click();
    EXPECT_EQ(window(QStringLiteral("frmVersion")), first);
    EXPECT_EQ(otherOpenWindows().size(), 1);
    EXPECT_TRUE(w->isEnabled());
}

TEST_F(InfoWindows, InformationTabsSwitchTheFrames)
{
    frmInformacion info;
    ASSERT_EQ(info.TabStrip1->count(), 3);
    EXPECT_EQ(info.TabStrip1->tabText(0), QStringLiteral("Equips a pressió"));
    EXPECT_EQ(info.TabStrip1->tabText(1), QStringLiteral("Instal·lacions petrolíferes"));
    EXPECT_EQ(info.TabStrip1->tabText(2), QStringLiteral("Instal·lacions Tèrmiques en Edificis"));
    // isHidden() reads each frame's own flag. The window is never shown in this test, so
    // isVisible() would be false for all three frames.
    auto shown = [&] {
        return QList<bool>{!info.Frame1->isHidden(), !info.Frame2->isHidden(), !info.Frame3->isHidden()};
    };
    EXPECT_EQ(shown(), (QList<bool>{true, false, false}));
    // Tab 2 comes twice to cover a click on the tab that is already current: the index does not
    // change, yet the third frame must stay the only one shown. The last steps go back to the
    // first tab.
    for (int tab : {2, 2, 1, 0}) {
        info.TabStrip1->setCurrentIndex(tab);
        info.TabStrip1_Click();
        QList<bool> expected{false, false, false};
        expected[tab] = true;
        EXPECT_EQ(shown(), expected) << tab;
    }
}

// The tab-bar keys switch the information's tabs, going round, from the bar.
TEST_F(InfoWindows, TheTabBarKeysSwitchTheInformationTabs)
{
    frmInformacion info;
    // The window must be active before the first key, since the keys go to the focus widget and
    // isVisible() below needs a shown window.
    ASSERT_TRUE(test::activar(&info));
    // Each step starts from the tab the last one left, so their order matters. From tab 0 the bar
    // goes to 1 and 2, wraps forward to 0, wraps backward to 2, then returns to 1 and 0.
    const struct
    {
        Qt::Key tecla;
        Qt::KeyboardModifiers modificadors;
        int pestanya;
    } passos[] = {
        {Qt::Key_Tab, Qt::ControlModifier, 1},
        {Qt::Key_PageDown, Qt::ControlModifier, 2},
        {Qt::Key_Tab, Qt::ControlModifier, 0},
        {Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier, 2},
        {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 1},
        {Qt::Key_PageUp, Qt::ControlModifier, 0},
    };
    for (const auto& p : passos) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &info, p.tecla, p.modificadors);
        EXPECT_EQ(info.TabStrip1->currentIndex(), p.pestanya);
        const QList<QFrame*> frames{info.Frame1, info.Frame2, info.Frame3};
        EXPECT_TRUE(frames.at(p.pestanya)->isVisible()) << p.pestanya;
        // Focus has to stay on the bar, or the next step's key would go to another widget.
        EXPECT_EQ(QApplication::focusWidget(), info.TabStrip1) << p.pestanya;
    }
}

class Portal : public test::ShellFixture
{
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        // Targets are appended in the order they are opened, so opened[0] belongs to the first
        // click.
        setOpener([this](const QString& target) { opened.append(target); });
    }
    void reachable(bool yes)
    {
        // Port 1 stands for no connection, the listener's own port for a working one. A test calls
        // this before the click whose check it decides.
        writeSetting(QStringLiteral("Web"),
                     QStringLiteral("127.0.0.1:%1").arg(yes ? listener.port() : quint16(1)));
    }
    test::LoopbackListener listener;
    QStringList opened;
};

TEST_F(Portal, PageAddressesByOption)
{
    const QString base =
        QStringLiteral("https://canalempresa.gencat.cat/ca/integraciodepartamentaltramit/tramit/"
                       "PerTemes/Presentacio-de-la-declaracio-responsable-per-a-installacions-"
                       "termiques-en-edificis?moda=");
    // The address carries the option's index plus one: index 2, "Canvi de Titular", gives moda=3.
    EXPECT_EQ(portalPageUrl(QStringLiteral("https://canalempresa.gencat.cat"), 2),
              base + QStringLiteral("3"));
    EXPECT_EQ(portalPageUrl(QStringLiteral("https://canalempresa.gencat.cat"), 3),
              base + QStringLiteral("4"));
    EXPECT_EQ(portalOptions(), (QStringList{QStringLiteral("Posada en Servei"), QStringLiteral("Reforma"),
                                            QStringLiteral("Canvi de Titular"), QStringLiteral("Baixa")}));
}

TEST_F(Portal, OptionsOpenTheirPagesAndTheLauncherStaysOpen)
{
    MDIfrmMain* w = makeMainWindow();
    // This address ends in a slash, unlike the one in the test above; the expected page still has
    // a single slash before "ca".
    writeSetting(QStringLiteral("Portal"), QStringLiteral("http://portal.example/"));
    reachable(true);
    auto* launcher = new frmCanalEmpresa;
    launcher->show();
    EXPECT_FALSE(w->isEnabled());
    launcher->lblOpciones_Click(2);
    launcher->lblOpciones_Click(3);
    ASSERT_EQ(opened.size(), 2);
    EXPECT_TRUE(
        opened[0].startsWith(QStringLiteral("http://portal.example/ca/integraciodepartamentaltramit/")));
    EXPECT_TRUE(opened[0].endsWith(QStringLiteral("?moda=3")));
    EXPECT_TRUE(opened[1].endsWith(QStringLiteral("?moda=4")));
    // The global keeps the last address opened, here that of option 3.
    EXPECT_EQ(gUrlPortal, opened[1]);
    EXPECT_TRUE(launcher->isVisible());
    EXPECT_TRUE(dialogs.calls().isEmpty());

    launcher->close();
    EXPECT_TRUE(w->isEnabled());
}

TEST_F(Portal, WithoutInternetNothingOpens)
{
    reachable(false);
    frmCanalEmpresa launcher;
    launcher.lblOpciones_Click(0);
    EXPECT_TRUE(opened.isEmpty());
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.lastMessage().text, QStringLiteral("Atenció, no hi ha conexió a Internet ..."));
    EXPECT_EQ(dialogs.lastMessage().icon, MsgIcon::Critical);
    EXPECT_EQ(dialogs.lastMessage().title, QStringLiteral("Info"));
}

TEST_F(Portal, ClickOnAnOptionLabelOpensItsPage)
{
    reachable(true);
    frmCanalEmpresa launcher;
    QLabel* option = launcher.lblOpciones[1];
    // The centre of the label, so that both press and release fall inside it.
    const QPointF inside(option->width() / 2.0, option->height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, inside, option->mapToGlobal(inside), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    // The button that went up is named, but the set of buttons still held is empty, as Qt reports
    // a real release.
    QMouseEvent release(QEvent::MouseButtonRelease, inside, option->mapToGlobal(inside), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(option, &press);
    QCoreApplication::sendEvent(option, &release);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(opened[0].endsWith(QStringLiteral("?moda=2")));
}

TEST_F(Portal, HighlightFollowsTheMouse)
{
    frmCanalEmpresa launcher;
    // The launcher is not shown here, so the shapes' own hidden flags are read.
    auto highlighted = [&] {
        QList<bool> shown;
        for (QFrame* shape : launcher.Shape1)
            shown.append(!shape->isHidden());
        return shown;
    };
    EXPECT_EQ(highlighted(), (QList<bool>{false, false, false, false}));
    // Qt drops a move with no button held when the widget does not track the mouse, so the
    // highlight can depend on that setting.
    auto moveOver = [](QWidget* w) {
        const QPointF at(2, 2);
        QMouseEvent move(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(w, &move);
    };
    moveOver(launcher.lblOpciones[1]);
    EXPECT_EQ(highlighted(), (QList<bool>{false, true, false, false}));
    moveOver(launcher.lblOpciones[3]);
    EXPECT_EQ(highlighted(), (QList<bool>{false, false, false, true}));
    // The event goes to the form itself, whatever lies at that point, and has to clear the
    // highlight.
    moveOver(&launcher);
    EXPECT_EQ(highlighted(), (QList<bool>{false, false, false, false}));
    // Each highlight lies behind its option and is a little larger.
    EXPECT_TRUE(launcher.Shape1[2]->geometry().contains(launcher.lblOpciones[2]->geometry()));
}

} // namespace
