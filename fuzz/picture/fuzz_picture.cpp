// Filtro's picture loading on any bytes. Each input is written to a file of its own folder and
// loaded as the program loads the file named on its command line; the load must say what it made
// of the file, and leave the file as it was.
// Built with FILTRO_FUZZ_CUTS (fuzz_picture_cut), each input is a whole picture and 3 bytes that
// choose a place in it, and the variants made there are judged against the whole file's pixels as
// other code decodes them (libjpeg run plainly, Qt's reader: plain_decode.h). Where the whole JPEG,
// PNG or GIF opens with those pixels, the file cut there, with its bytes from there zero (a download
// that stopped in a file made at its full length), or cut and closed with the format's end, must
// open with the whole file's pixels or be refused; a sound JPEG zero from within its scans (16 zeros
// or more) is told cut. The places are aimed where the rules part: a JPEG's markers from its first
// scan on, a PNG's chunks, a GIF's blocks, the runs of zeros, the last bytes. A JPEG closed between
// two scans is a whole file of fewer scans, which opens as libjpeg decodes it where every component
// was sent; a JPEG whose later scans send again what the scans before them completed may open, cut
// after them, with the scans it holds. (An arithmetic-coded JPEG may differ in its last row of
// blocks, wherever the file's orientation turns it: its coder reads zeros past its data by design.)
#include "filtro/Orientation.h"
#include "filtro/PictureData.h"
#include "filtro/PictureFile.h"
#ifdef FILTRO_FUZZ_CUTS
#include "plain_decode.h"
#endif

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

// The places of a whole file's structure where a cut changes what its decoder can tell: a JPEG's
// markers from its first scan on (each scan's header, the tables between scans, the end-of-image
// marker), a PNG's chunks, a GIF's blocks and their sub-blocks.
std::vector<qsizetype> structurePlaces(const QByteArray& whole)
{
    const auto at = [&](qsizetype i) { return uint(quint8(whole[i])); };
    std::vector<qsizetype> places;
    if (whole.startsWith("\xFF\xD8")) {
        // The first scan's header as the decoder finds it, segment by segment; then every marker.
        qsizetype firstScan = -1;
        walkSegments(whole, 2, [&](qsizetype pos, uint marker, qsizetype length) -> qsizetype {
            if (marker == 0xDA)
                firstScan = pos;
            return marker == 0xDA || marker == 0xD9 ? -1 : pos + 2 + length;
        });
        for (qsizetype i = firstScan; i >= 0 && i + 1 < whole.size(); ++i) {
            const uint marker = at(i + 1);
            if (at(i) == 0xFF && marker != 0 && marker != 0xFF && (marker < 0xD0 || marker > 0xD7))
                places.push_back(i);
        }
    } else if (whole.startsWith("\x89PNG")) {
        for (qsizetype pos = 8; pos + 8 <= whole.size();
             pos += 12 + qsizetype(at(pos) << 24 | at(pos + 1) << 16 | at(pos + 2) << 8 | at(pos + 3)))
            places.push_back(pos);
    } else if (whole.size() >= 13) {
        // Past the screen and its colour table, block by block.
        qsizetype pos = 13 + ((at(10) & 0x80) ? 3 * (qsizetype(2) << (at(10) & 7)) : 0);
        const auto subBlocks = [&](qsizetype from) {
            while (from < whole.size() && at(from) != 0) {
                places.push_back(from);
                from += 1 + qsizetype(at(from));
            }
            return from + 1;
        };
        while (pos < whole.size() && at(pos) != 0x3B) {
            places.push_back(pos);
            if (at(pos) == 0x21) {
                pos = subBlocks(pos + 2);
            } else if (at(pos) == 0x2C && pos + 10 < whole.size()) {
                const qsizetype table = (at(pos + 9) & 0x80) ? 3 * (qsizetype(2) << (at(pos + 9) & 7)) : 0;
                pos = subBlocks(pos + 11 + table);
            } else {
                break;
            }
        }
        places.push_back(pos);
    }
    return places;
}

