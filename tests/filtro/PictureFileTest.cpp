#include "filtro/PictureFile.h"
#include "TestPictures.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <malloc.h>
#include <ostream>
#include <vector>

using namespace filtro;

struct ArgumentsCase
{
    QStringList arguments;
    QString path;
};

void PrintTo(const ArgumentsCase& c, std::ostream* os)
{
    *os << "'" << c.arguments.mid(1).join("' '").toStdString() << "'";
}

class CommandLine : public testing::TestWithParam<ArgumentsCase>
{
};

TEST_P(CommandLine, TheWholeArgumentTextIsThePath)
{
    EXPECT_EQ(pathFromArguments(GetParam().arguments), GetParam().path);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLine,
    testing::Values(ArgumentsCase{{"filtro"}, ""}, ArgumentsCase{{"filtro", ""}, ""},
                    ArgumentsCase{{"filtro", "/tmp/foto.bmp"}, "/tmp/foto.bmp"},
                    // a path with a blank, given without quote characters, arrives in two pieces
                    ArgumentsCase{{"filtro", "/tmp/mi", "foto.bmp"}, "/tmp/mi foto.bmp"},
                    // quote characters that reach the program stay in the path
                    ArgumentsCase{{"filtro", "\"/tmp/foto.bmp\""}, "\"/tmp/foto.bmp\""}));

