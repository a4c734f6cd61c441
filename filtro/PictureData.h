#pragma once

#include <QByteArray>
#include <QPoint>
#include <QSize>
#include <QtGlobal>

namespace filtro {

// The fewest bytes a copy or download that stopped is taken to have left: a tail of zeros that
// long is no data, and a JPEG scan's data that ends that many bytes before the marker after it has
// a hole. Fewer zeros at a file's end are data (a JPEG's last data byte may be zero, or the zero
// after a 0xFF); fewer stray bytes before a marker are a writer's.
constexpr qint64 kHoleBytes = 16;

// What a picture file's header states, and whether the bytes that carry its picture can hold it.
// Made out from the file's structure, and for a PNG or a GIF from its image data decompressed and
// counted, without making a pixel.
struct PictureData
{
    bool known = false;      // a JPEG, PNG, BMP or GIF file whose header was made out
    QSize size;              // the picture's size as stated, whichever way its rows are stored
    QSize coded;             // what the data codes: the picture, or a GIF's first frame on its screen
    QPoint codedAt;          // where on its screen a GIF's first frame stands; 0, 0 otherwise
    qint64 dataBytes = 0;    // the bytes that carry the coded pixels
    bool holdsPixels = true; // dataBytes can code them at the format's densest legal coding
    bool turnedQuarter = false; // a JPEG's EXIF orientation shows it turned a quarter (5 to 8)
    // The file ends before its picture's data does: a PNG's image data runs out before its last row,
    // a GIF's first frame's data yields fewer pixels than the frame holds (however its sub-blocks
    // end), or the file ends before either; bytes after the data are not looked at, and a missing
    // end (a PNG's final chunk, a GIF's trailer) is no cut.
    // A JPEG's data is told by its decoder (decodeJpeg), not here.
    bool cut = false;
    // Cut: at least this many bytes are missing; 0 where the format does not tell. A JPEG: at least
    // this many where its decoder runs out of data at the file's end.
    qint64 missingBytes = 0;
    // A PNG that holds every row but lacks its final chunk (or its image data's check too): the
    // readers refuse it as it stands, and read it with its end supplied (pngWithEnd).
    bool endMissing = false;
    // The zero bytes a JPEG, PNG or GIF file ends in, where they are kHoleBytes or more. A copy or a
    // download that stopped in a file made at its full length leaves its tail zero: the file is read
    // as ending where they start (its end-of-image marker, final chunk or trailer would stand there,
    // and the zeros read as data would make up the pixels), but for a JPEG's stuffed zero after a
    // 0xFF, which is data. Fewer zeros, and those of bitmaps and other formats, are data.
    qint64 zeroBytes = 0;
    // A JPEG: where its first scan's coded data starts; 0 where it has none.
    qint64 scanStart = 0;
    // A JPEG's frame: the bits of its samples, and whether it is coded without loss or in a hierarchy
    // of frames; the decoder reads lossy frames of 8 bits alone.
    int sampleBits = 0;
    bool lossless = false;
    bool hierarchical = false;
};

// The picture data of the length bytes at bytes (a whole file), up to the zeros it ends in where it
// is a JPEG, PNG or GIF (zeroBytes). Not known for other formats and
// for files whose header cannot be made out; those hold their pixels as far as this tells, and
// are cut only where their signature's format ends early.
PictureData readPictureData(const uchar* bytes, qint64 length);

// The PNG file of length bytes at bytes with its end supplied: its chunks up to the end of its image
// data, the last of them closed with its check where the file ends inside it, then the final chunk.
QByteArray pngWithEnd(const uchar* bytes, qint64 length);

} // namespace filtro