// The starts and ends of the runs of zero bytes in a whole file.
std::vector<qsizetype> zeroRunEdges(const QByteArray& whole)
{
    std::vector<qsizetype> edges;
    for (qsizetype i = 0; i < whole.size(); ++i)
        if ((whole[i] == 0) != (i > 0 && whole[i - 1] == 0))
            edges.push_back(i);
    return edges;
}

// Where the variant of a whole file is made: aimed (0 to 3) anywhere, at a place of its structure,
// at a run of zeros or in its last bytes, value choosing among those.
qsizetype variantPlace(const QByteArray& whole, int aim, uint value)
{
    const qsizetype size = whole.size();
    if (aim == 1) {
        const std::vector<qsizetype> places = structurePlaces(whole);
        if (!places.empty()) {
            // At the place itself half of the time, otherwise a few bytes before or after it.
            const int near = int(value & 31) < 16 ? 0 : int(value & 31) - 20;
            return places[(value >> 5) % places.size()] + near;
        }
    } else if (aim == 2) {
        const std::vector<qsizetype> edges = zeroRunEdges(whole);
        if (!edges.empty())
            return edges[(value >> 2) % edges.size()] + qsizetype(value & 3) - 1;
        aim = 3;
    }
    if (aim == 3)
        return size - 1 - qsizetype(value % 64);
    return qsizetype(value) * size / 65536;
}

// The end a tool closes a cut file with.
QByteArray formatEnd(const QByteArray& whole)
{
    if (whole.startsWith("\xFF\xD8"))
        return QByteArray("\xFF\xD9", 2);
    if (whole.startsWith("\x89PNG"))
        return QByteArray("\0\0\0\0IEND\xAE\x42\x60\x82", 12);
    return QByteArray(";");
}

// Whether the JPEG's scan headers name every component of its frame.
bool everyComponentSent(const QByteArray& jpeg)
{
    const auto at = [&](qsizetype i) { return uint(quint8(jpeg[i])); };
    std::vector<int> components;
    std::vector<bool> sent;
    walkSegments(jpeg, 2, [&](qsizetype pos, uint marker, qsizetype length) -> qsizetype {
        const qsizetype next = pos + 2 + length;
        if (marker == 0xD9 || next > jpeg.size())
            return -1;
        if (isFrameMarker(marker) && components.empty() && length >= 8) {
            for (qsizetype c = pos + 10; c + 2 < next && int(components.size()) < int(at(pos + 9)); c += 3)
                components.push_back(int(at(c)));
            sent.assign(components.size(), false);
        } else if (marker == 0xDA && length >= 6) {
            for (int i = 0; i < int(at(pos + 4)) && pos + 5 + 2 * i < next; ++i) {
                const auto found = std::find(components.begin(), components.end(), int(at(pos + 5 + 2 * i)));
                if (found != components.end())
                    sent[std::size_t(found - components.begin())] = true;
            }
        }
        return next;
    });
    return !sent.empty() && std::all_of(sent.begin(), sent.end(), [](bool s) { return s; });
}

bool samePixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return false;
    for (int y = 0; y < a.height(); ++y) {
        const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            if ((rowA[x] | 0xFF000000u) != (rowB[x] | 0xFF000000u))
                return false;
    }
    return true;
}

// Where a JPEG's first scan's data starts; the file's length where it is no JPEG or holds no scan.
qsizetype firstScanData(const QByteArray& whole)
{
    const std::vector<qsizetype> places =
        whole.startsWith("\xFF\xD8") ? structurePlaces(whole) : std::vector<qsizetype>();
    if (places.empty() || places.front() + 4 > whole.size())
        return whole.size();
    return places.front() + 2 +
           qsizetype(quint8(whole[places.front() + 2]) << 8 | quint8(whole[places.front() + 3]));
}

