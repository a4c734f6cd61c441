#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace filtro {

// What libjpeg's decoder made of a JPEG file: the picture, and whether the file's data held it.
// The decoder reads the data once, as it makes the picture.
struct JpegPicture
{
    QImage image;        // RGB32 at the stored size, in picture memory; null where no picture was made
    bool inSrgb = false; // CMYK inks converted to sRGB through the file's CMYK profile
    // Some pixels have no data, and the data ends with the file: the decoder needed more of a scan's
    // data where it met the file's end (read past it, or its end-of-image marker), or failed there;
    // or the data ran out after a whole scan before the scans read complete the picture (a
    // component, a band of coefficients or their last bits missing); or no scan sends some
    // component (unsentComponents), whatever the file's end. A file that ends with its own
    // end-of-image marker after a whole scan of every component is whole: a scan script need not
    // bring every coefficient to its last bit.
    bool cut = false;
    bool ranOut = false;      // the decoder read past the file's end
    int unsentComponents = 0; // cut: the components no scan sends
    // Some pixels have no data within the file: a marker stands where a scan's data needed more, a
    // code no table holds, a restart marker out of its order, or a scan's data that ends kHoleBytes or
    // more before the marker after it (a hole the decoder read as data).
    bool damaged = false;
    bool noMemory = false; // no memory for the picture
    QString error;         // libjpeg's words where it failed
};

// Decodes the JPEG file of length bytes at bytes: colour and grey pictures as coded, CMYK ones
// through cmykProfile where it is a CMYK profile (to naive numbers otherwise, as Qt's reader
// makes them). Decoding stops where the data is found cut or damaged.
JpegPicture decodeJpeg(const uchar* bytes, qint64 length, const QByteArray& cmykProfile);

} // namespace filtro
