/*
 * Has sway close the windows belonging to one process id, and turns a refused command into an
 * assertion failure carrying sway's reply.
 */
#include <QString>

#include "tests/shell/fi/TancarAltrePrograma.h"
#include "tests/support/wayland/ServidorWayland.h"

namespace vorlu::test {

::testing::AssertionResult demanarTancarPrograma(qint64 pid)
{
    QString resposta;
    if (!ordreSway({QStringLiteral("[pid=%1] kill").arg(pid)}, &resposta))
        return ::testing::AssertionFailure() << "sway's kill: " << resposta.toStdString();
    return ::testing::AssertionSuccess();
}

} // namespace vorlu::test