// What is made of a whole file from a place: cut there, zero from there (a download that stopped in
// a file made at its full length), or cut there and closed with the format's end, as a tool closes
// a file.
enum class Variant
{
    Cut,
    Zero,
    Closed,
};

// The whole file as it opens, and its pixels by other code than the loader's where that code can
// tell them (decoded).
struct Whole
{
    QByteArray bytes;
    QImage reference;
    bool decoded = false;
};

// Loads the variant of the whole file made at at: it must open with the whole file's pixels or be
// refused, but where a rule lets it open otherwise; where 16 zeros or more end it, it is told cut.
void judgeVariant(const Whole& whole, Variant kind, qsizetype at, const QString& path)
{
    if (at < 0 || at >= whole.bytes.size())
        return;
    const QByteArray variant = kind == Variant::Zero
                                   ? whole.bytes.left(at) + QByteArray(whole.bytes.size() - at, '\0')
                               : kind == Variant::Closed ? whole.bytes.left(at) + formatEnd(whole.bytes)
                                                         : whole.bytes.left(at);
    if (variant == whole.bytes)
        return;
    writeInput(path, variant);
    const filtro::LoadedPicture loaded = checkedLoad(path, variant);
    // A sound JPEG's zeros from within its scans, where they stand in the place of data the whole
    // file holds.
    if (kind == Variant::Zero && whole.decoded && at > firstScanData(whole.bytes) &&
        whole.bytes.size() - at >= 16 && loaded.failure != filtro::LoadFailure::None &&
        loaded.failure != filtro::LoadFailure::Cut) {
        std::fprintf(stderr, "fuzz_picture: zero from %lld of %lld bytes, told %d\n",
                     static_cast<long long>(at), static_cast<long long>(whole.bytes.size()),
                     int(loaded.failure));
        fail("a file zero from a place was told other than cut");
    }
    if (loaded.failure != filtro::LoadFailure::None || samePixels(loaded.image, whole.reference))
        return;
    if (whole.bytes.startsWith("GIF8")) {
        const filtro::PictureData data = filtro::readPictureData(
            reinterpret_cast<const uchar*>(whole.bytes.constData()), whole.bytes.size());
        if (sameAboveFrameFoot(loaded.image, whole.reference, QRect(data.codedAt, data.coded)))
            return;
    }
    if (whole.bytes.startsWith("\xFF\xD8")) {
        const qsizetype completed = resentAfterCompletingScan(whole.bytes);
        if (completed > 0 && at >= completed)
            return;
        const JpegFrame frame = jpegFrame(whole.bytes);
        if (frame.arithmetic &&
            differOnlyInLastBlockRow(loaded.image, whole.reference, frame.blockRows, whole.bytes))
            return;
        // Fewer than 16 zeros that end a file are its data: where libjpeg finds nothing missing in
        // them, the file cannot be told from a whole one whose data ends in zeros and that lost its
        // marker.
        qsizetype zeros = 0;
        while (zeros < 16 && zeros < variant.size() && variant[variant.size() - 1 - zeros] == 0)
            ++zeros;
        if (kind == Variant::Zero && zeros < 16) {
            const QImage asData = plainDecode(variant + formatEnd(variant), true);
            if (!asData.isNull() && samePixels(loaded.image, asData))
                return;
        }
        // A cut a tool closed with its marker where libjpeg finds nothing amiss is a whole file of
        // fewer scans, which opens as libjpeg decodes it, where its scans send every component.
        // Where libjpeg finds the whole file amiss (bytes between a scan and a marker) the file of
        // fewer scans cannot be judged.
        if (kind == Variant::Closed) {
            if (!everyComponentSent(variant))
                fail("a JPEG whose scans never send a component opened");
            const QImage fewerScans = plainDecode(variant);
            if (!whole.decoded || (!fewerScans.isNull() && samePixels(loaded.image, fewerScans)))
                return;
        }
    }
    fail(kind == Variant::Zero ? "a file zero from a place opened with other pixels than the whole file's"
         : kind == Variant::Closed
             ? "a file cut short and closed opened with other pixels than the whole file's"
             : "a file cut short opened with other pixels than the whole file's");
}

