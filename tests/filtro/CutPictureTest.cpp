#include "filtro/PictureFile.h"
#include "JpegWriter.h"
#include "PngRows.h"
#include "TestPictures.h"

#include <QBuffer>
#include <QColorSpace>
#include <QDir>
#include <QImageReader>
#include <QImageWriter>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <ostream>
#include <string>
#include <utility>

using namespace filtro;

// Named, not anonymous: the fixture's parameter types are a base of the tests, which the
// unity build compiles outside this file.
namespace cut_picture_table {

enum class Kind
{
    Jpeg,
    Png,
    Gif,
};

// The end a tool writes when it closes a file it has cut short.
QByteArray endMarker(Kind kind)
{
    switch (kind) {
    case Kind::Jpeg:
        return QByteArray("\xff\xd9", 2);
    case Kind::Png:
        return QByteArray("\0\0\0\0IEND\xae\x42\x60\x82", 12);
    case Kind::Gif:
        break;
    }
    return QByteArray(1, '\x3b');
}

// The whole file with its end gone in the ways seen: each is every pixel of the picture.
QList<QPair<const char*, QByteArray>> endless(Kind kind, const QByteArray& whole)
{
    switch (kind) {
    case Kind::Jpeg:
        return {{"sin marca de fin", whole.chopped(2)},
                {"sin su último byte", whole.chopped(1)},
                {"fin en ceros", whole.chopped(2) + QByteArray(2, '\0')}};
    case Kind::Png:
        return {{"sin el trozo final", whole.chopped(12)},
                {"con parte del trozo final", whole.chopped(5)},
                {"con la longitud del trozo final", whole.chopped(8)},
                {"sin el trozo final ni la suma de los datos", whole.chopped(16)}};
    case Kind::Gif:
        break;
    }
    return {{"sin cola", whole.chopped(1)}};
}

QByteArray qtJpeg(const QImage& picture, bool progressive)
{
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(progressive);
    writer.setQuality(88);
    return writer.write(picture) ? jpeg : QByteArray();
}

QByteArray qtPng(const QImage& picture)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    return picture.save(&buffer, "PNG") ? png : QByteArray();
}

QByteArray segment(quint8 marker, const QByteArray& payload)
{
    QByteArray length(2, '\0');
    qToBigEndian(quint16(payload.size() + 2), length.data());
    return QByteArray(1, '\xff') + char(marker) + length + payload;
}

// A phone's EXIF block: a directory with the orientation and a second one pointing at a thumbnail,
// a whole JPEG file of its own with its end-of-image marker.
QByteArray exifWithThumbnail()
{
    JpegSettings small;
    small.jfif = false;
    const QByteArray thumbnail = libjpegBytes(grainyPhoto({32, 24}), small);
    const auto be16 = [](int v) -> QByteArray { return QByteArray(1, char(v >> 8)) + char(v & 0xff); };
    const auto be32 = [&](qint64 v) -> QByteArray { return be16(int(v >> 16)) + be16(int(v & 0xffff)); };
    const QByteArray first = be16(1) + be16(0x0112) + be16(3) + be32(1) + be16(1) + be16(0) + be32(26);
    const QByteArray second = be16(2) + be16(0x0201) + be16(4) + be32(1) + be32(26 + 30) + be16(0x0202) +
                              be16(4) + be32(1) + be32(thumbnail.size()) + be32(0);
    const QByteArray tiff = QByteArray("MM\0\x2a\0\0\0\x08", 8) + first + second + thumbnail;
    return segment(0xe1, QByteArray("Exif\0\0", 6) + tiff);
}

QByteArray iccSegment()
{
    return segment(0xe2,
                   QByteArray("ICC_PROFILE\0\x01\x01", 14) + QColorSpace(QColorSpace::SRgb).iccProfile());
}

QByteArray libjpegPhoto(JpegSettings settings)
{
    return libjpegBytes(grainyPhoto({120, 90}), settings);
}

// Progressive scripts libjpeg writes with its scan_info: the picture in three components, luma 0.
JpegSettings scripted(QList<JpegScan> scans)
{
    JpegSettings s;
    s.scans = std::move(scans);
    return s;
}

const QList<int> kAllComponents{0, 1, 2};

// libjpeg's own progression without its last refinements: no coefficient reaches its last bit.
QList<JpegScan> partialRefinement()
{
    return {{kAllComponents, 0, 0, 0, 1}, {{0}, 1, 5, 0, 2},  {{2}, 1, 63, 0, 1},
            {{1}, 1, 63, 0, 1},           {{0}, 6, 63, 0, 2}, {{0}, 1, 63, 2, 1}};
}

