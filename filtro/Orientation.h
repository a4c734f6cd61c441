#pragma once

#include <QImage>
#include <QImageIOHandler>

namespace filtro {

// The RGB32 picture as shown after transformation (a file's orientation as the image reader tells
// it: mirrored, then turned a quarter clockwise where it says so), in new picture memory; the picture
// itself where there is nothing to do; null where there is no memory for the turned one.
QImage orientedPicture(const QImage& picture, QImageIOHandler::Transformations transformation);

} // namespace filtro
