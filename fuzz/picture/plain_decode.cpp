/*
 * Decodes a picture a second way, so that its pixels can be held against another decoder's. Qt's
 * reader goes first on every input and yields the orientation, the colour space and the pixel
 * format; data starting with the JPEG marker is then decoded again by libjpeg, whose pixels
 * replace Qt's. Conversion to sRGB and the turn come last, for both routes. A null image stands
 * for every refusal along the way.
 */
#include "plain_decode.h"

#include <QBuffer>
#include <QColorSpace>
#include <QImageIOHandler>
#include <QImageReader>
#include <QTransform>

#include <csetjmp>
#include <cstdio>

#include <jerror.h>
#include <jpeglib.h>

namespace {

struct PlainErrors
{
    // Must stay the first member: the callbacks get only libjpeg's pointer to this part and cast
    // it back to the whole struct.
    jpeg_error_mgr errors;
    std::jmp_buf left;
    bool strayBytes = false; // let be
    bool warned = false;
};

[[noreturn]] void leave(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<PlainErrors*>(info->err)->left, 1);
}

void note(j_common_ptr info, int level)
{
    PlainErrors& errors = *reinterpret_cast<PlainErrors*>(info->err);
    // Negative levels are warnings, the others trace messages. Decoding goes on after a warning;
    // the flag makes the result be dropped at the end.
    if (level < 0 && !(errors.strayBytes && info->err->msg_code == JWRN_EXTRANEOUS_DATA))
        errors.warned = true;
}

// Out of the frame that setjmp returns to: no object with a destructor lives here.
bool decodeInto(jpeg_decompress_struct& info, PlainErrors& errors, const QByteArray& jpeg, QImage& image,
                bool& inks)
{
    // Returns 0 when set, and 1 when an error in a libjpeg call below jumps back here.
    if (setjmp(errors.left) != 0)
        return false;
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(jpeg.constData()),
                 static_cast<unsigned long>(jpeg.size()));
    jpeg_read_header(&info, TRUE);
    inks = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    // libjpeg turns YCCK into CMYK but neither into RGB, so the loop below mixes inks itself.
    info.out_color_space = inks ? JCS_CMYK : JCS_RGB;
    jpeg_start_decompress(&info);
    image = QImage(int(info.output_width), int(info.output_height), QImage::Format_RGB32);
    if (image.isNull())
        return false;
    // Memory of libjpeg's own pool, so a jump out of the loop leaks nothing.
    JSAMPARRAY row = (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE,
                                               info.output_width * JDIMENSION(info.output_components), 1);
    while (info.output_scanline < info.output_height) {
        // Taken before the read, which advances output_scanline.
        const int y = int(info.output_scanline);
        jpeg_read_scanlines(&info, row, 1);
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Three or four samples a pixel. With inks, a first sample of 200 and a fourth of 128
            // give 200 * 128 / 255 = 100 for red.
            const JSAMPLE* p = row[0] + std::size_t(x) * std::size_t(info.output_components);
            // Inks each times the fourth, as Qt's reader makes them.
            line[x] =
                inks ? qRgb(p[0] * p[3] / 255, p[1] * p[3] / 255, p[2] * p[3] / 255) : qRgb(p[0], p[1], p[2]);
        }
    }
    jpeg_finish_decompress(&info);
    return !errors.warned;
}

QImage plainJpeg(const QByteArray& jpeg, bool strayBytes, bool& inks)
{
    jpeg_decompress_struct info;
    PlainErrors errors;
    errors.strayBytes = strayBytes;
    info.err = jpeg_std_error(&errors.errors);
    errors.errors.error_exit = leave;
    errors.errors.emit_message = note;
    jpeg_create_decompress(&info);
    QImage image;
    const bool decoded = decodeInto(info, errors, jpeg, image, inks);
    // Reached after failure too, since the jump lands inside decodeInto.
    jpeg_destroy_decompress(&info);
    return decoded ? image : QImage();
}

// Turned as Qt's reader turns a picture for its file's orientation: mirrored, then turned a
// quarter clockwise.
QImage turned(const QImage& image, QImageIOHandler::Transformations turn)
{
    QImage result = image.mirrored(turn & QImageIOHandler::TransformationMirror,
                                   turn & QImageIOHandler::TransformationFlip);
    // A turn of 270 degrees has all three bits: both mirrorings make 180, this the other 90.
    if (turn & QImageIOHandler::TransformationRotate90)
        result = result.transformed(QTransform().rotate(90));
    return result;
}

} // namespace

QImage plainDecode(const QByteArray& whole, bool strayBytes)
{
    QBuffer buffer;
    buffer.setData(whole);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // Keeps Qt's pixels as stored, as libjpeg's are; otherwise they would be turned twice.
    reader.setAutoTransform(false);
    const QImageIOHandler::Transformations turn = reader.transformation();
    QImage read = reader.read();
    if (read.isNull())
        return QImage();
    const QColorSpace space = read.colorSpace();
    bool inks = false;
    QImage image = whole.startsWith("\xFF\xD8") ? plainJpeg(whole, strayBytes, inks)
                                                : read.convertToFormat(QImage::Format_RGB32);
    if (image.isNull())
        return QImage();
    // A profile Qt's colour spaces do not read, or a grey picture's or inks' profile (converted by
    // other means than Qt's).
    const bool profile = whole.contains("ICC_PROFILE") || whole.contains("iCCP");
    const bool grey =
        read.format() == QImage::Format_Grayscale8 || read.format() == QImage::Format_Grayscale16;
    if (profile && (!space.isValid() || inks || grey))
        return QImage();
    if (space.isValid() && space != QColorSpace(QColorSpace::SRgb)) {
        // Only labels the pixels; the next call changes their values.
        image.setColorSpace(space);
        image.convertToColorSpace(QColorSpace::SRgb);
    }
    return turned(image, turn);
}
