#pragma once

#include <QString>

// An X server of the tests' own: Xvfb on a free display with a 1366 x 768 screen and
// the openbox window manager on it, so that windows are stacked, framed and given
// the focus as on a user's desktop, and key events are the ones X really delivers.
namespace vorlu::test {

class ServidorX
{
public:
    // Starts Xvfb and openbox and sets DISPLAY and QT_QPA_PLATFORM=xcb for this
    // process. Waits on each (the display's number, the window manager's mark on the
    // screen) for up to a minute; an empty text on success, else what failed.
    QString iniciar();
    // Stops openbox and Xvfb (also done by the destructor).
    void aturar();
    ~ServidorX();

    QString display() const { return m_display; }

    // The window manager held still (SIGSTOP), as a busy machine holds it back for a
    // while, or let go on. Held, it answers nothing: a step that waits on it does
    // not end. True when the signal reached it.
    bool aturarGestor(bool aturat);
    // The server this process started, null when none runs.
    static ServidorX* actual();

private:
    int m_xvfb = -1;
    int m_openbox = -1;
    QString m_display;
    QString m_carpeta;
};

} // namespace vorlu::test
