#include "TestPictures.h"

#include <QBuffer>
#include <QFile>
#include <QConicalGradient>
#include <QPainter>
#include <QtEndian>

#include <csignal>
#include <unistd.h>

QImage codedPicture(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, qRgb(x & 0xff, y & 0xff, ((x >> 8) & 0xf) | ((y >> 8) & 0xf) << 4));
    return picture;
}

QPoint codedPlace(QRgb colour)
{
    return {qRed(colour) | (qBlue(colour) & 0xf) << 8, qGreen(colour) | (qBlue(colour) >> 4) << 8};
}

QImage gradientPhoto(QSize size)
{
    QImage photo(size, QImage::Format_RGB32);
    QConicalGradient gradient(size.width() / 2.0, size.height() / 2.0, 0);
    gradient.setColorAt(0, Qt::red);
    gradient.setColorAt(0.5, Qt::blue);
    gradient.setColorAt(1, Qt::red);
    QPainter painter(&photo);
    painter.fillRect(photo.rect(), gradient);
    return photo;
}

namespace {

quint32 pngCrc(const QByteArray& bytes)
{
    quint32 crc = 0xffffffffu;
    for (const char byte : bytes) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

QByteArray bigEndian(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

QByteArray pngChunk(const char* type, const QByteArray& data)
{
    const QByteArray typed = QByteArray(type) + data;
    return bigEndian(quint32(data.size())) + typed + bigEndian(pngCrc(typed));
}

} // namespace

QByteArray pngHeaderOnly(quint32 width, quint32 height, qsizetype filler)
{
    // 8-bit RGB, no interlace; the pixel data is one empty zlib stream.
    const QByteArray header = bigEndian(width) + bigEndian(height) + QByteArray("\x08\x02\x00\x00\x00", 5);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header) +
           pngChunk("IDAT", qCompress(QByteArray(16, '\0')).mid(4)) +
           (filler > 0 ? pngChunk("fiLl", QByteArray(filler, '\0')) : QByteArray()) + pngChunk("IEND", {});
}

QByteArray withExifOrientation(const QByteArray& jpeg, int orientation)
{
    // A big-endian TIFF block with one directory of one entry: tag 0x0112, a SHORT, count 1.
    const QByteArray tiff = QByteArray("MM\x00\x2a\x00\x00\x00\x08", 8) + QByteArray("\x00\x01", 2) +
                            QByteArray("\x01\x12\x00\x03\x00\x00\x00\x01", 8) +
                            QByteArray(1, '\0') + QByteArray(1, char(orientation)) + QByteArray(2, '\0') +
                            QByteArray(4, '\0');
    const QByteArray payload = QByteArray("Exif\0\0", 6) + tiff;
    QByteArray length(2, '\0');
    qToBigEndian(quint16(payload.size() + 2), length.data());
    return jpeg.left(2) + QByteArray("\xff\xe1", 2) + length + payload + jpeg.mid(2);
}

QImage shownAs(const QImage& stored, int orientation)
{
    const int w = stored.width();
    const int h = stored.height();
    const bool quarter = orientation >= 5;
    QImage shown(quarter ? h : w, quarter ? w : h, stored.format());
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            // Where the shown pixel (x, y) lies in the stored picture.
            QPoint from;
            switch (orientation) {
            case 2: from = {w - 1 - x, y}; break;             // mirrored left to right
            case 3: from = {w - 1 - x, h - 1 - y}; break;     // half a turn
            case 4: from = {x, h - 1 - y}; break;             // mirrored top to bottom
            case 5: from = {y, x}; break;                     // mirrored about the main diagonal
            case 6: from = {y, h - 1 - x}; break;             // stored top is shown right
            case 7: from = {w - 1 - y, h - 1 - x}; break;     // mirrored about the other diagonal
            case 8: from = {w - 1 - y, x}; break;             // stored top is shown left
            default: from = {x, y}; break;
            }
            shown.setPixel(x, y, stored.pixel(from));
        }
    }
    return shown;
}

QByteArray jpegBytes(const QImage& picture, int quality)
{
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, "JPEG", quality))
        return {};
    return jpeg;
}

QByteArray jpegStating(quint16 width, quint16 height, qsizetype bytes)
{
    QByteArray jpeg = jpegBytes(codedPicture(96, 96), 100);
    // The baseline frame header: marker, length, precision, height, width.
    const qsizetype frame = jpeg.indexOf(QByteArray("\xff\xc0", 2));
    qToBigEndian(height, jpeg.data() + frame + 5);
    qToBigEndian(width, jpeg.data() + frame + 7);
    return jpeg.left(bytes);
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

FileSizeLimit::FileSizeLimit(rlim_t maxBytes)
{
    getrlimit(RLIMIT_FSIZE, &m_saved);
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = m_saved;
    limit.rlim_cur = maxBytes;
    setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit()
{
    setrlimit(RLIMIT_FSIZE, &m_saved);
    std::signal(SIGXFSZ, SIG_DFL);
}

AddressSpaceLimit::AddressSpaceLimit(rlim_t extraBytes)
{
    getrlimit(RLIMIT_AS, &m_saved);
    unsigned long pages = 0;
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (statm.open(QIODevice::ReadOnly))
        pages = statm.readLine().split(' ').value(0).toULong();
    rlimit limit = m_saved;
    limit.rlim_cur = rlim_t(pages) * rlim_t(sysconf(_SC_PAGESIZE)) + extraBytes;
    setrlimit(RLIMIT_AS, &limit);
}

AddressSpaceLimit::~AddressSpaceLimit()
{
    setrlimit(RLIMIT_AS, &m_saved);
}
