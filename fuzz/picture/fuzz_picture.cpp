// Filtro's picture loading on any bytes. Each input is written to a file of its own folder and
// loaded as the program loads the file named on its command line; the load must say what it made
// of the file, and leave the file as it was.
#include "filtro/PictureData.h"
#include "filtro/PictureFile.h"

#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// Pictures above this many pixels are passed over unless their structure refuses them unread:
// decoding one sound picture of that size under the sanitizers takes seconds and gigabytes, and
// finds nothing a smaller one would not.
constexpr qint64 kMostPixels = qint64(4096) * 4096;

QTemporaryDir* folder = nullptr;

void ignoreMessage(QtMsgType, const QMessageLogContext&, const QString&)
{
}

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "fuzz_picture: %s\n", what);
    std::abort();
}

qint64 pixels(QSize size)
{
    return size.isValid() ? qint64(size.width()) * size.height() : 0;
}

// Whether loading these bytes would decode more than kMostPixels.
bool tooManyPixels(const QByteArray& bytes)
{
    const filtro::PictureData data =
        filtro::readPictureData(reinterpret_cast<const uchar*>(bytes.constData()), bytes.size());
    if (data.known && !data.holdsPixels)
        return false;
    if (pixels(data.size) > kMostPixels)
        return true;
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    QSize size = reader.size();
    size.setHeight(qAbs(size.height()));
    return pixels(size) > kMostPixels;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The image readers are plugins, found through the application's library paths.
    static int argc = 1;
    static char name[] = "fuzz_picture";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    qInstallMessageHandler(ignoreMessage);
    static QTemporaryDir dir;
    if (!dir.isValid())
        fail("no temporary folder");
    folder = &dir;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    if (tooManyPixels(bytes))
        return 0;
    const QString path = folder->filePath(QStringLiteral("foto.jpg"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
            fail("cannot write the input");
    }

    const filtro::LoadedPicture loaded = filtro::loadPicture(path);
    if (loaded.failure == filtro::LoadFailure::None) {
        if (loaded.image.isNull() || loaded.image.format() != QImage::Format_RGB32)
            fail("a picture loaded without an RGB32 image");
    } else if (!loaded.image.isNull()) {
        fail("a failed load kept an image");
    }
    // A cut file is told with its own length, and no count below nothing.
    if (loaded.missingBytes < 0 ||
        (loaded.failure == filtro::LoadFailure::Cut && loaded.fileBytes != bytes.size()))
        fail("a cut file told with a negative count or another length");

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.readAll() != bytes)
        fail("the load changed the file");
    return 0;
}
