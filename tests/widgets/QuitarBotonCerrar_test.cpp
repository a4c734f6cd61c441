#include <gtest/gtest.h>

#include <functional>

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <QtTest/qtestspontaneevent.h>
#include <QWindow>

#include "widgets/QuitarBotonCerrar.h"

using namespace vorlu;

namespace {

// What an X window manager does for the close box or Alt+F4: a spontaneous close
// event to the window's native window.
void requestCloseFromWindowSystem(QWidget* window)
{
    QCloseEvent event;
    QSpontaneKeyEvent::setSpontaneous(&event);
    QCoreApplication::sendEvent(window->windowHandle(), &event);
}

// What Qt's wayland platform does for a compositor's close request: QWindow::close(),
// as the program's own close() does too.
void requestCloseFromCompositor(QWidget* window)
{
    window->windowHandle()->close();
}

// A window that counts the close events it is asked, and may refuse them.
class Finestra : public QDialog
{
public:
    int preguntes = 0;
    bool refusa = false;

protected:
    void closeEvent(QCloseEvent* event) override
    {
        ++preguntes;
        if (refusa)
            event->ignore();
        else
            QDialog::closeEvent(event);
    }
};

struct Peticio
{
    const char* nom;
    std::function<void(QWidget*)> fer;
};

const Peticio kPeticions[] = {
    {"the window system's close", requestCloseFromWindowSystem},
    {"a compositor's close", requestCloseFromCompositor},
    {"a close() the program did not mark", [](QWidget* w) { w->close(); }},
};

} // namespace

// Seen under Wayland: the compositor's close and the program's own close came the
// same way, and the program's own was refused with it.
TEST(QuitarBotonCerrar, OnlyTheProgramsMarkedCloseCloses)
{
    for (const Peticio& p : kPeticions) {
        Finestra plain;
        plain.show();
        p.fer(&plain);
        EXPECT_FALSE(plain.isVisible()) << p.nom << ": what happens without it";

        Finestra page;
        QuitarBotonCerrar(&page);
        page.show();
        p.fer(&page);
        EXPECT_TRUE(page.isVisible()) << p.nom;
        EXPECT_EQ(page.preguntes, 0) << p.nom << ": the window's closing was asked";

        EXPECT_TRUE(TancarFinestra(&page)) << p.nom;
        EXPECT_FALSE(page.isVisible()) << p.nom;
        EXPECT_EQ(page.preguntes, 1) << p.nom;

        // The mark was for that close only.
        page.show();
        p.fer(&page);
        EXPECT_TRUE(page.isVisible()) << p.nom << " after the program's close";
    }
}

// A closing the window itself refuses leaves no mark behind.
TEST(QuitarBotonCerrar, AClosingTheWindowRefusesLeavesNoMark)
{
    Finestra hub;
    QuitarBotonCerrar(&hub);
    hub.show();
    hub.refusa = true;
    EXPECT_FALSE(TancarFinestra(&hub));
    EXPECT_TRUE(hub.isVisible());
    hub.refusa = false;
    requestCloseFromCompositor(&hub);
    EXPECT_TRUE(hub.isVisible());
    EXPECT_EQ(hub.preguntes, 1);
}

// The closing of a window deleted by its close, and of a window without the blocker.
TEST(QuitarBotonCerrar, TheProgramsCloseDeletesAWindowThatAsksIt)
{
    QPointer<QWidget> empresa = new QWidget;
    empresa->setAttribute(Qt::WA_DeleteOnClose);
    QuitarBotonCerrar(empresa);
    empresa->show();
    requestCloseFromCompositor(empresa);
    ASSERT_FALSE(empresa.isNull());
    EXPECT_TRUE(empresa->isVisible());
    EXPECT_TRUE(TancarFinestra(empresa));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(empresa.isNull());

    QWidget panell;
    panell.show();
    EXPECT_TRUE(TancarFinestra(&panell));
    EXPECT_FALSE(panell.isVisible());
    EXPECT_TRUE(TancarFinestra(nullptr));
}

TEST(QuitarBotonCerrar, ADialogsOwnButtonsStillClose)
{
    QDialog page;
    QuitarBotonCerrar(&page);
    auto* cancel = new QPushButton(QStringLiteral("Cancel·lar"), &page);
    QObject::connect(cancel, &QPushButton::clicked, &page, &QDialog::reject);
    page.show();
    cancel->click();
    EXPECT_FALSE(page.isVisible());
    EXPECT_EQ(page.result(), QDialog::Rejected);

    page.show();
    page.accept();
    EXPECT_FALSE(page.isVisible());
    EXPECT_EQ(page.result(), QDialog::Accepted);
}

// Windows call it once their controls exist, or when shown already.
TEST(QuitarBotonCerrar, TheCloseButtonGoesTheOthersStay)
{
    for (const bool shown : {false, true}) {
        QWidget hub;
        new QPushButton(QStringLiteral("Acceptar"), &hub);
        if (shown)
            hub.show();
        QuitarBotonCerrar(&hub);
        QuitarBotonCerrar(&hub);
        hub.show();
        EXPECT_TRUE(hub.isVisible()) << shown;
        EXPECT_FALSE(hub.windowFlags() & Qt::WindowCloseButtonHint) << shown;
        EXPECT_TRUE(hub.windowFlags() & Qt::WindowMinimizeButtonHint) << shown;
        EXPECT_TRUE(hub.windowFlags() & Qt::WindowTitleHint) << shown;
        requestCloseFromWindowSystem(&hub);
        EXPECT_TRUE(hub.isVisible()) << shown;
        // Only one blocker: one marked close closes.
        EXPECT_TRUE(TancarFinestra(&hub)) << shown;
        EXPECT_FALSE(hub.isVisible()) << shown;
    }
    QuitarBotonCerrar(nullptr);
}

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
    QObject::connect(cancel, &QPushButton::clicked, &page, [&page] { TancarFinestra(&page); });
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
