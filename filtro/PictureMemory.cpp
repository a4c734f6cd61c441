#include "filtro/PictureMemory.h"

#include "filtro/SaturatedCount.h"

#include <QByteArray>
#include <QFile>
#include <QList>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

namespace filtro {

namespace {

constexpr std::size_t kLargePage = std::size_t(2) << 20;

// Below this a picture spans few pages and gains nothing.
constexpr std::size_t kLargePictureBytes = std::size_t(4) << 20;

void freePixels(void* pixels)
{
    std::free(pixels);
}

// The lines of a small system file; none when it cannot be read.
QList<QByteArray> fileLines(const char* path)
{
    QFile file(QString::fromLatin1(path));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll().split('\n');
}

// The first field of a line as a number; -1 when it is none ("max" among them).
qint64 firstNumber(const QByteArray& line)
{
    bool ok = false;
    const qint64 value = line.simplified().split(' ').value(0).toLongLong(&ok);
    return ok ? value : -1;
}

qint64 pageBytes()
{
    return qint64(sysconf(_SC_PAGESIZE));
}

// What the system can give without swapping: its own estimate, with the page cache it can drop.
qint64 systemAvailable()
{
    for (const QByteArray& line : fileLines("/proc/meminfo")) {
        if (line.startsWith("MemAvailable:")) {
            const qint64 kilobytes = firstNumber(line.mid(13));
            if (kilobytes >= 0)
                return kilobytes * 1024;
        }
    }
    return qint64(sysconf(_SC_AVPHYS_PAGES)) * pageBytes();
}

// Room left under the process's address-space limit; -1 without a limit.
qint64 addressSpaceRoom()
{
    rlimit limit;
    if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return -1;
    const qint64 mapped = firstNumber(fileLines("/proc/self/statm").value(0)) * pageBytes();
    return std::max<qint64>(0, qint64(limit.rlim_cur) - std::max<qint64>(0, mapped));
}

// Room left under the memory limit of the process's control group (unified hierarchy); -1 without a
// limit.
qint64 controlGroupRoom()
{
    for (const QByteArray& line : fileLines("/proc/self/cgroup")) {
        if (!line.startsWith("0::"))
            continue;
        const QByteArray folder = "/sys/fs/cgroup" + line.mid(3).trimmed();
        const qint64 max = firstNumber(fileLines(QByteArray(folder + "/memory.max").constData()).value(0));
        const qint64 current = firstNumber(fileLines(QByteArray(folder + "/memory.current").constData()).value(0));
        if (max < 0 || current < 0)
            return -1;
        return std::max<qint64>(0, max - current);
    }
    return -1;
}

} // namespace

qint64 availableMemory()
{
    qint64 available = systemAvailable();
    for (const qint64 room : {addressSpaceRoom(), controlGroupRoom()})
        if (room >= 0)
            available = std::min(available, room);
    return available;
}

qint64 pictureBytes(QSize size, QImage::Format format)
{
    if (size.isEmpty())
        return 0;
    // A format out of the known ones counts as the widest.
    const bool known = format > QImage::Format_Invalid && format < QImage::NImageFormats;
    const int bits = known ? QImage::toPixelFormat(format).bitsPerPixel() : 64;
    // Lines are whole 32-bit words.
    const qint64 line = (qint64(size.width()) * bits + 31) / 32 * 4;
    return saturatedProduct(line, size.height());
}

qint64 workBytes(QSize size, QImage::Format readFormat)
{
    const qint64 read = pictureBytes(size, readFormat);
    const qint64 rgb = pictureBytes(size, QImage::Format_RGB32);
    const qint64 mask = (qint64(size.width()) + 1) * (qint64(size.height()) + 1) / 8 + 8;
    const qint64 loading =
        saturatedSum(saturatedSum(read, rgb), readFormat == QImage::Format_RGB32 ? 0 : rgb);
    const qint64 swirling = saturatedSum(saturatedProduct(2, rgb), mask);
    return std::max(loading, swirling);
}

QImage newPicture(int width, int height)
{
    if (width <= 0 || height <= 0)
        return QImage();
    const std::size_t stride = std::size_t(width) * 4;
    const std::size_t bytes = stride * std::size_t(height);
    if (bytes < kLargePictureBytes)
        return QImage(width, height, QImage::Format_RGB32);
    const std::size_t size = (bytes + kLargePage - 1) / kLargePage * kLargePage;
    void* pixels = std::aligned_alloc(kLargePage, size);
    if (!pixels)
        return QImage();
#ifdef MADV_HUGEPAGE
    // Advice only: the pages are small where the system keeps no large ones.
    madvise(pixels, size, MADV_HUGEPAGE);
#endif
    return QImage(static_cast<uchar*>(pixels), width, height, qsizetype(stride), QImage::Format_RGB32,
                  freePixels, pixels);
}

QImage copyPicture(const QImage& image)
{
    if (image.isNull())
        return QImage();
    const QImage rgb = image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32);
    if (rgb.isNull())
        return QImage();
    QImage copy = newPicture(rgb.width(), rgb.height());
    if (copy.isNull())
        return QImage();
    const std::size_t line = std::size_t(rgb.width()) * 4;
    for (int y = 0; y < rgb.height(); ++y)
        std::memcpy(copy.scanLine(y), rgb.constScanLine(y), line);
    copy.setDotsPerMeterX(rgb.dotsPerMeterX());
    copy.setDotsPerMeterY(rgb.dotsPerMeterY());
    return copy;
}

} // namespace filtro
