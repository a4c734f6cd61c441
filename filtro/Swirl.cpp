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

// The pixel coordinates of one ring's samples and targets, by angle, in blocks of four (the tail
// of the last block holds padding that is never used).
struct RingPoints
{
    explicit RingPoints(std::size_t n) : sx(n), sy(n), tx(n), ty(n) {}
    std::vector<int> sx, sy, tx, ty;
};

constexpr std::size_t block = 4;

// How many samples ahead the source lines are fetched.
constexpr std::size_t prefetchAhead = 32;

std::size_t padded(std::size_t n)
{
    return (n + block - 1) / block * block;
}

// One ring: the sample and target pixels of every angle, and the indices of the samples whose target
// differs from the previous ring's (gathered without a branch). The same arithmetic as
//   rc = r cos(theta), rs = r sin(theta),
//   sx = cx + rc, sy = cy + rs, tx = cx + (rc cos t - rs sin t), ty = cy + (rs cos t + rc sin t),
// each rounded half to even; two lanes of SSE2 give the same bits as the scalar sums and products.
std::size_t placeRing(const SwirlGeometry& g, double r, double cosT, double sinT, const double* cosTheta,
                      const double* sinTheta, std::size_t n, RingPoints& ring, const RingPoints& previous,
                      int* movedIndex)
{
    std::size_t moved = 0;
#if defined(__SSE2__)
    const __m128d vr = _mm_set1_pd(r);
    const __m128d vcx = _mm_set1_pd(g.cx);
    const __m128d vcy = _mm_set1_pd(g.cy);
    const __m128d vcosT = _mm_set1_pd(cosT);
    const __m128d vsinT = _mm_set1_pd(sinT);
    const auto round4 = [](__m128d lo, __m128d hi) {
        return _mm_unpacklo_epi64(_mm_cvtpd_epi32(lo), _mm_cvtpd_epi32(hi));
    };
    for (std::size_t i = 0; i < n; i += block) {
        const __m128d rc0 = _mm_mul_pd(vr, _mm_loadu_pd(cosTheta + i));
        const __m128d rc1 = _mm_mul_pd(vr, _mm_loadu_pd(cosTheta + i + 2));
        const __m128d rs0 = _mm_mul_pd(vr, _mm_loadu_pd(sinTheta + i));
        const __m128d rs1 = _mm_mul_pd(vr, _mm_loadu_pd(sinTheta + i + 2));
        const __m128i sx = round4(_mm_add_pd(vcx, rc0), _mm_add_pd(vcx, rc1));
        const __m128i sy = round4(_mm_add_pd(vcy, rs0), _mm_add_pd(vcy, rs1));
        const __m128i tx =
            round4(_mm_add_pd(vcx, _mm_sub_pd(_mm_mul_pd(rc0, vcosT), _mm_mul_pd(rs0, vsinT))),
                   _mm_add_pd(vcx, _mm_sub_pd(_mm_mul_pd(rc1, vcosT), _mm_mul_pd(rs1, vsinT))));
        const __m128i ty =
            round4(_mm_add_pd(vcy, _mm_add_pd(_mm_mul_pd(rs0, vcosT), _mm_mul_pd(rc0, vsinT))),
                   _mm_add_pd(vcy, _mm_add_pd(_mm_mul_pd(rs1, vcosT), _mm_mul_pd(rc1, vsinT))));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(ring.sx.data() + i), sx);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(ring.sy.data() + i), sy);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(ring.tx.data() + i), tx);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(ring.ty.data() + i), ty);
        const __m128i same = _mm_and_si128(
            _mm_cmpeq_epi32(tx, _mm_loadu_si128(reinterpret_cast<const __m128i*>(previous.tx.data() + i))),
            _mm_cmpeq_epi32(ty, _mm_loadu_si128(reinterpret_cast<const __m128i*>(previous.ty.data() + i))));
        const unsigned movedLanes = ~unsigned(_mm_movemask_ps(_mm_castsi128_ps(same)));
        for (unsigned lane = 0; lane < block; ++lane) {
            movedIndex[moved] = int(i + lane);
            moved += (movedLanes >> lane) & 1;
        }
    }
    // Padding lanes past the last angle never count.
    while (moved > 0 && std::size_t(movedIndex[moved - 1]) >= n)
        --moved;
#else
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
#endif
    return moved;
}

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
    const uchar* const srcBits = src.constBits();
    const qsizetype srcStride = src.bytesPerLine();
    uchar* const destBits = dest.bits();
    const qsizetype destStride = dest.bytesPerLine();
    // The address of pixel (x, y) for a prefetch only, which may point outside the picture and is never
    // read through.
    const auto near = [](const uchar* bits, qsizetype stride, int x, int y) {
        return reinterpret_cast<const void*>(quintptr(bits) + quintptr(qsizetype(y) * stride + 4 * qsizetype(x)));
    };

    // The sample angles are the same on every ring; the target angle theta + t is taken by the
    // angle-sum formulas, with one cosine and sine a ring instead of one a sample.
    const std::vector<double>& theta = ringAngles();
    const std::size_t n = theta.size();
    const std::size_t np = padded(n);
    std::vector<double> cosTheta(np, 0.0), sinTheta(np, 0.0);
    for (std::size_t i = 0; i < n; ++i) {
        cosTheta[i] = std::cos(theta[i]);
        sinTheta[i] = std::sin(theta[i]);
    }

    // A target that has not moved since the previous ring already has its flag set (or lies beyond
    // the mask), so it is passed over without a look at the mask.
    RingPoints ring(np), previous(np);
    std::vector<int> movedIndex(np + block);
    std::fill(previous.tx.begin(), previous.tx.end(), -1);

    double t = 0;
    for (const double r : ringRadii(g.r0)) {
        t += k;
        const std::size_t moved = placeRing(g, r, std::cos(t), std::sin(t), cosTheta.data(), sinTheta.data(),
                                            n, ring, previous, movedIndex.data());
        for (std::size_t m = 0; m < moved; ++m) {
            // The samples lie far apart in the source, and a new ring's sample often starts on a
            // line not yet in the cache: it is fetched some samples ahead, as the read waits for it.
            // The mask and the destination are not: their accesses wait for nothing, and fetching
            // them too fills the core's miss buffers and makes the loop slower.
            if (m + prefetchAhead < moved) {
                const int j = movedIndex[m + prefetchAhead];
                __builtin_prefetch(near(srcBits, srcStride, ring.sx[j], ring.sy[j]));
            }
            const int i = movedIndex[m];
            const int tx = ring.tx[i];
            const int ty = ring.ty[i];
            // Targets beyond the mask (column W + 1) are skipped; column W and row H lie in the
            // mask but outside the picture, so they only take their flag.
            if (unsigned(tx) > unsigned(w) || unsigned(ty) > unsigned(h))
                continue;
            if (written->testAndSet(tx, ty) || tx == w || ty == h)
                continue;
            reinterpret_cast<QRgb*>(destBits + qsizetype(ty) * destStride)[tx] = in.pixel(ring.sx[i], ring.sy[i]);
        }
        std::swap(ring, previous);
        if (ringDone)
            ringDone(r);
    }
    return true;
}

} // namespace filtro
