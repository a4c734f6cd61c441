#pragma once

#include <QString>

#include "shell/mPrincipal.h"

// Stand-ins for the online work of the start-up, until the online subsystem
// lands: each succeeds and touches nothing online. That subsystem replaces this
// file pair with the real procedures of the same names.
namespace vorlu {

// Stand-in: installs nothing and gives 0, "the installer ran".
qint16 InstallarDriverODBC(const QString& systemFolder);

// Stand-in: writes no online settings and gives true, "ready".
bool CrearRutesOnline();

// Stand-in: reads no notice and shows the main window.
void IniciarPrograma(const QString& programId, MainWindowControl& main);

// The three procedures above, as the start-up takes them.
OnlineStartup onlineStartup();

} // namespace vorlu
