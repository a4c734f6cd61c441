#include "filtro/PictureFile.h"
#include "filtro/frmSpinn.h"
#include "ArithmeticJpeg.h"
#include "JpegWriter.h"
#include "TestPictures.h"

#include <QColor>
#include <QDir>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

using namespace filtro;

namespace {

// A 64 x 64 picture's palette indices, varied enough that LZW finds few repeats.
QByteArray varyingIndices(int side)
{
    QByteArray indices;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            indices += char((x * 7 + y * 13 + x * y) & 0xff);
    return indices;
}

// One 2000-pixel bitmap row in 8-bit runs of index 1, then the end-of-row code.
QByteArray runRow()
{
    QByteArray row;
    for (int i = 0; i < 7; ++i)
        row += QByteArray("\xff\x01", 2);
    return row + QByteArray("\xd7\x01", 2) + QByteArray(2, '\0');
}

const QByteArray kBlackAndBlue("\0\0\0\0\xff\0\0\0", 8); // index 0 black, 1 blue (blue, green, red, 0)

QImage filled(QSize size, QImage::Format format, QRgb colour)
{
    QImage picture(size, format);
    picture.fill(QColor::fromRgb(colour));
    return picture;
}

} // namespace

class PictureDataTest : public testing::Test
{
protected:
    QString path(const QString& name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
};

struct PaddedCase
{
    const char* name;
    std::function<QByteArray()> content;
    QSize stated;
    qint64 dataBytes; // -1: padding, not counted
};

void PrintTo(const PaddedCase& c, std::ostream* os)
{
    *os << c.name;
}

class UnfitPicture : public PictureDataTest, public testing::WithParamInterface<PaddedCase>
{
};

// Seen: a 64 x 64 JPEG whose frame header states 30000 x 30000 with a 60 KB comment passed the
// bound of pixels per file byte and took 7 GB and minutes to open grey; the same with a padded GIF;
// a 1,054-byte bitmap stating 12000 x -9000 (rows stored top-down) was decoded in full. Only the
// bytes that carry the picture count, at the format's densest coding, whichever way rows are stored.
TEST_P(UnfitPicture, IsToldDamagedFromItsHeadersUnread)
{
    const PaddedCase& c = GetParam();
    const QByteArray content = c.content();
    writeFile(path(c.name), content);
    const LoadedPicture loaded = loadPicture(path(c.name));
    EXPECT_EQ(loaded.failure, LoadFailure::Damaged);
    EXPECT_TRUE(loaded.image.isNull());
    EXPECT_EQ(loaded.size, c.stated);
    EXPECT_EQ(loaded.fileBytes, content.size());
    if (c.dataBytes >= 0)
        EXPECT_EQ(loaded.dataBytes, c.dataBytes);
    else
        EXPECT_LT(loaded.dataBytes, content.size() / 5);
    EXPECT_EQ(fileBytes(path(c.name)), content);
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{c.name});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnfitPicture,
    testing::Values(
        PaddedCase{"relleno.jpg",
                   [] { return withComment(withFrameSize(jpegBytes(codedPicture(64, 64)), 30000, 30000), 60000); },
                   {30000, 30000}, -1},
        PaddedCase{"relleno.gif",
                   [] { return gifFile({30000, 30000}, {30000, 30000}, lzwCoded(varyingIndices(64), 8), 8, 60000); },
                   {30000, 30000}, -1},
        PaddedCase{"relleno.png", [] { return pngHeaderOnly(30000, 30000, 60000); }, {30000, 30000}, -1},
        // 24 bits a pixel, 1,054 bytes: 54 of headers, 1,000 of pixels
        PaddedCase{"arriba.bmp", [] { return bmpFile(12000, -9000, 24, QByteArray(1000, '\x40')); },
                   {12000, 9000}, 1000},
        PaddedCase{"abajo.bmp", [] { return bmpFile(12000, 9000, 24, QByteArray(1000, '\x40')); },
                   {12000, 9000}, 1000},
        // ten rows of runs, then nothing: no end code
        PaddedCase{"cortada.bmp", [] { return bmpFile(2000, 1500, 8, runRow().repeated(10), 1, kBlackAndBlue); },
                   {2000, 1500}, 180}));