class PictureFileTest : public testing::Test
{
protected:
    QString path(const QString& name) const { return m_dir.filePath(name); }
    QStringList folderContents() const { return QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir m_dir;
};

TEST_F(PictureFileTest, LoadsAJpegAsRgb)
{
    ASSERT_TRUE(codedPicture(30, 20).save(path("foto.jpg"), "JPEG"));
    const LoadedPicture loaded = loadPicture(path("foto.jpg"));
    ASSERT_EQ(loaded.failure, LoadFailure::None);
    EXPECT_EQ(loaded.image.size(), QSize(30, 20));
    EXPECT_EQ(loaded.image.format(), QImage::Format_RGB32);
}

TEST_F(PictureFileTest, AFileThatIsNoPictureIsToldAndLeftAsItWas)
{
    const QByteArray text = "Esto no es una imagen.\n";
    writeFile(path("nota.bmp"), text);
    const LoadedPicture loaded = loadPicture(path("nota.bmp"));
    EXPECT_EQ(loaded.failure, LoadFailure::NotPicture);
    EXPECT_TRUE(loaded.image.isNull());
    EXPECT_EQ(fileBytes(path("nota.bmp")), text);
}

// Seen crash (found by fuzzing): a JPEG whose frame header states 64 x 48 pixels but whose header
// Qt's reader cannot read. The loader took the reader's picture format, which the reader never set,
// and ended on a segmentation fault when the heap held other bytes. It is no picture, every time.
TEST_F(PictureFileTest, AJpegWhoseHeaderTheReaderCannotReadIsNoPictureEveryTime)
{
    const QByteArray damaged = QByteArray::fromHex(
        "ffd8ffe000104a46494600010101006043000d090a0b0a080d0b0affc2000b0800300040010110f299c1c0a482082822"
        "61f3cf2f1c7c381491206267ed7028148a4810f299c1c0a45229224081c1c0a452291491227fffd9");
    ASSERT_EQ(damaged.size(), 88);
    writeFile(path("danada.jpg"), damaged);
    // Memory given out filled with other bytes, as a heap in use holds them.
    for (const int fill : {1, 65, 0}) {
        mallopt(M_PERTURB, fill);
        const LoadedPicture loaded = loadPicture(path("danada.jpg"));
        mallopt(M_PERTURB, 0);
        EXPECT_EQ(loaded.failure, LoadFailure::NotPicture) << fill;
        EXPECT_TRUE(loaded.image.isNull());
    }
    EXPECT_EQ(fileBytes(path("danada.jpg")), damaged);
}

TEST_F(PictureFileTest, AMissingFileIsNotFound)
{
    EXPECT_EQ(loadPicture(path("nada.bmp")).failure, LoadFailure::NotFound);
}

TEST_F(PictureFileTest, APathInQuoteCharactersDoesNotLoad)
{
    ASSERT_TRUE(codedPicture(8, 8).save(path("foto.bmp"), "BMP"));
    EXPECT_EQ(loadPicture(QLatin1Char('"') + path("foto.bmp") + QLatin1Char('"')).failure,
              LoadFailure::NotFound);
}

TEST_F(PictureFileTest, SaveWritesABitmapUnderTheSameNameWhateverItsExtension)
{
    ASSERT_TRUE(codedPicture(30, 20).save(path("foto.jpg"), "JPEG"));
    const QImage result = codedPicture(30, 20);
    QString error;
    ASSERT_TRUE(saveBitmap(result, path("foto.jpg"), error)) << error.toStdString();

    EXPECT_TRUE(fileBytes(path("foto.jpg")).startsWith("BM"));
    QImageReader reader(path("foto.jpg"));
    reader.setDecideFormatFromContent(true);
    EXPECT_EQ(reader.read().convertToFormat(QImage::Format_RGB32), result);
    EXPECT_EQ(folderContents(), QStringList{"foto.jpg"});
}

TEST_F(PictureFileTest, AFailedWriteIsReportedAndLeavesTheOriginalWhole)
{
    ASSERT_TRUE(codedPicture(30, 20).save(path("foto.jpg"), "JPEG"));
    const QByteArray original = fileBytes(path("foto.jpg"));

    QString error;
    bool saved;
    {
        // Room for the bitmap's header but not for its pixels.
        FileSizeLimit limit(200);
        saved = saveBitmap(codedPicture(300, 200), path("foto.jpg"), error);
    }
    EXPECT_FALSE(saved);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(fileBytes(path("foto.jpg")), original);
    EXPECT_EQ(folderContents(), QStringList{"foto.jpg"});
}

TEST_F(PictureFileTest, SaveIntoAMissingFolderFails)
{
    QString error;
    EXPECT_FALSE(saveBitmap(codedPicture(4, 4), path("no/foto.bmp"), error));
    EXPECT_FALSE(error.isEmpty());
}

// The memory the process may still take bounds the pictures it opens: a 2000 x 1500 photo needs
// a little over 24,000,000 bytes (two pictures of 4 bytes a pixel at once, and the swirl's mask).
TEST_F(PictureFileTest, APictureOpensWhenItsWorkFitsTheMemoryAndIsToldTooLargeWhenNot)
{
    ASSERT_TRUE(gradientPhoto(QSize(2000, 1500)).save(path("foto.jpg"), "JPEG"));
    const QByteArray original = fileBytes(path("foto.jpg"));
    // Once unlimited, so the reader's code is in memory before the limits.
    ASSERT_EQ(loadPicture(path("foto.jpg")).failure, LoadFailure::None);

    LoadedPicture roomy;
    {
        AddressSpaceLimit limit(std::size_t(64) << 20);
        roomy = loadPicture(path("foto.jpg"));
    }
    EXPECT_EQ(roomy.failure, LoadFailure::None) << roomy.detail.toStdString();
    EXPECT_EQ(roomy.image.size(), QSize(2000, 1500));
    roomy = LoadedPicture();

    LoadedPicture tight;
    {
        AddressSpaceLimit limit(std::size_t(16) << 20);
        tight = loadPicture(path("foto.jpg"));
    }
    EXPECT_EQ(tight.failure, LoadFailure::TooLarge);
    EXPECT_TRUE(tight.image.isNull());
    EXPECT_EQ(tight.size, QSize(2000, 1500));
    EXPECT_GE(tight.needed, 24000000);
    EXPECT_LT(tight.needed, 26000000);
    EXPECT_LE(tight.available, qint64(16) << 20);
    EXPECT_EQ(fileBytes(path("foto.jpg")), original);
}

// Phones store a photo as the sensor read it and say in its EXIF orientation how to show it; the
// picture loaded is the one shown. Every orientation, from the same stored pixels.
TEST_F(PictureFileTest, APhotoIsLoadedAsItsOrientationShowsIt)
{
    const QByteArray stored = jpegBytes(codedPicture(48, 32));
    ASSERT_FALSE(stored.isEmpty());
    writeFile(path("sensor.jpg"), stored);
    const LoadedPicture asStored = loadPicture(path("sensor.jpg"));
    ASSERT_EQ(asStored.failure, LoadFailure::None);
    ASSERT_EQ(asStored.image.size(), QSize(48, 32));

    for (int orientation = 1; orientation <= 8; ++orientation) {
        const QString file = path(QStringLiteral("foto%1.jpg").arg(orientation));
        writeFile(file, withExifOrientation(stored, orientation));
        const LoadedPicture loaded = loadPicture(file);
        ASSERT_EQ(loaded.failure, LoadFailure::None) << orientation;
        const QSize shown = orientation >= 5 ? QSize(32, 48) : QSize(48, 32);
        EXPECT_EQ(loaded.size, shown) << orientation;
        EXPECT_EQ(loaded.image.format(), QImage::Format_RGB32) << orientation;
        EXPECT_EQ(loaded.image, shownAs(asStored.image, orientation)) << orientation;
    }
}

// The memory's refusal names the size the user sees.
TEST_F(PictureFileTest, APhotoTurnedAQuarterIsToldTooLargeAtTheSizeItIsShown)
{
    const QByteArray stored = jpegBytes(gradientPhoto(QSize(2000, 1500)));
    ASSERT_FALSE(stored.isEmpty());
    writeFile(path("foto.jpg"), withExifOrientation(stored, 6));
    ASSERT_EQ(loadPicture(path("foto.jpg")).image.size(), QSize(1500, 2000));
    LoadedPicture tight;
    {
        AddressSpaceLimit limit(std::size_t(16) << 20);
        tight = loadPicture(path("foto.jpg"));
    }
    EXPECT_EQ(tight.failure, LoadFailure::TooLarge);
    EXPECT_EQ(tight.size, QSize(1500, 2000));
}

struct DamagedCase
{
    const char* name;
    QByteArray content;
    QSize stated; // as shown
};

void PrintTo(const DamagedCase& c, std::ostream* os)
{
    *os << c.name;
}

class DamagedPicture : public PictureFileTest, public testing::WithParamInterface<DamagedCase>
{
};

// A file whose picture data ends, followed by the format's end, too short for the pixels its header
// states is damaged, and refused before it is decoded: the JPEG reader would fill 900 million
// missing pixels with grey.
TEST_P(DamagedPicture, IsRefusedUnreadAndLeftAsItWas)
{
    const DamagedCase& c = GetParam();
    writeFile(path(c.name), c.content);
    const LoadedPicture loaded = loadPicture(path(c.name));
    EXPECT_EQ(loaded.failure, LoadFailure::Damaged);
    EXPECT_TRUE(loaded.image.isNull());
    EXPECT_EQ(loaded.size, c.stated);
    EXPECT_EQ(loaded.fileBytes, c.content.size());
    EXPECT_EQ(fileBytes(path(c.name)), c.content);
    EXPECT_EQ(folderContents(), QStringList{c.name});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedPicture,
    testing::Values(DamagedCase{"cortada.jpg", jpegStating(30000, 30000, 1024) + "\xff\xd9", QSize(30000, 30000)},
                    // 12 million pixels in 700 bytes
                    DamagedCase{"corta.jpg", jpegStating(4000, 3000, 700) + "\xff\xd9", QSize(4000, 3000)},
                    DamagedCase{"girada.jpg", withExifOrientation(jpegStating(30000, 20000, 1024) + "\xff\xd9", 6),
                                QSize(20000, 30000)},
                    DamagedCase{"cabecera.png", pngHeaderOnly(30000, 30000), QSize(30000, 30000)}));

// A 4000 x 3000 photo cut off as a download may leave it, with the densest real pictures beside it
// (a blank one-bit PNG, a JPEG of one colour), which load. Each case is loaded and its file left as
// it was.
struct CutPhotoCase
{
    const char* name;
    QSize size;
    LoadFailure failure;
    qint64 missing;
};

class CutPhotoTest : public PictureFileTest
{
protected:
    void SetUp() override
    {
        m_photo = jpegBytes(gradientPhoto(QSize(4000, 3000)));
        ASSERT_FALSE(m_photo.isEmpty());
        QImage blank(4000, 4000, QImage::Format_Mono);
        blank.fill(1);
        ASSERT_TRUE(blank.save(path("blanca.png"), "PNG", 0));
        QImage grey(4000, 3000, QImage::Format_RGB32);
        grey.fill(qRgb(128, 128, 128));
        ASSERT_TRUE(grey.save(path("gris.jpg"), "JPEG", 0));
    }

