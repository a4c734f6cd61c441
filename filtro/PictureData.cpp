#include "filtro/PictureData.h"

#include "filtro/SaturatedCount.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstring>
#include <utility>
#include <vector>

#include <zlib.h>

namespace filtro {

namespace {

qint64 ceilDiv(qint64 a, qint64 b)
{
    return a / b + (a % b != 0);
}

// A file's bytes, read only where they are.
class FileBytes
{
public:
    FileBytes(const uchar* data, qint64 length) : m_data(data), m_length(length) {}

    qint64 length() const { return m_length; }
    bool has(qint64 pos, qint64 count) const { return pos >= 0 && count >= 0 && pos <= m_length - count; }
    uint at(qint64 pos) const { return m_data[pos]; }
    const uchar* from(qint64 pos) const { return m_data + pos; }
    uint be16(qint64 pos) const { return at(pos) << 8 | at(pos + 1); }
    uint le16(qint64 pos) const { return at(pos) | at(pos + 1) << 8; }
    quint32 be32(qint64 pos) const { return quint32(be16(pos)) << 16 | be16(pos + 2); }
    quint32 le32(qint64 pos) const { return le16(pos) | quint32(le16(pos + 2)) << 16; }
    bool holds(qint64 pos, const char* text) const { return holds(pos, text, qint64(std::strlen(text))); }
    bool holds(qint64 pos, const char* bytes, qint64 count) const
    {
        return has(pos, count) && std::memcmp(m_data + pos, bytes, std::size_t(count)) == 0;
    }
    // The place of the first byte 0xFF at or after pos; the length where there is none.
    qint64 nextMarkerByte(qint64 pos) const
    {
        if (pos >= m_length)
            return m_length;
        const void* found = std::memchr(m_data + pos, 0xFF, std::size_t(m_length - pos));
        return found ? static_cast<const uchar*>(found) - m_data : m_length;
    }
    // The bytes left from pos, at most count.
    qint64 within(qint64 pos, qint64 count) const { return std::clamp<qint64>(m_length - pos, 0, count); }

private:
    const uchar* m_data;
    qint64 m_length;
};

// --- JPEG ---

bool isFrameMarker(uint marker)
{
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// The end of the entropy-coded data that starts at pos: the first marker other than a restart
// marker or a stuffed zero. Any marker may be led by fill bytes (0xFF), which are not data. A code
// below the segments' (0xC0) is no segment: the decoder passes over it as damaged data.
qint64 scanEnd(const FileBytes& b, qint64 pos)
{
    for (;;) {
        pos = b.nextMarkerByte(pos);
        qint64 code = pos + 1;
        while (b.has(code, 1) && b.at(code) == 0xFF)
            ++code;
        if (!b.has(code, 1))
            return b.length();
        const uint next = b.at(code);
        if (next >= 0xC0 && (next < 0xD0 || next > 0xD7))
            return pos;
        pos = code + 1;
    }
}

// The bits the frame's pixels need at the least under its coding process; 0 where the process has
// no such bound. Huffman codes are at least a bit long: a sequential block is its DC difference and
// its end of block, a progressive block its DC difference (its AC scans may code long runs of
// empty blocks in one code), a lossless sample its difference. Arithmetic coding has no bound: an
// expected decision costs a small fraction of a bit and the coder leaves off the zero bytes that
// end its output, so a few bytes code a plain picture of any size.
qint64 frameBits(const FileBytes& b, uint marker, qint64 at, qint64 length)
{
    if (length < 6 || !b.has(at, 6))
        return 0;
    const qint64 height = b.be16(at + 1);
    const qint64 width = b.be16(at + 3);
    const int components = int(b.at(at + 5));
    if (height == 0 || width == 0 || components == 0 || length < 6 + 3 * components ||
        !b.has(at + 6, 3 * components))
        return 0;
    qint64 maxH = 0;
    qint64 maxV = 0;
    for (int i = 0; i < components; ++i) {
        maxH = std::max<qint64>(maxH, b.at(at + 7 + 3 * i) >> 4);
        maxV = std::max<qint64>(maxV, b.at(at + 7 + 3 * i) & 15);
    }
    qint64 blocks = 0;
    qint64 samples = 0;
    for (int i = 0; i < components; ++i) {
        const qint64 h = b.at(at + 7 + 3 * i) >> 4;
        const qint64 v = b.at(at + 7 + 3 * i) & 15;
        if (h == 0 || v == 0)
            return 0;
        const qint64 columns = ceilDiv(width * h, maxH);
        const qint64 rows = ceilDiv(height * v, maxV);
        blocks += ceilDiv(columns, 8) * ceilDiv(rows, 8);
        samples += columns * rows;
    }
    switch (marker) {
    case 0xC0: // baseline
    case 0xC1: // extended sequential
        return 2 * blocks;
    case 0xC2: // progressive
        return blocks;
    case 0xC3: // lossless
        return samples;
    default: // arithmetic or hierarchical
        return 0;
    }
}

// The EXIF orientation in an APP1 segment of length bytes at pos; 0 where it states none.
uint exifOrientation(const FileBytes& b, qint64 pos, qint64 length)
{
    if (length < 14 || !b.has(pos, length) || !b.holds(pos, "Exif"))
        return 0;
    const qint64 tiff = pos + 6;
    const qint64 end = pos + length;
    const bool little = b.holds(tiff, "II");
    const auto u16 = [&](qint64 at) { return at + 2 <= end ? (little ? b.le16(at) : b.be16(at)) : 0u; };
    const auto u32 = [&](qint64 at) { return at + 4 <= end ? (little ? b.le32(at) : b.be32(at)) : 0u; };
    const qint64 directory = tiff + u32(tiff + 4);
    const qint64 entries = u16(directory);
    for (qint64 i = 0; i < entries && directory + 2 + 12 * (i + 1) <= end; ++i) {
        const qint64 entry = directory + 2 + 12 * i;
        if (u16(entry) == 0x0112)
            return u16(entry + 8);
    }
    return 0;
}

PictureData jpegData(const FileBytes& b)
{
    uint orientation = 0;
    uint frame = 0;
    qint64 frameAt = 0;
    qint64 frameLength = 0;
    qint64 scanBytes = 0;
    qint64 scanStart = 0;
    bool endsInScan = false; // the file ends in a scan's coded data
    qint64 segmentEnd = 0; // where the last segment's stated length ends
    qint64 lengthAt = 0;   // and where its length stands
    bool hierarchical = false; // a hierarchy of frames defined
    qint64 pos = 2;
    while (b.has(pos, 2)) {
        if (b.at(pos) != 0xFF) { // stray bytes between segments, passed over as the decoder does
            pos = b.nextMarkerByte(pos);
            continue;
        }
        const uint marker = b.at(pos + 1);
        if (marker == 0xFF) { // fill byte
            ++pos;
            continue;
        }
        pos += 2;
        if (marker == 0xD9) // end of image
            break;
        if (marker == 0x00 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8))
            continue;
        if (!b.has(pos, 2) || b.be16(pos) < 2)
            break;
        const qint64 length = b.be16(pos);
        lengthAt = pos;
        hierarchical = hierarchical || marker == 0xDE;
        if (marker == 0xE1 && orientation == 0)
            orientation = exifOrientation(b, pos + 2, length - 2);
        if (frame == 0 && isFrameMarker(marker)) {
            frame = marker;
            frameAt = pos + 2;
            frameLength = length - 2;
        }
        pos += length;
        segmentEnd = pos;
        if (marker == 0xDA) { // start of scan: its coded data follows the header
            const qint64 start = std::min(pos, b.length());
            if (scanStart == 0)
                scanStart = start;
            pos = scanEnd(b, start);
            scanBytes += pos - start;
            endsInScan = pos == b.length();
        }
    }
    PictureData data;
    data.scanStart = scanStart;
    // A segment that runs past the file's end: the file was cut inside it. There and where the
    // decoder runs out of data at the file's end, at least the end-of-image marker is missing, led
    // by the rest of that segment (a length the file ends on may be a tool's end-of-image marker).
    // A length in the 2 bytes the file ends on, or reaching into an end-of-image marker there, may be
    // a tool's marker.
    data.cut = segmentEnd > b.length();
    data.missingBytes = 2;
    const bool closed = b.length() >= 2 && b.at(b.length() - 2) == 0xFF && b.at(b.length() - 1) == 0xD9;
    if (data.cut && lengthAt + 2 < b.length() && (!closed || lengthAt + 2 <= b.length() - 2))
        data.missingBytes += segmentEnd - b.length();
    if (frame == 0 || !b.has(frameAt, 5))
        return data;
    data.known = true;
    data.sampleBits = int(b.at(frameAt));
    data.lossless = frame == 0xC3 || frame == 0xC7 || frame == 0xCB || frame == 0xCF;
    data.hierarchical = hierarchical || (frame >= 0xC5 && frame <= 0xC7) || frame >= 0xCD;
    data.size = QSize(int(b.be16(frameAt + 3)), int(b.be16(frameAt + 1)));
    data.coded = data.size;
    data.dataBytes = scanBytes;
    const qint64 bits = frameBits(b, frame, frameAt, frameLength);
    data.holdsPixels = saturatedProduct(scanBytes, 8) >= bits;
    data.turnedQuarter = orientation >= 5 && orientation <= 8;
    // A file that ends in its scans' data, too short for its pixels, was cut there: at least the
    // rest of the data they need and the end-of-image marker are missing.
    if (!data.holdsPixels && endsInScan && !data.cut) {
        data.cut = true;
        data.missingBytes = 2 + ceilDiv(bits, 8) - scanBytes;
    }
    return data;
}

// --- PNG ---

// The bytes of the filtered rows of a width x height picture of bits a pixel, each row led by its
// filter byte.
qint64 pngRowBytes(qint64 width, qint64 height, qint64 bits)
{
    if (width == 0 || height == 0)
        return 0;
    return saturatedProduct(height, saturatedSum(1, ceilDiv(saturatedProduct(width, bits), 8)));
}

// How the image data's zlib stream, fed the parts of the file the image data chunks hold (place
// and length), ends: with its check after at least wanted bytes, or short of them, or broken; or its
// bytes run out before its end.
enum class Inflated
{
    Whole,
    Ended,
    RanOut,
};

Inflated inflateImageData(const FileBytes& b, const std::vector<std::pair<qint64, qint64>>& parts,
                          qint64 wanted)
{
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return Inflated::Ended;
    // The rows are counted, not kept.
    unsigned char out[32768];
    qint64 made = 0;
    Inflated result = Inflated::RanOut;
    for (auto [pos, left] : parts) {
        while (left > 0 && result == Inflated::RanOut) {
            const uInt count = uInt(std::min<qint64>(left, 1 << 30));
            stream.next_in = const_cast<Bytef*>(b.from(pos));
            stream.avail_in = count;
            do {
                stream.next_out = out;
                stream.avail_out = sizeof out;
                const int step = inflate(&stream, Z_NO_FLUSH);
                made += qint64(sizeof out - stream.avail_out);
                if (step == Z_STREAM_END)
                    result = made >= wanted ? Inflated::Whole : Inflated::Ended;
                else if (step != Z_OK && (step != Z_BUF_ERROR || stream.avail_in > 0))
                    result = Inflated::Ended;
            } while (result == Inflated::RanOut && (stream.avail_in > 0 || stream.avail_out == 0));
            pos += count;
            left -= count;
        }
    }
    inflateEnd(&stream);
    return result;
}

const char kPngEnd[] = "\0\0\0\0IEND\xae\x42\x60\x82"; // the final chunk, 12 bytes

PictureData pngData(const FileBytes& b)
{
    PictureData data;
    qint64 width = -1;
    qint64 height = 0;
    qint64 bits = 0;
    bool interlaced = false;
    std::vector<std::pair<qint64, qint64>> imageParts;
    qint64 imageBytes = 0;
    bool sawEnd = false; // a final chunk
    bool ended = false;  // a final chunk as it stands
    bool endsInData = false; // the last chunk the file holds whole or in part is image data
    qint64 pos = 8;
    while (b.has(pos, 8)) {
        const qint64 length = b.be32(pos);
        const qint64 at = pos + 8;
        if (b.holds(pos + 4, "IHDR") && length >= 13 && b.has(at, 13)) {
            width = b.be32(at);
            height = b.be32(at + 4);
            const qint64 depth = b.at(at + 8);
            static constexpr int kChannels[] = {1, 0, 3, 1, 2, 0, 4}; // by colour type
            const uint type = b.at(at + 9);
            bits = type < 7 ? depth * kChannels[type] : 0;
            interlaced = b.at(at + 12) == 1;
        } else if (b.holds(pos + 4, "IDAT")) {
            imageParts.emplace_back(at, b.within(at, length));
            imageBytes += imageParts.back().second;
        } else if (b.holds(pos + 4, "IEND")) {
            sawEnd = true;
            ended = b.holds(pos, kPngEnd, 12);
            break;
        }
        endsInData = b.holds(pos + 4, "IDAT");
        pos = at + length + 4;
    }
    // Where the file ends before its header is made out, the rest of the chunk it ends in, then the
    // final chunk of 12 bytes.
    if (width < 0 || width > INT_MAX || height > INT_MAX) {
        data.cut = !ended;
        if (data.cut)
            data.missingBytes = std::max<qint64>(pos - b.length(), 0) + 12;
        return data;
    }
    data.known = true;
    data.size = QSize(int(width), int(height));
    data.coded = data.size;
    data.dataBytes = imageBytes;
    if (bits == 0)
        return data;
    qint64 rowBytes = 0;
    if (interlaced) {
        // The seven passes: first column and row, column and row steps.
        static constexpr int kPasses[7][4] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                              {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
        for (const auto& p : kPasses)
            rowBytes =
                saturatedSum(rowBytes, pngRowBytes(width > p[0] ? ceilDiv(width - p[0], p[2]) : 0,
                                                   height > p[1] ? ceilDiv(height - p[1], p[3]) : 0, bits));
    } else {
        rowBytes = pngRowBytes(width, height, bits);
    }
    // Deflate codes at most 258 bytes in two bits (a match of the longest length, both its length
    // and its distance one-bit codes): 1,032 bytes a byte.
    data.holdsPixels = rowBytes <= saturatedProduct(imageBytes, 1032);
    // The rows the image data makes. Where the file ends inside it (its bytes run out, or what follows
    // in the file breaks it) before its last row the file was cut: at least the rest of the chunk it
    // ends in (or of the chunk's header, then its check) and the final chunk are missing, 1 byte
    // where a final chunk stands after the data or ends the file (a tool closed it). So is one that
    // ends in or before image data too short for its rows.
    Inflated inflated = Inflated::RanOut;
    if (data.holdsPixels) {
        inflated = inflateImageData(b, imageParts, rowBytes);
        if (inflated == Inflated::Ended && endsInData && !sawEnd)
            inflated = Inflated::RanOut;
    } else if (sawEnd || !(endsInData || imageParts.empty())) {
        return data;
    }
    if (inflated == Inflated::Whole) {
        data.endMissing = !ended;
    } else if (inflated == Inflated::RanOut) {
        data.cut = true;
        if (sawEnd || (b.length() >= 12 && b.holds(b.length() - 12, kPngEnd, 12)))
            data.missingBytes = 1;
        else if (pos >= b.length())
            data.missingBytes = pos - b.length() + 12;
        else
            data.missingBytes = pos + 8 - b.length() + 4 + 12;
    }
    return data;
}

// --- BMP ---

// Whether the run-length coded rows from pos reach their end-of-picture code or fill the picture;
// a stream that stops short was cut off. Pixels after the end code are the background.
bool runsComplete(const FileBytes& b, qint64 pos, qint64 width, qint64 rows, bool eightBits)
{
    qint64 x = 0;
    qint64 y = 0;
    while (b.has(pos, 2)) {
        const uint count = b.at(pos);
        const uint code = b.at(pos + 1);
        pos += 2;
        if (count > 0) { // a run of one value
            x += count;
            continue;
        }
        if (code == 1) // end of picture
            return true;
        if (code == 0) { // end of row
            x = 0;
            ++y;
        } else if (code == 2) { // a jump right and down
            if (!b.has(pos, 2))
                return false;
            x += b.at(pos);
            y += b.at(pos + 1);
            pos += 2;
        } else { // code pixels as they are, in whole 16-bit words
            const qint64 bytes = eightBits ? code : (code + 1) / 2;
            pos += bytes + (bytes & 1);
            x += code;
        }
        if (y >= rows)
            return true;
    }
    return pos <= b.length() && y == rows - 1 && x >= width;
}

PictureData bmpData(const FileBytes& b)
{
    PictureData data;
    if (!b.has(0, 18))
        return data;
    const qint64 headerSize = b.le32(14);
    qint64 width = 0;
    qint64 height = 0;
    qint64 bits = 0;
    quint32 compression = 0;
    qint64 colours = 0;
    qint64 colourBytes = 4;
    if (headerSize == 12 && b.has(14, 12)) { // the old form: 16-bit sizes, 3-byte colours
        width = qint16(b.le16(18));
        height = qint16(b.le16(20));
        bits = b.le16(24);
        colourBytes = 3;
    } else if (headerSize >= 40 && b.has(14, 40)) {
        width = qint32(b.le32(18));
        height = qint32(b.le32(22));
        bits = b.le16(28);
        compression = b.le32(30);
        colours = b.le32(46);
    } else {
        return data;
    }
    // A negative height stores the rows top-down.
    const qint64 rows = height < 0 ? -height : height;
    if (width <= 0 || rows == 0 || rows > INT_MAX || bits == 0 || bits > 32)
        return data;
    data.known = true;
    data.size = QSize(int(width), int(rows));
    data.coded = data.size;

    // The pixels start where the header puts them, or after the colour masks and the colour table
    // where it puts them earlier.
    qint64 headerEnd = 14 + headerSize;
    if (headerSize == 40 && compression == 3)
        headerEnd += 12;
    else if (headerSize == 40 && compression == 6)
        headerEnd += 16;
    if (bits <= 8)
        headerEnd += (colours > 0 ? colours : qint64(1) << bits) * colourBytes;
    const qint64 start = std::max<qint64>(b.le32(10), headerEnd);
    data.dataBytes = std::max<qint64>(0, b.length() - start);

    switch (compression) {
    case 0: // rows as they are, each padded to whole 32-bit words; the last one's padding may be left off
    case 3:
    case 6: {
        const qint64 rowBytes = ceilDiv(width * bits, 32) * 4;
        data.holdsPixels =
            data.dataBytes >= saturatedSum(saturatedProduct(rowBytes, rows - 1), ceilDiv(width * bits, 8));
        break;
    }
    case 1:
    case 2:
        data.holdsPixels = runsComplete(b, start, width, rows, compression == 1);
        break;
    default: // a coding the reader does not read
        break;
    }
    return data;
}

// --- GIF ---

qint64 colourTableBytes(uint flags)
{
    return (flags & 0x80) ? qint64(3) << ((flags & 7) + 1) : 0;
}

// The most pixels bytes of LZW data of this minimum code size code. After a clear code, code i names
// a string at most i long (the table's newest string is one longer than the code before), in a
// width that holds the table's next entry, from one bit above the minimum code size up to 12 bits;
// a full table keeps its strings, the longest one longer than the table's entries.
qint64 lzwMaxPixels(qint64 bytes, uint minCodeSize)
{
    if (minCodeSize < 1 || minCodeSize > 11)
        return kMostCount;
    constexpr qint64 kTable = 4096;
    const qint64 first = (qint64(1) << minCodeSize) + 2;
    const qint64 longest = kTable - first + 1;
    qint64 bits = saturatedProduct(bytes, 8);
    qint64 pixels = 0;
    for (qint64 i = 1; first + i - 2 < kTable; ++i) {
        // One bit narrower than the next entry needs, for decoders that widen a code late.
        const qint64 width =
            std::clamp<qint64>(std::bit_width(quint64(std::max<qint64>(first + i - 3, 1))), minCodeSize + 1, 12);
        if (bits < width)
            return pixels;
        bits -= width;
        pixels += std::min(i, longest);
    }
    return saturatedSum(pixels, saturatedProduct(bits / 12, longest));
}

// Passes over a run of data sub-blocks from pos; the bytes they carry go to carried.
qint64 skipSubBlocks(const FileBytes& b, qint64 pos, qint64* carried = nullptr)
{
    while (b.has(pos, 1)) {
        const qint64 count = b.at(pos);
        ++pos;
        if (count == 0)
            break;
        if (carried)
            *carried += b.within(pos, count);
        pos += count;
    }
    return pos;
}

// The pixels the LZW codes of the image data sub-blocks from pos make, up to wanted; the codes stop
// at their end code, at a code that names no string, or where the sub-blocks stop. A GIF decoder's
// table of strings, kept as their lengths.
qint64 lzwPixels(const FileBytes& b, qint64 pos, uint minCodeSize, qint64 wanted)
{
    if (minCodeSize < 1 || minCodeSize > 11)
        return 0;
    const int clear = 1 << minCodeSize;
    std::vector<qint64> lengths(4096, 1);
    int next = clear + 2;
    int width = int(minCodeSize) + 1;
    int previous = -1;
    qint64 pixels = 0;
    quint32 bitBuffer = 0;
    int bitCount = 0;
    for (; b.has(pos, 1) && b.at(pos) != 0; pos += 1 + b.at(pos)) {
        const qint64 present = b.within(pos + 1, b.at(pos));
        for (qint64 i = 0; i < present; ++i) {
            bitBuffer |= quint32(b.at(pos + 1 + i)) << bitCount;
            for (bitCount += 8; bitCount >= width;) {
                const int code = int(bitBuffer & ((1u << width) - 1));
                bitBuffer >>= width;
                bitCount -= width;
                if (code == clear) {
                    next = clear + 2;
                    width = int(minCodeSize) + 1;
                    previous = -1;
                    continue;
                }
                if (code == clear + 1 || code > next || (previous < 0 && code > clear))
                    return pixels;
                if (previous >= 0 && next < 4096) {
                    lengths[std::size_t(next)] = lengths[std::size_t(previous)] + 1;
                    ++next;
                    if (next == 1 << width && width < 12)
                        ++width;
                }
                pixels += lengths[std::size_t(code)];
                previous = code;
                if (pixels >= wanted)
                    return pixels;
            }
        }
    }
    return pixels;
}

// Whether the file ends inside the run of data sub-blocks from pos, before its terminator; missing
// is then at least the rest of the sub-block it ends in.
bool endsInSubBlocks(const FileBytes& b, qint64 pos, qint64& missing)
{
    for (; b.has(pos, 1); pos += 1 + b.at(pos)) {
        if (b.at(pos) == 0)
            return false;
        missing = b.at(pos) - b.within(pos + 1, b.at(pos));
    }
    if (pos == b.length())
        missing = 0;
    return true;
}

// The picture read is the first frame on its screen: the screen's own pixels are its background and
// need no data. The file is cut where it ends before that frame's data has made its last pixel: at
// least the rest of the sub-block it ends in, the data's terminator and the trailer are missing, 1
// byte where a tool ended the file with a trailer. Frames after the first are not looked at.
PictureData gifData(const FileBytes& b)
{
    PictureData data;
    if (!b.has(0, 13)) { // the screen descriptor, then at least the trailer
        data.cut = true;
        data.missingBytes = 13 - b.length() + 1;
        return data;
    }
    data.known = true;
    data.size = QSize(int(b.le16(6)), int(b.le16(8)));
    data.coded = data.size;
    const auto cut = [&](qint64 missing) {
        data.cut = true;
        data.missingBytes = b.at(b.length() - 1) == 0x3B ? 1 : missing;
    };
    qint64 pos = 13 + colourTableBytes(b.at(10));
    while (b.has(pos, 1)) {
        const uint block = b.at(pos);
        if (block == 0x21) { // an extension: its label, then sub-blocks
            // The reader takes a graphic control or application extension's first sub-block whole,
            // even one of no bytes, before the run of sub-blocks that follows it.
            const uint label = b.has(pos + 1, 1) ? b.at(pos + 1) : 0;
            pos += 2;
            if ((label == 0xF9 || label == 0xFF) && b.has(pos, 1))
                pos += 1 + b.at(pos);
            pos = skipSubBlocks(b, pos);
            continue;
        }
        if (block != 0x2C) // the trailer before any frame, or no GIF block: the reader tells
            return data;
        if (!b.has(pos, 10)) { // the descriptor, the minimum code size, the terminator, the trailer
            cut(pos + 10 - b.length() + 3);
            return data;
        }
        data.codedAt = QPoint(int(b.le16(pos + 1)), int(b.le16(pos + 3)));
        data.coded = QSize(int(b.le16(pos + 5)), int(b.le16(pos + 7)));
        pos += 10 + colourTableBytes(b.at(pos + 9));
        if (!b.has(pos, 1)) {
            cut(std::max<qint64>(pos - b.length(), 0) + 3);
            return data;
        }
        const uint minCodeSize = b.at(pos);
        data.dataBytes = 0;
        skipSubBlocks(b, pos + 1, &data.dataBytes);
        const qint64 pixels = qint64(data.coded.width()) * data.coded.height();
        data.holdsPixels = pixels == 0 || pixels <= lzwMaxPixels(data.dataBytes, minCodeSize);
        if (!data.holdsPixels) { // cut where the file ends inside its sub-blocks
            qint64 missing = 0;
            if (endsInSubBlocks(b, pos + 1, missing))
                cut(missing + 2);
            return data;
        }
        if (pixels == 0) { // a frame of no pixels: cut where the file ends inside its sub-blocks
            qint64 missing = 0;
            if (endsInSubBlocks(b, pos + 1, missing))
                cut(missing + 2);
            return data;
        }
        // Fewer pixels than the frame holds: cut where the file ends inside its sub-blocks, and
        // where they end early too (the rest of the file, if any, tells nothing of what is missing).
        if (lzwPixels(b, pos + 1, minCodeSize, pixels) < pixels) {
            qint64 missing = 0;
            if (endsInSubBlocks(b, pos + 1, missing))
                cut(missing + 2);
            else
                cut(skipSubBlocks(b, pos + 1) == b.length() ? 1 : 0);
        }
        return data;
    }
    // The file ends before the first frame: the rest of an extension where it ends in one, then the
    // trailer.
    cut(std::max<qint64>(pos - b.length(), 0) + 1);
    return data;
}

// --- Portable maps (PBM, PGM, PPM) ---

bool isPnmSpace(uint c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Passes over whitespace and comments (from '#' to the end of the line) from pos.
qint64 skipPnmSpace(const FileBytes& b, qint64 pos)
{
    while (b.has(pos, 1)) {
        if (b.at(pos) == '#') {
            while (b.has(pos, 1) && b.at(pos) != '\n' && b.at(pos) != '\r')
                ++pos;
        } else if (isPnmSpace(b.at(pos))) {
            ++pos;
        } else {
            break;
        }
    }
    return pos;
}

// The number at pos, or -1 where there is none; pos goes past it.
qint64 pnmNumber(const FileBytes& b, qint64& pos)
{
    qint64 value = -1;
    for (; b.has(pos, 1) && b.at(pos) >= '0' && b.at(pos) <= '9'; ++pos)
        value = saturatedSum(saturatedProduct(std::max<qint64>(value, 0), 10), b.at(pos) - '0');
    return value;
}

// Its header (width, height and the greatest sample but for a bitmap), then its samples: as bytes
// after one whitespace byte in the binary kinds (P4 to P6), as numbers (digits in a bitmap) in the
// plain ones. The file is cut where it ends before its header or its last sample; each sample
// missing is at least a byte.
PictureData pnmData(const FileBytes& b)
{
    PictureData data;
    const uint kind = b.at(1) - '0';
    const bool bitmap = kind == 1 || kind == 4;
    qint64 header[3] = {0, 0, 1};
    qint64 pos = 2;
    for (int i = 0; i < (bitmap ? 2 : 3); ++i) {
        pos = skipPnmSpace(b, pos);
        header[i] = pnmNumber(b, pos);
        if (!b.has(pos, 1)) { // ends inside its header: at least a byte of it and a sample
            data.cut = true;
            data.missingBytes = 2;
            return data;
        }
        if (header[i] <= 0)
            return data;
    }
    const qint64 width = header[0];
    const qint64 height = header[1];
    if (width > INT_MAX || height > INT_MAX)
        return data;
    data.size = QSize(int(width), int(height));
    data.coded = data.size;
    const qint64 samples = saturatedProduct(saturatedProduct(width, height), kind == 3 || kind == 6 ? 3 : 1);
    if (kind >= 4) {
        const qint64 start = pos + 1;
        const qint64 needed = kind == 4 ? saturatedProduct(ceilDiv(width, 8), height)
                                        : saturatedProduct(samples, header[2] > 255 ? 2 : 1);
        data.dataBytes = std::max<qint64>(b.length() - start, 0);
        if (data.dataBytes < needed) {
            data.cut = true;
            data.missingBytes = needed - data.dataBytes;
        }
        return data;
    }
    qint64 read = 0;
    while (read < samples) {
        pos = skipPnmSpace(b, pos);
        if (!b.has(pos, 1))
            break;
        if (bitmap && (b.at(pos) == '0' || b.at(pos) == '1'))
            ++pos;
        else if (pnmNumber(b, pos) < 0)
            return data; // no sample: the reader tells
        ++read;
    }
    if (read < samples) {
        data.cut = true;
        data.missingBytes = samples - read;
    }
    return data;
}

// --- ICO, CUR ---

// Its directory of pictures, each at its place for its length: the file is cut where it ends
// before the directory or the end of a picture.
PictureData icoData(const FileBytes& b)
{
    PictureData data;
    const qint64 count = b.le16(4);
    const qint64 directoryEnd = 6 + 16 * count;
    qint64 end = directoryEnd;
    for (qint64 i = 0; i < count && b.has(6 + 16 * i, 16); ++i) {
        const qint64 bytes = b.le32(6 + 16 * i + 8);
        const qint64 at = b.le32(6 + 16 * i + 12);
        if (bytes == 0 || at < directoryEnd) // no icon's directory: the reader tells
            return data;
        end = std::max(end, at + bytes);
    }
    if (end > b.length()) {
        data.cut = true;
        data.missingBytes = end - b.length();
    }
    return data;
}

} // namespace

PictureData readPictureData(const uchar* bytes, qint64 length)
{
    const FileBytes b(bytes, length);
    if (b.holds(0, "BM"))
        return bmpData(b);
    if (b.has(0, 3) && b.at(0) == 'P' && b.at(1) >= '1' && b.at(1) <= '6' && isPnmSpace(b.at(2)))
        return pnmData(b);
    if (b.has(0, 6) && b.le16(0) == 0 && (b.le16(2) == 1 || b.le16(2) == 2) && b.le16(4) > 0)
        return icoData(b);
    const bool jpeg = b.holds(0, "\xFF\xD8");
    const bool png = b.holds(0, "\x89PNG\r\n\x1a\n");
    const bool gif = b.holds(0, "GIF87a") || b.holds(0, "GIF89a");
    if (!jpeg && !png && !gif)
        return {};
    qint64 end = length;
    while (end > 0 && bytes[end - 1] == 0)
        --end;
    if (length - end < kHoleBytes)
        end = length;
    else if (jpeg && end > 0 && bytes[end - 1] == 0xFF)
        ++end;
    const FileBytes data(bytes, end);
    PictureData result = jpeg ? jpegData(data) : png ? pngData(data) : gifData(data);
    result.zeroBytes = length - end;
    // A JPEG whose segments or pixels do not fit before the zeros it ends in is told by its decoder,
    // which reads up to them: cut where its data stops there, with its zeros told.
    if (jpeg && result.zeroBytes > 0 && (result.cut || !result.holdsPixels)) {
        const PictureData withZeros = jpegData(b);
        result.cut = withZeros.cut;
        result.holdsPixels = withZeros.holdsPixels;
    }
    return result;
}

QByteArray pngWithEnd(const uchar* bytes, qint64 length)
{
    const FileBytes b(bytes, length);
    const auto part = [&](qint64 pos, qint64 count) {
        return QByteArray(reinterpret_cast<const char*>(b.from(pos)), count);
    };
    // The chunks to the end of the image data; the last image data chunk is closed with its check
    // anew, as the file may end inside it or in its check.
    QByteArray png = part(0, std::min<qint64>(length, 8));
    qint64 lastData = -1;
    qint64 pos = 8;
    while (b.has(pos, 8)) {
        const bool data = b.holds(pos + 4, "IDAT");
        if (lastData >= 0 && !data)
            break;
        const qint64 end = pos + 8 + b.be32(pos) + 4;
        if (data)
            lastData = png.size();
        png += part(pos, std::min(end, length) - pos);
        if (end > length)
            break;
        pos = end;
    }
    if (lastData >= 0) {
        const auto bigEndian = [](quint32 value) {
            const char digits[4] = {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
            return QByteArray(digits, 4);
        };
        const qint64 stated = b.be32(lastData); // as the file states it
        const QByteArray typed =
            png.mid(lastData + 4, 4 + std::min<qint64>(stated, png.size() - lastData - 8));
        png.truncate(lastData);
        png += bigEndian(quint32(typed.size() - 4)) + typed +
               bigEndian(
                   quint32(crc32(0, reinterpret_cast<const Bytef*>(typed.constData()), uInt(typed.size()))));
    }
    return png + QByteArray(kPngEnd, 12);
}

} // namespace filtro
