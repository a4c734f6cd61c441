#pragma once

#include <QString>

// A lone "." is what a new ITE certificate stores in texts nobody typed yet (the
// refrigerant's identification on page 2, the supplying company's name on page
// 4): its box shows it empty, and the record keeps it until the user types.
namespace vorlu {

// The text a box shows for a stored value: empty for a lone ".".
QString MostrarPuntSol(const QString& valor);

// What Acceptar stores from such a box: the value it was filled with while the
// box still shows what MostrarPuntSol made of it, else the box's text.
QString LlegirPuntSol(const QString& text, const QString& valor);

} // namespace vorlu
