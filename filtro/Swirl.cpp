#include "filtro/Swirl.h"

#include <algorithm>
#include <new>
#include <optional>

namespace filtro {

PixelReader::PixelReader(const QImage& image)
    : m_bits(image.constBits()), m_stride(image.bytesPerLine()), m_width(image.width()),
      m_height(image.height())
{
    Q_ASSERT(image.depth() == 32);
}

PixelWriter::PixelWriter(QImage& image)
    : m_bits(image.bits()), m_stride(image.bytesPerLine()), m_width(image.width()), m_height(image.height())
{
    Q_ASSERT(image.depth() == 32);
}

SwirlGeometry swirlGeometry(int width, int height)
{
    SwirlGeometry g;
    g.cx = width / 2.0;
    g.cy = height / 2.0;
    g.off = g.cy > g.cx ? static_cast<qint16>(roundHalfEven(g.cy - g.cx)) : 0;
    g.r0 = g.cy - g.off;
    g.rmax = height > width ? height / 2.0 : width / 2.0;
    return g;
}

const std::vector<double>& ringAngles()
{
    static const std::vector<double> angles = [] {
        std::vector<double> a;
        for (double theta = 0; theta <= 6.283; theta += 0.01)
            a.push_back(theta);
        return a;
    }();
    return angles;
}

std::vector<double> ringRadii(double r0)
{
    std::vector<double> radii;
    for (double r = r0; r >= 0; r -= 0.1)
        radii.push_back(r);
    return radii;
}

double twistValue(int scrollValue, int scrollMaximum)
{
    return scrollValue - scrollMaximum / 2.0;
}

QString twistText(double angle)
{
    return QString::number(std::lrint(angle));
}

float progressWidth(int innerWidth, double r, double cy)
{
    return static_cast<float>(innerWidth / 100.0 * (100.0 - r / cy * 100.0));
}

void drawSpinn(QImage& picture, QRgb background, double angle)
{
    picture.fill(background);
    PixelWriter out(picture);
    const double cx = picture.width() / 2.0;
    const double cy = picture.height() / 2.0;
    const double dt = angle / 10000.0;
    const QRgb black = qRgb(0, 0, 0);

    double t = 0;
    for (const double r : ringRadii(100)) {
        t += dt;
        const double c = r * std::cos(t);
        const double s = r * std::sin(t);
        out.setPixel(roundHalfEven(cx + c), roundHalfEven(cy + s), black);
        out.setPixel(roundHalfEven(cx - c), roundHalfEven(cy - s), black);
        out.setPixel(roundHalfEven(cx - s), roundHalfEven(cy + c), black);
        out.setPixel(roundHalfEven(cx + s), roundHalfEven(cy - c), black);
    }
}

namespace {

// The written mask: one flag per target pixel (x, y), x from 0 to W and y from 0 to H, packed 64 to
// a word so the whole mask stays small enough for the caches.
class WrittenMask
{
public:
    WrittenMask(int width, int height)
        : m_width(width + 1), m_words((qsizetype(m_width) * (height + 1) + 63) / 64)
    {
    }

    // Sets the flag of (x, y) and tells whether it was set before.
    bool testAndSet(int x, int y)
    {
        const qsizetype index = qsizetype(y) * m_width + x;
        quint64& word = m_words[index >> 6];
        const quint64 bit = quint64(1) << (index & 63);
        const bool was = word & bit;
        word |= bit;
        return was;
    }

private:
    qsizetype m_width;
    std::vector<quint64> m_words;
};

// The pixel coordinates of one ring's samples and targets, by angle.
struct RingPoints
{
    explicit RingPoints(std::size_t n) : sx(n), sy(n), tx(n), ty(n) {}
    std::vector<int> sx, sy, tx, ty;
};

} // namespace

bool swirl(const QImage& source, QImage& dest, double angle, const RingDone& ringDone)
{
    const int w = source.width();
    const int h = source.height();
    if (dest.size() != source.size())
        return false;

    std::optional<WrittenMask> written;
    QImage src;
    try {
        written.emplace(w, h);
        src = source.format() == QImage::Format_RGB32 ? source : source.convertToFormat(QImage::Format_RGB32);
        if (dest.format() != QImage::Format_RGB32)
            dest.convertTo(QImage::Format_RGB32);
    } catch (const std::bad_alloc&) {
        return false;
    }
    if (src.isNull() || dest.isNull())
        return false;

    const SwirlGeometry g = swirlGeometry(w, h);
    const double k = angle / (g.rmax * 100.0);
    const PixelReader in(src);
    PixelWriter out(dest);

    // The sample angles are the same on every ring; the target angle theta + t is taken by the
    // angle-sum formulas, with one cosine and sine a ring instead of one a sample.
    const std::vector<double>& theta = ringAngles();
    const std::size_t n = theta.size();
    std::vector<double> cosTheta(n), sinTheta(n);
    for (std::size_t i = 0; i < n; ++i) {
        cosTheta[i] = std::cos(theta[i]);
        sinTheta[i] = std::sin(theta[i]);
    }

    // A target that has not moved since the previous ring already has its flag set (or lies beyond
    // the mask), so it is passed over without a look at the mask.
    RingPoints ring(n), previous(n);
    std::vector<int> movedIndex(n);
    std::fill(previous.tx.begin(), previous.tx.end(), -1);

    double t = 0;
    for (const double r : ringRadii(g.r0)) {
        t += k;
        const double cosT = std::cos(t);
        const double sinT = std::sin(t);
        // The samples whose target moved, gathered without a branch so that the pass over them
        // below runs without mispredictions and its memory accesses overlap.
        std::size_t moved = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const double rc = r * cosTheta[i];
            const double rs = r * sinTheta[i];
            ring.sx[i] = roundHalfEven(g.cx + rc);
            ring.sy[i] = roundHalfEven(g.cy + rs);
            const int tx = roundHalfEven(g.cx + (rc * cosT - rs * sinT));
            const int ty = roundHalfEven(g.cy + (rs * cosT + rc * sinT));
            ring.tx[i] = tx;
            ring.ty[i] = ty;
            movedIndex[moved] = int(i);
            moved += (tx != previous.tx[i]) | (ty != previous.ty[i]);
        }
        for (std::size_t m = 0; m < moved; ++m) {
            const int i = movedIndex[m];
            const int tx = ring.tx[i];
            const int ty = ring.ty[i];
            // Targets beyond the mask (column W + 1) are skipped; column W and row H lie in the
            // mask but outside the picture, so their writes change nothing.
            if (tx < 0 || tx > w || ty < 0 || ty > h)
                continue;
            if (!written->testAndSet(tx, ty))
                out.setPixel(tx, ty, in.pixel(ring.sx[i], ring.sy[i]));
        }
        std::swap(ring, previous);
        if (ringDone)
            ringDone(r);
    }
    return true;
}

} // namespace filtro