// Bands of coefficients at full precision, none of them above 32.
QList<JpegScan> bandsOnly()
{
    return {{kAllComponents, 0, 0, 0, 0}, {{0}, 1, 5}, {{0}, 6, 32}, {{1}, 1, 32}, {{2}, 1, 32}};
}

// Every coefficient to its last bit, in a script of its own.
QList<JpegScan> customScript()
{
    return {{kAllComponents, 0, 0, 0, 0}, {{0}, 1, 63, 0, 1}, {{1}, 1, 63}, {{2}, 1, 63}, {{0}, 1, 63, 1, 0}};
}

struct Writer
{
    const char* name;
    Kind kind;
    std::function<QByteArray()> whole;
    // Arithmetic coding: its coder reads zeros past the end of its data by design, so where its data
    // ends no decoder tells whether bytes are missing.
    bool arithmetic = false;
    // A script that leaves a band of coefficients unsent or their last bits unrefined: without its own
    // end-of-image marker the file cannot be told from one cut at a scan's end.
    bool unrefined = false;
};

void PrintTo(const Writer& w, std::ostream* os)
{
    *os << w.name;
}

// The picture the reader decodes from the bytes there are, whatever their end, in sRGB.
QImage decoded(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(false);
    QImage picture = reader.read();
    if (picture.isNull())
        return picture;
    if (picture.colorSpace().isValid())
        picture.convertToColorSpace(QColorSpace::SRgb);
    picture = picture.convertToFormat(QImage::Format_RGB32);
    // Its pixels alone, as the loader gives them.
    return QImage(picture.constBits(), picture.width(), picture.height(), picture.bytesPerLine(),
                  picture.format())
        .copy();
}

// The places between two scans of the whole JPEG file, its segments walked from its start (a
// thumbnail's scans inside a segment aside): where a scan's data ends (the marker after it, restart
// markers aside) and where each segment before the next scan starts, up to that scan's header.
QList<qsizetype> scanEnds(const QByteArray& whole)
{
    const auto at = [&](qsizetype i) { return quint8(whole[i]); };
    QList<qsizetype> ends;
    bool afterScan = false;
    qsizetype pos = 2;
    while (pos + 4 <= whole.size() && at(pos) == 0xff) {
        const uint marker = at(pos + 1);
        if (marker == 0xff) {
            ++pos;
            continue;
        }
        if (marker == 0xd9)
            break;
        if (afterScan)
            ends << pos;
        pos += 2 + (at(pos + 2) << 8 | at(pos + 3));
        if (marker != 0xda)
            continue;
        while (pos + 1 < whole.size() && !(at(pos) == 0xff && at(pos + 1) != 0 && (at(pos + 1) < 0xd0 || at(pos + 1) > 0xd7)))
            ++pos;
        afterScan = true;
    }
    return ends;
}

// Whether the scans the JPEG file's bytes hold send every component of its frame: the components
// its scan headers name, its segments walked from its start.
bool sendsEveryComponent(const QByteArray& bytes)
{
    const auto at = [&](qsizetype i) { return quint8(bytes[i]); };
    QList<int> frame;
    QList<int> sent;
    qsizetype pos = 2;
    while (pos + 4 <= bytes.size() && at(pos) == 0xff) {
        const uint marker = at(pos + 1);
        if (marker == 0xff) {
            ++pos;
            continue;
        }
        if (marker == 0xd9)
            break;
        const qsizetype length = at(pos + 2) << 8 | at(pos + 3);
        if (pos + 2 + length > bytes.size())
            break;
        if (marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc)
            for (int i = 0; i < at(pos + 9); ++i)
                frame << at(pos + 10 + 3 * i);
        if (marker == 0xda)
            for (int i = 0; i < at(pos + 4); ++i)
                sent << at(pos + 5 + 2 * i);
        pos += 2 + length;
        if (marker != 0xda)
            continue;
        while (pos + 1 < bytes.size() && !(at(pos) == 0xff && at(pos + 1) != 0 && (at(pos + 1) < 0xd0 || at(pos + 1) > 0xd7)))
            ++pos;
    }
    for (const int component : frame)
        if (!sent.contains(component))
            return false;
    return !frame.isEmpty();
}

