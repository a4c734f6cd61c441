/*
 * Creates the main window on first showing and forwards update marks to it, ignoring them while no
 * window exists.
 */
#include "shell/gui/MainWindowHost.h"

namespace vorlu {

MainWindowHost::~MainWindowHost()
{
    // Harmless when the window is already gone: the pointer is then null.
    delete m_window.data();
}

void MainWindowHost::Mostrar()
{
    if (!m_window)
        m_window = new MDIfrmMain;
    m_window->showMaximized();
}

void MainWindowHost::MarcarActualitzacio()
{
    if (m_window)
        m_window->MarcarActualitzacio();
}

void MainWindowHost::NomesActualitzar()
{
    if (m_window)
        m_window->NomesActualitzar();
}

} // namespace vorlu
