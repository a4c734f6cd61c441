#include "filtro/frmSpinn.h"
#include "filtro/PictureFile.h"
#include "filtro/PictureMemory.h"
#include "TestPictures.h"

#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <ostream>

// Photos as phones take them: larger than the image library's default allocation limit lets in.
struct PhotoCase
{
    const char* name;
    const char* format;
    QSize size;
};

void PrintTo(const PhotoCase& c, std::ostream* os)
{
    *os << c.name;
}

class FiltroLargePhoto : public testing::TestWithParam<PhotoCase>
{
protected:
    QTemporaryDir m_dir;
};

TEST_P(FiltroLargePhoto, IsOpenedTwistedAndSaved)
{
    const PhotoCase c = GetParam();
    const QString file = m_dir.filePath(c.name);
    ASSERT_TRUE(gradientPhoto(c.size).save(file, c.format));

    QStringList messages;
    auto w = std::make_unique<frmSpinn>(file, [&](const QString& text) { messages << text; });
    ASSERT_TRUE(w->Form_Load()) << messages.join('\n').toStdString();
    ASSERT_EQ(w->Source.size(), c.size);

    // The picture as loaded: a corner (outside the first ring) and a square about the centre, where
    // every pixel receives a turned sample.
    const QPoint centre(c.size.width() / 2, c.size.height() / 2);
    const QRect middle(centre - QPoint(40, 40), QSize(81, 81));
    const QImage middleBefore = w->Source.copy(middle);
    const QRgb cornerBefore = w->Source.pixel(c.size.width() - 1, 0);

    w->HScroll1->setValue(200);
    w->Command1[0]->click();
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
    EXPECT_EQ(w->exitCode(), 0);
    w.reset();

    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.read(2), "BM");
    written.close();
    const filtro::LoadedPicture result = filtro::loadPicture(file);
    ASSERT_EQ(result.failure, filtro::LoadFailure::None);
    ASSERT_EQ(result.image.size(), c.size);
    EXPECT_EQ(result.image.pixel(c.size.width() - 1, 0), cornerBefore);
    const QImage middleAfter = result.image.copy(middle);
    int changed = 0;
    for (int y = 0; y < middle.height(); ++y)
        for (int x = 0; x < middle.width(); ++x)
            changed += middleAfter.pixel(x, y) != middleBefore.pixel(x, y);
    EXPECT_GT(changed, middle.width() * middle.height() * 9 / 10);
}

INSTANTIATE_TEST_SUITE_P(Cases, FiltroLargePhoto,
                         testing::Values(PhotoCase{"foto48mp.jpg", "JPEG", QSize(8000, 6000)},
                                         PhotoCase{"foto.png", "PNG", QSize(8000, 8000)}));

// A picture whose work (the picture, its working copy, the result and the mask) the memory cannot
// hold: its header says 300000 x 300000 pixels, and its data holds them: a bitmap's runs that end
// the picture at once, leaving it all background.
TEST(FiltroPictureTooLarge, IsToldAsAMemoryFailureAndLeftAsItWas)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("enorme.bmp");
    const QByteArray bytes = bmpFile(300000, 300000, 8, QByteArray("\0\1", 2), 1, QByteArray(8, '\0'));
    writeFile(file, bytes);

    QStringList messages;
    frmSpinn w(file, [&](const QString& text) { messages << text; });
    EXPECT_FALSE(w.Form_Load());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith("No hay memoria suficiente para abrir la imagen:\n" + file + "\n"))
        << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains(QString::fromUtf8("300000 x 300000 píxeles"))) << messages[0].toStdString();
    EXPECT_EQ(w.exitCode(), 1);
    EXPECT_EQ(fileBytes(file), bytes);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"enorme.bmp"});
}

// Found by the fuzzing: a header stating the largest sizes its format allows made the count of the
// work's bytes overflow, and the picture went on to be read. Around the edge where that count leaves
// 64 bits (taken in 128 bits here) it stops at the largest count: the picture is too large, told
// with a need no smaller than its pixels' bytes.
TEST(FiltroPictureTooLarge, AtTheLargestSizesAHeaderStatesTheNeedStopsAtTheLargestCount)
{
    constexpr qint64 kLargest = std::numeric_limits<qint64>::max();
    // The work's least: the picture and its working copy, 4 bytes a pixel each.
    const auto least = [](QSize size) {
        const __int128 bytes = __int128(2) * 4 * size.width() * size.height();
        return bytes > kLargest ? kLargest : qint64(bytes);
    };
    const QSize sizes[] = {
        {1 << 30, 1 << 29}, {1 << 30, (1 << 30) - 1}, {1 << 30, 1 << 30}, {INT_MAX, INT_MAX}};
    for (const QSize size : sizes) {
        for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_RGBA64}) {
            const qint64 need = filtro::workBytes(size, format);
            EXPECT_GE(need, least(size)) << size.width() << " x " << size.height() << ", format " << format;
            EXPECT_GE(filtro::pictureBytes(size, format), 0) << size.width() << " x " << size.height();
        }
    }
    EXPECT_LT(filtro::workBytes({1 << 30, 1 << 29}, QImage::Format_RGB32), kLargest);
    EXPECT_EQ(filtro::workBytes({INT_MAX, INT_MAX}, QImage::Format_RGBA64), kLargest);

    QTemporaryDir dir;
    const QString file = dir.filePath("maxima.bmp");
    const QByteArray bytes = bmpFile(INT_MAX, INT_MAX, 8, QByteArray("\0\1", 2), 1, QByteArray(8, '\0'));
    writeFile(file, bytes);
    const filtro::LoadedPicture loaded = filtro::loadPicture(file);
    EXPECT_EQ(loaded.failure, filtro::LoadFailure::TooLarge);
    EXPECT_GE(loaded.needed, least({INT_MAX, INT_MAX}));
    EXPECT_EQ(fileBytes(file), bytes);
}
