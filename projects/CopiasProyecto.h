#pragma once

#include <functional>
#include <optional>
#include <QString>

// The project list's copy command without a window.
namespace vorlu {

// The copy count typed into the input box, read as a regional number rounded to
// a 16-bit whole number. Nothing (the command ends silently) for an empty answer
// or Cancel, a text that is no number, a value outside the 16-bit range, and 0.
std::optional<qint16> LeerNumeroCopias(const QString& respuesta);

// Progress of a copy run, 0 to 100.
using ProgresoCopia = std::function<void(int porcentaje)>;

// STAND-IN until the project copies land: makes no copy; tells the user that the
// copies are not available in this version and gives false. The copies of a
// project of that kind and number, `copias` times, will be made here.
bool CrearCopias(qint16 tipo, qint16 numero, qint16 copias, const ProgresoCopia& progreso);

} // namespace vorlu
