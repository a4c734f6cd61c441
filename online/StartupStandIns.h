#pragma once

#include <QString>

#include "shell/mPrincipal.h"

// Stand-ins for the online start-up work that has not landed yet: each succeeds
// and touches nothing online.
namespace vorlu {

// Stand-in: installs nothing and gives 0, "the installer ran".
qint16 InstallarDriverODBC(const QString& systemFolder);

// Stand-in: reads no notice and shows the main window.
void IniciarPrograma(const QString& programId, MainWindowControl& main);

} // namespace vorlu
