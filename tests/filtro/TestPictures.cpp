/*
 * Builds pictures and image files byte by byte, sound ones and deliberately damaged ones, for
 * tests that load and save them. A QImage painted here goes through jpegBytes to become a file in
 * memory, and further functions splice segments, sizes or fill bytes into a copy of those bytes;
 * PNG, GIF and BMP files are put together field by field instead. Nothing reaches the disk until
 * writeFile. The functions share no state between calls, but the two limit classes at the end
 * change settings of the whole process and put them back in their destructors.
 */
#include "TestPictures.h"

#include <QBuffer>
#include <QConicalGradient>
#include <QFile>
#include <QHash>
#include <QPainter>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <cmath>
#include <csignal>
#include <unistd.h>

// Red and green hold the low 8 bits of x and y; blue holds bits 8 to 11 of x in its low half and
// of y in its high half. Pixel (300, 20) gets red 44, green 20, blue 1, and codedPlace gives back
// 44 + 256 = 300 and 20.
QImage codedPicture(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, qRgb(x & 0xff, y & 0xff, ((x >> 8) & 0xf) | ((y >> 8) & 0xf) << 4));
    return picture;
}

// Needs the exact colour, so a lossless picture: a blue that is off by one moves the place by 256
// columns.
QPoint codedPlace(QRgb colour)
{
    return {qRed(colour) | (qBlue(colour) & 0xf) << 8, qGreen(colour) | (qBlue(colour) >> 4) << 8};
}

QImage gradientPhoto(QSize size)
{
    QImage photo(size, QImage::Format_RGB32);
    // Red points right of the centre and blue left, with the same colours above as below. A
    // top-to-bottom mirroring therefore looks the same; only codedPicture tells that apart.
    QConicalGradient gradient(size.width() / 2.0, size.height() / 2.0, 0);
    gradient.setColorAt(0, Qt::red);
    gradient.setColorAt(0.5, Qt::blue);
    gradient.setColorAt(1, Qt::red);
    QPainter painter(&photo);
    painter.fillRect(photo.rect(), gradient);
    return photo;
}

// A photo's worth of detail: a smooth picture with grain, which JPEG codes in about as many bytes a
// pixel as a phone's photo.
QImage grainyPhoto(QSize size)
{
    QImage photo = codedPicture(size.width(), size.height());
    // A fixed seed gives the same grain, and so the same picture, on every run.
    quint32 seed = 12345;
    for (int y = 0; y < photo.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(photo.scanLine(y));
        for (int x = 0; x < photo.width(); ++x) {
            seed = seed * 1664525u + 1013904223u;
            // Three separate 6-bit fields give each channel a grain from -32 to 31. They come from
            // the upper bits because the low bits of such a generator repeat after short periods.
            const int grain[3] = {int(seed >> 26 & 63) - 32, int(seed >> 20 & 63) - 32, int(seed >> 14 & 63) - 32};
            // qRgb keeps only the low 8 bits, so without the clamp 250 + 31 would wrap to 25 and
            // leave a dark speck.
            line[x] = qRgb(std::clamp(qRed(line[x]) + grain[0], 0, 255), std::clamp(qGreen(line[x]) + grain[1], 0, 255),
                           std::clamp(qBlue(line[x]) + grain[2], 0, 255));
        }
    }
    return photo;
}

namespace {

// The CRC-32 that PNG uses, lowest bit first. The bracketed mask is all ones when the bit shifted
// out is 1 and zero otherwise, which applies the polynomial without a branch.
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

} // namespace

// The length counts the data alone, while the check covers type and data but not the length. An
// empty chunk such as IEND takes 4 + 4 + 0 + 4 = 12 bytes.
QByteArray pngChunk(const char* type, const QByteArray& data)
{
    const QByteArray typed = QByteArray(type) + data;
    return bigEndian(quint32(data.size())) + typed + bigEndian(pngCrc(typed));
}

QByteArray pngHeaderOnly(quint32 width, quint32 height, qsizetype filler)
{
    // 8-bit RGB, no interlace; the pixel data is one empty zlib stream.
    const QByteArray header = bigEndian(width) + bigEndian(height) + QByteArray("\x08\x02\x00\x00\x00", 5);
    // qCompress puts a 4-byte length of its own before the zlib stream; mid(4) drops it, as PNG
    // readers expect the bare stream. The small first letter of fiLl marks the chunk as one that
    // readers may skip.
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
    // A JPEG segment's length counts its own 2 bytes but not the marker: 6 + 26 bytes of payload
    // give 34.
    qToBigEndian(quint16(payload.size() + 2), length.data());
    // The first 2 bytes are the start marker, which has to stay in front; the new segment goes
    // between it and the rest.
    return jpeg.left(2) + QByteArray("\xff\xe1", 2) + length + payload + jpeg.mid(2);
}

