#pragma once

#include <functional>

class QWidget;

namespace vorlu {

// What the register's "Compartir" runs: the client sharing of the chosen client,
// whose key is in gTitular.IdCliente. owner: the register.
using AccioCompartir = std::function<void(QWidget* owner)>;

// Installs the client sharing (the program does so at start); an empty one
// removes it.
void setCompartirClient(AccioCompartir compartir);

// Runs the installed client sharing; nothing when none is installed.
void CompartirClientElegit(QWidget* owner);

} // namespace vorlu
