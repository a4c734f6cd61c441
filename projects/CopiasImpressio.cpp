#include "projects/CopiasImpressio.h"

#include "platform/error/ErrorScope.h"
#include "platform/vb/VbNumber.h"

namespace vorlu {

qint16 CopiasImpressio(const QString& resposta)
{
    ErrorScope scope;
    const qint16 copies = vb::CInt(resposta);
    if (scope.pending() || copies < 1)
        return 0;
    return copies;
}

} // namespace vorlu
