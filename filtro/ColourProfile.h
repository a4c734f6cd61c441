#pragma once

#include <QByteArray>
#include <QImage>
#include <QtGlobal>

namespace filtro {

// The ICC colour profile a picture file embeds: a JPEG's in its APP2 "ICC_PROFILE" segments, joined
// in their order; a PNG's in its iCCP chunk. Empty where the file embeds none, or not whole.
QByteArray embeddedProfile(const uchar* bytes, qint64 length);

// The colours a profile describes, from its header.
enum class ProfileColours
{
    Other,
    Rgb,
    Grey,
    Cmyk,
};
ProfileColours profileColours(const QByteArray& profile);

// Converts the RGB32 picture in place from the colours of profile to sRGB with littlecms: an RGB
// profile for any picture, a grey one for a grey picture (its three channels equal). False, the
// picture unchanged, where the profile cannot be read or does not fit the picture.
bool convertToSrgb(QImage& picture, const QByteArray& profile);

} // namespace filtro
