#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QtGlobal>

namespace filtro {

// The CMYK (or YCCK) JPEG file of length bytes at bytes decoded to its own ink numbers and
// converted with its CMYK profile to sRGB by littlecms: an RGB32 picture of the stored size, in
// picture memory. Inks stored inverted, as an Adobe marker says (as Photoshop writes them), are read
// so. Null where the file is no CMYK JPEG of that size, its profile cannot be used, or it cannot be
// decoded: the image reader then reads it.
QImage readCmykJpeg(const uchar* bytes, qint64 length, QSize stored, const QByteArray& profile);

} // namespace filtro