// Whether length is at one of the whole JPEG file's scan ends (scanEnds), or after the leading 0xFF
// bytes of the marker there (fill bytes, as a tool's end-of-image marker may follow).
bool endsAtAMarker(const QByteArray& whole, const QList<qsizetype>& ends, qsizetype length)
{
    for (const qsizetype end : ends) {
        qsizetype fill = end;
        while (fill < whole.size() && quint8(whole[fill]) == 0xff)
            ++fill;
        if (length >= end && length <= fill)
            return true;
    }
    return false;
}

// The zero bytes the bytes end in.
qsizetype trailingZeros(const QByteArray& bytes)
{
    qsizetype zeros = 0;
    while (zeros < bytes.size() && bytes[bytes.size() - 1 - zeros] == '\0')
        ++zeros;
    return zeros;
}

// Whether the pictures differ only in the last row of 16 x 16 blocks (a picture whose luma is
// sampled 2 x 2), and the pixel row above it, whose colours are smoothed from it.
bool differOnlyInLastBlockRow(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return false;
    const int lastRowTop = (a.height() - 1) / 16 * 16 - 1;
    return a.copy(0, 0, a.width(), lastRowTop) == b.copy(0, 0, b.width(), lastRowTop);
}

// Whether the reader makes out the picture's size from the file: a file cut before its frame's
// header holds no picture to it.
bool readerTellsSize(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return QImageReader(&buffer).size().isValid();
}

// What a file's data decodes to: libpng's rows for a PNG (Qt's reader refuses one without its final
// chunk), the reader's picture otherwise.
struct DecodedData
{
    PngRows rows;
    QImage picture;
    bool operator==(const DecodedData&) const = default;
};

DecodedData decodedData(Kind kind, const QByteArray& bytes)
{
    if (kind == Kind::Png)
        return {pngRows(bytes), {}};
    return {{}, decoded(bytes)};
}

class CutPictureTable : public testing::TestWithParam<Writer>
{
protected:
    QTemporaryDir m_dir;
};

} // namespace cut_picture_table

using namespace cut_picture_table;

