#include "filtro/PictureFile.h"

#include "filtro/CmykJpeg.h"
#include "filtro/ColourProfile.h"
#include "filtro/ForeignFormat.h"
#include "filtro/JpegDecoding.h"
#include "filtro/Orientation.h"
#include "filtro/PictureData.h"
#include "filtro/PictureMemory.h"
#include "filtro/SaturatedCount.h"
#include "filtro/WholeFile.h"

#include <QBuffer>
#include <QColorSpace>
#include <QFileInfo>
#include <QImageIOHandler>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>

#include <algorithm>
#include <climits>
#include <utility>

namespace filtro {

QString pathFromArguments(const QStringList& arguments)
{
    return arguments.mid(1).join(QLatin1Char(' '));
}

namespace {

// The most pixels a byte of a picture file holds in the formats whose picture data is not made out
// (icons, portable maps): above what they reach, so a file whose header states more is damaged.
constexpr qint64 kMaxPixelsPerFileByte = 16384;

// Qt's GIF reader makes no picture of this many pixels or more (1 GiB in RGB32).
constexpr qint64 kGifMostPixels = qint64(1) << 28;

// The first bytes of a file, and what its header states of its picture data.
struct FileStart
{
    QByteArray head;
    PictureData data;
    QByteArray profile; // the ICC profile the file embeds, where it does
};

FileStart readFileStart(const QByteArray& file)
{
    FileStart start;
    const auto* bytes = reinterpret_cast<const uchar*>(file.constData());
    start.head = file.left(64);
    start.data = readPictureData(bytes, file.size());
    start.profile = embeddedProfile(bytes, file.size());
    return start;
}

// While alive, the image readers (all of the process's) may allocate a picture of up to bytes; the
// limit that stood before comes back after.
class ReaderAllocationLimit
{
public:
    explicit ReaderAllocationLimit(qint64 bytes) : m_saved(QImageReader::allocationLimit())
    {
        // In whole megabytes, rounded up; 0 would lift the check altogether.
        const qint64 megabytes = (bytes + (qint64(1) << 20) - 1) >> 20;
        QImageReader::setAllocationLimit(int(std::clamp<qint64>(megabytes, 1, INT_MAX)));
    }
    ~ReaderAllocationLimit() { QImageReader::setAllocationLimit(m_saved); }
    ReaderAllocationLimit(const ReaderAllocationLimit&) = delete;
    ReaderAllocationLimit& operator=(const ReaderAllocationLimit&) = delete;

private:
    int m_saved;
};

void tooLarge(LoadedPicture& loaded, QSize size, qint64 needed, qint64 available)
{
    loaded.image = QImage();
    loaded.failure = LoadFailure::TooLarge;
    loaded.size = size;
    loaded.needed = needed;
    loaded.available = available;
}

void cut(LoadedPicture& loaded, const PictureData& data, qint64 fileBytes, qint64 missingBytes)
{
    loaded.failure = LoadFailure::Cut;
    if (data.size.isValid())
        loaded.size = data.turnedQuarter ? data.size.transposed() : data.size;
    loaded.fileBytes = fileBytes;
    // A file of its full length whose tail is zeros: nothing is missing from its length.
    if (data.zeroBytes > 0)
        loaded.zeroBytes = data.zeroBytes;
    else
        loaded.missingBytes = missingBytes;
}

// Whether the bytes from from to to hold a run of kHoleBytes zeros.
bool holdsZeroRun(const uchar* bytes, qint64 from, qint64 to)
{
    qint64 run = 0;
    for (qint64 at = std::max<qint64>(from, 0); at < to; ++at) {
        run = bytes[at] == 0 ? run + 1 : 0;
        if (run >= kHoleBytes)
            return true;
    }
    return false;
}

void damaged(LoadedPicture& loaded, QSize size, qint64 fileBytes, qint64 dataBytes)
{
    loaded.failure = LoadFailure::Damaged;
    loaded.size = size;
    loaded.fileBytes = fileBytes;
    loaded.dataBytes = dataBytes;
}

} // namespace

QString pathKindWords(PathKind kind)
{
    switch (kind) {
    case PathKind::Missing:
        return QStringLiteral("nada");
    case PathKind::File:
        return QStringLiteral("un archivo");
    case PathKind::Folder:
        return QStringLiteral("una carpeta");
    case PathKind::Pipe:
        return QStringLiteral("una tubería con nombre");
    case PathKind::Socket:
        return QStringLiteral("un socket");
    case PathKind::Device:
        return QStringLiteral("un dispositivo");
    case PathKind::Other:
        break;
    }
    return QStringLiteral("un archivo especial");
}

LoadedPicture loadPicture(const QString& path)
{
    LoadedPicture loaded;
    // Read whole, as one version: every look at the file and its decode take these bytes, so a file
    // another program shortens or writes meanwhile is told, and never read half.
    const qint64 available = availableMemory();
    WholeFile file = readWholeFile(path, available);
    switch (file.outcome) {
    case WholeFile::Outcome::Read:
        break;
    case WholeFile::Outcome::NotAFile:
        loaded.failure = LoadFailure::NotAFile;
        loaded.kind = file.kind;
        return loaded;
    case WholeFile::Outcome::Missing: {
        const QFileInfo info(path);
        loaded.failure = info.exists() ? LoadFailure::Unreadable : LoadFailure::NotFound;
        loaded.noReadPermission = info.exists() && !info.isReadable();
        loaded.detail = file.error;
        return loaded;
    }
    case WholeFile::Outcome::TooLarge:
        tooLarge(loaded, QSize(), file.length, available);
        return loaded;
    case WholeFile::Outcome::Changed:
        loaded.failure = LoadFailure::Changed;
        return loaded;
    }
    const qint64 fileBytes = file.bytes.size();
    const auto* bytes = reinterpret_cast<const uchar*>(file.bytes.constData());
    const FileStart start = readFileStart(file.bytes);
    const QString foreign = foreignFormat(start.head);
    if (!foreign.isEmpty() && !formatIsRead(foreign)) {
        loaded.failure = LoadFailure::Unsupported;
        loaded.format = foreign;
        return loaded;
    }
    // JPEG codings the decoder does not read, whatever else the file holds.
    const bool isJpeg = start.head.startsWith("\xFF\xD8");
    if (isJpeg && start.data.known &&
        (start.data.sampleBits != 8 || start.data.lossless || start.data.hierarchical)) {
        loaded.failure = LoadFailure::Unsupported;
        loaded.format = QStringLiteral("JPEG");
        loaded.jpegBits = start.data.sampleBits;
        loaded.jpegLossless = start.data.lossless;
        loaded.jpegHierarchical = start.data.hierarchical;
        return loaded;
    }

    // Told from the file's structure alone, before any reader reads its headers: a reader may take
    // long over what pads a file (the JPEG reader turns every comment into text). A file that ends
    // before its picture data does is cut (the readers would make up what it lacks); one whose data
    // ends within it too short for the pixels its header states is damaged.
    if (start.data.cut) {
        cut(loaded, start.data, fileBytes, start.data.missingBytes);
        return loaded;
    }
    if (start.data.known && !start.data.holdsPixels) {
        damaged(loaded, start.data.turnedQuarter ? start.data.coded.transposed() : start.data.coded,
                fileBytes, start.data.dataBytes);
        return loaded;
    }

    // A PNG that lacks only its end is read with it.
    QBuffer device;
    device.setData(start.data.endMissing ? pngWithEnd(bytes, fileBytes) : file.bytes);
    device.open(QIODevice::ReadOnly);
    QImageReader reader(&device);
    reader.setAutoTransform(false);

    // Where the reader tells no size it could not read the header, and sets nothing else it
    // would tell of the picture either: its read then fails.
    const QSize readerSize = reader.size();
    const bool headerRead = readerSize.width() > 0 && readerSize.height() != 0;
    // The size as shown: a picture turned a quarter is as high as the file says it is wide. The
    // reader gives a bitmap stored top-down a negative height. Where the file's structure states a
    // larger picture than the reader does (a GIF's screen round a small first frame), the reader
    // makes the larger one.
    QSize size = readerSize;
    if (start.data.known && start.data.size.isValid() &&
        (!size.isValid() ||
         qint64(start.data.size.width()) * start.data.size.height() > qint64(size.width()) * size.height()))
        size = start.data.size;
    if (reader.transformation() & QImageIOHandler::TransformationRotate90)
        size.transpose();
    // Other formats by their whole length. Checked before decoding: the readers fill what a file
    // lacks.
    if (!start.data.known && size.isValid() &&
        qint64(size.width()) * size.height() > kMaxPixelsPerFileByte * fileBytes) {
        damaged(loaded, size, fileBytes, fileBytes);
        return loaded;
    }
    // Qt's GIF reader makes no picture of kGifMostPixels or more.
    const bool gif = start.head.startsWith("GIF8");
    if (gif && size.isValid() && qint64(size.width()) * size.height() >= kGifMostPixels) {
        loaded.failure = LoadFailure::BeyondReader;
        loaded.size = size;
        loaded.format = QStringLiteral("GIF");
        loaded.mostPixels = kGifMostPixels - 1;
        return loaded;
    }

    // The reader may allocate what this picture needs, where the memory holds the whole work on it
    // beside the file's bytes; its own default limit would refuse an ordinary photo.
    qint64 readBytes = available / 3;
    if (size.isValid()) {
        // The reader's format where it read the header; the widest otherwise.
        const QImage::Format format = headerRead ? reader.imageFormat() : QImage::Format_Invalid;
        const qint64 needed = saturatedSum(workBytes(size, format), fileBytes);
        if (needed > available) {
            tooLarge(loaded, size, needed, available);
            return loaded;
        }
        // The reader counts at least 4 bytes a pixel.
        readBytes = std::max(pictureBytes(size, format), pictureBytes(size, QImage::Format_RGB32));
    }
    // Turned as the file's orientation says once its colours are converted: the reader's own turn
    // drops the picture's colour space.
    const QImageIOHandler::Transformations turn = reader.transformation();
    QImage image;
    QColorSpace space;
    // Made in picture memory, RGB32 (in sRGB where inSrgb), so not copied.
    bool ownPicture = false;
    bool inSrgb = false;
    if (isJpeg) {
        // The decode that makes the pixels tells whether the data holds them: where the data runs out
        // at the file's end its end-of-image marker is missing at least; where the file ends with
        // one, at least a byte of the data, or the scan of the components no scan sent. The zeros
        // the file ends in are not its data.
        const qint64 dataEnd = fileBytes - start.data.zeroBytes;
        JpegPicture jpeg = decodeJpeg(bytes, dataEnd, start.profile);
        // A scan that needed more where the file ends with its own marker, after a run of zeros
        // in the scans' data: a hole the decoder read as data, in a file of its full length. A
        // tool's marker after a cut follows the data as it was.
        if (jpeg.cut && !jpeg.ranOut && jpeg.unsentComponents == 0 &&
            holdsZeroRun(bytes, start.data.scanStart, dataEnd - 2)) {
            jpeg.cut = false;
            jpeg.damaged = true;
        }
        if (jpeg.cut) {
            // The header of a scan that sends them (its marker and length, their count, 2 bytes each,
            // its band and bits) and a byte of its data at least.
            const qint64 unsentScan = jpeg.unsentComponents > 0 ? 9 + 2 * qint64(jpeg.unsentComponents) : 0;
            cut(loaded, start.data, fileBytes,
                jpeg.ranOut ? start.data.missingBytes + unsentScan : std::max<qint64>(unsentScan, 1));
            return loaded;
        }
        if (jpeg.damaged) {
            loaded.failure = LoadFailure::DamagedData;
            if (start.data.known)
                loaded.size = start.data.turnedQuarter ? start.data.size.transposed() : start.data.size;
            return loaded;
        }
        if (jpeg.noMemory) {
            tooLarge(loaded, size, saturatedSum(workBytes(size, QImage::Format_RGB32), fileBytes),
                     availableMemory());
            return loaded;
        }
        image = std::move(jpeg.image);
        inSrgb = jpeg.inSrgb;
        ownPicture = true;
        loaded.detail = jpeg.error;
        if (!image.isNull() && !inSrgb && profileColours(start.profile) == ProfileColours::Rgb)
            space = QColorSpace::fromIccProfile(start.profile);
    } else {
        const ReaderAllocationLimit limit(readBytes);
        image = reader.read();
        loaded.detail = reader.errorString();
        space = image.colorSpace();
    }
    // The file's bytes are done with.
    device.close();
    device.setData(QByteArray());
    file.bytes = QByteArray();
    if (image.isNull()) {
        loaded.failure = LoadFailure::NotPicture;
        return loaded;
    }
    loaded.detail.clear();
    loaded.size = (turn & QImageIOHandler::TransformationRotate90) ? image.size().transposed() : image.size();
    const qint64 needed = workBytes(image.size(), image.format());
    if (!size.isValid() && needed > available) {
        tooLarge(loaded, loaded.size, needed, available);
        return loaded;
    }
    loaded.image = ownPicture ? image : copyPicture(image);
    image = QImage();
    if (loaded.image.isNull()) {
        tooLarge(loaded, loaded.size, needed, availableMemory());
        return loaded;
    }
    // In place: the copy is the only one. Profiles Qt's colour spaces do not read (grey ones)
    // through littlecms.
    if (!inSrgb && space.isValid() && space != QColorSpace(QColorSpace::SRgb)) {
        loaded.image.setColorSpace(space);
        loaded.image.convertToColorSpace(QColorSpace::SRgb);
    } else if (!inSrgb && !space.isValid() && !start.profile.isEmpty()) {
        convertToSrgb(loaded.image, start.profile);
    }
    loaded.image = orientedPicture(loaded.image, turn);
    if (loaded.image.isNull())
        tooLarge(loaded, loaded.size, needed, availableMemory());
    return loaded;
}

bool saveBitmap(const QImage& image, const QString& path, QString& error)
{
    // Not over a named pipe, a device or a folder that has taken the picture's place.
    const PathKind kind = pathKind(path);
    if (kind != PathKind::File && kind != PathKind::Missing) {
        error = QStringLiteral("La ruta lleva ahora a %1, no a un archivo.").arg(pathKindWords(kind));
        return false;
    }
    // No direct-write fallback: where no temporary file can be made beside the picture, the save
    // fails rather than truncate the picture in place.
    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) {
        error = file.errorString();
        return false;
    }
    QImageWriter writer(&file, "bmp");
    if (!writer.write(image)) {
        error = file.error() != QFileDevice::NoError ? file.errorString() : writer.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        error = file.errorString();
        return false;
    }
    return true;
}

} // namespace filtro
