#include "online/PermisosActualitzacio.h"

#include <cerrno>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <sys/stat.h>
#include <unistd.h>

namespace vorlu {

namespace {

// Sets the path's owner (for the administrator only) and then its mode: a
// change of owner clears the set-user and set-group bits.
bool donarPermisos(const QString& cami, mode_t mode, uid_t usuari, gid_t grup)
{
    const QByteArray nom = QFile::encodeName(cami);
    if (::geteuid() == 0 && ::lchown(nom.constData(), usuari, grup) != 0)
        return false;
    return ::chmod(nom.constData(), mode) == 0;
}

// The plain files (no links) of a folder: the read and write bits most of them
// have (on a tie, those of the first by name), in model with the owner of the
// first file that has them; false when it holds none.
bool bitsDeLaCarpeta(const QString& carpeta, struct stat& model)
{
    QList<struct stat> primers; // the first file of each set of bits, by name
    QList<int> vegades;
    const QStringList noms =
        QDir(carpeta).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks, QDir::Name);
    for (const QString& nom : noms) {
        struct stat info;
        if (::lstat(QFile::encodeName(carpeta + QLatin1Char('/') + nom).constData(), &info) != 0 ||
            !S_ISREG(info.st_mode))
            continue;
        qsizetype i = 0;
        while (i < primers.size() && (primers[i].st_mode & 0666) != (info.st_mode & 0666))
            ++i;
        if (i == primers.size()) {
            primers.append(info);
            vegades.append(0);
        }
        ++vegades[i];
    }
    if (primers.isEmpty())
        return false;
    qsizetype millor = 0;
    for (qsizetype i = 1; i < primers.size(); ++i) {
        if (vegades[i] > vegades[millor])
            millor = i;
    }
    model = primers[millor];
    return true;
}

} // namespace

bool PermisosDelSubstituit(const QString& nou, const QString& desti)
{
    struct stat info;
    if (::lstat(QFile::encodeName(desti).constData(), &info) != 0)
        return false;
    return donarPermisos(nou, info.st_mode & 07777, info.st_uid, info.st_gid);
}

bool PermisosDeLaCarpeta(const QString& nou, const QString& desti, const QString& base)
{
    struct stat propi;
    if (::lstat(QFile::encodeName(nou).constData(), &propi) != 0)
        return false;
    struct stat model;
    bool trobat = false;
    for (QString carpeta = QFileInfo(desti).path(); !trobat; carpeta = QFileInfo(carpeta).path()) {
        trobat = bitsDeLaCarpeta(carpeta, model);
        if (carpeta == base || carpeta.size() <= base.size())
            break;
    }
    if (!trobat) {
        if (::lstat(QFile::encodeName(base).constData(), &model) != 0)
            return false;
        model.st_mode &= 0666;
    }
    mode_t mode = model.st_mode & 0666;
    if (propi.st_mode & 0111)
        mode |= (mode & 0444) >> 2;
    return donarPermisos(nou, mode, model.st_uid, model.st_gid);
}

bool PermisosDelPare(const QString& carpeta)
{
    struct stat pare;
    if (::lstat(QFile::encodeName(QFileInfo(carpeta).path()).constData(), &pare) != 0)
        return false;
    return donarPermisos(carpeta, pare.st_mode & 07777, pare.st_uid, pare.st_gid);
}

} // namespace vorlu