// Seen: a JPEG missing only its end-of-image marker (or its last byte, or with zeros in its place)
// and a GIF missing only its trailer were refused as cut, though every pixel is in them; a photo cut
// short and closed by a tool with an end-of-image marker opened with most of it the decoder's grey.
// Then: a progressive or multi-scan JPEG cut at a scan's end, or a byte after, opened with its later
// scans missing, and so did a JPEG or GIF of its full length whose tail is zeros (a download into a
// file made at its full length that stopped).
// Over every cut from 1 % to 99 %, with and without the end a tool adds, every JPEG scan's end and the
// byte after it, with and without that end and with the rest zero, the file zeroed from 5 % to 95 %,
// and the whole file without its end: a file whose data decodes to the whole picture opens as the
// whole file does, and one whose data lacks pixels is refused unread and left as it was (no picture
// where it ends before its frame's header); a count of missing bytes is never above what is missing.
// Only a file a tool closed exactly at a scan's end opens as decoded (no decoder tells it from a
// whole file of fewer scans), and a file whose script leaves coefficients unrefined is cut wherever
// it lacks its own end-of-image marker.
TEST_P(CutPictureTable, OpensWhatItsDataHoldsWholeAndRefusesTheRest)
{
    const Writer& w = GetParam();
    const QByteArray whole = w.whole();
    ASSERT_FALSE(whole.isEmpty());
    const QString file = m_dir.filePath(QStringLiteral("foto"));
    writeFile(file, whole);
    const LoadedPicture reference = loadPicture(file);
    ASSERT_EQ(reference.failure, LoadFailure::None);
    const QByteArray end = endMarker(w.kind);
    const DecodedData wholePicture = decodedData(w.kind, whole);
    // The whole picture as the reader decodes it.
    if (w.kind != Kind::Png) {
        EXPECT_EQ(reference.image, wholePicture.picture);
    }

    struct Variant
    {
        QString name;
        QByteArray bytes;
        bool closed; // a tool added the end
    };
    QList<Variant> variants;
    for (int percent = 1; percent <= 99; ++percent) {
        const QByteArray cut = whole.left(whole.size() * percent / 100);
        variants.append({QStringLiteral("%1 %").arg(percent), cut, false});
        variants.append({QStringLiteral("%1 % cerrada").arg(percent), cut + end, true});
    }
    const QList<qsizetype> scans = w.kind == Kind::Jpeg ? scanEnds(whole) : QList<qsizetype>();
    for (const qsizetype at : scans) {
        for (const qsizetype length : {at, at + 1}) {
            const QString name = QStringLiteral("barrido acabado en %1").arg(length);
            variants.append({name, whole.left(length), false});
            variants.append({name + QStringLiteral(" cerrada"), whole.left(length) + end, true});
        }
        variants.append({QStringLiteral("ceros desde el fin de barrido %1").arg(at),
                         whole.left(at) + QByteArray(whole.size() - at, '\0'), false});
    }
    for (int percent = 5; percent <= 95; percent += 5) {
        const qsizetype length = whole.size() * percent / 100;
        variants.append({QStringLiteral("ceros desde %1 %").arg(percent),
                         whole.left(length) + QByteArray(whole.size() - length, '\0'), false});
    }
    const auto wholeWithoutEnd = endless(w.kind, whole);
    for (const auto& [name, bytes] : wholeWithoutEnd)
        variants.append({QString::fromUtf8(name), bytes, false});

    int opened = 0;
    int unrefinedCut = 0;
    int fewerScans = 0;
    int untold = 0;
    int toldCut = 0;
    int toldDamaged = 0;
    int noPicture = 0;
    QStringList wrong;
    for (const Variant& v : variants) {
        writeFile(file, v.bytes);
        // The truth: the data decodes to every pixel of the whole file's picture.
        const DecodedData data = decodedData(w.kind, v.bytes);
        const bool holdsAll = data == wholePicture;
        const LoadedPicture loaded = loadPicture(file);
        const QString seen =
            QStringLiteral("%1 (%2 de %3 bytes): ").arg(v.name).arg(v.bytes.size()).arg(whole.size());
        if (fileBytes(file) != v.bytes)
            wrong << seen + QStringLiteral("archivo cambiado");
        // Every pixel, but a script that leaves coefficients unrefined without its own end-of-image
        // marker: it cannot be told from a file cut at a scan's end.
        if (holdsAll && w.unrefined && !v.bytes.endsWith(end)) {
            if (loaded.failure != LoadFailure::Cut)
                wrong << seen + QStringLiteral("guion sin refinar y sin marca de fin, resultado %1").arg(int(loaded.failure));
            else
                ++unrefinedCut;
            continue;
        }
        if (holdsAll) {
            if (loaded.failure != LoadFailure::None)
                wrong << seen + QStringLiteral("entera, rechazada (%1)").arg(int(loaded.failure));
            else if (loaded.image != reference.image)
                wrong << seen + QStringLiteral("entera, abierta con otros píxeles");
            else
                ++opened;
            continue;
        }
        if (w.kind == Kind::Jpeg && w.arithmetic &&
            (v.closed || differOnlyInLastBlockRow(data.picture, wholePicture.picture))) {
            ++untold;
            continue;
        }
        // A JPEG a tool closed where the whole file has a marker, after its first scan, is a picture of
        // fewer scans whole as it stands to any decoder: it opens as decoded, where its scans send
        // every component (no writer leaves one out: the decoder would make its colour up).
        if (w.kind == Kind::Jpeg && v.closed && endsAtAMarker(whole, scans, v.bytes.size() - end.size()) &&
            sendsEveryComponent(v.bytes)) {
            if (loaded.failure != LoadFailure::None)
                wrong << seen + QStringLiteral("menos barridos, rechazada (%1)").arg(int(loaded.failure));
            else if (loaded.image != data.picture)
                wrong << seen + QStringLiteral("menos barridos, abierta con otros píxeles");
            else
                ++fewerScans;
            continue;
        }
        if (loaded.failure == LoadFailure::Damaged) {
            ++toldDamaged;
            continue;
        }
        if (loaded.failure == LoadFailure::NotPicture && !readerTellsSize(v.bytes)) {
            ++noPicture;
            continue;
        }
        if (loaded.failure != LoadFailure::Cut || !loaded.image.isNull()) {
            wrong << seen + QStringLiteral("le faltan datos, resultado %1").arg(int(loaded.failure));
            continue;
        }
        ++toldCut;
        // A tail of zeros is told as what the file ends in; otherwise what is missing: the whole
        // file's bytes beyond this one's length.
        if (loaded.zeroBytes > 0) {
            if (loaded.missingBytes != 0 || loaded.zeroBytes > trailingZeros(v.bytes))
                wrong << seen + QStringLiteral("acaba en %1 bytes a cero").arg(loaded.zeroBytes);
            continue;
        }
        const qint64 least = v.closed ? 1 : end.size();
        if (loaded.missingBytes < least || loaded.missingBytes > whole.size() - v.bytes.size())
            wrong << seen + QStringLiteral("faltan al menos %1 bytes").arg(loaded.missingBytes);
    }
    std::printf("%s: %d enteras abiertas, %d sin refinar cortadas, %d de menos barridos, %d sin saberse, "
                "%d cortadas, %d dañadas, %d sin imagen, de %d\n",
                w.name, opened, unrefinedCut, fewerScans, untold, toldCut, toldDamaged, noPicture,
                int(variants.size()));
    EXPECT_TRUE(wrong.isEmpty()) << wrong.size() << " of " << variants.size() << ":\n"
                                 << wrong.mid(0, 12).join(QLatin1Char('\n')).toStdString();
    EXPECT_GE(opened + unrefinedCut, wholeWithoutEnd.size());
    EXPECT_GT(toldCut, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Writers, CutPictureTable,
    testing::Values(
        Writer{"Qt", Kind::Jpeg,
               [] {
                   return qtJpeg(grainyPhoto({120, 90}), false);
               }},
        Writer{"QtProgresiva", Kind::Jpeg,
               [] {
                   return qtJpeg(grainyPhoto({120, 90}), true);
               }},
        // a phone: no JFIF block, EXIF with a thumbnail, a restart marker every row of blocks
        Writer{"Telefono", Kind::Jpeg,
               [] {
                   JpegSettings s;
                   s.quality = 92;
                   s.jfif = false;
                   s.restartRows = 1;
                   s.segments = {exifWithThumbnail()};
                   return libjpegPhoto(s);
               }},
        // a camera: 4:2:2, Huffman tables of its own, a restart marker every 4 blocks
        Writer{"Camara", Kind::Jpeg,
               [] {
                   JpegSettings s;
                   s.quality = 95;
                   s.lumaV = 1;
                   s.optimize = true;
                   s.restartBlocks = 4;
                   s.segments = {exifWithThumbnail()};
                   return libjpegPhoto(s);
               }},
        // an editor: progressive, no subsampling, a colour profile
        Writer{"Editada", Kind::Jpeg,
               [] {
                   JpegSettings s;
                   s.quality = 85;
                   s.lumaH = 1;
                   s.lumaV = 1;
                   s.progressive = true;
                   s.segments = {iccSegment()};
                   return libjpegPhoto(s);
               }},
        Writer{"ProgresivaConReinicios", Kind::Jpeg,
               [] {
                   JpegSettings s;
                   s.progressive = true;
                   s.restartRows = 2;
                   return libjpegPhoto(s);
               }},
        Writer{"Gris", Kind::Jpeg,
               [] {
                   JpegSettings s;
                   s.grey = true;
                   return libjpegPhoto(s);
               }},
        Writer{"UnBarridoPorComponente", Kind::Jpeg,
               [] {
                   JpegSettings s;
                   s.scanPerComponent = true;
                   return libjpegPhoto(s);
               }},
        Writer{"Guetzli", Kind::Jpeg, [] { return testPicture("guetzli.jpg"); }},
        Writer{"RefinamientoParcial", Kind::Jpeg, [] { return libjpegPhoto(scripted(partialRefinement())); },
               false, true},
        Writer{"SoloBandas", Kind::Jpeg, [] { return libjpegPhoto(scripted(bandsOnly())); }, false, true},
        Writer{"GuionPropio", Kind::Jpeg, [] { return libjpegPhoto(scripted(customScript())); }},
        Writer{"SoloContinua", Kind::Jpeg,
               [] {
                   return libjpegPhoto(scripted({{kAllComponents, 0, 0, 0, 0}}));
               },
               false, true},
        Writer{"RefinamientoParcialConReinicios", Kind::Jpeg,
               [] {
                   JpegSettings s = scripted(partialRefinement());
                   s.restartRows = 1;
                   return libjpegPhoto(s);
               },
               false, true},
        Writer{"Aritmetica", Kind::Jpeg,
               [] {
                   JpegSettings s;
                   s.arithmetic = true;
                   return libjpegPhoto(s);
               },
               true},
        Writer{"AritmeticaProgresiva", Kind::Jpeg,
               [] {
                   JpegSettings s;
                   s.arithmetic = true;
                   s.progressive = true;
                   return libjpegPhoto(s);
               },
               true},
        Writer{"QtPng", Kind::Png,
               [] {
                   return qtPng(grainyPhoto({48, 36}));
               }},
        Writer{"QtPngPaleta", Kind::Png,
               [] {
                   return qtPng(grainyPhoto({48, 36}).convertToFormat(QImage::Format_Indexed8));
               }},
        Writer{"NetpbmEntrelazada", Kind::Png, [] { return testPicture("netpbm-interlaced.png"); }},
        Writer{"NetpbmGif", Kind::Gif, [] { return testPicture("netpbm.gif"); }},
        Writer{"GifsicleDosCuadros", Kind::Gif, [] { return testPicture("gifsicle-two-frames.gif"); }}),
    [](const testing::TestParamInfo<Writer>& info) { return std::string(info.param.name); });

// Arithmetic coding with scripts that leave coefficients unrefined and one that refines them all,
// and whether the script completes the picture.
namespace {

struct ScriptAritmetic
{
    QList<JpegScan> script;
    bool complete;
};

QList<ScriptAritmetic> scriptsAritmetics()
{
    return {{partialRefinement(), false}, {bandsOnly(), false}, {customScript(), true}};
}

QByteArray fotoAritmetica(const QList<JpegScan>& script)
{
    JpegSettings s = scripted(script);
    s.arithmetic = true;
    return libjpegBytes(grainyPhoto({120, 96}), s);
}

} // namespace

// Each whole file opens with every pixel its decoder makes; cut in its first scan's data each is
// told cut. (Cut in the last row of blocks of the scan that completes the picture it cannot be told:
// the coder reads zeros past its data by design.)
TEST(ArithmeticScanScripts, OpenWholeAndWithoutTheirEnd)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("foto.jpg"));
    for (const auto& c : scriptsAritmetics()) {
        const QByteArray whole = fotoAritmetica(c.script);
        ASSERT_FALSE(whole.isEmpty());
        writeFile(file, whole);
        const LoadedPicture loaded = loadPicture(file);
        ASSERT_EQ(loaded.failure, LoadFailure::None) << whole.size();
        EXPECT_EQ(loaded.image, decoded(whole));
        const qsizetype firstScan = whole.indexOf(QByteArray("\xff\xda", 2));
        writeFile(file, whole.left(firstScan + 40));
        EXPECT_EQ(loadPicture(file).failure, LoadFailure::Cut);
    }
}

