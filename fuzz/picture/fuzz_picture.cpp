// Filtro's picture loading on any bytes. Each input is written to a file of its own folder and
// loaded as the program loads the file named on its command line; the load must say what it made
// of the file, and leave the file as it was.
// Built with FILTRO_FUZZ_CUTS (fuzz_picture_cut), each input is a whole picture and 3 bytes that
// choose a place in it: where the whole JPEG, PNG or GIF opens, the file cut there, or with its
// bytes from there zero (a download that stopped in a file made at its full length), must open
// with the whole file's pixels or be refused; a JPEG whose later scans send again what the scans
// before them completed may open, cut after them, with the scans it holds. (An arithmetic-coded JPEG may
// differ in its last row of blocks, wherever the file's orientation turns it: its coder reads zeros past its
// data by design.)
#include "filtro/Orientation.h"
#include "filtro/PictureData.h"
#include "filtro/PictureFile.h"

#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <QRect>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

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

void writeInput(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        fail("cannot write the input");
}

// What every load must keep to: a picture in RGB32 or none, a cut told with the file's length and
// no negative count, and the file left as it was.
filtro::LoadedPicture checkedLoad(const QString& path, const QByteArray& bytes)
{
    const filtro::LoadedPicture loaded = filtro::loadPicture(path);
    if (loaded.failure == filtro::LoadFailure::None) {
        if (loaded.image.isNull() || loaded.image.format() != QImage::Format_RGB32)
            fail("a picture loaded without an RGB32 image");
    } else if (!loaded.image.isNull()) {
        fail("a failed load kept an image");
    }
    if (loaded.missingBytes < 0 || loaded.zeroBytes < 0 ||
        (loaded.failure == filtro::LoadFailure::Cut && loaded.fileBytes != bytes.size()))
        fail("a cut file told with a negative count or another length");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.readAll() != bytes)
        fail("the load changed the file");
    return loaded;
}