struct DenseCase
{
    const char* name;
    std::function<QByteArray()> content;
    QSize size;
    QPoint at;  // a pixel whose colour is known
    QRgb colour;
    int tolerance; // in each channel, for lossy coding
};

void PrintTo(const DenseCase& c, std::ostream* os)
{
    *os << c.name;
}

class DensePicture : public PictureDataTest, public testing::WithParamInterface<DenseCase>
{
};

// Seen refused as damaged: a 4000 x 3000 photo recompressed losslessly with arithmetic coding, a
// white 4000 x 3000 grey arithmetic-coded JPEG, a GIF whose 1 x 1 frame stands on a 2000 x 1500
// screen. Each format's densest legal codings open, and so do rows stored top-down and a bitmap's
// runs that end the picture early (the rest is background).
TEST_P(DensePicture, Opens)
{
    const DenseCase& c = GetParam();
    const QByteArray content = c.content();
    ASSERT_FALSE(content.isEmpty());
    writeFile(path(c.name), content);
    const LoadedPicture loaded = loadPicture(path(c.name));
    ASSERT_EQ(loaded.failure, LoadFailure::None) << content.size() << " bytes";
    EXPECT_EQ(loaded.image.size(), c.size);
    const QRgb pixel = loaded.image.pixel(c.at);
    EXPECT_NEAR(qRed(pixel), qRed(c.colour), c.tolerance);
    EXPECT_NEAR(qGreen(pixel), qGreen(c.colour), c.tolerance);
    EXPECT_NEAR(qBlue(pixel), qBlue(c.colour), c.tolerance);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DensePicture,
    testing::Values(
        DenseCase{"aritmetica.jpg",
                  [] { return arithmeticJpeg(jpegBytes(filled({4000, 3000}, QImage::Format_RGB32, qRgb(200, 120, 80)))); },
                  {4000, 3000}, {3999, 2999}, qRgb(200, 120, 80), 3},
        DenseCase{"blanca.jpg",
                  [] { return arithmeticJpeg(jpegBytes(filled({4000, 3000}, QImage::Format_Grayscale8, qRgb(255, 255, 255)))); },
                  {4000, 3000}, {2000, 1500}, qRgb(255, 255, 255), 1},
        // a grey colour table of 4 entries: index 2 is (170, 170, 170)
        DenseCase{"marco.gif", [] { return gifFile({2000, 1500}, {1, 1}, lzwCoded(QByteArray(1, '\2'), 2), 2); },
                  {2000, 1500}, {0, 0}, qRgb(170, 170, 170), 0},
        DenseCase{"lisa.gif",
                  [] { return gifFile({2000, 1500}, {2000, 1500}, lzwCoded(QByteArray(2000 * 1500, '\1'), 2), 2); },
                  {2000, 1500}, {1999, 1499}, qRgb(85, 85, 85), 0},
        // Seen called "not a picture": an animation's 10 x 10 first frame on a 4000 x 3000 screen. A
        // grey colour table of 4 entries: index 2 is (170, 170, 170), the screen's background black.
        DenseCase{"pantalla.gif", [] { return gifFile({4000, 3000}, {10, 10}, lzwCoded(QByteArray(100, '\2'), 2), 2); },
                  {4000, 3000}, {9, 9}, qRgb(170, 170, 170), 0},
        // runs on the bottom row, then the end-of-picture code
        DenseCase{"runs.bmp",
                  [] { return bmpFile(2000, 1500, 8, runRow() + QByteArray("\0\1", 2), 1, kBlackAndBlue); },
                  {2000, 1500}, {1999, 1499}, qRgb(0, 0, 255), 0}));

