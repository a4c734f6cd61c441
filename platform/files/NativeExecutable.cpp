#include "platform/files/NativeExecutable.h"

#include <QFile>
#include <QFileInfo>

namespace vorlu {

namespace {

// The parts of an ELF header that say where a program can run.
struct ElfIdentity
{
    quint8 elfClass = 0;
    quint8 byteOrder = 0;
    quint16 type = 0;
    quint16 machine = 0;
};

constexpr quint16 kExecutable = 2;  // ET_EXEC
constexpr quint16 kSharedObject = 3; // ET_DYN: position-independent executables

bool readIdentity(const QString& path, ElfIdentity& id)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(20);
    if (head.size() < 20 || !head.startsWith("\x7f"
                                             "ELF"))
        return false;
    const auto byte = [&](int i) { return quint8(head.at(i)); };
    id.elfClass = byte(4);
    id.byteOrder = byte(5);
    const auto half = [&](int i) {
        return id.byteOrder == 2 ? quint16(byte(i) << 8 | byte(i + 1)) : quint16(byte(i) | byte(i + 1) << 8);
    };
    id.type = half(16);
    id.machine = half(18);
    return true;
}

// The running program's own identity.
const ElfIdentity& thisMachine()
{
    static const ElfIdentity identity = [] {
        ElfIdentity id;
        readIdentity(QStringLiteral("/proc/self/exe"), id);
        return id;
    }();
    return identity;
}

} // namespace

bool isNativeExecutable(const QString& path)
{
    const QFileInfo info(path);
    if (info.isSymLink() || !info.isFile() || !(info.permissions() & QFileDevice::ExeOwner))
        return false;
    ElfIdentity id;
    if (!readIdentity(path, id) || (id.type != kExecutable && id.type != kSharedObject))
        return false;
    const ElfIdentity& here = thisMachine();
    return here.machine != 0 && id.elfClass == here.elfClass && id.byteOrder == here.byteOrder &&
           id.machine == here.machine;
}

} // namespace vorlu