#ifdef FILTRO_FUZZ_CUTS
// Walks a JPEG's segments from pos as the decoder meets them, passing over bytes between segments,
// fill bytes and markers without a length: visit(pos, marker, length) is called at each marker with
// a length and gives where to go on from, or -1 to stop.
template <typename Visit> void walkSegments(const QByteArray& jpeg, qsizetype pos, Visit visit)
{
    const auto at = [&](qsizetype i) { return uint(quint8(jpeg[i])); };
    while (pos >= 0 && pos + 4 <= jpeg.size()) {
        const uint marker = at(pos + 1);
        if (at(pos) != 0xFF || marker == 0xFF || marker <= 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {
            ++pos;
            continue;
        }
        pos = visit(pos, marker, qsizetype(at(pos + 2) << 8 | at(pos + 3)));
    }
}

// A start-of-frame marker (not a table's).
bool isFrameMarker(uint marker)
{
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// The rows of blocks a JPEG's frame states its pixels in (8 times its largest vertical sampling
// factor), and whether it is arithmetic-coded; 0 where no frame header is found.
struct JpegFrame
{
    int blockRows = 0;
    bool arithmetic = false;
};

JpegFrame jpegFrame(const QByteArray& jpeg)
{
    const auto at = [&](qsizetype i) { return uint(quint8(jpeg[i])); };
    JpegFrame frame;
    walkSegments(jpeg, 2, [&](qsizetype pos, uint marker, qsizetype length) -> qsizetype {
        if (isFrameMarker(marker)) {
            frame.arithmetic = marker >= 0xC9;
            int most = 1;
            for (qsizetype c = pos + 10; c + 1 < pos + 2 + length && c + 1 < jpeg.size(); c += 3)
                most = qMax(most, int(at(c + 1) & 15));
            frame.blockRows = 8 * most;
            return -1;
        }
        return marker == 0xDA || marker == 0xD9 ? -1 : pos + 2 + length;
    });
    return frame;
}

// Where the data of the scan that completes a JPEG's picture starts, where a scan follows that one:
// after it every component of the frame has had each coefficient sent to its last bit, as the
// decoder reads the scan headers (a sequential scan sends all of its components' coefficients). No
// writer puts a scan after that one; one that does sends again what was sent, and the file cut
// after the completing scan's data (where that data ends only its decoder knows) is a whole file of
// fewer scans that no decoder can tell. 0 where no scan completes the picture or none follows it.
qsizetype resentAfterCompletingScan(const QByteArray& jpeg)
{
    const auto at = [&](qsizetype i) { return uint(quint8(jpeg[i])); };
    std::vector<int> components;
    std::vector<std::array<int, 64>> bits;
    bool progressive = false;
    qsizetype completedAt = 0;
    qsizetype resent = 0;
    walkSegments(jpeg, 2, [&](qsizetype pos, uint marker, qsizetype length) -> qsizetype {
        const qsizetype next = pos + 2 + length;
        if (marker == 0xD9 || next > jpeg.size())
            return -1;
        if (isFrameMarker(marker) && components.empty() && length >= 8) {
            progressive = marker == 0xC2 || marker == 0xC6 || marker == 0xCA || marker == 0xCE;
            for (qsizetype c = pos + 10; c + 2 < next && int(components.size()) < int(at(pos + 9)); c += 3)
                components.push_back(int(at(c)));
            bits.assign(components.size(), {});
            for (auto& component : bits)
                component.fill(-1);
            return next;
        }
        if (marker != 0xDA)
            return next;
        if (completedAt > 0) {
            resent = completedAt;
            return -1;
        }
        if (length < 6)
            return next;
        const int count = int(at(pos + 4));
        const qsizetype spectral = pos + 5 + 2 * qsizetype(count);
        if (spectral + 2 >= next)
            return -1;
        const int first = progressive ? std::min(int(at(spectral)), 63) : 0;
        const int last = progressive ? std::min(int(at(spectral + 1)), 63) : 63;
        const int bit = progressive ? int(at(spectral + 2) & 15) : 0;
        for (int i = 0; i < count; ++i) {
            const auto found = std::find(components.begin(), components.end(), int(at(pos + 5 + 2 * i)));
            if (found == components.end())
                continue;
            auto& component = bits[std::size_t(found - components.begin())];
            for (int k = first; k <= last; ++k)
                if (component[std::size_t(k)] < 0 || component[std::size_t(k)] > bit)
                    component[std::size_t(k)] = bit;
        }
        const bool complete =
            !bits.empty() && std::all_of(bits.begin(), bits.end(), [](const auto& component) {
                return std::all_of(component.begin(), component.end(), [](int b) { return b == 0; });
            });
        if (complete)
            completedAt = next;
        // The scan's data runs to the first marker other than a restart marker or a stuffed zero.
        qsizetype end = next;
        while (end + 1 < jpeg.size() && !(at(end) == 0xFF && at(end + 1) != 0 && at(end + 1) != 0xFF &&
                                          (at(end + 1) < 0xD0 || at(end + 1) > 0xD7)))
            ++end;
        return end;
    });
    return resent;
}

// Whether the pictures differ only in their last row of blocks of rows pixels, and the pixel row
// above it, whose colours are smoothed from it. The rows are the decoder's: the pictures are shown
// turned as the file's orientation says, and so is the part of them compared.
bool differOnlyInLastBlockRow(const QImage& a, const QImage& b, int rows, const QByteArray& whole)
{
    if (rows <= 0 || a.size() != b.size())
        return false;
    QBuffer buffer;
    buffer.setData(whole);
    buffer.open(QIODevice::ReadOnly);
    const QImageIOHandler::Transformations turn = QImageReader(&buffer).transformation();
    const QSize decoded = (turn & QImageIOHandler::TransformationRotate90) ? a.size().transposed() : a.size();
    const int top = (decoded.height() - 1) / rows * rows - 1;
    if (top <= 0)
        return true;
    QImage compared(decoded, QImage::Format_RGB32);
    compared.fill(Qt::black);
    for (int y = 0; y < top; ++y)
        std::fill_n(reinterpret_cast<QRgb*>(compared.scanLine(y)), decoded.width(), qRgb(255, 255, 255));
    compared = filtro::orientedPicture(compared, turn);
    if (compared.size() != a.size())
        fail("the part compared turned to another size than the picture");
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (qRed(compared.pixel(x, y)) != 0 && a.pixel(x, y) != b.pixel(x, y))
                return false;
    return true;
}

// Whether the pictures are the same down to the foot of a GIF's first frame. The image reader draws
// the codes its frame's data holds past the frame's last pixel on below the frame, to the screen's
// foot: a cut that keeps the whole frame may keep fewer of them, which no decoder can tell.
bool sameAboveFrameFoot(const QImage& a, const QImage& b, const QRect& frame)
{
    const QRect area = QRect(0, 0, a.width(), frame.bottom() + 1) & a.rect();
    return a.size() == b.size() && a.copy(area) == b.copy(area);
}

// The cut mode: the input's last 3 bytes choose the variant (the first even: cut, odd: zero from
// there), the rest is the whole picture.
void checkCut(const QByteArray& input, const QString& path)
{
    if (input.size() < 4)
        return;
    const QByteArray whole = input.chopped(3);
    const bool jpeg = whole.startsWith("\xFF\xD8");
    if (!jpeg && !whole.startsWith("\x89PNG\r\n\x1a\n") && !whole.startsWith("GIF8"))
        return;
    const bool zero = (quint8(input[input.size() - 3]) & 1) != 0;
    const qsizetype at = qsizetype(quint8(input[input.size() - 2]) << 8 | quint8(input[input.size() - 1])) *
                         whole.size() / 65536;
    writeInput(path, whole);
    const filtro::LoadedPicture reference = checkedLoad(path, whole);
    if (reference.failure != filtro::LoadFailure::None)
        return;
    const QByteArray variant = zero ? whole.left(at) + QByteArray(whole.size() - at, '\0') : whole.left(at);
    if (variant == whole)
        return;
    writeInput(path, variant);
    const filtro::LoadedPicture loaded = checkedLoad(path, variant);
    if (loaded.failure != filtro::LoadFailure::None || loaded.image == reference.image)
        return;
    if (whole.startsWith("GIF8")) {
        const filtro::PictureData data =
            filtro::readPictureData(reinterpret_cast<const uchar*>(whole.constData()), whole.size());
        if (sameAboveFrameFoot(loaded.image, reference.image, QRect(data.codedAt, data.coded)))
            return;
    }
    if (jpeg) {
        const qsizetype completed = resentAfterCompletingScan(whole);
        if (completed > 0 && at >= completed)
            return;
        const JpegFrame frame = jpegFrame(whole);
        if (frame.arithmetic &&
            differOnlyInLastBlockRow(loaded.image, reference.image, frame.blockRows, whole))
            return;
    }
    fail(zero ? "a file zero from a place opened with other pixels than the whole file's"
              : "a file cut short opened with other pixels than the whole file's");
}
#endif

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
#ifdef FILTRO_FUZZ_CUTS
    checkCut(bytes, path);
#else
    writeInput(path, bytes);
    checkedLoad(path, bytes);
#endif
    return 0;
}