// The rows of a bitmap stored top-down come out in their place.
TEST_F(PictureDataTest, ABitmapStoredTopDownOpensAsItIs)
{
    const QImage picture = codedPicture(40, 30);
    QByteArray rows;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            rows += char(qBlue(pixel));
            rows += char(qGreen(pixel));
            rows += char(qRed(pixel));
        }
    writeFile(path("arriba.bmp"), bmpFile(40, -30, 24, rows));
    const LoadedPicture loaded = loadPicture(path("arriba.bmp"));
    ASSERT_EQ(loaded.failure, LoadFailure::None);
    EXPECT_EQ(loaded.image, picture);

    // The same one byte short of its last row's pixels is cut off.
    writeFile(path("corta.bmp"), bmpFile(40, -30, 24, rows.chopped(1)));
    EXPECT_EQ(loadPicture(path("corta.bmp")).failure, LoadFailure::Damaged);
}

// Seen told damaged ("… solo 25.562 son datos …"): a photo with fill bytes (0xFF) before its markers,
// which the standard allows and decoders pass over. It opens with the pixels it has without them.
TEST_F(PictureDataTest, AJpegWithFillBytesBeforeItsMarkersOpens)
{
    const QByteArray photo = restartJpeg(jpegBytes(gradientPhoto({1200, 900})), 1);
    ASSERT_FALSE(photo.isEmpty());
    ASSERT_TRUE(photo.contains(QByteArray("\xff\xd0", 2)));
    writeFile(path("sin.jpg"), photo);
    const LoadedPicture plain = loadPicture(path("sin.jpg"));
    ASSERT_EQ(plain.failure, LoadFailure::None);
    for (const int fill : {1, 5}) {
        const QString name = QStringLiteral("relleno%1.jpg").arg(fill);
        writeFile(path(name), withFillBytes(photo, fill));
        const LoadedPicture loaded = loadPicture(path(name));
        ASSERT_EQ(loaded.failure, LoadFailure::None) << fill << ": " << loaded.dataBytes << " of " << loaded.fileBytes;
        EXPECT_EQ(loaded.image, plain.image) << fill;
    }
}

// Seen told "el archivo se acaba…": a full-length photo with restart markers and one wrong byte. A
// file that does not end early is never told cut: one wrong byte at every 97th place of its data
// before its last restart marker opens (the decoder reads past it) or is told damaged; a restart
// marker out of its order is damaged. (After the last restart marker, data that runs on into the
// end-of-image marker is what a cut file a tool closed holds too.)
TEST_F(PictureDataTest, AFullLengthJpegWithAWrongByteIsNeverToldCut)
{
    const QByteArray photo = restartJpeg(jpegBytes(grainyPhoto({160, 120})), 1);
    ASSERT_FALSE(photo.isEmpty());
    const qsizetype data = photo.indexOf(QByteArray("\xff\xda", 2)) + 14;
    const qsizetype lastRestart = photo.lastIndexOf(QByteArray("\xff\xd6", 2));
    ASSERT_GT(lastRestart, data);
    int damaged = 0;
    for (qsizetype at = data; at < lastRestart + 2; at += 97) {
        QByteArray wrong = photo;
        wrong[at] = char(wrong[at] ^ 0x5a);
        writeFile(path("mal.jpg"), wrong);
        const LoadedPicture loaded = loadPicture(path("mal.jpg"));
        EXPECT_TRUE(loaded.failure == LoadFailure::None || loaded.failure == LoadFailure::DamagedData)
            << "byte " << at << ": " << int(loaded.failure);
        damaged += loaded.failure == LoadFailure::DamagedData;
    }
    EXPECT_GT(damaged, 0);
    QByteArray renumbered = photo;
    renumbered[renumbered.indexOf(QByteArray("\xff\xd3", 2)) + 1] = '\xd5';
    writeFile(path("reinicio.jpg"), renumbered);
    EXPECT_EQ(loadPicture(path("reinicio.jpg")).failure, LoadFailure::DamagedData);
}

