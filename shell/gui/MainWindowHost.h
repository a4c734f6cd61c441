#pragma once

#include <QPointer>

#include "shell/gui/MDIfrmMain.h"
#include "shell/mPrincipal.h"

namespace vorlu {

// The main window as the start-up asks for it: created, loaded and shown
// maximised on Mostrar. Owns the window.
class MainWindowHost final : public MainWindowControl
{
public:
    MainWindowHost() = default;
    ~MainWindowHost() override;
    MainWindowHost(const MainWindowHost&) = delete;
    MainWindowHost& operator=(const MainWindowHost&) = delete;

    void Mostrar() override;
    void MarcarActualitzacio() override;
    void NomesActualitzar() override;

    // The window once Mostrar has made it.
    MDIfrmMain* window() const { return m_window.data(); }

private:
    QPointer<MDIfrmMain> m_window;
};

} // namespace vorlu