// Whether the JPEG is sequential and Huffman-coded, ends with its end-of-image marker and its data
// before it ends in fewer than 16 zeros.
bool lacksOnlyItsMarkerOpens(const QByteArray& jpeg)
{
    if (!jpeg.startsWith("\xFF\xD8") || !jpeg.endsWith("\xFF\xD9"))
        return false;
    uint frame = 0;
    walkSegments(jpeg, 2, [&](qsizetype pos, uint marker, qsizetype length) -> qsizetype {
        if (isFrameMarker(marker))
            frame = marker;
        return isFrameMarker(marker) || marker == 0xDA || marker == 0xD9 ? -1 : pos + 2 + length;
    });
    qsizetype zeros = 0;
    while (zeros < 16 && jpeg.size() - 3 - zeros >= 0 && jpeg[jpeg.size() - 3 - zeros] == 0)
        ++zeros;
    return (frame == 0xC0 || frame == 0xC1) && zeros < 16;
}

// The cut mode: the input's last 3 bytes choose a variant, the rest is the whole picture. The first
// of them: bit 0 zero from the place rather than cut there, bit 3 a cut closed, bits 1-2 where the
// place is aimed (variantPlace); the last two choose the place. Three variants more are aimed at the
// places of its structure, where the rules part, and at its runs of zeros, chosen by the whole
// file's bytes, so that each picture the fuzzing makes has its own.
void checkCut(const QByteArray& input, const QString& path)
{
    if (input.size() < 4)
        return;
    Whole whole;
    whole.bytes = input.chopped(3);
    if (!whole.bytes.startsWith("\xFF\xD8") && !whole.bytes.startsWith("\x89PNG\r\n\x1a\n") &&
        !whole.bytes.startsWith("GIF8"))
        return;
    writeInput(path, whole.bytes);
    const filtro::LoadedPicture mine = checkedLoad(path, whole.bytes);
    if (mine.failure != filtro::LoadFailure::None)
        return;
    whole.reference = plainDecode(whole.bytes);
    whole.decoded = !whole.reference.isNull();
    if (!whole.decoded)
        whole.reference = mine.image;
    else if (!samePixels(mine.image, whole.reference))
        fail("a whole file opened with other pixels than an independent decode's");

    // The other edge: a sound sequential JPEG that lost only its end-of-image marker opens, whatever its
    // last data byte, where its data does not end in 16 zeros or more.
    if (whole.decoded && lacksOnlyItsMarkerOpens(whole.bytes)) {
        const QByteArray unmarked = whole.bytes.chopped(2);
        writeInput(path, unmarked);
        const filtro::LoadedPicture loaded = checkedLoad(path, unmarked);
        if (loaded.failure != filtro::LoadFailure::None || !samePixels(loaded.image, whole.reference))
            fail("a whole JPEG that lost only its end-of-image marker did not open with its pixels");
    }

    const uint selector = quint8(input[input.size() - 3]);
    const uint value = uint(quint8(input[input.size() - 2]) << 8 | quint8(input[input.size() - 1]));
    const Variant chosen = (selector & 1) ? Variant::Zero : (selector & 8) ? Variant::Closed : Variant::Cut;
    judgeVariant(whole, chosen, variantPlace(whole.bytes, int(selector >> 1) & 3, value), path);
    const uint hash = uint(qHash(whole.bytes));
    judgeVariant(whole, Variant::Cut, variantPlace(whole.bytes, 1, hash & 0xFFEF), path);
    judgeVariant(whole, Variant::Closed, variantPlace(whole.bytes, 1, (hash >> 8) & 0xFFEF), path);
    judgeVariant(whole, Variant::Zero, variantPlace(whole.bytes, 2, hash >> 16), path);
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
