#pragma once

#include <QSize>
#include <QtGlobal>

namespace filtro {

// What a picture file's header states, and whether the bytes that carry its picture can hold it.
// Made out from the file's structure alone, before and without decoding, in one pass over it.
struct PictureData
{
    bool known = false;      // a JPEG, PNG, BMP or GIF file whose header was made out
    QSize size;              // the picture's size as stated, whichever way its rows are stored
    QSize coded;             // what the data codes: the picture, or a GIF's first frame on its screen
    qint64 dataBytes = 0;    // the bytes that carry the coded pixels
    bool holdsPixels = true; // dataBytes can code them at the format's densest legal coding
    bool turnedQuarter = false; // a JPEG's EXIF orientation shows it turned a quarter (5 to 8)
    // The file ends before its picture data does: no end-of-image marker (JPEG), no final chunk
    // (PNG), no trailer (GIF). Set for a file of the format's signature whose header was not made
    // out too; bytes after the end are not looked at.
    bool cut = false;
    qint64 missingBytes = 0; // cut: at least this many bytes are missing; 0 where the format does not tell
};

// The picture data of the length bytes at bytes (a whole file). Not known for other formats and
// for files whose header cannot be made out; those hold their pixels as far as this tells, and
// are cut only where their signature's format ends early.
PictureData readPictureData(const uchar* bytes, qint64 length);

} // namespace filtro
