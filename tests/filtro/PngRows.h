#pragma once

#include <QByteArray>

// The rows libpng's progressive reader decodes from a PNG file's bytes as they arrive, filters
// undone and passes combined, whatever follows them: what the file's data holds.
struct PngRows
{
    QByteArray pixels;  // the rows as they stand in the file, zero where none arrived
    qint64 arrived = 0; // rows delivered, counted in every pass
    bool operator==(const PngRows&) const = default;
};

PngRows pngRows(const QByteArray& png);
