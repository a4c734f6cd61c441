#pragma once

#include <QtGlobal>

namespace filtro {

// What libjpeg's decoder tells of a JPEG file's data when it decodes it (to nothing, at an eighth of
// its size: the coded data is read in full all the same).
struct JpegDecoding
{
    bool decoded = false;   // the decoder read the picture to its end without an error
    bool lacksData = false; // some pixels have no data: the decoder warned that a scan's data ended
                            // before its pixels did, the data ran out before the end of the picture,
                            // or a progressive file ended before every coefficient was refined
    bool ranOut = false;    // the decoder read past the file's end (and was given an end-of-image marker)
};

JpegDecoding decodeJpegData(const uchar* bytes, qint64 length);

} // namespace filtro
