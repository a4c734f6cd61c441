/*
 * Turns a typed answer into a print count, where 0 means print nothing.
 */
#include "projects/CopiasImpressio.h"

#include "projects/CopiasProyecto.h"

namespace vorlu {

qint16 CopiasImpressio(const QString& resposta)
{
    const qint16 copies = LeerNumeroCopias(resposta).value_or(0);
    return copies < 1 ? qint16(0) : copies;
}

} // namespace vorlu
