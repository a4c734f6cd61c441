#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

// How libjpeg writes a picture, as the writers of photos set it.
struct JpegSettings
{
    int quality = 90;
    int lumaH = 2; // the luma's sampling factors against the chroma's 1 x 1
    int lumaV = 2;
    bool grey = false;
    bool progressive = false;      // libjpeg's own progression of ten scans
    bool scanPerComponent = false; // sequential, one scan a component
    bool optimize = false;         // Huffman tables made for the picture
    int restartRows = 0;           // a restart marker every so many rows of blocks
    int restartBlocks = 0;         // or every so many blocks
    bool jfif = true;
    QList<QByteArray> segments; // whole marker segments after the start marker, as they stand
};

// The picture as libjpeg writes it with these settings; empty when it cannot be written.
QByteArray libjpegBytes(const QImage& picture, const JpegSettings& settings);