// Walks the shown picture and fetches each pixel from the stored one, so none is left unset. For
// 64 x 40 stored and orientation 6, the result is 40 x 64 and its top right pixel (39, 0) comes
// from (0, 40 - 1 - 39) = (0, 0).
QImage shownAs(const QImage& stored, int orientation)
{
    const int w = stored.width();
    const int h = stored.height();
    // Orientations 5 to 8 swap the axes, so width and height change places.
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

// Changes only the stated size; the coded data still holds the original picture. The file must be
// a baseline JPEG, since the frame header is found by its FF C0 marker.
QByteArray withFrameSize(const QByteArray& jpeg, quint16 width, quint16 height)
{
    QByteArray stating = jpeg;
    // The baseline frame header: marker, length, precision, height, width.
    const qsizetype frame = stating.indexOf(QByteArray("\xff\xc0", 2));
    // Height comes first in the header: 2 bytes of marker, 2 of length and 1 of precision put it
    // at 5 and the width at 7.
    qToBigEndian(height, stating.data() + frame + 5);
    qToBigEndian(width, stating.data() + frame + 7);
    return stating;
}

// Quality 100 makes the small picture's file long enough to cut. The cut normally drops the
// end-of-image marker, so a caller that wants the file closed appends it.
QByteArray jpegStating(quint16 width, quint16 height, qsizetype bytes)
{
    return withFrameSize(jpegBytes(codedPicture(96, 96), 100), width, height).left(bytes);
}

// The length field has 16 bits and counts itself, so bytes may be at most 65533.
QByteArray withComment(const QByteArray& jpeg, qsizetype bytes)
{
    QByteArray length(2, '\0');
    qToBigEndian(quint16(bytes + 2), length.data());
    return jpeg.left(2) + QByteArray("\xff\xfe", 2) + length + QByteArray(bytes, ' ') + jpeg.mid(2);
}

QByteArray withFillBytes(const QByteArray& jpeg, int count)
{
    // From the first scan on: before each restart marker and the end-of-image marker.
    qsizetype at = jpeg.indexOf(QByteArray("\xff\xda", 2));
    QByteArray filled = jpeg.left(at);
    for (; at < jpeg.size(); ++at) {
        const quint8 next = at + 1 < jpeg.size() ? quint8(jpeg[at + 1]) : 0;
        // An FF 00 pair is a coded data byte, not a marker, and passes unchanged. With count 2, FF
        // D9 becomes FF FF FF D9.
        if (quint8(jpeg[at]) == 0xff && ((next >= 0xd0 && next <= 0xd7) || next == 0xd9))
            filled += QByteArray(count, '\xff');
        filled += jpeg[at];
    }
    return filled;
}

namespace {

QByteArray littleEndian16(int value)
{
    return QByteArray(1, char(value & 0xff)) + QByteArray(1, char((value >> 8) & 0xff));
}

// Takes 64 bits so that sizes and negative heights both fit; -40 is written in two's complement as
// D8 FF FF FF.
QByteArray littleEndian32(qint64 value)
{
    return littleEndian16(int(value & 0xffff)) + littleEndian16(int((value >> 16) & 0xffff));
}

// bytes as GIF sub-blocks of at most 255 bytes, ended by an empty one.
QByteArray gifSubBlocks(const QByteArray& bytes)
{
    QByteArray blocks;
    for (qsizetype at = 0; at < bytes.size(); at += 255) {
        const QByteArray part = bytes.mid(at, 255);
        blocks += char(part.size()) + part;
    }
    return blocks + '\0';
}

} // namespace

// Grows strings greedily and writes a code only when the next index makes a string not yet in the
// table. With minCodeSize 2, the indices 1 1 1 give the codes 4 (clear), 1, 6 (the new string 1 1)
// and 5 (end). No indices at all give just clear and end.
QByteArray lzwCoded(const QByteArray& indices, int minCodeSize)
{
    const int clear = 1 << minCodeSize;
    const int end = clear + 1;
    QByteArray coded;
    quint32 pending = 0;
    int pendingBits = 0;
    // Packs codes from the lowest bit up and writes each full byte. Codes 4, 2 and 5 of 3 bits
    // make 4 + 16 + 320 = 340, so the bytes 54 01 in hex.
    const auto put = [&](int code, int width) {
        pending |= quint32(code) << pendingBits;
        for (pendingBits += width; pendingBits >= 8; pendingBits -= 8) {
            coded += char(pending & 0xff);
            pending >>= 8;
        }
    };
    QHash<quint32, int> table; // a string's code by its prefix's code and last index
    int next = end + 1;
    int width = minCodeSize + 1;
    put(clear, width);
    int prefix = -1;
    for (const char c : indices) {
        const int index = quint8(c);
        if (prefix < 0) {
            prefix = index;
            continue;
        }
        // An index takes 8 bits and a code at most 12, so no two pairs share a key.
        const quint32 key = quint32(prefix) << 8 | quint32(index);
        if (const auto found = table.constFind(key); found != table.constEnd()) {
            prefix = *found;
            continue;
        }
        put(prefix, width);
        if (next < 4096) {
            table.insert(key, next);
            // The width grows once the entry just added no longer fits it. The reader adds its
            // entries one code later, so growing on next + 1 would put the two out of step. With
            // minCodeSize 2, adding entry 8 moves from 3 to 4 bits.
            if (next >= (1 << width) && width < 12)
                ++width;
            ++next;
        } else {
            // Codes have at most 12 bits, so the table ends at 4095. The clear code still goes out
            // at the old width; only then do table and width start again.
            put(clear, width);
            table.clear();
            next = end + 1;
            width = minCodeSize + 1;
        }
        // The index that broke the string is not coded yet: it starts the next one.
        prefix = index;
    }
    if (prefix >= 0)
        put(prefix, width);
    put(end, width);
    if (pendingBits > 0)
        coded += char(pending & 0xff);
    return coded;
}

QByteArray gifFile(QSize screen, QSize frame, const QByteArray& lzw, int minCodeSize, qsizetype commentBytes)
{
    const int colours = 1 << minCodeSize;
    // The packed byte says that a colour table follows and gives its size as an exponent less one:
    // minCodeSize 2 gives 0x81 and the greys 0, 85, 170 and 255.
    QByteArray gif = "GIF89a" + littleEndian16(screen.width()) + littleEndian16(screen.height()) +
                     char(0x80 | (minCodeSize - 1)) + QByteArray(2, '\0');
    for (int i = 0; i < colours; ++i)
        gif += QByteArray(3, char(i * 255 / (colours - 1)));
    if (commentBytes > 0)
        gif += QByteArray("\x21\xfe", 2) + gifSubBlocks(QByteArray(commentBytes, ' '));
    gif += '\x2c' + littleEndian16(0) + littleEndian16(0) + littleEndian16(frame.width()) +
           littleEndian16(frame.height()) + '\0';
    return gif + char(minCodeSize) + gifSubBlocks(lzw) + '\x3b';
}

QByteArray bmpFile(qint32 width, qint32 height, int bits, const QByteArray& pixels, int compression,
                   const QByteArray& colours)
{
    // 14 bytes of file header and 40 of info header come before the table; two colours put the
    // pixels at 54 + 8 = 62.
    const qint64 offset = 54 + colours.size();
    const QByteArray info = littleEndian32(40) + littleEndian32(width) + littleEndian32(height) + littleEndian16(1) +
                            littleEndian16(bits) + littleEndian32(compression) + littleEndian32(pixels.size()) +
                            littleEndian32(2835) + littleEndian32(2835) + littleEndian32(colours.size() / 4) +
                            littleEndian32(0);
    return "BM" + littleEndian32(offset + pixels.size()) + littleEndian32(0) + littleEndian32(offset) + info +
           colours + pixels;
}

namespace {

using Matrix3 = std::array<std::array<double, 3>, 3>;

Matrix3 product3(const Matrix3& a, const Matrix3& b)
{
    Matrix3 p{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 3; ++k)
                p[i][j] += a[i][k] * b[k][j];
    return p;
}

// Taking the rows and columns in cyclic order gives each cofactor its sign. The matrix must not be
// singular, as the determinant divides.
Matrix3 inverse3(const Matrix3& m)
{
    const double det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                       m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                       m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    Matrix3 inv{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            // The cofactor of m[j][i], over the determinant.
            const int r0 = (j + 1) % 3, r1 = (j + 2) % 3, c0 = (i + 1) % 3, c1 = (i + 2) % 3;
            inv[i][j] = (m[r0][c0] * m[r1][c1] - m[r0][c1] * m[r1][c0]) / det;
        }
    return inv;
}

// Linear RGB to XYZ for the primaries' chromaticities (x, y), scaled so that (1, 1, 1) is the
// white point, D65.
Matrix3 rgbToXyz(const double (&primaries)[3][2])
{
    const double white[2] = {0.3127, 0.3290};
    Matrix3 m{};
    for (int c = 0; c < 3; ++c) {
        const double x = primaries[c][0], y = primaries[c][1];
        m[0][c] = x / y;
        m[1][c] = 1;
        m[2][c] = (1 - x - y) / y;
    }
    const double w[3] = {white[0] / white[1], 1, (1 - white[0] - white[1]) / white[1]};
    const Matrix3 inv = inverse3(m);
    for (int c = 0; c < 3; ++c) {
        // How much of each primary makes white. The inverse was taken before the loop, so scaling
        // the columns in place does not disturb it.
        const double scale = inv[c][0] * w[0] + inv[c][1] * w[1] + inv[c][2] * w[2];
        for (int r = 0; r < 3; ++r)
            m[r][c] *= scale;
    }
    return m;
}

} // namespace

QRgb adobeRgbInSrgb(QRgb adobe)
{
    // Read from right to left: linear Adobe RGB to XYZ, then XYZ to linear sRGB. Worked out once,
    // on the first call.
    static const Matrix3 adobeToSrgb = product3(inverse3(rgbToXyz({{0.64, 0.33}, {0.30, 0.60}, {0.15, 0.06}})),
                                                rgbToXyz({{0.64, 0.33}, {0.21, 0.71}, {0.15, 0.06}}));
    const double linear[3] = {std::pow(qRed(adobe) / 255.0, 563.0 / 256), std::pow(qGreen(adobe) / 255.0, 563.0 / 256),
                              std::pow(qBlue(adobe) / 255.0, 563.0 / 256)};
    int out[3];
    for (int r = 0; r < 3; ++r) {
        // Adobe RGB reaches beyond sRGB: its pure green needs a red of about -0.40, which is cut
        // to 0.
        const double l = std::clamp(adobeToSrgb[r][0] * linear[0] + adobeToSrgb[r][1] * linear[1] +
                                        adobeToSrgb[r][2] * linear[2],
                                    0.0, 1.0);
        const double v = l <= 0.0031308 ? 12.92 * l : 1.055 * std::pow(l, 1 / 2.4) - 0.055;
        out[r] = int(std::lround(v * 255));
    }
    return qRgb(out[0], out[1], out[2]);
}

// Each patch starts at a multiple of 16, the largest block JPEG codes together when colour is
// stored at half size both ways, so no block mixes two patches.
QImage patches(const QRgb (&colours)[4])
{
    QImage picture(64, 16, QImage::Format_RGB32);
    for (int i = 0; i < 4; ++i)
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                picture.setPixel(16 * i + x, y, colours[i]);
    return picture;
}

// Empty for a file that cannot be opened as well as for an empty one.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray testPicture(const char* name)
{
    return fileBytes(QStringLiteral(FILTRO_TEST_PICTURES "/") + QLatin1String(name));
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
    // Ignored before the limit is lowered: the signal's default action ends the process, while an
    // ignored one lets the write fail with an error.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = m_saved;
    // Only the soft limit changes. The hard one stays, so the destructor can raise the soft limit
    // again without privileges.
    limit.rlim_cur = maxBytes;
    setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit()
{
    // The limit goes back first, so no write meets the low limit with the signal's default action
    // in force.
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
    // The first field of statm is the mapped size in pages; with 4096-byte pages, 1000 pages allow
    // 4096000 bytes plus extraBytes.
    limit.rlim_cur = rlim_t(pages) * rlim_t(sysconf(_SC_PAGESIZE)) + extraBytes;
    setrlimit(RLIMIT_AS, &limit);
}

AddressSpaceLimit::~AddressSpaceLimit()
{
    setrlimit(RLIMIT_AS, &m_saved);
}
