#include "filtro/PictureFile.h"
#include "filtro/frmSpinn.h"
#include "TestPictures.h"

#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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
