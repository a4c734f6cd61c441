#pragma once

#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QString>

#include <sys/resource.h>

// A picture whose every pixel has a colour of its own that tells where it is (up to 4096 x 4096).
QImage codedPicture(int width, int height);
QPoint codedPlace(QRgb colour);

QByteArray fileBytes(const QString& path);
void writeFile(const QString& path, const QByteArray& bytes);

// While alive, writing a file beyond maxBytes fails (as on a full disk) instead of ending the process.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t maxBytes);
    ~FileSizeLimit();

private:
    rlimit m_saved;
};
