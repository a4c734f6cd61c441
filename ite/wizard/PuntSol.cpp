/*
 * Shows a stored lone "." as an empty box and gives it back if untouched.
 */
#include "ite/wizard/PuntSol.h"

namespace vorlu {

QString MostrarPuntSol(const QString& valor)
{
    return valor == QLatin1String(".") ? QString() : valor;
}

QString LlegirPuntSol(const QString& text, const QString& valor)
{
    return text == MostrarPuntSol(valor) ? valor : text;
}

} // namespace vorlu
