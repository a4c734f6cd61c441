#pragma once

#include <functional>
#include <QString>

// Where the location map picker writes the name it was given: the location box
// of the calculation window the menu opened, which registers itself here.
namespace vorlu {

// Writes a location name into a window's location box (its change handling
// runs at once).
using DestiUbicacio = std::function<void(const QString& ubicacio)>;

// Registers the target of a calculation window: 1 the thermal-load window, 2 the
// solar hot-water window. An empty target unregisters it.
void setDestiUbicacio(qint16 calcul, DestiUbicacio desti);

// Writes ubicacio into the target of the window gCalculAbierto names (1 or 2);
// any other value, or no target registered, writes nowhere. True when written.
bool escriureUbicacio(const QString& ubicacio);

} // namespace vorlu
