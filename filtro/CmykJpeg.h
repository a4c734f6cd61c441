#pragma once

#include <QByteArray>
#include <QRgb>

namespace filtro {

// The ink numbers of a CMYK (or YCCK) JPEG file, as libjpeg decodes them, converted with the file's
// CMYK profile to sRGB by littlecms. Inks stored inverted, as an Adobe marker says (as Photoshop
// writes them), are read so.
class CmykToSrgb
{
public:
    CmykToSrgb(const QByteArray& profile, bool inverted);
    ~CmykToSrgb();
    CmykToSrgb(const CmykToSrgb&) = delete;
    CmykToSrgb& operator=(const CmykToSrgb&) = delete;

    // False where the profile is no CMYK profile littlecms can use.
    bool isValid() const { return m_transform != nullptr; }
    // width pixels of 4 ink bytes each to opaque RGB32.
    void convert(const unsigned char* inks, QRgb* line, int width) const;

private:
    void* m_cmyk = nullptr;
    void* m_srgb = nullptr;
    void* m_transform = nullptr;
};

} // namespace filtro
