/*
 * Decodes a PNG through libpng's progressive reader and keeps the rows delivered before an error.
 * pngRows registers the callbacks with one PngReading as their shared state, then feed passes in
 * all the bytes; the header callback sizes the buffer that the row callback fills.
 */
#include "PngRows.h"

#include <png.h>

namespace {

struct PngReading
{
    PngRows rows;
    qsizetype rowBytes = 0;
};

void pngRowsHeader(png_structp png, png_infop info)
{
    // Has to come before the update, which settles the row size read below.
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    auto* reading = static_cast<PngReading*>(png_get_progressive_ptr(png));
    reading->rowBytes = qsizetype(png_get_rowbytes(png, info));
    reading->rows.pixels = QByteArray(reading->rowBytes * qsizetype(png_get_image_height(png, info)), '\0');
}

void pngRowsRow(png_structp png, png_bytep row, png_uint_32 number, int)
{
    auto* reading = static_cast<PngReading*>(png_get_progressive_ptr(png));
    // A null row means this pass brings nothing new for it. Rows count from 0, so row 9 at 30
    // bytes a row needs 300 bytes.
    if (!row || qsizetype(number + 1) * reading->rowBytes > reading->rows.pixels.size())
        return;
    ++reading->rows.arrived;
    png_progressive_combine_row(
        png, reinterpret_cast<png_bytep>(reading->rows.pixels.data()) + number * reading->rowBytes, row);
}

// Feeds the bytes; libpng leaves by longjmp on the first error, with the rows it delivered.
void feed(png_structp png, png_infop info, const QByteArray& bytes)
{
    if (setjmp(png_jmpbuf(png)))
        return;
    png_process_data(png, info, reinterpret_cast<png_bytep>(const_cast<char*>(bytes.constData())),
                     png_size_t(bytes.size()));
}

[[noreturn]] void pngRowsFailed(png_structp png, png_const_charp)
{
    // An error handler must not return to libpng; the 1 sends feed into its early return, so
    // pngRows still destroys the reader.
    png_longjmp(png, 1);
}

void pngRowsWarned(png_structp, png_const_charp)
{
}

} // namespace

PngRows pngRows(const QByteArray& png)
{
    PngReading reading;
    png_structp read = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, pngRowsFailed, pngRowsWarned);
    png_infop info = read ? png_create_info_struct(read) : nullptr;
    if (!info) {
        png_destroy_read_struct(&read, nullptr, nullptr);
        return {};
    }
    png_set_progressive_read_fn(read, &reading, pngRowsHeader, pngRowsRow, nullptr);
    feed(read, info, png);
    png_destroy_read_struct(&read, &info, nullptr);
    return reading.rows;
}
