#include "platform/files/PathKind.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <QFile>
#include <sys/stat.h>
#include <unistd.h>

namespace vorlu {

namespace {

// Where the link at path leads in the end, link after link, as the system reads
// each (relative to the folder the link is in, as the system reaches it): the
// first path that is no link. Empty when a link cannot be read.
QString linkEnd(const QString& path)
{
    QByteArray at = QFile::encodeName(path);
    for (int links = 0; links < 40; ++links) {
        struct stat info;
        if (::lstat(at.constData(), &info) != 0 || !S_ISLNK(info.st_mode))
            break;
        char text[PATH_MAX];
        const ssize_t length = ::readlink(at.constData(), text, sizeof text);
        if (length <= 0 || length >= ssize_t(sizeof text))
            return {};
        const QByteArray leadsTo(text, length);
        if (leadsTo.startsWith('/')) {
            at = leadsTo;
            continue;
        }
        const qsizetype slash = at.lastIndexOf('/');
        const QByteArray folder = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : at.left(slash);
        char real[PATH_MAX];
        if (!::realpath(folder.constData(), real))
            return {};
        at = QByteArray(real) + (qstrcmp(real, "/") == 0 ? "" : "/") + leadsTo;
    }
    // Its folder as the system names it, where that folder is there.
    const qsizetype slash = at.lastIndexOf('/');
    char real[PATH_MAX];
    if (slash > 0 && ::realpath(at.left(slash).constData(), real))
        at = QByteArray(real) + (qstrcmp(real, "/") == 0 ? "" : "/") + at.mid(slash + 1);
    return QFile::decodeName(at);
}

} // namespace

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
            state.target = linkEnd(path);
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
