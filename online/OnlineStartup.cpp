/*
 * Fills the start-up's set of online steps with the functions that do them.
 */
#include "online/OnlineStartup.h"

#include "online/AvisInici.h"
#include "online/DiariActualitzacio.h"
#include "online/DriverODBC.h"
#include "online/RutesOnline.h"

namespace vorlu {

OnlineStartup onlineStartup()
{
    OnlineStartup online;
    online.CompletarActualitzacio = [] { return CompletarActualitzacio(); };
    // The wrapper takes the folder alone, so the driver's files are copied through the default
    // systemFileCalls().
    online.InstallarDriverODBC = [](const QString& systemFolder) { return InstallarDriverODBC(systemFolder); };
    online.CrearRutesOnline = [] { return CrearRutesOnline(); };
    online.IniciarPrograma = &IniciarPrograma;
    return online;
}

} // namespace vorlu