    void expectLoads(const std::vector<CutPhotoCase>& cases)
    {
        for (const CutPhotoCase& c : cases) {
            const QByteArray bytes = fileBytes(path(c.name));
            const LoadedPicture loaded = loadPicture(path(c.name));
            EXPECT_EQ(loaded.failure, c.failure) << c.name << " " << bytes.size();
            EXPECT_EQ(c.failure == LoadFailure::None ? loaded.image.size() : loaded.size, c.size) << c.name;
            EXPECT_EQ(loaded.missingBytes, c.missing) << c.name;
            EXPECT_EQ(fileBytes(path(c.name)), bytes) << c.name;
        }
    }

    QByteArray m_photo;
    const QByteArray m_endOfImage{"\xff\xd9", 2};
};

// What real pictures hold in a byte stays within the bound: the densest files load. A photo whose
// download was cut off is told cut, and so is one cut below that bound (seen told damaged): a tenth
// of a 4000 x 3000 photo holds about 20 KB of its data, where 281,250 blocks of 8 x 8 (4:2:0) need
// at least 2 bits each, about 70 KB, so some 50 KB are missing at least, never more than are.
// Cut in its data, it lacks at least its end marker.
TEST_F(CutPhotoTest, ACutOffPhotoIsToldCutOrDamagedAndTheDensestPicturesLoad)
{
    writeFile(path("mitad.jpg"), m_photo.left(m_photo.size() / 2));
    writeFile(path("decima.jpg"), m_photo.left(m_photo.size() / 10));
    expectLoads({{"mitad.jpg", {4000, 3000}, LoadFailure::Cut, 2},
                 {"blanca.png", {4000, 4000}, LoadFailure::None, 0},
                 {"gris.jpg", {4000, 3000}, LoadFailure::None, 0}});
    const LoadedPicture tenth = loadPicture(path("decima.jpg"));
    EXPECT_EQ(tenth.failure, LoadFailure::Cut);
    EXPECT_EQ(tenth.size, QSize(4000, 3000));
    EXPECT_GT(tenth.missingBytes, 40000);
    EXPECT_LE(tenth.missingBytes, m_photo.size() - m_photo.size() / 10);
}

// A photo loads while its data holds its pixels, whatever its end: the whole photo without its
// end-of-image marker loads. Seen: a photo cut off and closed by a tool with that marker opened with
// the rest made up (grey); its data lacks pixels, so it is told as without the marker, its end
// present and at least a byte of its data missing, and a tenth of it is damaged.
TEST_F(CutPhotoTest, ACutOffPhotoLoadsWhileItsDataCanHoldItsPixelsAndTheDensestPicturesLoad)
{
    ASSERT_TRUE(m_photo.endsWith(m_endOfImage));
    writeFile(path("sinfin.jpg"), m_photo.chopped(2));
    writeFile(path("mitadcerrada.jpg"), m_photo.left(m_photo.size() / 2) + m_endOfImage);
    writeFile(path("decimacerrada.jpg"), m_photo.left(m_photo.size() / 10) + m_endOfImage);
    expectLoads({{"sinfin.jpg", {4000, 3000}, LoadFailure::None, 0},
                 {"mitadcerrada.jpg", {4000, 3000}, LoadFailure::Cut, 1},
                 {"decimacerrada.jpg", {4000, 3000}, LoadFailure::Damaged, 0},
                 {"blanca.png", {4000, 4000}, LoadFailure::None, 0},
                 {"gris.jpg", {4000, 3000}, LoadFailure::None, 0}});
}

namespace {

QByteArray progressiveJpegBytes(const QImage& picture)
{
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(true);
    return writer.write(picture) ? jpeg : QByteArray();
}

QByteArray pngBytes(const QImage& picture)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    return picture.save(&buffer, "PNG") ? png : QByteArray();
}

// The first share of a file, as a copy or download stopped there leaves it.
QByteArray firstShare(const QByteArray& bytes, double share)
{
    return bytes.left(qsizetype(bytes.size() * share));
}

// A GIF of two frames on a 40 x 30 screen.
QByteArray twoFrameGif()
{
    QByteArray gif = gifFile({40, 30}, {40, 30}, lzwCoded(QByteArray(40 * 30, '\1'), 2), 2);
    gif.chop(1); // the trailer
    const QByteArray second = QByteArray("\x2c\0\0\0\0\x14\0\x0f\0\0", 10) + char(2);
    const QByteArray data = lzwCoded(QByteArray(20 * 15, '\2'), 2);
    QByteArray blocks;
    for (qsizetype at = 0; at < data.size(); at += 255)
        blocks += char(std::min<qsizetype>(255, data.size() - at)) + data.mid(at, 255);
    return gif + second + blocks + QByteArray(1, '\0') + QByteArray(1, '\x3b');
}

} // namespace

