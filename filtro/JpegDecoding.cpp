#include "filtro/JpegDecoding.h"

#include <csetjmp>
#include <cstdio>
#include <memory>

#include <jerror.h>
#include <jpeglib.h>

namespace filtro {

namespace {

// libjpeg's decompressor with an error manager that notes what the decoder warns of and leaves the
// decode by longjmp where the data ends before its pixels do, or on an error.
struct CheckingDecoder
{
    jpeg_error_mgr errors;
    std::jmp_buf left;
    jpeg_decompress_struct info;
    bool ranOut = false;
    bool premature = false;
    bool failedAtEnd = false; // an error while the file's last bytes were read
    // Whether a scan has brought coefficient k of component c to its last bit.
    bool refined[MAX_COMPONENTS][DCTSIZE2] = {};
};

CheckingDecoder& checking(j_common_ptr info)
{
    return *reinterpret_cast<CheckingDecoder*>(info->err);
}

[[noreturn]] void leaveOnError(j_common_ptr info)
{
    CheckingDecoder& d = checking(info);
    // Within the 2 bytes of an end-of-image marker a tool may have added, other than that marker
    // read as such before any scan: the file holds no picture the reader reads.
    const int code = info->err->msg_code;
    d.failedAtEnd =
        d.info.src && d.info.src->bytes_in_buffer <= 2 && code != JERR_NO_IMAGE && code != JERR_SOF_NO_SOS;
    std::longjmp(d.left, 1);
}

void noteWarning(j_common_ptr info, int level)
{
    if (level >= 0) // a trace message
        return;
    CheckingDecoder& d = checking(info);
    if (info->err->msg_code == JWRN_JPEG_EOF) {
        d.ranOut = true;
    } else if (info->err->msg_code == JWRN_HIT_MARKER) {
        d.premature = true;
        std::longjmp(d.left, 1);
    }
}

void noteScan(CheckingDecoder& d)
{
    if (d.info.Al != 0)
        return;
    for (int i = 0; i < d.info.comps_in_scan; ++i) {
        const int component = d.info.cur_comp_info[i]->component_index;
        for (int k = d.info.Ss; k <= d.info.Se && k < DCTSIZE2; ++k)
            d.refined[component][k] = true;
    }
}

bool everyCoefficientRefined(const CheckingDecoder& d)
{
    for (int c = 0; c < d.info.num_components && c < MAX_COMPONENTS; ++c)
        for (const bool done : d.refined[c])
            if (!done)
                return false;
    return true;
}

// The whole decode; false where libjpeg left it by longjmp (so no object with a destructor lives in
// this frame).
bool decodeAll(CheckingDecoder& d, const uchar* bytes, qint64 length, bool& lacksData)
{
    if (setjmp(d.left) != 0)
        return false;
    jpeg_mem_src(&d.info, bytes, static_cast<unsigned long>(length));
    if (jpeg_read_header(&d.info, TRUE) != JPEG_HEADER_OK)
        return false;
    // The coded data is read whatever the size; the pixels are made at an eighth, each block its mean.
    d.info.scale_num = 1;
    d.info.scale_denom = 8;
    d.info.dct_method = JDCT_IFAST;
    d.info.do_fancy_upsampling = FALSE;
    d.info.do_block_smoothing = FALSE;
    d.info.buffered_image = jpeg_has_multiple_scans(&d.info);
    if (!d.info.buffered_image) {
        // One scan of every component: its data is read as its rows are made.
        jpeg_start_decompress(&d.info);
        const JDIMENSION stride = d.info.output_width * JDIMENSION(d.info.output_components);
        JSAMPARRAY rows = (*d.info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&d.info), JPOOL_IMAGE,
                                                      stride, JDIMENSION(d.info.rec_outbuf_height));
        while (d.info.output_scanline < d.info.output_height)
            jpeg_read_scanlines(&d.info, rows, JDIMENSION(d.info.rec_outbuf_height));
        jpeg_finish_decompress(&d.info);
        return true;
    }
    // Several scans: each is read into the decoder's coefficients; the first one's header is read.
    noteScan(d);
    jpeg_start_decompress(&d.info);
    for (;;) {
        const int step = jpeg_consume_input(&d.info);
        if (step == JPEG_REACHED_EOI)
            break;
        if (step == JPEG_SUSPENDED)
            return false;
        if (step == JPEG_REACHED_SOS)
            noteScan(d);
    }
    lacksData = !everyCoefficientRefined(d);
    jpeg_abort_decompress(&d.info);
    return true;
}

} // namespace

JpegDecoding decodeJpegData(const uchar* bytes, qint64 length)
{
    JpegDecoding result;
    if (length <= 0)
        return result;
    auto decoder = std::make_unique<CheckingDecoder>();
    decoder->info.err = jpeg_std_error(&decoder->errors);
    decoder->errors.error_exit = leaveOnError;
    decoder->errors.emit_message = noteWarning;
    jpeg_create_decompress(&decoder->info);
    bool incomplete = false;
    result.decoded = decodeAll(*decoder, bytes, length, incomplete);
    // Arithmetic coding does not tell a premature end: its coder may stop before its last bits by
    // design, so data that runs out at the file's end is taken as lacking.
    const bool arithmetic = decoder->info.arith_code;
    jpeg_destroy_decompress(&decoder->info);
    result.ranOut = decoder->ranOut;
    result.lacksData = decoder->premature || incomplete ||
                       (!result.decoded && (decoder->ranOut || decoder->failedAtEnd)) ||
                       (arithmetic && decoder->ranOut);
    return result;
}

} // namespace filtro
