#include "online/StartupStandIns.h"

namespace vorlu {

qint16 InstallarDriverODBC(const QString& /*systemFolder*/)
{
    return 0;
}

bool CrearRutesOnline()
{
    return true;
}

void IniciarPrograma(const QString& /*programId*/, MainWindowControl& main)
{
    main.Mostrar();
}

OnlineStartup onlineStartup()
{
    OnlineStartup online;
    online.InstallarDriverODBC = &InstallarDriverODBC;
    online.CrearRutesOnline = &CrearRutesOnline;
    online.IniciarPrograma = &IniciarPrograma;
    return online;
}

} // namespace vorlu
