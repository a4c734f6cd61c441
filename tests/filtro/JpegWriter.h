#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

// One scan of a progressive or sequential script: its components, its band of coefficients
// (Ss to Se) and its successive approximation (Ah, Al).
struct JpegScan
{
    QList<int> components;
    int Ss = 0;
    int Se = 63;
    int Ah = 0;
    int Al = 0;
};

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
    bool arithmetic = false;  // arithmetic coding instead of Huffman's
    QList<JpegScan> scans;    // a script of its own (progressive where any scan is); none: libjpeg's
    QList<QByteArray> segments; // whole marker segments after the start marker, as they stand
};

// The picture as libjpeg writes it with these settings; empty when it cannot be written.
QByteArray libjpegBytes(const QImage& picture, const JpegSettings& settings);