// Seen: a photo cut one byte into a scan's header and closed by a tool with an end-of-image marker
// was told "le faltan al menos 254 bytes" where 52 to 223 were: the scan header's length, read from
// the byte left and the tool's marker. Cut 2 to 9 bytes into every scan header of a small
// progressive photo (its later scans shorter than that) and closed, it is told cut with no more
// missing than the whole file's bytes beyond its cut (or damaged, where too few bytes are left for
// its pixels).
TEST_F(PictureDataTest, ACutIntoAScanHeaderClosedByAToolCountsNoMoreThanIsMissing)
{
    JpegSettings s;
    s.progressive = true;
    const QByteArray photo = libjpegBytes(grainyPhoto({24, 16}), s);
    ASSERT_FALSE(photo.isEmpty());
    int scans = 0;
    int cuts = 0;
    for (qsizetype scan = photo.indexOf(QByteArray("\xff\xda", 2)); scan > 0;
         scan = photo.indexOf(QByteArray("\xff\xda", 2), scan + 2), ++scans) {
        for (qsizetype into = 2; into <= 9; ++into) {
            const QByteArray closed = photo.left(scan + into) + QByteArray("\xff\xd9", 2);
            writeFile(path("cerrada.jpg"), closed);
            const LoadedPicture loaded = loadPicture(path("cerrada.jpg"));
            if (loaded.failure == LoadFailure::Damaged)
                continue;
            ASSERT_EQ(loaded.failure, LoadFailure::Cut) << scan << " + " << into;
            ++cuts;
            EXPECT_GE(loaded.missingBytes, 1) << scan << " + " << into;
            EXPECT_LE(loaded.missingBytes, photo.size() - scan - into) << scan << " + " << into;
        }
    }
    EXPECT_EQ(scans, 10); // libjpeg's progression
    EXPECT_GE(cuts, 9 * 8);
}

// Seen: a 12-bit or lossless JPEG told "El archivo no es una imagen que se pueda abrir". A frame of
// 12 bits, a lossless frame and a hierarchical one are a format Filtro does not read, named as such
// and unread; the window names the coding and what Filtro reads.
TEST_F(PictureDataTest, AJpegInACodingTheDecoderDoesNotReadIsNamed)
{
    const QByteArray plain = jpegBytes(codedPicture(16, 16), 90);
    const qsizetype frame = plain.indexOf(QByteArray("\xff\xc0", 2));
    ASSERT_GT(frame, 0);
    QByteArray twelve = plain;
    twelve[frame + 4] = 12; // the frame's sample precision
    QByteArray lossless = plain;
    lossless[frame + 1] = '\xc3';
    QByteArray hierarchical = plain;
    hierarchical[frame + 1] = '\xc5';
    const struct
    {
        const char* name;
        QByteArray bytes;
        int bits;
        bool lossless;
        bool hierarchical;
        const char* told;
    } cases[] = {
        {"doce.jpg", twelve, 12, false, false, "JPEG de 12 bits"},
        {"sinperdida.jpg", lossless, 8, true, false, "JPEG sin pérdida"},
        {"jerarquica.jpg", hierarchical, 8, false, true, "JPEG jerárquica"},
    };
    for (const auto& c : cases) {
        writeFile(path(c.name), c.bytes);
        const LoadedPicture loaded = loadPicture(path(c.name));
        EXPECT_EQ(loaded.failure, LoadFailure::Unsupported) << c.name;
        EXPECT_EQ(loaded.format, QStringLiteral("JPEG")) << c.name;
        EXPECT_EQ(loaded.jpegBits, c.bits) << c.name;
        EXPECT_EQ(loaded.jpegLossless, c.lossless) << c.name;
        EXPECT_EQ(loaded.jpegHierarchical, c.hierarchical) << c.name;
        QStringList messages;
        frmSpinn window(path(c.name), [&](const QString& text) { messages << text; });
        EXPECT_FALSE(window.Form_Load());
        ASSERT_EQ(messages.size(), 1);
        EXPECT_EQ(messages[0], QStringLiteral("El archivo es una imagen %1, un formato que Filtro no lee:\n")
                                       .arg(QString::fromUtf8(c.told)) +
                                   path(c.name) +
                                   QStringLiteral("\nFiltro lee imágenes JPEG de 8 bits con pérdida, BMP, GIF, PNG, "
                                                  "ICO, PPM, PGM, PBM, XPM y XBM. Conviértala a un JPEG de 8 bits y "
                                                  "podrá abrirla.\nEl archivo no se ha modificado."));
        EXPECT_EQ(fileBytes(path(c.name)), c.bytes);
    }
}

