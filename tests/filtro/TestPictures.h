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

// The picture as a JPEG file (quality -1: the writer's default); empty when it cannot be written.
QByteArray jpegBytes(const QImage& picture, int quality = -1);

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

QByteArray fileBytes(const QString& path);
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
