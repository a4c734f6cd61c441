#include "filtro/PictureMemory.h"

#include <cstdlib>
#include <cstring>
#include <sys/mman.h>

namespace filtro {

namespace {

constexpr std::size_t kLargePage = std::size_t(2) << 20;

// Below this a picture spans few pages and gains nothing.
constexpr std::size_t kLargePictureBytes = std::size_t(4) << 20;

void freePixels(void* pixels)
{
    std::free(pixels);
}

} // namespace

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