// Without its end-of-image marker only the complete script opens, with every pixel of the whole
// file; the others cannot be told from a file cut at a scan's end.
TEST(ArithmeticScanScripts, OpenWholeAndWithoutTheirEndWhereTheirScansCompleteThePicture)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("foto.jpg"));
    for (const auto& c : scriptsAritmetics()) {
        const QByteArray whole = fotoAritmetica(c.script);
        ASSERT_FALSE(whole.isEmpty());
        writeFile(file, whole.chopped(2));
        const LoadedPicture loaded = loadPicture(file);
        EXPECT_EQ(loaded.failure, c.complete ? LoadFailure::None : LoadFailure::Cut) << whole.size();
        if (c.complete) {
            EXPECT_EQ(loaded.image, decoded(whole));
        }
    }
}


namespace {

QImage flatPicture(QSize size, QRgb colour)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

} // namespace

// Seen: a whole JPEG that lost only its end-of-image marker refused ("le faltan al menos 2 bytes")
// where its last data byte is a zero, or the stuffed zero after a data byte 0xFF: every zero the
// file ended in was taken from its decoder. Fewer than 16 zeros are its data, and a longer tail
// after a stuffed zero leaves that zero to it: each opens with the whole file's pixels.
TEST(JpegEnd, AWholeJpegThatLostOnlyItsEndOpensWhateverItsLastDataByte)
{
    JpegSettings baseline;
    baseline.quality = 96;
    JpegSettings progressive;
    progressive.quality = 86;
    progressive.progressive = true;
    const struct
    {
        const char* name;
        QByteArray whole;
        QByteArray lastData;
    } cases[] = {
        {"llana", libjpegBytes(flatPicture({16, 48}, qRgb(128, 128, 128)), {}), QByteArray(1, '\0')},
        {"secuencial", libjpegBytes(grainyPhoto({16, 12}), baseline), QByteArray("\xff\0", 2)},
        {"progresiva", libjpegBytes(grainyPhoto({136, 102}), progressive), QByteArray("\xff\0", 2)},
    };
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("foto.jpg"));
    for (const auto& c : cases) {
        ASSERT_TRUE(c.whole.endsWith("\xff\xd9")) << c.name;
        const QByteArray data = c.whole.chopped(2);
        ASSERT_TRUE(data.endsWith(c.lastData)) << c.name;
        const QImage picture = decoded(c.whole);
        // Its end-of-image marker's 2 bytes zero, and a tail of 15 zeros with its own: fewer than
        // the 16 a copy or download that stopped is taken to leave.
        QList<QByteArray> variants{data, data + QByteArray(2, '\0'), data + QByteArray(14, '\0')};
        if (c.lastData.size() == 2)
            variants << data + QByteArray(20, '\0');
        for (const QByteArray& bytes : variants) {
            writeFile(file, bytes);
            const LoadedPicture loaded = loadPicture(file);
            EXPECT_EQ(loaded.failure, LoadFailure::None) << c.name << " " << bytes.size() << " of " << c.whole.size();
            EXPECT_EQ(loaded.image, picture) << c.name << " " << bytes.size();
        }
    }
}

