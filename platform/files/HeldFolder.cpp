/*
 * Keeps an O_PATH descriptor on a folder for the object's lifetime and compares device and inode
 * to tell whether the path still leads there.
 */
#include "platform/files/HeldFolder.h"

#include <fcntl.h>
#include <QFile>
#include <sys/stat.h>
#include <unistd.h>

namespace vorlu {

HeldFolder::HeldFolder(const QString& path)
    : m_path(path), m_handle(::open(QFile::encodeName(path).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC))
{
}

HeldFolder::~HeldFolder()
{
    if (m_handle >= 0)
        ::close(m_handle);
}

bool HeldFolder::atItsPath() const
{
    struct stat held;
    struct stat now;
    // stat follows links as the open did, so a folder reached through one still compares equal.
    return m_handle >= 0 && ::fstat(m_handle, &held) == 0 &&
           ::stat(QFile::encodeName(m_path).constData(), &now) == 0 && held.st_dev == now.st_dev &&
           held.st_ino == now.st_ino;
}

QString HeldFolder::throughHandle() const
{
    return m_handle >= 0 ? QStringLiteral("/proc/self/fd/%1").arg(m_handle) : QString();
}

} // namespace vorlu
