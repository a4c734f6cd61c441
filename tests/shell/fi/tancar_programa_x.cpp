/*
 * Presses Alt+F4, so the process id goes unused and the program's window must already be active.
 */
#include <QString>

#include "tests/shell/fi/TancarAltrePrograma.h"
#include "tests/support/x11/EventsX.h"

namespace vorlu::test {

::testing::AssertionResult demanarTancarPrograma(qint64 /*pid*/)
{
    return teclaAltreProgramaX(QStringLiteral("alt+F4"));
}

} // namespace vorlu::test
