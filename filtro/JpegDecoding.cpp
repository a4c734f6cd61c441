#include "filtro/JpegDecoding.h"

#include "filtro/CmykJpeg.h"
#include "filtro/PictureData.h"
#include "filtro/PictureMemory.h"

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstdio>
#include <memory>
#include <optional>
#include <utility>

#include <jerror.h>
#include <jpeglib.h>

namespace filtro {

namespace {

const JOCTET kEndOfImage[2] = {0xFF, JPEG_EOI};

// libjpeg's decompressor reading the file from memory, with an error manager and a source that
// note where the data lacks and leave the decode by longjmp there, or on an error.
struct JpegReading
{
    jpeg_error_mgr errors;
    std::jmp_buf left;
    jpeg_decompress_struct info;
    jpeg_source_mgr source;
    const JOCTET* bytes = nullptr;
    std::size_t length = 0;
    bool scanning = false; // the header is read: the data of the scans follows
    jpeg_progress_mgr progress;
    // The last bit each coefficient of each component was brought to by the scans begun, -1 where no
    // scan sent it; and the scans counted.
    std::array<std::array<signed char, DCTSIZE2>, MAX_COMPONENTS> lastBit;
    int scansNoted = 0;
    JpegPicture result;
    std::optional<CmykToSrgb> cmyk;
};

JpegReading& reading(j_common_ptr info)
{
    return *reinterpret_cast<JpegReading*>(info->err);
}

JpegReading& reading(j_decompress_ptr info)
{
    return reading(reinterpret_cast<j_common_ptr>(info));
}

void startSource(j_decompress_ptr info)
{
    JpegReading& r = reading(info);
    info->src->next_input_byte = r.bytes;
    info->src->bytes_in_buffer = r.length;
}

// Called where the decoder has read every byte of the file: it is given an end-of-image marker.
// Huffman coding tells by a warning whether a scan needed more; an arithmetic coder tells nothing
// (it reads zeros past its data by design), so data that runs out before its scan's last row of
// blocks lacks.
boolean endOfData(j_decompress_ptr info)
{
    JpegReading& r = reading(info);
    r.result.ranOut = true;
    if (info->arith_code && r.scanning && info->input_iMCU_row + 1 < info->total_iMCU_rows) {
        r.result.cut = true;
        std::longjmp(r.left, 1);
    }
    info->src->next_input_byte = kEndOfImage;
    info->src->bytes_in_buffer = sizeof kEndOfImage;
    return TRUE;
}

void skipData(j_decompress_ptr info, long count)
{
    while (count > long(info->src->bytes_in_buffer)) {
        count -= long(info->src->bytes_in_buffer);
        endOfData(info);
    }
    if (count > 0) {
        info->src->next_input_byte += count;
        info->src->bytes_in_buffer -= std::size_t(count);
    }
}

void endSource(j_decompress_ptr)
{
}

[[noreturn]] void leaveOnError(j_common_ptr info)
{
    JpegReading& r = reading(info);
    char words[JMSG_LENGTH_MAX];
    (*info->err->format_message)(info, words);
    r.result.error = QString::fromLocal8Bit(words);
    // Past the file's end, or within the 2 bytes of an end-of-image marker a tool may have added
    // (other than that marker read as such before any scan: the file holds no picture then).
    const int code = info->err->msg_code;
    const bool atEnd =
        r.info.src && r.info.src->bytes_in_buffer <= 2 && code != JERR_NO_IMAGE && code != JERR_SOF_NO_SOS;
    r.result.cut = r.result.ranOut || atEnd;
    std::longjmp(r.left, 1);
}

// Whether the marker the decoder has met is the file's end: the end-of-image marker given past it,
// or its own end-of-image marker in its last 2 bytes. The decoder's place in the file may lag behind
// the bits it has taken (by an MCU at most): the marker it met is the first one after that place.
bool metFileEnd(const JpegReading& r)
{
    if (r.result.ranOut)
        return true;
    if (r.info.unread_marker != JPEG_EOI)
        return false;
    const JOCTET* end = r.bytes + r.length;
    for (const JOCTET* at = r.info.src->next_input_byte; at + 1 < end; ++at)
        if (at[0] == 0xFF && at[1] != 0x00 && at[1] != 0xFF)
            return at[1] == JPEG_EOI && at + 2 == end;
    // Its place is past the marker already.
    return r.length >= 2 && end[-2] == 0xFF && end[-1] == JPEG_EOI;
}

// A warning that a scan's data lacks: where the marker met is the file's end the file was cut,
// elsewhere its data is damaged. A scan's data that ends well before the marker after it has a
// hole the decoder read as data: the bytes are in the file, so it is damaged wherever it stands. A
// few stray bytes there are a writer's; those between the segments before the first scan too.
void noteWarning(j_common_ptr info, int level)
{
    if (level >= 0) // a trace message
        return;
    JpegReading& r = reading(info);
    const int code = info->err->msg_code;
    if (code == JWRN_EXTRANEOUS_DATA) {
        if (!r.scanning || info->err->msg_parm.i[0] < kHoleBytes)
            return;
        r.result.damaged = true;
        std::longjmp(r.left, 1);
    }
    if (code != JWRN_HIT_MARKER && code != JWRN_MUST_RESYNC && code != JWRN_HUFF_BAD_CODE)
        return;
    if (metFileEnd(r))
        r.result.cut = true;
    else
        r.result.damaged = true;
    std::longjmp(r.left, 1);
}

// Notes the coefficients the scan begun sends: a sequential scan every one of its components' to
// the last bit, a progressive one its band to its bit.
void noteScan(JpegReading& r)
{
    const jpeg_decompress_struct& info = r.info;
    if (info.input_scan_number <= r.scansNoted)
        return;
    r.scansNoted = info.input_scan_number;
    const int first = info.progressive_mode ? std::clamp(info.Ss, 0, DCTSIZE2 - 1) : 0;
    const int last = info.progressive_mode ? std::clamp(info.Se, 0, DCTSIZE2 - 1) : DCTSIZE2 - 1;
    const int bit = info.progressive_mode ? info.Al : 0;
    for (int i = 0; i < info.comps_in_scan && i < MAX_COMPS_IN_SCAN; ++i) {
        const int component = info.cur_comp_info[i]->component_index;
        if (component < 0 || component >= MAX_COMPONENTS)
            continue;
        auto& bits = r.lastBit[std::size_t(component)];
        for (int k = first; k <= last; ++k)
            if (bits[std::size_t(k)] < 0 || bits[std::size_t(k)] > bit)
                bits[std::size_t(k)] = static_cast<signed char>(bit);
    }
}

// Called as the decoder goes on through the file: after each scan header, among other times.
void noteProgress(j_common_ptr info)
{
    noteScan(reading(info));
}

// Whether the scans read bring every coefficient of every component to its last bit.
bool scansComplete(const JpegReading& r)
{
    for (int c = 0; c < r.info.num_components && c < MAX_COMPONENTS; ++c)
        for (const signed char bit : r.lastBit[std::size_t(c)])
            if (bit != 0)
                return false;
    return true;
}

// The components no scan read sends a coefficient of.
int unsentComponents(const JpegReading& r)
{
    int unsent = 0;
    for (int c = 0; c < r.info.num_components && c < MAX_COMPONENTS; ++c) {
        const auto& bits = r.lastBit[std::size_t(c)];
        unsent += std::all_of(bits.begin(), bits.end(), [](signed char bit) { return bit < 0; });
    }
    return unsent;
}

void setDensity(QImage& image, const jpeg_decompress_struct& info)
{
    // Dots per inch, or per centimetre.
    const double perMetre = info.density_unit == 1 ? 100.0 / 2.54 : info.density_unit == 2 ? 100.0 : 0.0;
    if (perMetre > 0) {
        image.setDotsPerMeterX(int(perMetre * info.X_density));
        image.setDotsPerMeterY(int(perMetre * info.Y_density));
    }
}

// The rows of CMYK inks, one at a time, into the picture.
void readInks(JpegReading& r)
{
    const int width = int(r.info.output_width);
    JSAMPARRAY row = (*r.info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&r.info), JPOOL_IMAGE,
                                                 JDIMENSION(width) * 4, 1);
    while (r.info.output_scanline < r.info.output_height) {
        const int y = int(r.info.output_scanline);
        jpeg_read_scanlines(&r.info, row, 1);
        auto* line = reinterpret_cast<QRgb*>(r.result.image.scanLine(y));
        if (r.cmyk) {
            r.cmyk->convert(row[0], line, width);
            continue;
        }
        // As Qt's reader makes them: each ink times the fourth.
        const JSAMPLE* inks = row[0];
        for (int x = 0; x < width; ++x, inks += 4)
            line[x] = qRgb(inks[3] * inks[0] / 255, inks[3] * inks[1] / 255, inks[3] * inks[2] / 255);
    }
}

// The whole decode; false where it was left by longjmp (so no object with a destructor lives in
// this frame).
bool decodeAll(JpegReading& r, const QByteArray& cmykProfile)
{
    if (setjmp(r.left) != 0)
        return false;
    jpeg_read_header(&r.info, TRUE);
    r.scanning = true;
    noteScan(r);
    const bool inks = r.info.jpeg_color_space == JCS_CMYK || r.info.jpeg_color_space == JCS_YCCK;
    if (inks) {
        r.info.out_color_space = JCS_CMYK;
        // Inverted inks, as an Adobe marker says.
        r.cmyk.emplace(cmykProfile, r.info.saw_Adobe_marker);
        if (!r.cmyk->isValid())
            r.cmyk.reset();
    } else {
        // Straight into RGB32 rows: a 32-bit pixel's bytes in memory order, the fourth 0xFF.
        r.info.out_color_space = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRX : JCS_EXT_XRGB;
    }
    jpeg_calc_output_dimensions(&r.info);
    r.result.image = newPicture(int(r.info.output_width), int(r.info.output_height));
    if (r.result.image.isNull()) {
        r.result.noMemory = true;
        return false;
    }
    setDensity(r.result.image, r.info);
    // A file of several scans is read whole here. Where its data ran out (the file ends without its
    // end-of-image marker, or with bytes that are no marker) before its scans complete the picture, a
    // component, a band of coefficients or their last bits are missing: it was cut at a scan's end,
    // or it goes on in zeros. Where it ends with its own marker a script may leave coefficients
    // unrefined, but not a component unsent: no writer leaves one out, its colour would be missing.
    // A file of one scan has read its header here, and that scan sends the picture's components.
    jpeg_start_decompress(&r.info);
    r.result.unsentComponents = unsentComponents(r);
    if (r.result.unsentComponents > 0 || (r.result.ranOut && !scansComplete(r))) {
        r.result.cut = true;
        return false;
    }
    if (inks) {
        readInks(r);
    } else {
        JSAMPROW rows[4];
        while (r.info.output_scanline < r.info.output_height) {
            const int y = int(r.info.output_scanline);
            const int count = std::min<int>(4, int(r.info.output_height) - y);
            for (int i = 0; i < count; ++i)
                rows[i] = r.result.image.scanLine(y + i);
            jpeg_read_scanlines(&r.info, rows, JDIMENSION(count));
        }
    }
    r.result.inSrgb = r.cmyk.has_value();
    jpeg_finish_decompress(&r.info);
    return true;
}

} // namespace

JpegPicture decodeJpeg(const uchar* bytes, qint64 length, const QByteArray& cmykProfile)
{
    if (length <= 0)
        return {};
    auto r = std::make_unique<JpegReading>();
    r->info.err = jpeg_std_error(&r->errors);
    r->errors.error_exit = leaveOnError;
    r->errors.emit_message = noteWarning;
    jpeg_create_decompress(&r->info);
    r->bytes = bytes;
    r->length = std::size_t(length);
    r->source.init_source = startSource;
    r->source.fill_input_buffer = endOfData;
    r->source.skip_input_data = skipData;
    r->source.resync_to_restart = jpeg_resync_to_restart;
    r->source.term_source = endSource;
    r->source.next_input_byte = nullptr;
    r->source.bytes_in_buffer = 0;
    r->info.src = &r->source;
    for (auto& bits : r->lastBit)
        bits.fill(-1);
    r->progress.progress_monitor = noteProgress;
    r->info.progress = &r->progress;
    const bool decoded = decodeAll(*r, cmykProfile);
    jpeg_destroy_decompress(&r->info);
    JpegPicture result = std::move(r->result);
    if (!decoded)
        result.image = QImage();
    return result;
}

} // namespace filtro