// Seen: a sequential JPEG of one scan a component (Y; Cb; Cr), or a progressive one whose first scans
// send the DC of one component each, cut between scans and closed by a tool with its end-of-image
// marker, opened grey, and Aceptar wrote it over the colour photo. No writer leaves a component out
// (libjpeg refuses such a script): where the scans never send one the file is cut, whatever its end,
// with no more bytes counted missing than are. Cut where every component was sent, a file of fewer
// scans opens as decoded. The truth: the components its scan headers name.
TEST(JpegComponents, AFileWhoseScansNeverSendAComponentIsCut)
{
    JpegSettings perComponent;
    perComponent.scanPerComponent = true;
    const QList<JpegScan> dcPerComponent{{{0}, 0, 0}, {{1}, 0, 0}, {{2}, 0, 0},
                                         {{0}, 1, 63}, {{1}, 1, 63}, {{2}, 1, 63}};
    const QByteArray wholes[] = {libjpegPhoto(perComponent), libjpegPhoto(scripted(dcPerComponent))};
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("foto.jpg"));
    int cut = 0;
    int opened = 0;
    for (const QByteArray& whole : wholes) {
        ASSERT_FALSE(whole.isEmpty());
        writeFile(file, whole);
        ASSERT_EQ(loadPicture(file).failure, LoadFailure::None);
        for (const qsizetype end : scanEnds(whole)) {
            for (const bool closed : {false, true}) {
                const QByteArray bytes = whole.left(end) + (closed ? QByteArray("\xff\xd9", 2) : QByteArray());
                writeFile(file, bytes);
                const LoadedPicture loaded = loadPicture(file);
                const QString seen = QStringLiteral("%1 de %2 bytes").arg(bytes.size()).arg(whole.size());
                if (sendsEveryComponent(bytes)) {
                    if (closed) {
                        EXPECT_EQ(loaded.failure, LoadFailure::None) << seen.toStdString();
                        EXPECT_EQ(loaded.image, decoded(bytes)) << seen.toStdString();
                        ++opened;
                    }
                    continue;
                }
                // What the file would open as: a picture, all but its first component made up.
                if (closed) {
                    EXPECT_FALSE(decoded(bytes).isNull());
                    EXPECT_NE(decoded(bytes), decoded(whole));
                }
                EXPECT_EQ(loaded.failure, LoadFailure::Cut) << seen.toStdString();
                EXPECT_TRUE(loaded.image.isNull());
                EXPECT_GE(loaded.missingBytes, 1) << seen.toStdString();
                EXPECT_LE(loaded.missingBytes, whole.size() - bytes.size()) << seen.toStdString();
                ++cut;
            }
        }
    }
    EXPECT_GT(cut, 0);
    EXPECT_GT(opened, 0);
}

