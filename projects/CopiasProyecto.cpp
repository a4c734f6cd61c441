#include "projects/CopiasProyecto.h"

#include <cmath>

#include "platform/dialogs/DialogService.h"
#include "platform/vb/VbNumber.h"

namespace vorlu {

std::optional<qint16> LeerNumeroCopias(const QString& respuesta)
{
    const std::optional<double> valor = vb::parseNumber(respuesta);
    if (!valor)
        return std::nullopt;
    // Halves go to the even neighbour, as the runtime rounds.
    const double redondeado = std::nearbyint(*valor);
    if (redondeado < -32768.0 || redondeado > 32767.0 || redondeado == 0.0)
        return std::nullopt;
    return qint16(redondeado);
}

bool CrearCopias(qint16, qint16, qint16, const ProgresoCopia&)
{
    // Stand-in: the copies come with their own issue.
    MsgBox(QStringLiteral("La còpia de projectes encara no està disponible en aquesta versió del programa."),
           MsgButtons::OK, MsgIcon::Information, QStringLiteral("Info"));
    return false;
}

} // namespace vorlu
