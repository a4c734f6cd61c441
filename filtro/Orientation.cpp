/*
 * Makes the turned picture by walking the pixels of the result and fetching each from its source
 * place, found by undoing the quarter turn first and the mirroring and flipping after it.
 */
#include "filtro/Orientation.h"

#include "filtro/PictureMemory.h"

namespace filtro {

QImage orientedPicture(const QImage& picture, QImageIOHandler::Transformations transformation)
{
    if (transformation == QImageIOHandler::TransformationNone || picture.isNull())
        return picture;
    const bool mirror = transformation & QImageIOHandler::TransformationMirror;
    const bool flip = transformation & QImageIOHandler::TransformationFlip;
    const bool quarter = transformation & QImageIOHandler::TransformationRotate90;
    const int w = picture.width();
    const int h = picture.height();
    QImage shown = newPicture(quarter ? h : w, quarter ? w : h);
    if (shown.isNull())
        return shown;
    for (int y = 0; y < shown.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(shown.scanLine(y));
        for (int x = 0; x < shown.width(); ++x) {
            // Turned a quarter clockwise: the shown (x, y) is the mirrored picture's (y, h - 1 - x).
            const int mx = quarter ? y : x;
            // For a picture 3 wide and 2 high the result is 2 by 3, and its (0, 0) comes from (0,
            // 1), the bottom left pixel.
            const int my = quarter ? h - 1 - x : y;
            line[x] = reinterpret_cast<const QRgb*>(picture.constScanLine(flip ? h - 1 - my : my))[mirror ? w - 1 - mx : mx];
        }
    }
    // A quarter turn swaps the axes, so the two resolutions swap with them.
    shown.setDotsPerMeterX(quarter ? picture.dotsPerMeterY() : picture.dotsPerMeterX());
    shown.setDotsPerMeterY(quarter ? picture.dotsPerMeterX() : picture.dotsPerMeterY());
    return shown;
}

} // namespace filtro
