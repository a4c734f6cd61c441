#pragma once

#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

class QWidget;

// A Wayland compositor of the tests' own: sway on a headless output of 1366 x 768
// (wlroots' headless back end, no screen or input device needed), so that the
// program runs on Qt's wayland platform, its windows are placed and asked to close
// by a real compositor, and keys come through the compositor's virtual keyboard.
namespace vorlu::test {

class ServidorWayland
{
public:
    // Starts sway in a runtime folder of its own (as an unprivileged user when this
    // process runs as root, which sway refuses) and sets WAYLAND_DISPLAY,
    // XDG_RUNTIME_DIR, SWAYSOCK and QT_QPA_PLATFORM=wayland for this process. Waits
    // up to a minute for its sockets. An empty text on success, else what failed.
    QString iniciar();
    // Stops sway (also done by the destructor).
    void aturar();
    // For a process about to end without the toolkit's teardown: removes sway's
    // folder now and leaves sway and its keyboard to end with this process (they
    // do), so that the toolkit, still connected, does not see its compositor go
    // first and end the process on its own with status 1.
    void acabarAmbElProces();
    ~ServidorWayland();

private:
    int m_sway = -1;
    int m_teclat = -1;
    QString m_carpeta;
};

// Why the tests cannot run on a compositor (the start's failure), empty when they can.
QString motiuSenseWayland();
void setMotiuSenseWayland(const QString& motiu);

// The title the compositor shows for the widget's window: Qt gives a window
// without a title the application's name.
QString titolAlCompositor(const QWidget* window);

// Runs swaymsg with these arguments on the tests' compositor; true when it ends
// with status 0. sortida: what it wrote, when given.
bool ordreSway(const QStringList& arguments, QString* sortida = nullptr);

// The compositor's output shown at that scale, as a desktop's display settings
// scale it (1 for none); true when the compositor took it.
bool escalarSortida(double escala);

// The compositor's output in its logical pixels (its scale applied), empty when
// it does not say.
QRect areaSortida();

// Whether the compositor marks the window urgent: asked to be activated while
// another window had the focus, it waits for the user's attention.
bool urgentAlCompositor(const QWidget* window);

// Runs wtype with these arguments (keys through the compositor's virtual keyboard,
// to the window it has focused); true when it ends with status 0.
// entrada: the text that an argument "-" types.
bool wtype(const QStringList& arguments, const QString& entrada = {});

// Handles events until the condition holds, for up to ms milliseconds (wide: the
// compositor is another process, a busy machine may stop it for seconds).
::testing::AssertionResult esperarWayland(const std::function<bool()>& condicio, const std::string& que,
                                          int ms = 30000);

// The compositor asked to close the window (sway's kill, as a user's close
// button or Alt+F4 asks), or to focus it; the window by this process's id and
// its title.
::testing::AssertionResult tancarPerCompositor(const QWidget* window);
::testing::AssertionResult enfocarPerCompositor(const QWidget* window);
// The compositor asked to move the window's frame (its title bar's top left
// corner) to a point of the output, as the user's drag does.
::testing::AssertionResult moureAlCompositor(const QWidget* window, QPoint lloc);

} // namespace vorlu::test
