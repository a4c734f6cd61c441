#include "online/StartupStandIns.h"

namespace vorlu {

qint16 InstallarDriverODBC(const QString& /*systemFolder*/)
{
    return 0;
}

void IniciarPrograma(const QString& /*programId*/, MainWindowControl& main)
{
    main.Mostrar();
}

} // namespace vorlu
