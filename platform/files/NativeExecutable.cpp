#include "platform/files/NativeExecutable.h"

#include <optional>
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
constexpr quint16 kSharedObject = 3; // ET_DYN: position-independent executables, and libraries
constexpr quint32 kInterpreter = 3;  // PT_INTERP: the program interpreter's path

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

// An unsigned number of bytes bytes at offset of the header, in the file's byte order.
quint64 number(const QByteArray& bytes, qint64 offset, int size, quint8 byteOrder)
{
    quint64 value = 0;
    for (int i = 0; i < size; ++i) {
        const quint64 b = quint8(bytes.at(offset + i));
        value |= byteOrder == 2 ? b << (8 * (size - 1 - i)) : b << (8 * i);
    }
    return value;
}

// The program interpreter the file names (its PT_INTERP entry); empty when it
// names none; nullopt when its program headers cannot be read.
std::optional<QByteArray> interpreter(const QString& path, const ElfIdentity& id)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const bool wide = id.elfClass == 2;
    const QByteArray header = file.read(wide ? 64 : 52);
    if (header.size() < (wide ? 64 : 52))
        return std::nullopt;
    const quint64 tableOffset = wide ? number(header, 32, 8, id.byteOrder) : number(header, 28, 4, id.byteOrder);
    const quint64 entrySize = number(header, wide ? 54 : 42, 2, id.byteOrder);
    const quint64 entries = number(header, wide ? 56 : 44, 2, id.byteOrder);
    if (entrySize < (wide ? 56u : 32u) || entries == 0 || !file.seek(qint64(tableOffset)))
        return std::nullopt;
    const QByteArray table = file.read(qint64(entrySize * entries));
    if (quint64(table.size()) != entrySize * entries)
        return std::nullopt;
    for (quint64 i = 0; i < entries; ++i) {
        const qint64 at = qint64(i * entrySize);
        if (number(table, at, 4, id.byteOrder) != kInterpreter)
            continue;
        const quint64 offset = number(table, at + (wide ? 8 : 4), wide ? 8 : 4, id.byteOrder);
        const quint64 size = number(table, at + (wide ? 32 : 16), wide ? 8 : 4, id.byteOrder);
        if (size == 0 || size > 4096 || !file.seek(qint64(offset)))
            return std::nullopt;
        QByteArray name = file.read(qint64(size));
        if (quint64(name.size()) != size || !name.endsWith('\0'))
            return std::nullopt;
        name.chop(1);
        return name.isEmpty() || name.contains('\0') ? std::nullopt : std::optional<QByteArray>(name);
    }
    return QByteArray();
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
    if (here.machine == 0 || id.elfClass != here.elfClass || id.byteOrder != here.byteOrder ||
        id.machine != here.machine)
        return false;
    // A library carries no interpreter and cannot start; a program that names one
    // starts only when this machine has it.
    const std::optional<QByteArray> loader = interpreter(path, id);
    if (!loader || (loader->isEmpty() && id.type != kExecutable))
        return false;
    if (loader->isEmpty())
        return true;
    const QFileInfo loaderFile(QFile::decodeName(*loader));
    return loaderFile.isAbsolute() && loaderFile.isFile() && loaderFile.isExecutable();
}

} // namespace vorlu
