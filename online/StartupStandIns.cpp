/*
 * Shows the main window at once; the program id goes unused.
 */
#include "online/StartupStandIns.h"

namespace vorlu {

void IniciarPrograma(const QString& /*programId*/, MainWindowControl& main)
{
    main.Mostrar();
}

} // namespace vorlu
