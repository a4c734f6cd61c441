#include "filtro/ColourProfile.h"

#include <QList>

#include <lcms2.h>
#include <zlib.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>

namespace filtro {

namespace {

// Above any profile a camera or an editor embeds.
constexpr qint64 kMostProfileBytes = qint64(16) << 20;

uint bigEndian16(const uchar* at)
{
    return uint(at[0]) << 8 | at[1];
}

quint32 bigEndian32(const uchar* at)
{
    return quint32(bigEndian16(at)) << 16 | bigEndian16(at + 2);
}

// A JPEG's profile: its "ICC_PROFILE" APP2 segments before the first scan, each with its number
// and the count of them, so a profile longer than a segment comes in pieces.
QByteArray jpegProfile(const uchar* bytes, qint64 length)
{
    static const char kTag[] = "ICC_PROFILE"; // with its terminating zero: 12 bytes
    QList<QByteArray> pieces;
    qint64 pos = 2;
    while (pos + 4 <= length) {
        if (bytes[pos] != 0xFF) { // stray bytes between segments, passed over as the decoder does
            const void* next = std::memchr(bytes + pos, 0xFF, std::size_t(length - pos));
            if (!next)
                break;
            pos = static_cast<const uchar*>(next) - bytes;
            continue;
        }
        const uint marker = bytes[pos + 1];
        if (marker == 0xFF) { // fill byte
            ++pos;
            continue;
        }
        if (marker == 0xDA || marker == 0xD9) // the first scan, or the end of the image
            break;
        // A stuffed zero among stray bytes, passed over as the decoder does, or a marker alone.
        if (marker == 0x00 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {
            pos += 2;
            continue;
        }
        const qint64 segment = bigEndian16(bytes + pos + 2);
        if (segment < 2 || pos + 2 + segment > length)
            break;
        const uchar* data = bytes + pos + 4;
        if (marker == 0xE2 && segment >= 2 + 14 && std::memcmp(data, kTag, sizeof kTag) == 0) {
            const int number = data[12];
            const int count = data[13];
            if (pieces.isEmpty())
                pieces.resize(count);
            if (count != pieces.size() || number < 1 || number > count)
                return {};
            pieces[number - 1] = QByteArray(reinterpret_cast<const char*>(data + 14), segment - 2 - 14);
        }
        pos += 2 + segment;
    }
    QByteArray profile;
    for (const QByteArray& piece : pieces) {
        if (piece.isEmpty())
            return {};
        profile += piece;
    }
    return profile;
}

// A zlib stream inflated, at most kMostProfileBytes; empty where it is damaged or longer.
QByteArray inflated(const uchar* bytes, qint64 length)
{
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return {};
    QByteArray out;
    stream.next_in = const_cast<uchar*>(bytes);
    stream.avail_in = uInt(std::min<qint64>(length, UINT_MAX));
    int result = Z_OK;
    while (result == Z_OK) {
        const qsizetype done = out.size();
        if (done >= kMostProfileBytes)
            break;
        out.resize(done + 65536);
        stream.next_out = reinterpret_cast<Bytef*>(out.data() + done);
        stream.avail_out = 65536;
        result = inflate(&stream, Z_NO_FLUSH);
        out.resize(out.size() - qsizetype(stream.avail_out));
    }
    inflateEnd(&stream);
    return result == Z_STREAM_END ? out : QByteArray();
}

// A PNG's profile: its iCCP chunk before the image data, a name, a zero, the compression method (0)
// and the profile's zlib stream.
QByteArray pngProfile(const uchar* bytes, qint64 length)
{
    qint64 pos = 8;
    while (pos + 8 <= length) {
        const qint64 chunk = bigEndian32(bytes + pos);
        const uchar* type = bytes + pos + 4;
        const qint64 data = pos + 8;
        if (std::memcmp(type, "IDAT", 4) == 0 || std::memcmp(type, "IEND", 4) == 0 || chunk > length - data)
            break;
        if (std::memcmp(type, "iCCP", 4) == 0) {
            const void* nameEnd = std::memchr(bytes + data, 0, std::size_t(std::min<qint64>(chunk, 80)));
            if (!nameEnd)
                return {};
            const qint64 method = static_cast<const uchar*>(nameEnd) - bytes + 1;
            if (method >= data + chunk || bytes[method] != 0)
                return {};
            return inflated(bytes + method + 1, data + chunk - method - 1);
        }
        pos = data + chunk + 4;
    }
    return {};
}

struct ProfileClose
{
    void operator()(void* profile) const { cmsCloseProfile(profile); }
};
using Profile = std::unique_ptr<void, ProfileClose>;

struct TransformDelete
{
    void operator()(void* transform) const { cmsDeleteTransform(transform); }
};
using Transform = std::unique_ptr<void, TransformDelete>;

} // namespace

QByteArray embeddedProfile(const uchar* bytes, qint64 length)
{
    if (length >= 4 && bytes[0] == 0xFF && bytes[1] == 0xD8)
        return jpegProfile(bytes, length);
    if (length >= 8 && std::memcmp(bytes, "\x89PNG\r\n\x1a\n", 8) == 0)
        return pngProfile(bytes, length);
    return {};
}

ProfileColours profileColours(const QByteArray& profile)
{
    if (profile.size() < 128)
        return ProfileColours::Other;
    const QByteArray space = profile.mid(16, 4);
    if (space == "RGB ")
        return ProfileColours::Rgb;
    if (space == "GRAY")
        return ProfileColours::Grey;
    if (space == "CMYK")
        return ProfileColours::Cmyk;
    return ProfileColours::Other;
}

bool convertToSrgb(QImage& picture, const QByteArray& profile)
{
    const ProfileColours colours = profileColours(profile);
    if (picture.format() != QImage::Format_RGB32 ||
        (colours != ProfileColours::Rgb && colours != ProfileColours::Grey))
        return false;
    const Profile from(cmsOpenProfileFromMem(profile.constData(), cmsUInt32Number(profile.size())));
    const Profile srgb(cmsCreate_sRGBProfile());
    if (!from || !srgb)
        return false;
    const int width = picture.width();
    if (colours == ProfileColours::Rgb) {
        // In place: the fourth byte of each pixel stays as it is.
        const Transform transform(
            cmsCreateTransform(from.get(), TYPE_BGRA_8, srgb.get(), TYPE_BGRA_8, INTENT_PERCEPTUAL, 0));
        if (!transform)
            return false;
        for (int y = 0; y < picture.height(); ++y)
            cmsDoTransform(transform.get(), picture.scanLine(y), picture.scanLine(y), cmsUInt32Number(width));
        return true;
    }
    for (int y = 0; y < picture.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < width; ++x)
            if (qRed(line[x]) != qGreen(line[x]) || qRed(line[x]) != qBlue(line[x]))
                return false;
    }
    const Transform transform(
        cmsCreateTransform(from.get(), TYPE_GRAY_8, srgb.get(), TYPE_BGRA_8, INTENT_PERCEPTUAL, 0));
    if (!transform)
        return false;
    QByteArray grey(width, '\0');
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < width; ++x)
            grey[x] = char(qRed(line[x]));
        cmsDoTransform(transform.get(), grey.constData(), line, cmsUInt32Number(width));
        for (int x = 0; x < width; ++x)
            line[x] |= 0xFF000000u;
    }
    return true;
}

} // namespace filtro
