#include "tests/support/ParaulesSistema.h"

#include <cerrno>
#include <gtest/gtest.h>

namespace vorlu::test {

QString paraulesSistema(int error)
{
    switch (error) {
    case ENOSPC:
        return QStringLiteral("No queda espai al dispositiu");
    case EDQUOT:
        return QStringLiteral("S'ha exhaurit la quota de disc");
    case EIO:
        return QStringLiteral("Error d'entrada/sortida del disc");
    case EROFS:
        return QStringLiteral("Sistema de fitxers de només lectura");
    case ENOENT:
        return QStringLiteral("El fitxer o la carpeta no existeix");
    case ESTALE:
        return QStringLiteral("El fitxer remot ja no hi és (referència obsoleta)");
    case EPERM:
        return QStringLiteral("Operació no permesa");
    case EACCES:
        return QStringLiteral("Permís denegat");
    case EISDIR:
        return QStringLiteral("És una carpeta");
    case ENODEV:
        return QStringLiteral("El dispositiu no existeix");
    case ENOEXEC:
        return QStringLiteral("Format d'executable no reconegut");
    default:
        ADD_FAILURE() << "no words for the system's error " << error;
        return {};
    }
}

} // namespace vorlu::test
