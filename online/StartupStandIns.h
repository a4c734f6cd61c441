#pragma once

#include <QString>

#include "shell/mPrincipal.h"

// Stand-in for the start-up notice, which has not landed yet: it reads nothing
// online.
namespace vorlu {

// Stand-in: reads no notice and shows the main window.
void IniciarPrograma(const QString& programId, MainWindowControl& main);

} // namespace vorlu
