#pragma once

#include <QString>

// A desktop's clipboard manager on the tests' X server: Xfce's settings daemon
// (xfsettingsd, package xfce4-settings) on a session bus of its own, with its
// settings in a folder of its own. It owns the CLIPBOARD_MANAGER selection and, as
// on a user's Xfce desktop, takes the clipboard from a program that asks it to at
// its end (SAVE_TARGETS), then serves it itself.
namespace vorlu::test {

class GestorPortaretalls
{
public:
    // Starts the bus and the daemon on DISPLAY and waits, up to a minute, until the
    // daemon owns CLIPBOARD_MANAGER. An empty text on success, else what failed.
    QString iniciar();
    // Stops the daemon and its bus (also done by the destructor).
    void aturar();
    ~GestorPortaretalls();

private:
    int m_bus = -1;
    int m_gestor = -1;
    QString m_carpeta;
};

} // namespace vorlu::test