// Found by the cut fuzzing: a GIF whose frame is 0 pixels wide, its data ending inside a sub-block
// that claims more bytes than the file holds, opened as whole. It is cut; the whole file is not.
TEST_F(PictureDataTest, AGifFrameOfNoPixelsWhoseFileEndsInsideItsDataIsCut)
{
    const QByteArray whole = gifFile({32, 24}, {0, 24}, lzwCoded(varyingIndices(32).left(32 * 24), 8), 8);
    writeFile(path("buida.gif"), whole);
    EXPECT_NE(loadPicture(path("buida.gif")).failure, LoadFailure::Cut);
    // Without its trailer, its terminator and three bytes of data.
    writeFile(path("buida-tallada.gif"), whole.chopped(5));
    EXPECT_EQ(loadPicture(path("buida-tallada.gif")).failure, LoadFailure::Cut);
}

// Found by the cut fuzzing: a graphic control or application extension whose first sub-block holds
// no bytes, a terminator after it. The reader takes that sub-block and goes on to the frame; the
// frame's data zero from half of it (the rest of the file zero) is cut, as without the extensions.
TEST_F(PictureDataTest, AGifWhoseExtensionOpensWithAnEmptySubBlockIsCutWhereItsDataTurnsToZeros)
{
    const QByteArray plain = gifFile({32, 24}, {32, 24}, lzwCoded(varyingIndices(32).left(32 * 24), 8), 8);
    const qsizetype screenEnd = 13 + 3 * 256;
    for (const char* extension : {"\x21\xff\x00\x00", "\x21\xf9\x00\x00"}) {
        const QByteArray whole = plain.left(screenEnd) + QByteArray(extension, 4) + plain.mid(screenEnd);
        writeFile(path("extensio.gif"), whole);
        const LoadedPicture loaded = loadPicture(path("extensio.gif"));
        ASSERT_EQ(loaded.failure, LoadFailure::None) << QByteArray(extension, 2).toHex().constData();
        EXPECT_EQ(loaded.image, QImage::fromData(plain).convertToFormat(QImage::Format_RGB32));
        const qsizetype half = (screenEnd + 4 + whole.size()) / 2;
        writeFile(path("extensio-zeros.gif"), whole.left(half) + QByteArray(whole.size() - half, '\0'));
        EXPECT_EQ(loadPicture(path("extensio-zeros.gif")).failure, LoadFailure::Cut)
            << QByteArray(extension, 2).toHex().constData();
    }
}

// Seen: a GIF whose image data stops early in a file of its full length opened with the missing rows
// made up. A frame whose codes end (by their end code, and the sub-blocks by their terminator) after
// half its pixels is cut, at least its trailer's byte missing where it ends after its sub-blocks; the
// same codes for every pixel open.
TEST_F(PictureDataTest, AGifFrameWhoseDataEndsBeforeItsLastPixelIsCutHoweverItsBlocksEnd)
{
    const QByteArray indices = varyingIndices(64);
    const QByteArray whole = gifFile({64, 64}, {64, 64}, lzwCoded(indices, 8), 8);
    const QByteArray half = gifFile({64, 64}, {64, 64}, lzwCoded(indices.left(indices.size() / 2), 8), 8);
    writeFile(path("entera.gif"), whole);
    EXPECT_EQ(loadPicture(path("entera.gif")).failure, LoadFailure::None);
    writeFile(path("mitad.gif"), half);
    EXPECT_EQ(loadPicture(path("mitad.gif")).failure, LoadFailure::Cut);
    writeFile(path("mitad-sin-cola.gif"), half.chopped(1));
    const LoadedPicture endless = loadPicture(path("mitad-sin-cola.gif"));
    EXPECT_EQ(endless.failure, LoadFailure::Cut);
    EXPECT_EQ(endless.missingBytes, 1);
}
