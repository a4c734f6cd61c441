/*
 * Checks that copyPicture yields an independent RGB32 picture with the pixels of its source, and
 * that swirl gives the same result on such copies as on QImage's own. The parametrised test runs
 * over sizes and formats with Qt's conversion as the yardstick; two single tests cover empty input
 * and the swirl.
 */
#include "filtro/PictureMemory.h"
#include "filtro/Swirl.h"
#include "TestPictures.h"

#include <gtest/gtest.h>

using namespace filtro;

struct CopyCase
{
    QSize size;
    QImage::Format format;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in CopyCase's namespace.
void PrintTo(const CopyCase& c, std::ostream* os)
{
    *os << c.size.width() << "x" << c.size.height() << " format " << int(c.format);
}

class PictureCopy : public testing::TestWithParam<CopyCase>
{
};

TEST_P(PictureCopy, HoldsTheSamePixelsAsRgbAndStandsAlone)
{
    const CopyCase c = GetParam();
    QImage original = codedPicture(c.size.width(), c.size.height()).convertToFormat(c.format);
    const QImage expected = original.convertToFormat(QImage::Format_RGB32);

    QImage copy = copyPicture(original);
    ASSERT_FALSE(copy.isNull());
    EXPECT_EQ(copy.format(), QImage::Format_RGB32);
    EXPECT_EQ(copy, expected);

    // Writing one leaves the other as it was, and the copy outlives its original.
    copy.setPixel(0, 0, qRgb(1, 2, 3));
    EXPECT_EQ(original.convertToFormat(QImage::Format_RGB32).pixel(0, 0), expected.pixel(0, 0));
    original = QImage();
    EXPECT_EQ(copy.pixel(0, 0), qRgb(1, 2, 3));
    // The far corner, (1000, 1199) at 1001 x 1200, shows that the copy holds up to its last row.
    EXPECT_EQ(copy.pixel(c.size.width() - 1, c.size.height() - 1),
              expected.pixel(c.size.width() - 1, c.size.height() - 1));
}

// 1400 x 1000 and 1001 x 1200 are large pictures (over 4 MB), 30 x 20 a small one.
INSTANTIATE_TEST_SUITE_P(Cases, PictureCopy,
                         testing::Values(CopyCase{QSize(30, 20), QImage::Format_RGB32},
                                         CopyCase{QSize(1400, 1000), QImage::Format_RGB32},
                                         CopyCase{QSize(1001, 1200), QImage::Format_ARGB32},
                                         CopyCase{QSize(1001, 1200), QImage::Format_RGB888}));

TEST(PictureCopy, OfNothingIsNothing)
{
    EXPECT_TRUE(copyPicture(QImage()).isNull());
    EXPECT_TRUE(newPicture(0, 10).isNull());
}

TEST(PictureCopy, ASwirlBetweenLargePicturesGivesWhatItGivesBetweenOrdinaryOnes)
{
    const QImage picture = codedPicture(1400, 1000);
    // Both destinations start as the same picture, because swirl leaves pixels that no ring
    // reaches as they were.
    QImage ordinary = picture.copy();
    ASSERT_TRUE(swirl(picture, ordinary, 100.0));

    const QImage source = copyPicture(picture);
    QImage dest = copyPicture(picture);
    ASSERT_TRUE(swirl(source, dest, 100.0));
    EXPECT_EQ(dest, ordinary);
    // Without this, a swirl that changed nothing would pass the comparison above.
    EXPECT_NE(dest, picture);
}
