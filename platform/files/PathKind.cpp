#include "platform/files/PathKind.h"

#include <cerrno>
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>

namespace vorlu {

PathState pathState(const QString& path)
{
    PathState state;
    const QByteArray name = QFile::encodeName(path);
    struct stat info;
    if (path.isEmpty() || ::lstat(name.constData(), &info) != 0)
        return state;
    if (::stat(name.constData(), &info) != 0) {
        // The name is there: a link that leads nowhere.
        state.kind = errno == ELOOP ? PathKind::LinkLoop : PathKind::DanglingLink;
        if (state.kind == PathKind::DanglingLink)
            state.target = QFileInfo(path).symLinkTarget();
        return state;
    }
    if (S_ISDIR(info.st_mode))
        state.kind = PathKind::Folder;
    else if (S_ISREG(info.st_mode))
        state.kind = PathKind::File;
    else
        state.kind = PathKind::Special;
    return state;
}

QString pathKindWords(const PathState& state, bool inSpanish)
{
    switch (state.kind) {
    case PathKind::Folder:
        return inSpanish ? QStringLiteral("es una carpeta, no un archivo") : QStringLiteral("és una carpeta, no un fitxer");
    case PathKind::DanglingLink:
        return inSpanish ? QStringLiteral("es un enlace simbólico a '%1', que no existe").arg(state.target)
                         : QStringLiteral("és un enllaç simbòlic a '%1', que no hi és").arg(state.target);
    case PathKind::LinkLoop:
        return inSpanish ? QStringLiteral("es un enlace simbólico que, de enlace en enlace, vuelve a sí mismo y no "
                                          "lleva a ningún archivo")
                         : QStringLiteral("és un enllaç simbòlic que, d'enllaç en enllaç, torna a si mateix i no "
                                          "porta a cap fitxer");
    case PathKind::Special:
        return inSpanish ? QStringLiteral("no es un archivo, sino un dispositivo, una tubería o un socket")
                         : QStringLiteral("no és un fitxer, sinó un dispositiu, una canonada o un sòcol");
    case PathKind::File:
    case PathKind::Missing:
        break;
    }
    return {};
}

} // namespace vorlu
