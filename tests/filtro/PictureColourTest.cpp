#include "filtro/PictureFile.h"
#include "TestPictures.h"

#include <QColorSpace>
#include <QImageReader>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

using namespace filtro;

namespace {

// The file's own numbers: what a red mark of (250, 10, 10) is in Adobe RGB, and colours in the
// middle of both spaces.
const QRgb kAdobeColours[4] = {qRgb(214, 18, 19), qRgb(200, 120, 80), qRgb(60, 150, 90), qRgb(30, 60, 200)};

// The middle pixel of each patch.
QPoint patchMiddle(int i)
{
    return {16 * i + 8, 8};
}

int channelDistance(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

} // namespace

class PictureColourTest : public testing::TestWithParam<const char*>
{
protected:
    QTemporaryDir m_dir;
};

// Seen: a JPEG with an Adobe RGB profile was written with its own numbers and no profile, so its
// red mark (250, 10, 10) came out (214, 18, 19). The picture is loaded in sRGB.
TEST_P(PictureColourTest, AnAdobeRgbPictureIsLoadedInSrgb)
{
    const QString file = m_dir.filePath(QStringLiteral("foto.") + GetParam());
    QImage adobe = patches(kAdobeColours);
    adobe.setColorSpace(QColorSpace(QColorSpace::AdobeRgb));
    ASSERT_TRUE(adobe.save(file, nullptr, 100));
    // The file's numbers as the reader gives them, its profile beside them.
    const QImage numbers = QImageReader(file).read();
    ASSERT_EQ(numbers.colorSpace(), QColorSpace(QColorSpace::AdobeRgb));

    const LoadedPicture loaded = loadPicture(file);
    ASSERT_EQ(loaded.failure, LoadFailure::None);
    for (int i = 0; i < 4; ++i) {
        const QRgb expected = adobeRgbInSrgb(numbers.pixel(patchMiddle(i)));
        EXPECT_LE(channelDistance(loaded.image.pixel(patchMiddle(i)), expected), 2)
            << i << ": " << std::hex << loaded.image.pixel(patchMiddle(i)) << " for " << expected;
    }
    // The red mark as the photo shows it.
    EXPECT_LE(channelDistance(loaded.image.pixel(patchMiddle(0)), qRgb(250, 10, 10)), 3);
}

// The same numbers in sRGB, or with no profile, are loaded as they are.
TEST_P(PictureColourTest, AnSrgbOrUnprofiledPictureKeepsItsNumbers)
{
    for (const bool profiled : {true, false}) {
        const QString file = m_dir.filePath(QStringLiteral("foto%1.").arg(profiled) + GetParam());
        QImage picture = patches(kAdobeColours);
        if (profiled)
            picture.setColorSpace(QColorSpace(QColorSpace::SRgb));
        ASSERT_TRUE(picture.save(file, nullptr, 100));
        const QImage numbers = QImageReader(file).read().convertToFormat(QImage::Format_RGB32);
        const LoadedPicture loaded = loadPicture(file);
        ASSERT_EQ(loaded.failure, LoadFailure::None);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(loaded.image.pixel(patchMiddle(i)), numbers.pixel(patchMiddle(i))) << profiled << " " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, PictureColourTest, testing::Values("png", "jpg"));
