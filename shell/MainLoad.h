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

} // namespace vorlu