struct CutCase
{
    const char* name;
    std::function<QByteArray()> content;
    QSize stated;   // as shown; invalid where the file ends before its header
    qint64 missing; // at least this many bytes missing; 0: the format does not tell
};

void PrintTo(const CutCase& c, std::ostream* os)
{
    *os << c.name;
}

class CutPicture : public PictureFileTest, public testing::WithParamInterface<CutCase>
{
};

// Seen: a 12 MP phone JPEG cut to its first 3 % (a progressive one to 1 %) opened with the rest made
// up, and Aceptar wrote grey over the file; a PNG cut anywhere was "not a picture". A file that
// ends before its picture data does is told cut, with what is missing, and left as it was. (A file
// that lacks only its end opens: the table of cuts over several writers shows it.)
TEST_P(CutPicture, IsToldCutUnreadAndLeftAsItWas)
{
    const CutCase& c = GetParam();
    const QByteArray content = c.content();
    ASSERT_FALSE(content.isEmpty());
    writeFile(path(c.name), content);
    const LoadedPicture loaded = loadPicture(path(c.name));
    EXPECT_EQ(loaded.failure, LoadFailure::Cut) << loaded.dataBytes << " bytes of data";
    EXPECT_TRUE(loaded.image.isNull());
    EXPECT_EQ(loaded.size, c.stated);
    EXPECT_EQ(loaded.fileBytes, content.size());
    EXPECT_EQ(loaded.missingBytes, c.missing);
    EXPECT_EQ(fileBytes(path(c.name)), content);
    EXPECT_EQ(folderContents(), QStringList{c.name});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CutPicture,
    testing::Values(
        // a JPEG cut in its data: at least its end-of-image marker
        CutCase{"foto3.jpg",
                [] {
                    return firstShare(jpegBytes(grainyPhoto({2400, 1800})), 0.03);
                },
                {2400, 1800},
                2},
        CutCase{"progresiva2.jpg",
                [] {
                    return firstShare(progressiveJpegBytes(grainyPhoto({2400, 1800})), 0.02);
                },
                {2400, 1800},
                2},
        CutCase{"foto99.jpg", [] { return jpegBytes(codedPicture(240, 180)).chopped(3); }, {240, 180}, 2},
        CutCase{"girada.jpg",
                [] { return firstShare(withExifOrientation(jpegBytes(codedPicture(2400, 1800)), 6), 0.5); },
                {1800, 2400},
                2},
        // the rest of the image data's chunk and its check, then the final chunk of 12 bytes
        CutCase{"mitad.png",
                [] {
                    const QByteArray png = pngBytes(codedPicture(60, 40));
                    return png.left(png.size() - 12 - 30);
                },
                {60, 40},
                30 + 12},
        // Seen by fuzzing, "le faltan al menos -108 bytes": half its image data in a chunk of its
        // own, closed with the final chunk, and followed by other bytes; its end is there, so at
        // least a byte of its data is missing
        CutCase{"cerradacola.png",
                []() -> QByteArray {
                    const QByteArray png = pngBytes(codedPicture(60, 40));
                    const qsizetype chunk = png.indexOf("IDAT") - 4;
                    const QByteArray half = png.mid(chunk + 8, qFromBigEndian<quint32>(png.constData() + chunk) / 2);
                    return png.left(chunk) + pngChunk("IDAT", half) + pngChunk("IEND", {}) + QByteArray(300, '\x33');
                },
                {60, 40}, 1},
        // 20 bytes: the signature and part of the header's chunk (13 bytes and 4 of check)
        CutCase{"cabecera.png", [] { return pngBytes(codedPicture(60, 40)).left(20); }, {}, 33 - 20 + 12},
        // the frame's data cut by 5 bytes: those, its run's end, the trailer
        CutCase{"cuadro.gif",
                [] {
                    QByteArray indices;
                    for (int i = 0; i < 40 * 30; ++i)
                        indices += char((i * 7 + (i / 40) * 13) & 0xff);
                    return gifFile({40, 30}, {40, 30}, lzwCoded(indices, 8), 8).chopped(2 + 5);
                },
                {40, 30},
                5 + 1 + 1}));

