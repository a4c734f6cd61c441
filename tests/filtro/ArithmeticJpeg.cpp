/*
 * Transfers a JPEG's quantized coefficients into a new file, without decoding to pixels, to change
 * its entropy coding or restart markers. Both entry points go through recodedJpeg, which owns the
 * libjpeg state, while recode does the transfer. A fatal libjpeg error jumps from leaveRecoding
 * back into recodedJpeg, which still cleans up and returns an empty array.
 */
#include "ArithmeticJpeg.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

namespace {

struct JpegRecoding
{
    jpeg_error_mgr errors;
    std::jmp_buf failed;
    jpeg_decompress_struct in;
    jpeg_compress_struct out;
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
};

[[noreturn]] void leaveRecoding(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<JpegRecoding*>(info->err)->failed, 1);
}

void recode(JpegRecoding& r, const QByteArray& jpeg, bool arithmetic, int restartRows)
{
    jpeg_mem_src(&r.in, reinterpret_cast<const unsigned char*>(jpeg.constData()), static_cast<unsigned long>(jpeg.size()));
    jpeg_read_header(&r.in, TRUE);
    jvirt_barray_ptr* coefficients = jpeg_read_coefficients(&r.in);
    jpeg_copy_critical_parameters(&r.in, &r.out);
    // Set after the copy above, which resets the compressor to libjpeg's defaults.
    r.out.arith_code = arithmetic ? TRUE : FALSE;
    r.out.restart_in_rows = restartRows;
    jpeg_mem_dest(&r.out, &r.buffer, &r.size);
    jpeg_write_coefficients(&r.out, coefficients);
    jpeg_finish_compress(&r.out);
    // Comes last because the coefficient arrays belong to the decompressor, and the compressor
    // reads them until it finishes.
    jpeg_finish_decompress(&r.in);
}

QByteArray recodedJpeg(const QByteArray& jpeg, bool arithmetic, int restartRows)
{
    // The error manager first, so libjpeg's errors reach the whole record.
    auto* r = new JpegRecoding;
    r->in.err = jpeg_std_error(&r->errors);
    r->out.err = &r->errors;
    r->errors.error_exit = leaveRecoding;
    jpeg_create_decompress(&r->in);
    jpeg_create_compress(&r->out);
    QByteArray recoded;
    // A jump skips the assignment to recoded, leaving it empty.
    if (setjmp(r->failed) == 0) {
        recode(*r, jpeg, arithmetic, restartRows);
        // Deep copy, as the buffer is freed below.
        recoded = QByteArray(reinterpret_cast<const char*>(r->buffer), static_cast<qsizetype>(r->size));
    }
    jpeg_destroy_compress(&r->out);
    jpeg_destroy_decompress(&r->in);
    std::free(r->buffer);
    delete r;
    return recoded;
}

} // namespace

QByteArray arithmeticJpeg(const QByteArray& jpeg)
{
    return recodedJpeg(jpeg, true, 0);
}

QByteArray restartJpeg(const QByteArray& jpeg, int rows)
{
    return recodedJpeg(jpeg, false, rows);
}
