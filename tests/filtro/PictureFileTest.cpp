#include "filtro/PictureFile.h"
#include "TestPictures.h"

#include <QDir>
#include <QImageReader>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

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
