#include "online/MotiuDisc.h"

#include <cerrno>
#include <cstring>

namespace vorlu {

QString SenseEspaiDisc(const QString& perFer)
{
    return QStringLiteral("No hi ha prou espai al disc per %1.").arg(perFer);
}

QString MotiuEscriptura(int error, const QString& fitxer, bool creant)
{
    QString motiu;
    if (error == ENOSPC || error == EDQUOT)
        motiu = SenseEspaiDisc(QStringLiteral("desar el fitxer %1").arg(fitxer));
    else if (creant)
        motiu = QStringLiteral("No s'ha pogut crear el fitxer %1.").arg(fitxer);
    else
        motiu = QStringLiteral("No s'ha pogut escriure el fitxer %1 al disc.").arg(fitxer);
    if (error != 0)
        motiu += QStringLiteral("\nDetall: ") + QString::fromLocal8Bit(std::strerror(error));
    return motiu;
}

} // namespace vorlu
