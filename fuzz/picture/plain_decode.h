#pragma once

#include <QByteArray>
#include <QImage>

// A whole picture decoded by other code than Filtro's: a JPEG by libjpeg run plainly through its API,
// any other format by Qt's image reader; turned as its orientation says, its colours converted to
// sRGB from the colour space Qt's reader makes of its profile, RGB32. Null where the decoder fails
// or warns of the data, or where the file's colours are beyond Qt's colour spaces (a CMYK JPEG with
// a profile, a grey profile): its pixels cannot be told apart from another code's then.
// With strayBytes, libjpeg's warning of bytes between a scan's data and the marker after it is let be.
QImage plainDecode(const QByteArray& whole, bool strayBytes = false);