namespace {

QByteArray zeroed(const QByteArray& whole, int fromPercent, int toPercent)
{
    const qsizetype from = whole.size() * fromPercent / 100;
    const qsizetype to = whole.size() * toPercent / 100;
    return whole.left(from) + QByteArray(to - from, '\0') + whole.mid(to);
}

} // namespace

// Seen: a photo of its full length zeroed from 10 % to 60 % (a download in parts whose middle never
// came) opened with no box, and Aceptar wrote a picture 86 % wrong; others were told cut, "le falta
// al menos 1 byte". Its decoder reads the zeros as data, and its data then ends well before the
// marker after it or runs out at its own end-of-image marker: the file is damaged. Holes from 10 %
// to 60 % in photos of several writers are refused as damaged data; the truth, that each lacks
// pixels, is the whole file's picture against the one libjpeg decodes from it plainly.
TEST(JpegHoles, AHoleOfZerosInAFileThatEndsWithItsDataIsDamaged)
{
    JpegSettings progressive;
    progressive.progressive = true;
    JpegSettings restarts;
    restarts.restartRows = 1;
    JpegSettings optimized;
    optimized.optimize = true;
    optimized.quality = 95;
    const QImage photo = grainyPhoto({800, 600});
    const struct
    {
        const char* name;
        QByteArray whole;
    } writers[] = {
        {"libjpeg", libjpegBytes(photo, {})},
        {"progresiva", libjpegBytes(photo, progressive)},
        {"reinicios", libjpegBytes(photo, restarts)},
        {"optimizada", libjpegBytes(photo, optimized)},
        {"Qt", qtJpeg(photo, false)},
    };
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("foto.jpg"));
    QStringList wrong;
    int holes = 0;
    for (const auto& w : writers) {
        ASSERT_FALSE(w.whole.isEmpty()) << w.name;
        const QImage picture = decoded(w.whole);
        for (const int from : {10, 20, 30, 40, 50})
            for (const int to : {from + 5, 60}) {
                const QByteArray bytes = zeroed(w.whole, from, to);
                if (decoded(bytes) == picture)
                    continue;
                ++holes;
                writeFile(file, bytes);
                const LoadedPicture loaded = loadPicture(file);
                if (loaded.failure != LoadFailure::DamagedData)
                    wrong << QStringLiteral("%1, ceros de %2 a %3 %: resultado %4")
                                 .arg(QString::fromUtf8(w.name))
                                 .arg(from)
                                 .arg(to)
                                 .arg(int(loaded.failure));
            }
    }
    EXPECT_GT(holes, 40);
    EXPECT_TRUE(wrong.isEmpty()) << wrong.size() << " of " << holes << ":\n"
                                 << wrong.join(QLatin1Char('\n')).toStdString();
}

