#include "filtro/Swirl.h"
#include "TestPictures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <ostream>

using namespace filtro;

void PrintTo(const QSize& size, std::ostream* os)
{
    *os << size.width() << "x" << size.height();
}

namespace {

QImage swirled(const QImage& picture, double angle)
{
    QImage dest = picture.copy();
    EXPECT_TRUE(swirl(picture, dest, angle));
    return dest;
}

} // namespace

// --- Rounding and the swirl's geometry ---

struct RoundingCase
{
    double value;
    int expected;
};

void PrintTo(const RoundingCase& c, std::ostream* os)
{
    *os << std::setprecision(17) << c.value;
}

class RoundHalfEven : public testing::TestWithParam<RoundingCase>
{
};

TEST_P(RoundHalfEven, GoesToTheNearestAndHalfwayToTheEvenInteger)
{
    EXPECT_EQ(roundHalfEven(GetParam().value), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, RoundHalfEven,
                         testing::Values(RoundingCase{0.5, 0}, RoundingCase{1.5, 2}, RoundingCase{2.5, 2},
                                         RoundingCase{-0.5, 0}, RoundingCase{-1.5, -2},
                                         RoundingCase{49.5, 50}, RoundingCase{48.5, 48},
                                         RoundingCase{103.5, 104}, RoundingCase{2.5000000000000004, 3},
                                         RoundingCase{0.49999999999999994, 0}, RoundingCase{-2.7, -3}));

struct GeometryCase
{
    int width;
    int height;
    int off;
    double r0;
    double rmax;
};

void PrintTo(const GeometryCase& c, std::ostream* os)
{
    *os << c.width << "x" << c.height;
}

class Geometry : public testing::TestWithParam<GeometryCase>
{
};

TEST_P(Geometry, FirstRadiusIsHalfTheSmallerSideRoundedHalfToEven)
{
    const GeometryCase& c = GetParam();
    const SwirlGeometry g = swirlGeometry(c.width, c.height);
    EXPECT_EQ(g.cx, c.width / 2.0);
    EXPECT_EQ(g.cy, c.height / 2.0);
    EXPECT_EQ(g.off, c.off);
    EXPECT_EQ(g.r0, c.r0);
    EXPECT_EQ(g.rmax, c.rmax);
}

INSTANTIATE_TEST_SUITE_P(Cases, Geometry,
                         testing::Values(
                             // cy - cx = 49.5 goes to 50
                             GeometryCase{101, 200, 50, 50.0, 100.0},
                             // 48.5 goes to 48: r0 is half a pixel more than cx = 51.5
                             GeometryCase{103, 200, 48, 52.0, 100.0},
                             // wider than high: no offset, r0 = H / 2
                             GeometryCase{200, 101, 0, 50.5, 100.0}, GeometryCase{201, 200, 0, 100.0, 100.5},
                             GeometryCase{600, 600, 0, 300.0, 300.0}));

TEST(RingSteps, AnglesAreTakenByRepeatedAdditionOf001UpTo6283)
{
    const std::vector<double>& angles = ringAngles();
    ASSERT_EQ(angles.size(), 629u);
    EXPECT_EQ(angles.front(), 0.0);
    EXPECT_NEAR(angles.back(), 6.28, 1e-9);
}

struct RadiiCase
{
    double r0;
    std::size_t rings;
};

void PrintTo(const RadiiCase& c, std::ostream* os)
{
    *os << "from " << c.r0;
}

class RingRadii : public testing::TestWithParam<RadiiCase>
{
};

TEST_P(RingRadii, RepeatedSubtractionOf01DecidesTheLastRing)
{
    const std::vector<double> radii = ringRadii(GetParam().r0);
    ASSERT_EQ(radii.size(), GetParam().rings);
    EXPECT_EQ(radii.front(), GetParam().r0);
    EXPECT_GE(radii.back(), 0.0);
    EXPECT_LT(radii.back(), 0.1);
}

// From 100 the loop runs 1001 times and the last ring lies just above 0; from 50 the drift of the
// subtractions leaves the last ring at 0.0999..., so the ring at 0 is never reached.
INSTANTIATE_TEST_SUITE_P(Cases, RingRadii,
                         testing::Values(RadiiCase{100.0, 1001}, RadiiCase{50.0, 500}, RadiiCase{52.0, 520},
                                         RadiiCase{1500.0, 15001}));

TEST(RingRadii, FromOneHundredTheLastRingIsJustAboveZero)
{
    EXPECT_LT(ringRadii(100).back(), 1e-9);
}

// --- Twist value, its text and the progress bar ---

struct TwistCase
{
    int scrollValue;
    double angle;
    const char* text;
};

void PrintTo(const TwistCase& c, std::ostream* os)
{
    *os << "bar at " << c.scrollValue;
}

class Twist : public testing::TestWithParam<TwistCase>
{
};

TEST_P(Twist, IsTheScrollValueLessHalfTheMaximumShownAsAWholeNumber)
{
    const double angle = twistValue(GetParam().scrollValue, 200);
    EXPECT_EQ(angle, GetParam().angle);
    EXPECT_EQ(twistText(angle), QString::fromLatin1(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(Cases, Twist,
                         testing::Values(TwistCase{100, 0.0, "0"}, TwistCase{0, -100.0, "-100"},
                                         TwistCase{200, 100.0, "100"}, TwistCase{65, -35.0, "-35"}));

TEST(Progress, EmptyAtHalfTheHeightFullAtTheCentre)
{
    EXPECT_FLOAT_EQ(progressWidth(145, 50.0, 50.0), 0.0f);
    EXPECT_FLOAT_EQ(progressWidth(145, 0.0, 50.0), 145.0f);
}

TEST(Progress, HigherThanWideStartsPartlyFilled)
{
    // W = 101, H = 200: r0 = 50 against cy = 100, so the first ring leaves the bar half full.
    const SwirlGeometry g = swirlGeometry(101, 200);
    EXPECT_FLOAT_EQ(progressWidth(145, g.r0, g.cy), 72.5f);
    EXPECT_NEAR(progressWidth(145, ringRadii(g.r0).back(), g.cy), 145.0f * (1 - 0.1 / 100), 1e-3);
}

// --- The swirl ---

class NoTwist : public testing::TestWithParam<QSize>
{
};

TEST_P(NoTwist, LeavesEveryPixelAsItWas)
{
    const QImage picture = codedPicture(GetParam().width(), GetParam().height());
    const QImage result = swirled(picture, 0.0);
    EXPECT_EQ(result, picture);
}

// Wider and higher than square, odd sides, the case with targets in column W + 1 (103 x 200), and
// pictures past 200 pixels where the rings leave gaps.
INSTANTIATE_TEST_SUITE_P(Sizes, NoTwist,
                         testing::Values(QSize(37, 23), QSize(23, 37), QSize(101, 200), QSize(103, 200),
                                         QSize(250, 180), QSize(180, 250)));

TEST(Swirl, OutermostRingWinsATargetPixel)
{
    // 4 x 4 picture, twist 11: k = 0.055, so the ring at r = 0.7 has turned by t = 14 k = 0.77 rad.
    // It is the outermost ring that reaches the centre pixel (2, 2): at theta = 0.01 its target
    // (2 + 0.7 cos 0.78, 2 + 0.7 sin 0.78) = (2.498, 2.492) rounds to (2, 2), and its sample
    // (2 + 0.7 cos 0.01, 2.007) rounds to (3, 2). The inner rings r <= 0.4 also reach (2, 2), but with
    // the centre's own colour.
    const QImage picture = codedPicture(4, 4);
    const QImage result = swirled(picture, 11.0);
    EXPECT_EQ(codedPlace(result.pixel(2, 2)), QPoint(3, 2));
}

TEST(Swirl, SamplesComeFromOuterRingsOnTheWhole)
{
    // Where several rings meet at one pixel the outermost wins, so a moved pixel's sample lies
    // farther from the centre than the pixel itself on average; were the last (innermost) sample to
    // win, it would lie nearer.
    const QImage picture = codedPicture(120, 90);
    const QImage result = swirled(picture, 60.0);
    const QPointF centre(60, 45);
    double sum = 0;
    int moved = 0;
    for (int y = 0; y < result.height(); ++y)
        for (int x = 0; x < result.width(); ++x) {
            const QPoint from = codedPlace(result.pixel(x, y));
            if (from == QPoint(x, y))
                continue;
            sum += std::hypot(from.x() - centre.x(), from.y() - centre.y()) -
                   std::hypot(x - centre.x(), y - centre.y());
            ++moved;
        }
    ASSERT_GT(moved, 1000);
    EXPECT_GT(sum / moved, 0.1);
}

struct TurnCase
{
    double angle;
    QPoint turnedTo;
    QPoint mirror;
};

void PrintTo(const TurnCase& c, std::ostream* os)
{
    *os << "twist " << c.angle;
}

class Turn : public testing::TestWithParam<TurnCase>
{
};

TEST_P(Turn, PositiveTwistTurnsClockwiseOnTheScreen)
{
    // A red spot at (150, 100), 50 pixels right of the centre of a 200 x 200 grey picture. With twist
    // 10, k = 0.001 and the ring at r = 50 has turned by 501 k = 0.501 rad: clockwise on the screen
    // (y downwards) to (144, 124); twist -10 turns it anticlockwise to (144, 76).
    QImage picture(200, 200, QImage::Format_RGB32);
    picture.fill(qRgb(128, 128, 128));
    const QRgb red = qRgb(255, 0, 0);
    for (int y = 97; y <= 103; ++y)
        for (int x = 147; x <= 153; ++x)
            if ((x - 150) * (x - 150) + (y - 100) * (y - 100) <= 9)
                picture.setPixel(x, y, red);

    const QImage result = swirled(picture, GetParam().angle);
    EXPECT_EQ(result.pixel(GetParam().turnedTo), red);
    EXPECT_NE(result.pixel(GetParam().mirror), red);
    EXPECT_NE(result.pixel(150, 100), red);
}

INSTANTIATE_TEST_SUITE_P(Cases, Turn,
                         testing::Values(TurnCase{10.0, QPoint(144, 124), QPoint(144, 76)},
                                         TurnCase{-10.0, QPoint(144, 76), QPoint(144, 124)}));

struct UntouchedCase
{
    QSize size;
    double angle;
};

void PrintTo(const UntouchedCase& c, std::ostream* os)
{
    *os << c.size.width() << "x" << c.size.height() << " twist " << c.angle;
}

class OutsideTheFirstRing : public testing::TestWithParam<UntouchedCase>
{
};

TEST_P(OutsideTheFirstRing, CornersAndSideBandsKeepTheirColours)
{
    const QSize size = GetParam().size;
    const QImage picture = codedPicture(size.width(), size.height());
    const QImage result = swirled(picture, GetParam().angle);
    const SwirlGeometry g = swirlGeometry(size.width(), size.height());

    int changed = 0;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            if (result.pixel(x, y) != picture.pixel(x, y))
                ++changed;
            // A target lies within r0 of the centre, give or take the rounding of each coordinate.
            if (std::hypot(x - g.cx, y - g.cy) > g.r0 + 0.75) {
                EXPECT_EQ(result.pixel(x, y), picture.pixel(x, y)) << x << "," << y;
            }
        }
    EXPECT_GT(changed, size.width() * size.height() / 4);
}

INSTANTIATE_TEST_SUITE_P(Cases, OutsideTheFirstRing,
                         testing::Values(UntouchedCase{QSize(120, 80), 100.0},
                                         UntouchedCase{QSize(80, 120), -100.0},
                                         UntouchedCase{QSize(103, 200), 100.0},
                                         UntouchedCase{QSize(101, 101), 37.0}));

TEST(Swirl, ReportsEveryRingFromTheFirstRadiusInwards)
{
    const QImage picture = codedPicture(40, 30);
    QImage dest = picture.copy();
    std::vector<double> reported;
    ASSERT_TRUE(swirl(picture, dest, 50.0, [&](double r) { reported.push_back(r); }));
    EXPECT_EQ(reported, ringRadii(15.0));
}

// The swirl written as plainly as it can be: every ring, every angle, cos and sin of theta + t for
// each sample and one flag a pixel. The program's own passes over targets that stay put from ring to
// ring and takes theta + t by the angle-sum formulas; the pictures must come out the same.
QImage plainSwirl(const QImage& picture, double angle)
{
    QImage dest = picture.copy();
    const int w = picture.width();
    const int h = picture.height();
    std::vector<bool> written(std::size_t(w + 1) * (h + 1));
    const SwirlGeometry g = swirlGeometry(w, h);
    const double k = angle / (g.rmax * 100);
    double t = 0;
    for (double r = g.r0; r >= 0; r -= 0.1) {
        t += k;
        for (double theta = 0; theta <= 6.283; theta += 0.01) {
            const int sx = roundHalfEven(g.cx + r * std::cos(theta));
            const int sy = roundHalfEven(g.cy + r * std::sin(theta));
            const int tx = roundHalfEven(g.cx + r * std::cos(theta + t));
            const int ty = roundHalfEven(g.cy + r * std::sin(theta + t));
            if (tx < 0 || tx > w || ty < 0 || ty > h || written[std::size_t(ty) * (w + 1) + tx])
                continue;
            written[std::size_t(ty) * (w + 1) + tx] = true;
            if (tx < w && ty < h)
                dest.setPixel(tx, ty, picture.pixel(std::min(sx, w - 1), std::min(sy, h - 1)));
        }
    }
    return dest;
}

class AgainstThePlainSwirl : public testing::TestWithParam<UntouchedCase>
{
};

TEST_P(AgainstThePlainSwirl, GivesTheSamePicture)
{
    const QImage picture = codedPicture(GetParam().size.width(), GetParam().size.height());
    EXPECT_EQ(swirled(picture, GetParam().angle), plainSwirl(picture, GetParam().angle));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AgainstThePlainSwirl,
    testing::Values(UntouchedCase{QSize(37, 23), 100.0}, UntouchedCase{QSize(23, 37), -100.0},
                    UntouchedCase{QSize(103, 200), 37.0}, UntouchedCase{QSize(101, 200), -3.0},
                    UntouchedCase{QSize(260, 230), 100.0}, UntouchedCase{QSize(230, 260), -61.0}));

// --- The preview ---

namespace {

const QRgb background = qRgb(255, 255, 255);
const QRgb black = qRgb(0, 0, 0);

QImage preview(double angle)
{
    QImage picture(145, 145, QImage::Format_RGB32);
    drawSpinn(picture, background, angle);
    return picture;
}

} // namespace

TEST(Preview, NoTwistIsACrossOfFourStraightArmsCutAtTheEdge)
{
    // Centre 72.5 rounds to 72: the arms fill row 72 and column 72 from edge to edge, nothing else.
    const QImage picture = preview(0.0);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            EXPECT_EQ(picture.pixel(x, y), (x == 72 || y == 72) ? black : background) << x << "," << y;
}

struct CurlCase
{
    double angle;
    QPoint onArm;
    QPoint mirror;
};

void PrintTo(const CurlCase& c, std::ostream* os)
{
    *os << "twist " << c.angle;
}

class Curl : public testing::TestWithParam<CurlCase>
{
};

TEST_P(Curl, PositiveTwistCurlsTheArmsClockwiseInwards)
{
    // Twist 10: dt = 0.001, so at r = 50 (the 501st step) the right arm has turned by 0.501 rad, to
    // (72.5 + 50 cos 0.501, 72.5 + 50 sin 0.501) = (116, 96), below the centre line on the screen.
    const QImage picture = preview(GetParam().angle);
    EXPECT_EQ(picture.pixel(GetParam().onArm), black);
    EXPECT_EQ(picture.pixel(GetParam().mirror), background);
}

INSTANTIATE_TEST_SUITE_P(Cases, Curl,
                         testing::Values(CurlCase{10.0, QPoint(116, 96), QPoint(116, 49)},
                                         CurlCase{-10.0, QPoint(116, 49), QPoint(116, 96)}));
