#include "filtro/PictureFile.h"

#include "filtro/CmykJpeg.h"
#include "filtro/ColourProfile.h"
#include "filtro/ForeignFormat.h"
#include "filtro/JpegDecoding.h"
#include "filtro/Orientation.h"
#include "filtro/PictureData.h"
#include "filtro/PictureMemory.h"

#include <QBuffer>
#include <QColorSpace>
#include <QFile>
#include <QFileInfo>
#include <QImageIOHandler>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>

#include <algorithm>
#include <climits>

namespace filtro {

QString pathFromArguments(const QStringList& arguments)
{
    return arguments.mid(1).join(QLatin1Char(' '));
}

namespace {

// The most pixels a byte of a picture file holds in the formats whose picture data is not made out
// (icons, portable maps): above what they reach, so a file whose header states more is damaged.
constexpr qint64 kMaxPixelsPerFileByte = 16384;

// The file at path mapped into memory while alive: only the bytes read are touched. Empty where it
// cannot be mapped.
class MappedFile
{
public:
    explicit MappedFile(const QString& path) : m_file(path)
    {
        if (m_file.open(QIODevice::ReadOnly) && m_file.size() > 0)
            m_bytes = m_file.map(0, m_file.size());
    }
    ~MappedFile()
    {
        if (m_bytes)
            m_file.unmap(m_bytes);
    }
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    const uchar* bytes() const { return m_bytes; }
    qint64 length() const { return m_bytes ? m_file.size() : 0; }

private:
    QFile m_file;
    uchar* m_bytes = nullptr;
};

// The first bytes of a file, and what its header states of its picture data.
struct FileStart
{
    QByteArray head;
    PictureData data;
    QByteArray profile; // the ICC profile the file embeds, where it does
};

FileStart readFileStart(const MappedFile& file)
{
    FileStart start;
    if (!file.bytes())
        return start;
    start.head = QByteArray(reinterpret_cast<const char*>(file.bytes()), std::min<qint64>(file.length(), 64));
    start.data = readPictureData(file.bytes(), file.length());
    start.profile = embeddedProfile(file.bytes(), file.length());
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
    if (data.known)
        loaded.size = data.turnedQuarter ? data.size.transposed() : data.size;
    loaded.fileBytes = fileBytes;
    loaded.missingBytes = missingBytes;
}

void damaged(LoadedPicture& loaded, QSize size, qint64 fileBytes, qint64 dataBytes)
{
    loaded.failure = LoadFailure::Damaged;
    loaded.size = size;
    loaded.fileBytes = fileBytes;
    loaded.dataBytes = dataBytes;
}

} // namespace

LoadedPicture loadPicture(const QString& path)
{
    LoadedPicture loaded;
    const QFileInfo info(path);
    if (!info.exists() || info.isDir()) {
        loaded.failure = LoadFailure::NotFound;
        return loaded;
    }
    const MappedFile file(path);
    const FileStart start = readFileStart(file);
    const QString foreign = foreignFormat(start.head);
    if (!foreign.isEmpty() && !formatIsRead(foreign)) {
        loaded.failure = LoadFailure::Unsupported;
        loaded.format = foreign;
        return loaded;
    }

    // Told from the file's structure alone, before any reader reads its headers: a reader may take
    // long over what pads a file (the JPEG reader turns every comment into text).
    if (start.data.known && !start.data.holdsPixels) {
        damaged(loaded, start.data.turnedQuarter ? start.data.coded.transposed() : start.data.coded, info.size(),
                start.data.dataBytes);
        return loaded;
    }

    // A file that ends before its picture data does: the readers would make up what it lacks.
    if (start.data.cut) {
        cut(loaded, start.data, info.size(), start.data.missingBytes);
        return loaded;
    }

    // A PNG that lacks only its end is read with it.
    QBuffer withEnd;
    QImageReader reader;
    if (start.data.endMissing) {
        withEnd.setData(pngWithEnd(file.bytes(), file.length()));
        withEnd.open(QIODevice::ReadOnly);
        reader.setDevice(&withEnd);
    } else {
        reader.setFileName(path);
    }
    reader.setDecideFormatFromContent(true);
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
        (!size.isValid() || qint64(start.data.size.width()) * start.data.size.height() >
                                qint64(size.width()) * size.height()))
        size = start.data.size;
    if (reader.transformation() & QImageIOHandler::TransformationRotate90)
        size.transpose();
    // Other formats by their whole length. Checked before decoding: the readers fill what a file
    // lacks.
    if (!start.data.known && size.isValid() &&
        qint64(size.width()) * size.height() > kMaxPixelsPerFileByte * info.size()) {
        damaged(loaded, size, info.size(), info.size());
        return loaded;
    }

    // The reader may allocate what this picture needs, where the memory holds the whole work on it;
    // its own default limit would refuse an ordinary photo.
    const qint64 available = availableMemory();
    qint64 readBytes = available / 3;
    if (size.isValid()) {
        // The reader's format where it read the header; the widest otherwise.
        const QImage::Format format = headerRead ? reader.imageFormat() : QImage::Format_Invalid;
        const qint64 needed = workBytes(size, format);
        if (needed > available) {
            tooLarge(loaded, size, needed, available);
            return loaded;
        }
        // The reader counts at least 4 bytes a pixel.
        readBytes = std::max(pictureBytes(size, format), pictureBytes(size, QImage::Format_RGB32));
    }
    // A JPEG's decoder tells whether its data holds every pixel; the reader would make up what it
    // lacks (grey) without a word. Where the data runs out at the file's end its end-of-image marker
    // is missing at least; where the file ends with one, at least a byte of the data.
    const bool jpeg = start.head.startsWith("\xFF\xD8");
    if (jpeg) {
        const JpegDecoding decoding = decodeJpegData(file.bytes(), file.length());
        if (decoding.lacksData) {
            cut(loaded, start.data, info.size(), decoding.ranOut ? start.data.missingBytes : 1);
            return loaded;
        }
    }
    // Turned as the file's orientation says once its colours are converted: the reader's own turn
    // drops the picture's colour space.
    const QImageIOHandler::Transformations turn = reader.transformation();
    QImage image;
    bool inSrgb = false;
    if (profileColours(start.profile) == ProfileColours::Cmyk && start.data.known && jpeg) {
        image = readCmykJpeg(file.bytes(), file.length(), start.data.size, start.profile);
        inSrgb = !image.isNull();
    }
    if (image.isNull()) {
        const ReaderAllocationLimit limit(readBytes);
        image = reader.read();
    }
    if (image.isNull()) {
        loaded.failure = LoadFailure::NotPicture;
        loaded.detail = reader.errorString();
        return loaded;
    }
    loaded.size = (turn & QImageIOHandler::TransformationRotate90) ? image.size().transposed() : image.size();
    const qint64 needed = workBytes(image.size(), image.format());
    if (!size.isValid() && needed > available) {
        tooLarge(loaded, loaded.size, needed, available);
        return loaded;
    }
    const QColorSpace space = image.colorSpace();
    loaded.image = inSrgb ? image : copyPicture(image);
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
