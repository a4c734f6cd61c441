#pragma once

#include <QImage>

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

} // namespace filtro
