/*
 * Makes, probes, moves and pins entries in folder trees by going down one folder handle at a time,
 * so each system call below the root gets a single name instead of the whole path. One helper does
 * the descent and hands back an open handle, which its caller must close. The two moves share a
 * second helper that differs only in the direction of the rename. The pinning class keeps its
 * handle open for its whole life, because its destructor undoes the change through it.
 */
#include "tests/support/ArbresLlargs.h"

#include <cstdio>
#include <fcntl.h>
#include <linux/fs.h>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vorlu::test {

namespace {

// The folder reached from `arrel` through `passos`, opened step by step; -1 when it cannot be.
int obrirPerPassos(const QString& arrel, const QStringList& passos)
{
    int fd = ::open(QFile::encodeName(arrel).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (const QString& pas : passos) {
        if (fd < 0)
            return -1;
        // The next folder is opened relative to the current one, so the current handle may be
        // closed only afterwards. A failed step leaves -1 in fd, which ends the descent.
        const int seguent = ::openat(fd, QFile::encodeName(pas).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ::close(fd);
        fd = seguent;
    }
    return fd;
}

// Renames `cami` to `relatiu` under `arrel` (endins), or back.
bool reanomenarDins(const QString& cami, const QString& arrel, const QString& relatiu, bool endins)
{
    QStringList passos = relatiu.split(QLatin1Char('/'));
    // Taking the last name off leaves only folders to open: "a/b/c" descends a, then b, and
    // renames "c". A bare "c" leaves no steps, and the folder is the root itself.
    const QByteArray nom = QFile::encodeName(passos.takeLast());
    const int carpeta = obrirPerPassos(arrel, passos);
    if (carpeta < 0)
        return false;
    const QByteArray fora = QFile::encodeName(cami);
    // AT_FDCWD makes the outside path an ordinary one, so it must fit in one path. Both ends must
    // be on the same file system, as a rename does not copy.
    const bool fet = endins ? ::renameat(AT_FDCWD, fora.constData(), carpeta, nom.constData()) == 0
                         : ::renameat(carpeta, nom.constData(), AT_FDCWD, fora.constData()) == 0;
    ::close(carpeta);
    return fet;
}

} // namespace

bool ferArbreLlarg(const QString& arrel, const QString& nom, int nivells, const QByteArray& fitxer)
{
    if (!QDir().mkpath(arrel))
        return false;
    int fd = obrirPerPassos(arrel, {});
    const QByteArray pas = QFile::encodeName(nom);
    for (int i = 0; i < nivells && fd >= 0; ++i) {
        // A folder that already exists makes mkdirat fail, so a second call over the same tree
        // returns false. Folders made before a failure stay.
        const int seguent = ::mkdirat(fd, pas.constData(), 0755) == 0
                                ? ::openat(fd, pas.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)
                                : -1;
        ::close(fd);
        fd = seguent;
    }
    if (fd < 0)
        return false;
    bool fet = true;
    // Null and empty differ: the default argument makes no file, while an empty but non-null array
    // makes a file of zero bytes.
    if (!fitxer.isNull()) {
        const int f = ::openat(fd, "f", O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        fet = f >= 0 && ::write(f, fitxer.constData(), size_t(fitxer.size())) == fitxer.size();
        if (f >= 0)
            ::close(f);
    }
    ::close(fd);
    return fet;
}

bool existeix(const QString& arrel, const QString& relatiu)
{
    struct stat info;
    // An empty relative path would split into one empty name, so the root is looked up directly.
    // lstat does not follow links, so a dangling link still counts as there.
    if (relatiu.isEmpty())
        return ::lstat(QFile::encodeName(arrel).constData(), &info) == 0;
    QStringList passos = relatiu.split(QLatin1Char('/'));
    const QString nom = passos.takeLast();
    const int carpeta = obrirPerPassos(arrel, passos);
    const bool hiEs =
        carpeta >= 0 && ::fstatat(carpeta, QFile::encodeName(nom).constData(), &info, AT_SYMLINK_NOFOLLOW) == 0;
    if (carpeta >= 0)
        ::close(carpeta);
    return hiEs;
}


bool moureDins(const QString& origen, const QString& arrel, const QString& relatiu)
{
    return reanomenarDins(origen, arrel, relatiu, true);
}

bool moureFora(const QString& arrel, const QString& relatiu, const QString& desti)
{
    return reanomenarDins(desti, arrel, relatiu, false);
}

EntradaFixada::EntradaFixada(const QString& arrel, const QString& relatiu)
{
    QStringList passos = relatiu.split(QLatin1Char('/'));
    const QString nom = passos.takeLast();
    const int carpeta = obrirPerPassos(arrel, passos);
    if (carpeta < 0)
        return;
    if (::geteuid() == 0) {
        // Root removes whatever its folder's permissions say: only the file's own flag holds it.
        const int fitxer = ::openat(carpeta, QFile::encodeName(nom).constData(), O_RDONLY | O_CLOEXEC);
        ::close(carpeta);
        int flags = 0;
        // Setting flags replaces the whole set, so the present ones are read first and the
        // immutable bit is added to them.
        if (fitxer >= 0 && ::ioctl(fitxer, FS_IOC_GETFLAGS, &flags) == 0) {
            flags |= FS_IMMUTABLE_FL;
            if (::ioctl(fitxer, FS_IOC_SETFLAGS, &flags) == 0) {
                m_fd = fitxer;
                m_immutable = true;
                return;
            }
        }
        if (fitxer >= 0)
            ::close(fitxer);
        return;
    }
    // Removing an entry needs write permission on its folder, not on the file. The folder's handle
    // is kept so that the destructor can reach it again whatever its depth.
    if (::fchmod(carpeta, 0555) == 0) {
        m_fd = carpeta;
        return;
    }
    ::close(carpeta);
}

EntradaFixada::~EntradaFixada()
{
    if (m_fd < 0)
        return;
    // The file loses only its immutable bit; the folder gets 0755, the mode ferArbreLlarg asks
    // for, whatever it had before.
    if (m_immutable) {
        int flags = 0;
        if (::ioctl(m_fd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags &= ~FS_IMMUTABLE_FL;
            ::ioctl(m_fd, FS_IOC_SETFLAGS, &flags);
        }
    } else {
        ::fchmod(m_fd, 0755);
    }
    ::close(m_fd);
}

} // namespace vorlu::test
