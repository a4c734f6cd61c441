#pragma once

#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QString>

#include <sys/resource.h>

// A picture whose every pixel has a colour of its own that tells where it is (up to 4096 x 4096).
QImage codedPicture(int width, int height);
QPoint codedPlace(QRgb colour);

// A photo whose colour goes from red to blue and back around its centre (so a turn about the centre
// changes it), drawn quickly however large.
QImage gradientPhoto(QSize size);

// A photo's worth of detail: a smooth picture with grain, which JPEG codes in about as many bytes a
// pixel as a phone's photo.
QImage grainyPhoto(QSize size);

// The picture as a JPEG file (quality -1: the writer's default); empty when it cannot be written.
QByteArray jpegBytes(const QImage& picture, int quality = -1);

// A PNG chunk of this type (4 letters) and data, with its length and check.
QByteArray pngChunk(const char* type, const QByteArray& data);

// A PNG file of a width x height RGB picture with a valid header and no pixel data; filler bytes
// in a private chunk after the pixel data make it that long more.
QByteArray pngHeaderOnly(quint32 width, quint32 height, qsizetype filler = 0);

// The JPEG file jpeg with an EXIF block whose orientation tag is orientation (1 to 8) after its
// start marker.
QByteArray withExifOrientation(const QByteArray& jpeg, int orientation);

// The stored picture as a viewer shows it for an EXIF orientation (1 to 8).
QImage shownAs(const QImage& stored, int orientation);

// A JPEG file of a small picture whose frame header states width x height pixels instead, cut off
// after its first bytes.
QByteArray jpegStating(quint16 width, quint16 height, qsizetype bytes);

// The JPEG file jpeg with its frame header stating width x height pixels.
QByteArray withFrameSize(const QByteArray& jpeg, quint16 width, quint16 height);

// The JPEG file jpeg with a comment segment of bytes after its start marker.
QByteArray withComment(const QByteArray& jpeg, qsizetype bytes);

// The JPEG file jpeg with count fill bytes (0xFF) before each restart marker and its end-of-image marker.
QByteArray withFillBytes(const QByteArray& jpeg, int count);

// The palette indices coded as GIF image data: LZW codes of this minimum code size, led by a clear
// code and cleared again whenever the table is full.
QByteArray lzwCoded(const QByteArray& indices, int minCodeSize);

// A GIF file: a screen with a grey colour table of 2^minCodeSize entries, a comment of
// commentBytes where it is not 0, and one frame at the screen's top left whose image data is lzw.
QByteArray gifFile(QSize screen, QSize frame, const QByteArray& lzw, int minCodeSize, qsizetype commentBytes = 0);

// A Windows bitmap of width x height pixels (a negative height stores the rows top-down) of bits
// a pixel: its colour table (4 bytes an entry), its compression and its pixel bytes, which start
// right after the table.
QByteArray bmpFile(qint32 width, qint32 height, int bits, const QByteArray& pixels, int compression = 0,
                   const QByteArray& colours = {});

// The sRGB colour that shows what the Adobe RGB (1998) colour adobe shows, worked out from the two
// spaces' primaries, white point and tone curves.
QRgb adobeRgbInSrgb(QRgb adobe);

// Four flat patches of 16 x 16 pixels side by side in these colours, whose middle pixels keep their
// colour through a JPEG file.
QImage patches(const QRgb (&colours)[4]);

QByteArray fileBytes(const QString& path);
// A picture of the tests' own folder, made with other programs (see its README).
QByteArray testPicture(const char* name);
void writeFile(const QString& path, const QByteArray& bytes);

// While alive, the process may map at most extraBytes more than it has mapped now.
class AddressSpaceLimit
{
public:
    explicit AddressSpaceLimit(rlim_t extraBytes);
    ~AddressSpaceLimit();

private:
    rlimit m_saved;
};

// While alive, writing a file beyond maxBytes fails (as on a full disk) instead of ending the process.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t maxBytes);
    ~FileSizeLimit();

private:
    rlimit m_saved;
};