// The edge on the other side: what writers leave after a scan's data opens with the whole file's
// pixels, from the same photos: fill bytes 0xFF before every marker, a few stray bytes before the
// end-of-image marker (cameras leave some), and a flat picture whose codes are long runs of zero
// bytes. Thirty-two stray bytes are a hole (the decoder may read a few of them ahead with its data).
TEST(JpegHoles, WhatWritersLeaveAfterAScansDataOpens)
{
    JpegSettings restarts;
    restarts.restartRows = 1;
    const QByteArray photo = libjpegBytes(grainyPhoto({320, 240}), restarts);
    JpegSettings flatOptimized;
    flatOptimized.optimize = true;
    JpegSettings flatProgressive = flatOptimized;
    flatProgressive.progressive = true;
    const QImage flat = flatPicture({640, 480}, qRgb(30, 60, 200));
    const QByteArray stray = QByteArray("\x12\x34\x00\x56\x78\x9a\xbc\xde\x01\x02\x03\x04\x05\x06\x07\x08", 16).repeated(2);
    const auto beforeEnd = [](const QByteArray& whole, const QByteArray& bytes) -> QByteArray {
        return whole.chopped(2) + bytes + whole.right(2);
    };
    const struct
    {
        const char* name;
        QByteArray bytes;
        QByteArray whole;
        bool opens;
    } cases[] = {
        {"relleno", withFillBytes(photo, 7), photo, true},
        {"un byte suelto", beforeEnd(photo, stray.left(1)), photo, true},
        {"quince bytes sueltos", beforeEnd(photo, stray.left(15)), photo, true},
        {"treinta y dos bytes sueltos", beforeEnd(photo, stray), photo, false},
        {"llana optimizada", libjpegBytes(flat, flatOptimized), {}, true},
        {"llana progresiva", libjpegBytes(flat, flatProgressive), {}, true},
    };
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("foto.jpg"));
    for (const auto& c : cases) {
        ASSERT_FALSE(c.bytes.isEmpty()) << c.name;
        const QByteArray& whole = c.whole.isEmpty() ? c.bytes : c.whole;
        if (c.whole.isEmpty()) // long runs of zeros in its data
            ASSERT_TRUE(c.bytes.mid(c.bytes.indexOf("\xff\xda")).contains(QByteArray(64, '\0'))) << c.name;
        writeFile(file, c.bytes);
        const LoadedPicture loaded = loadPicture(file);
        if (c.opens) {
            EXPECT_EQ(loaded.failure, LoadFailure::None) << c.name;
            EXPECT_EQ(loaded.image, decoded(whole)) << c.name;
        } else {
            EXPECT_EQ(loaded.failure, LoadFailure::DamagedData) << c.name;
        }
    }
}
