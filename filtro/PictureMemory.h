#pragma once

#include <QImage>
#include <QSize>

namespace filtro {

// Pictures the swirl works on. It reads and writes them at scattered places, a
// picture line or more apart, so with the system's small memory pages nearly
// every access costs an address-translation miss; a large picture is therefore
// placed in memory the system may back with large pages. A small one is an
// ordinary QImage.

// A width x height RGB32 picture, its pixels undefined; null when there is no
// memory for it.
QImage newPicture(int width, int height);

// An RGB32 copy of image, converted when it has another format; null when
// image is null or there is no memory for the copy.
QImage copyPicture(const QImage& image);

// The bytes this process may still take: what the system can give without
// swapping, within the process's address-space limit and its control group's
// memory limit.
qint64 availableMemory();

// The bytes that opening and swirling a picture of this size needs at once, the
// picture read in readFormat: while it loads, the picture as read and its RGB32
// copy (and a converted one between them for another format); while it swirls,
// the picture and its result and the written mask.
qint64 workBytes(QSize size, QImage::Format readFormat);

// The bytes of a picture of this size and format.
qint64 pictureBytes(QSize size, QImage::Format format);

} // namespace filtro
