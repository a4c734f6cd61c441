#pragma once

#include <QString>
#include <QStringList>

// The work of the main window's load that needs no window, and of its exit.
namespace vorlu {

// The load after the edition look, in order: the registration of the component
// files, the working folders (the start-up has upgraded the schema before). Goes
// on past every failure, shows nothing and leaves nothing pending.
void PrepararPrograma();

// The six registration commands of the component files, in order.
QStringList componentCommands();

// Sets the current folder to the program folder and registers each component
// file. Registration has no meaning on this platform: each command is accepted
// and nothing runs. Reports nothing.
void RegistrarComponentes();

// Creates "Butlletins" and "emplaçaments" in folder when no file or folder of
// that name, in any case, is there. Existing ones are left alone. A folder that
// cannot be made is passed over.
void CrearCarpetesTreball(const QString& folder);

// The exit's last step: closes the shared connection. Reports nothing.
void TancarConnexio();

// Ends the process with codi once the program is done with it (its event loop
// has ended, or its start has failed): the shared connection closed, the
// standard streams flushed, then the process ends at once. The window system's
// teardown is not run: Qt 6.4's Wayland one can wait forever for an event thread
// of its own that stopped with a read prepared for it. Nothing is lost by that:
// every file the program writes is written and closed when it is saved (the
// database and the settings synced too), and its windows are closed before the
// event loop ends.
[[noreturn]] void AcabarProces(int codi);

} // namespace vorlu
