#include "filtro/PictureFile.h"
#include "TestPictures.h"

#include <QColorSpace>
#include <QImageReader>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <ostream>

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

namespace {

QByteArray profiledJpeg(QColorSpace::NamedColorSpace space)
{
    QImage picture = patches(kAdobeColours);
    picture.setColorSpace(QColorSpace(space));
    return jpegBytes(picture, 100);
}

} // namespace

struct ProfileCase
{
    const char* name;
    const char* file;
    QRgb expected[4]; // the patches' middles in sRGB, by littlecms's own tools
    int tolerance;
    qsizetype strayAt = 0; // where stray bytes stand between segments; 0 for none
    QByteArray stray = QByteArray("\x12\x34", 2);
};

void PrintTo(const ProfileCase& c, std::ostream* os)
{
    *os << c.name;
}

class EmbeddedProfile : public testing::TestWithParam<ProfileCase>
{
protected:
    QTemporaryDir m_dir;
};

// Seen: a CMYK photo with its CMYK profile written in naive CMYK numbers, red (182, 7, 4) where the
// profile gives about (237, 39, 45); grey profiles were not converted either. Every embedded
// profile converts to sRGB. The fixtures and the expected colours come from other programs (see
// pictures/README.md): jpgicc and transicc, littlecms's tools, agree on them. Seen: a CMYK JPEG with
// two stray bytes between its segments lost its profile, which the decoders take past the bytes.
TEST_P(EmbeddedProfile, ConvertsThePictureToSrgb)
{
    const ProfileCase& c = GetParam();
    const QString file = m_dir.filePath(QString::fromLatin1(c.file));
    QByteArray bytes = testPicture(c.file);
    if (c.strayAt > 0)
        bytes.insert(c.strayAt, c.stray);
    writeFile(file, bytes);
    const LoadedPicture loaded = loadPicture(file);
    ASSERT_EQ(loaded.failure, LoadFailure::None);
    ASSERT_EQ(loaded.image.size(), QSize(64, 16));
    for (int i = 0; i < 4; ++i)
        EXPECT_LE(channelDistance(loaded.image.pixel(patchMiddle(i)), c.expected[i]), c.tolerance)
            << i << ": " << std::hex << loaded.image.pixel(patchMiddle(i)) << " for " << c.expected[i];
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EmbeddedProfile,
    testing::Values(
        ProfileCase{"cmyk", "cmyk-swop.jpg",
                    {qRgb(237, 39, 45), qRgb(221, 167, 138), qRgb(44, 76, 132), qRgb(148, 150, 153)}, 2},
        // before the profile's first piece (after the 14 bytes of the Adobe segment), and between
        // its first and second pieces of 65,535 bytes
        ProfileCase{"cmykStrayBeforeProfile", "cmyk-swop.jpg",
                    {qRgb(237, 39, 45), qRgb(221, 167, 138), qRgb(44, 76, 132), qRgb(148, 150, 153)}, 2, 2 + 2 + 14},
        ProfileCase{"cmykStrayInsideProfile", "cmyk-swop.jpg",
                    {qRgb(237, 39, 45), qRgb(221, 167, 138), qRgb(44, 76, 132), qRgb(148, 150, 153)}, 2,
                    2 + 2 + 14 + 2 + 65535},
        // Seen 80 levels off: stray bytes holding a stuffed zero (0xFF 0x00) hid the profile.
        ProfileCase{"cmykStuffedZeroBeforeProfile", "cmyk-swop.jpg",
                    {qRgb(237, 39, 45), qRgb(221, 167, 138), qRgb(44, 76, 132), qRgb(148, 150, 153)}, 2, 2 + 2 + 14,
                    QByteArray("\x12\xff\x00\x34", 4)},
        ProfileCase{"greyJpeg", "grey-gamma22.jpg",
                    {qRgb(40, 40, 40), qRgb(109, 109, 109), qRgb(167, 167, 167), qRgb(227, 227, 227)}, 1},
        ProfileCase{"greyPng", "grey-gamma22.png",
                    {qRgb(40, 40, 40), qRgb(109, 109, 109), qRgb(167, 167, 167), qRgb(227, 227, 227)}, 1}));

struct TurnedCase
{
    const char* name;
    std::function<QByteArray()> upright;
};

void PrintTo(const TurnedCase& c, std::ostream* os)
{
    *os << c.name;
}

class TurnedProfile : public testing::TestWithParam<TurnedCase>
{
protected:
    QTemporaryDir m_dir;
};

// Seen: a Display P3 or Adobe RGB photo with EXIF orientation 6 or 8 (a phone's portrait photo) was
// turned upright but kept its raw numbers, red (234, 51, 35) for (255, 0, 0): the reader's quarter
// turn dropped its colour space. Every orientation converts the same.
TEST_P(TurnedProfile, EveryOrientationConvertsTheSame)
{
    const QByteArray upright = GetParam().upright();
    ASSERT_FALSE(upright.isEmpty());
    writeFile(m_dir.filePath("foto1.jpg"), upright);
    const LoadedPicture shown = loadPicture(m_dir.filePath("foto1.jpg"));
    ASSERT_EQ(shown.failure, LoadFailure::None);
    for (int orientation = 2; orientation <= 8; ++orientation) {
        const QString file = m_dir.filePath(QStringLiteral("foto%1.jpg").arg(orientation));
        writeFile(file, withExifOrientation(upright, orientation));
        const LoadedPicture loaded = loadPicture(file);
        ASSERT_EQ(loaded.failure, LoadFailure::None) << orientation;
        EXPECT_EQ(loaded.image, shownAs(shown.image, orientation)) << "orientation " << orientation;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TurnedProfile,
    testing::Values(TurnedCase{"adobeRgb", [] { return profiledJpeg(QColorSpace::AdobeRgb); }},
                    TurnedCase{"displayP3", [] { return profiledJpeg(QColorSpace::DisplayP3); }},
                    TurnedCase{"cmyk", [] { return testPicture("cmyk-swop.jpg"); }},
                    TurnedCase{"grey", [] { return testPicture("grey-gamma22.jpg"); }}));
