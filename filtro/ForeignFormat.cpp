/*
 * Tells a picture's format from its leading bytes, by ISO media brands first, then by RIFF and
 * TIFF signatures, and looks a format's name up among Qt's image readers.
 */
#include "filtro/ForeignFormat.h"

#include <QImageReader>
#include <QList>
#include <QtEndian>

#include <algorithm>
#include <initializer_list>

namespace filtro {

namespace {

// The brands of an ISO media file's leading type box: its major brand and its compatible ones.
QList<QByteArray> fileTypeBrands(const QByteArray& head)
{
    if (head.size() < 16 || head.mid(4, 4) != "ftyp")
        return {};
    // The stated size is capped at the bytes given, so a short head yields only the brands it
    // holds whole.
    const qsizetype boxSize =
        std::min<qsizetype>(head.size(), qFromBigEndian<quint32>(reinterpret_cast<const uchar*>(head.constData())));
    QList<QByteArray> brands{head.mid(8, 4)};
    // Bytes 12 to 15 are the minor version, not a brand; a 24-byte box adds the brands at 16 and
    // 20.
    for (qsizetype at = 16; at + 4 <= boxSize; at += 4)
        brands << head.mid(at, 4);
    return brands;
}

} // namespace

QString foreignFormat(const QByteArray& head)
{
    const QList<QByteArray> brands = fileTypeBrands(head);
    const auto hasBrand = [&](std::initializer_list<const char*> names) {
        for (const char* name : names)
            if (brands.contains(QByteArray(name)))
                return true;
        return false;
    };
    // Specific brands go before the generic ones: major brand mif1 with heic among the compatible
    // ones gives HEIC, not HEIF.
    if (hasBrand({"avif", "avis"}))
        return QStringLiteral("AVIF");
    if (hasBrand({"heic", "heix", "heim", "heis", "hevc", "hevx", "hevm", "hevs"}))
        return QStringLiteral("HEIC");
    if (hasBrand({"mif1", "msf1"}))
        return QStringLiteral("HEIF");
    if (head.startsWith("RIFF") && head.mid(8, 4) == "WEBP")
        return QStringLiteral("WebP");
    // Classic TIFF (version 42) and BigTIFF (version 43)
    if (head.startsWith(QByteArray("II*\0", 4)) || head.startsWith(QByteArray("MM\0*", 4)) ||
        head.startsWith(QByteArray("II+\0", 4)) || head.startsWith(QByteArray("MM\0+", 4)))
        return QStringLiteral("TIFF");
    return {};
}

bool formatIsRead(const QString& name)
{
    // Qt lists its formats in lower case, so "WebP" is sought as "webp".
    return QImageReader::supportedImageFormats().contains(name.toLower().toLatin1());
}

} // namespace filtro
