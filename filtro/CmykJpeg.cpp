/*
 * Converts rows of CMYK inks to sRGB pixels through one littlecms transform, built in the
 * constructor and reused for each row; isValid() must hold before convert() is called.
 */
#include "filtro/CmykJpeg.h"

#include <lcms2.h>

namespace filtro {

CmykToSrgb::CmykToSrgb(const QByteArray& profile, bool inverted)
{
    m_cmyk = cmsOpenProfileFromMem(profile.constData(), cmsUInt32Number(profile.size()));
    m_srgb = cmsCreate_sRGBProfile();
    if (!m_cmyk || !m_srgb || cmsGetColorSpace(m_cmyk) != cmsSigCmykData)
        return;
    // Inverted inks: 0 is full ink.
    m_transform = cmsCreateTransform(m_cmyk, inverted ? TYPE_CMYK_8_REV : TYPE_CMYK_8, m_srgb, TYPE_BGRA_8,
                                     INTENT_PERCEPTUAL, 0);
}

CmykToSrgb::~CmykToSrgb()
{
    // The constructor can return early, so each handle may still be null here.
    if (m_transform)
        cmsDeleteTransform(m_transform);
    if (m_cmyk)
        cmsCloseProfile(m_cmyk);
    if (m_srgb)
        cmsCloseProfile(m_srgb);
}

void CmykToSrgb::convert(const unsigned char* inks, QRgb* line, int width) const
{
    cmsDoTransform(m_transform, inks, line, cmsUInt32Number(width));
    // The transform leaves the fourth byte of each pixel unwritten, so opacity is set here:
    // 0x00336699 becomes 0xFF336699.
    for (int x = 0; x < width; ++x)
        line[x] |= 0xFF000000u;
}

} // namespace filtro
