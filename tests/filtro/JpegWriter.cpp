/*
 * Encodes a QImage as JPEG bytes in memory with libjpeg. The entry function prepares everything
 * that needs a destructor, arms a jump point, and lets the encoding helper set the parameters,
 * write the extra segments and feed the rows. A libjpeg error jumps back to that point, past the
 * helper's remaining steps, and the result stays empty.
 */
#include "JpegWriter.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>

namespace {

struct JpegWriting
{
    // Must stay the first member: leaveWriting casts the address of this error manager back to the
    // whole struct.
    jpeg_error_mgr errors;
    std::jmp_buf failed;
    jpeg_compress_struct out;
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
};

[[noreturn]] void leaveWriting(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<JpegWriting*>(info->err)->failed, 1);
}

// row and scans belong to the caller because a longjmp out of here runs no destructors.
void compress(JpegWriting& w, const QImage& rgb, const JpegSettings& s, std::vector<JSAMPLE>& row,
              std::vector<jpeg_scan_info>& scans)
{
    jpeg_mem_dest(&w.out, &w.buffer, &w.size);
    w.out.image_width = JDIMENSION(rgb.width());
    w.out.image_height = JDIMENSION(rgb.height());
    w.out.input_components = 3;
    w.out.in_color_space = JCS_RGB;
    jpeg_set_defaults(&w.out);
    if (s.grey)
        jpeg_set_colorspace(&w.out, JCS_GRAYSCALE);
    jpeg_set_quality(&w.out, s.quality, TRUE);
    // Set after the colour space and defaults, which reset the sampling factors.
    w.out.comp_info[0].h_samp_factor = s.lumaH;
    w.out.comp_info[0].v_samp_factor = s.lumaV;
    w.out.optimize_coding = s.optimize ? TRUE : FALSE;
    // A row count above zero wins: libjpeg then derives the interval from it, replacing
    // restartBlocks.
    w.out.restart_in_rows = s.restartRows;
    w.out.restart_interval = JDIMENSION(s.restartBlocks);
    w.out.write_JFIF_header = s.jfif ? TRUE : FALSE;
    if (s.progressive)
        jpeg_simple_progression(&w.out);
    w.out.arith_code = s.arithmetic ? TRUE : FALSE;
    if (s.scanPerComponent) {
        for (int c = 0; c < w.out.num_components; ++c)
            scans.push_back(jpeg_scan_info{1, {c, 0, 0, 0}, 0, 63, 0, 0});
    }
    for (const JpegScan& scan : s.scans) {
        jpeg_scan_info info{int(scan.components.size()), {0, 0, 0, 0}, scan.Ss, scan.Se, scan.Ah, scan.Al};
        for (qsizetype i = 0; i < scan.components.size() && i < 4; ++i)
            info.component_index[i] = scan.components[i];
        scans.push_back(info);
    }
    if (!scans.empty()) {
        // libjpeg keeps this pointer, so it is taken once the vector has stopped growing.
        w.out.scan_info = scans.data();
        w.out.num_scans = int(scans.size());
    }
    jpeg_start_compress(&w.out, TRUE);
    // Markers must come between the start and the first scanline. libjpeg writes the marker and
    // length itself, so the first 4 bytes are skipped: a 20-byte segment passes 16.
    for (const QByteArray& segment : s.segments)
        jpeg_write_marker(&w.out, quint8(segment[1]),
                          reinterpret_cast<const JOCTET*>(segment.constData()) + 4,
                          unsigned(segment.size() - 4));
    while (w.out.next_scanline < w.out.image_height) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(int(w.out.next_scanline)));
        for (int x = 0; x < rgb.width(); ++x) {
            row[std::size_t(3 * x)] = JSAMPLE(qRed(line[x]));
            row[std::size_t(3 * x + 1)] = JSAMPLE(qGreen(line[x]));
            row[std::size_t(3 * x + 2)] = JSAMPLE(qBlue(line[x]));
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&w.out, rows, 1);
    }
    jpeg_finish_compress(&w.out);
}

} // namespace

QByteArray libjpegBytes(const QImage& picture, const JpegSettings& settings)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    std::vector<JSAMPLE> row(std::size_t(rgb.width()) * 3);
    std::vector<jpeg_scan_info> scans;
    // On the heap, so that changes made after setjmp are still defined after the jump.
    auto* w = new JpegWriting;
    w->out.err = jpeg_std_error(&w->errors);
    w->errors.error_exit = leaveWriting;
    jpeg_create_compress(&w->out);
    QByteArray jpeg;
    if (setjmp(w->failed) == 0) {
        compress(*w, rgb, settings, row, scans);
        // Buffer and size are final only once compression has finished.
        jpeg = QByteArray(reinterpret_cast<const char*>(w->buffer), static_cast<qsizetype>(w->size));
    }
    jpeg_destroy_compress(&w->out);
    std::free(w->buffer);
    delete w;
    return jpeg;
}
