#pragma once

#include <QImage>
#include <QString>

#include <cmath>
#include <functional>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace filtro {

// Nearest integer; a value exactly halfway goes to the even one (0.5 -> 0, 1.5 -> 2, 2.5 -> 2).
// Relies on the default floating-point rounding mode, which nobody in this program changes; the SSE2
// conversion keeps it one instruction where std::lrint would be a library call.
inline int roundHalfEven(double v)
{
#if defined(__SSE2__)
    return _mm_cvtsd_si32(_mm_set_sd(v));
#else
    return static_cast<int>(std::lrint(v));
#endif
}

// Pixel access to an RGB32 picture, shared by the swirl and the preview. A read outside the picture
// gives the nearest edge pixel (only the outermost rings of the swirl sample there); a write outside
// the picture changes nothing.
class PixelReader
{
public:
    explicit PixelReader(const QImage& image);

    QRgb pixel(int x, int y) const
    {
        x = x < 0 ? 0 : (x >= m_width ? m_width - 1 : x);
        y = y < 0 ? 0 : (y >= m_height ? m_height - 1 : y);
        return reinterpret_cast<const QRgb*>(m_bits + qsizetype(y) * m_stride)[x];
    }

private:
    const uchar* m_bits;
    qsizetype m_stride;
    int m_width;
    int m_height;
};

class PixelWriter
{
public:
    explicit PixelWriter(QImage& image);

    void setPixel(int x, int y, QRgb colour)
    {
        if (unsigned(x) < unsigned(m_width) && unsigned(y) < unsigned(m_height))
            reinterpret_cast<QRgb*>(m_bits + qsizetype(y) * m_stride)[x] = colour;
    }

private:
    uchar* m_bits;
    qsizetype m_stride;
    int m_width;
    int m_height;
};

// Where the swirl of a W x H picture turns: centre (cx, cy), first ring radius r0 and the radius
// that sets the twist step.
struct SwirlGeometry
{
    double cx;
    double cy;
    qint16 off; // cy - cx rounded when the picture is higher than wide, else 0
    double r0;  // cy - off: half the smaller side, give or take half a pixel
    double rmax;
};
SwirlGeometry swirlGeometry(int width, int height);

// The angles of one ring, in radians: 0 upwards in steps of 0.01 while at most 6.283, by repeated
// addition (629 values, the last 6.28).
const std::vector<double>& ringAngles();

// The ring radii from r0 inwards in steps of 0.1 while not negative, by repeated subtraction
// (1001 values from 100, the last just above 0).
std::vector<double> ringRadii(double r0);

// The twist value of a scroll bar position: value - maximum / 2 (-100 to 100 for 0 to 200).
double twistValue(int scrollValue, int scrollMaximum);

// A twist value as a whole number: "0", "-35", "100".
QString twistText(double angle);

// Width in the progress bar's own units after the ring of radius r: none at r = cy, all of
// innerWidth at r = 0.
float progressWidth(int innerWidth, double r, double cy);

// The preview: clears the picture to background and draws a four-armed spiral of radius 100 about
// its centre, curled by the twist value angle (clockwise on the screen inwards for positive values).
void drawSpinn(QImage& picture, QRgb background, double angle);

// Called after each ring of the swirl with the ring's radius.
using RingDone = std::function<void(double r)>;

// Swirls source into dest, which must hold a copy of source (same size): rings about the centre,
// from r0 inwards, are turned by a twist that grows by angle / (rmax * 100) radians a ring. A target
// pixel keeps the first sample that reaches it; pixels no sample reaches keep dest's colour.
// Returns false, with dest untouched, when the pictures differ in size or the work memory cannot
// be had.
bool swirl(const QImage& source, QImage& dest, double angle, const RingDone& ringDone = {});

} // namespace filtro