namespace {

QByteArray qtBytes(const QImage& picture, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    return picture.save(&buffer, format) ? bytes : QByteArray();
}

// A plain (text) grey map of 4 x 3 samples.
QByteArray plainGreyMap()
{
    return QByteArray("P2\n# gris\n4 3\n255\n0 20 40 60\n80 100 120 140\n160 180 200 255\n");
}

} // namespace

// Seen: cut PPM, PGM, PBM and ICO files told "no es una imagen", and GIF and PNG files cut early in
// their data told damaged, "no pueden contenerlos", though each file just ends early. Each is told
// cut, with no more bytes counted missing than were cut off; where the format's data has a size of
// its own (a binary map's samples, an icon's picture) exactly those.
TEST_F(PictureFileTest, APictureThatEndsInsideItsDataIsToldCutWhateverItsFormat)
{
    const QImage photo = grainyPhoto({60, 40});
    QByteArray indices;
    for (int i = 0; i < 200 * 150; ++i)
        indices += char((i * 7 + (i / 200) * 13) & 0xff);
    const struct
    {
        const char* name;
        QByteArray whole;
        qsizetype cutOff;
        bool exact;
    } cases[] = {
        {"foto.ppm", qtBytes(photo, "ppm"), 1000, true},
        {"foto.pgm", qtBytes(photo, "pgm"), 500, true},
        {"foto.pbm", qtBytes(photo, "pbm"), 50, true},
        {"texto.pgm", plainGreyMap(), 20, false},
        {"icono.ico", qtBytes(photo.scaled(48, 48), "ico"), 300, true},
        {"temprana.gif", gifFile({200, 150}, {200, 150}, lzwCoded(indices, 8), 8), 0, false},
        {"temprana.png", qtBytes(photo.convertToFormat(QImage::Format_Indexed8), "png"), 0, false},
    };
    for (const auto& c : cases) {
        ASSERT_FALSE(c.whole.isEmpty()) << c.name;
        writeFile(path(c.name), c.whole);
        ASSERT_EQ(loadPicture(path(c.name)).failure, LoadFailure::None) << c.name;
        // Early in its data where no count is given: a twentieth of it.
        const qsizetype cutOff = c.cutOff > 0 ? c.cutOff : c.whole.size() - c.whole.size() / 20;
        const QByteArray bytes = c.whole.chopped(cutOff);
        writeFile(path(c.name), bytes);
        const LoadedPicture loaded = loadPicture(path(c.name));
        EXPECT_EQ(loaded.failure, LoadFailure::Cut) << c.name;
        EXPECT_TRUE(loaded.image.isNull()) << c.name;
        EXPECT_EQ(loaded.fileBytes, bytes.size()) << c.name;
        EXPECT_GE(loaded.missingBytes, 1) << c.name;
        EXPECT_LE(loaded.missingBytes, cutOff) << c.name;
        if (c.exact)
            EXPECT_EQ(loaded.missingBytes, cutOff) << c.name;
        EXPECT_EQ(fileBytes(path(c.name)), bytes) << c.name;
    }
}

// A sound picture with bytes after its end (a phone's motion photo keeps its video there) still opens.
TEST_F(PictureFileTest, ASoundPictureWithBytesAfterItsEndOpens)
{
    const QImage picture = codedPicture(60, 40);
    const QByteArray after = QByteArray("\0\0\0\x18" "ftypmp42", 12) + QByteArray(3000, '\x33');
    const struct
    {
        const char* name;
        QByteArray bytes;
    } cases[] = {{"movimiento.jpg", jpegBytes(picture) + after},
                 {"cola.png", pngBytes(picture) + after},
                 {"cola.gif", twoFrameGif() + after}};
    for (const auto& c : cases) {
        writeFile(path(c.name), c.bytes);
        const LoadedPicture loaded = loadPicture(path(c.name));
        EXPECT_EQ(loaded.failure, LoadFailure::None) << c.name;
        EXPECT_FALSE(loaded.image.isNull()) << c.name;
    }
}
