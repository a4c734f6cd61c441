#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QPushButton>
#include <QtTest/qtestspontaneevent.h>
#include <QWindow>

#include "widgets/QuitarBotonCerrar.h"

using namespace vorlu;

namespace {

// What the window system does for the close box or Alt+F4: a spontaneous close
// event to the window's native window.
void requestCloseFromWindowSystem(QWidget* window)
{
    QCloseEvent event;
    QSpontaneKeyEvent::setSpontaneous(&event);
    QCoreApplication::sendEvent(window->windowHandle(), &event);
}

} // namespace

TEST(QuitarBotonCerrar, WindowSystemCloseRequestsDoNothing)
{
    QDialog plain;
    plain.show();
    requestCloseFromWindowSystem(&plain);
    EXPECT_FALSE(plain.isVisible()); // what happens without it

    QDialog page;
    QuitarBotonCerrar(&page);
    page.show();
    requestCloseFromWindowSystem(&page);
    EXPECT_TRUE(page.isVisible());
    EXPECT_FALSE(page.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(page.windowFlags() & Qt::WindowTitleHint);
}

TEST(QuitarBotonCerrar, TheWindowsOwnButtonsStillClose)
{
    QDialog page;
    QuitarBotonCerrar(&page);
    auto* cancel = new QPushButton(QStringLiteral("Cancel·lar"), &page);
    QObject::connect(cancel, &QPushButton::clicked, &page, &QWidget::close);
    page.show();
    cancel->click();
    EXPECT_FALSE(page.isVisible());

    page.show();
    page.accept();
    EXPECT_FALSE(page.isVisible());
    EXPECT_EQ(page.result(), QDialog::Accepted);
}

// Windows call it once their controls exist.
TEST(QuitarBotonCerrar, WindowWithControlsIgnoresTheCloseBox)
{
    QWidget hub;
    new QPushButton(QStringLiteral("Acceptar"), &hub);
    QuitarBotonCerrar(&hub);
    QuitarBotonCerrar(&hub);
    hub.show();
    requestCloseFromWindowSystem(&hub);
    EXPECT_TRUE(hub.isVisible());
    EXPECT_FALSE(hub.windowFlags() & Qt::WindowCloseButtonHint);
}

TEST(QuitarBotonCerrar, VisibleWindowStaysShownAndKeepsItsOtherButtons)
{
    QWidget hub;
    hub.show();
    QuitarBotonCerrar(&hub);
    EXPECT_TRUE(hub.isVisible());
    EXPECT_TRUE(hub.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(hub.windowFlags() & Qt::WindowCloseButtonHint);
    requestCloseFromWindowSystem(&hub);
    EXPECT_TRUE(hub.isVisible());
    QuitarBotonCerrar(nullptr);
}
