/*
 * Enciphers and deciphers with one and the same routine, DesxifrarBytes, which rebuilds its tables
 * on each call and so keeps no state between calls. Desxifrar wraps it for texts, while HexATexte
 * and TexteAHex convert between characters and their stored digits.
 */
#include "online/mXifrar.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/error/ErrorScope.h"
#include "platform/files/Cp1252.h"

namespace vorlu {

namespace {
// The value of a hexadecimal digit, -1 for any other character.
int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}
} // namespace

quint8 CombinarByte(quint8 a, quint8 b)
{
    // Equal bytes 0x41 and 0x41 give 0x41, not 0, and combining again restores it. A text byte 0
    // gives the stream byte itself, which deciphers to that byte and not to 0.
    return a == b ? a : static_cast<quint8>(a ^ b);
}

QByteArray DesxifrarBytes(const QByteArray& text, const QByteArray& key)
{
    // Also keeps the modulo by key.size() below from dividing by zero.
    if (key.isEmpty())
        return text;

    std::array<quint8, 256> s{};
    std::array<quint8, 256> k{};
    for (int i = 0; i < 256; ++i) {
        s[i] = static_cast<quint8>(i);
        k[i] = static_cast<quint8>(key[i % key.size()]);
    }
    int j = 0;
    for (int i = 0; i < 256; ++i) {
        j = (j + s[i] + k[i]) % 256;
        std::swap(s[i], s[j]);
    }

    QByteArray out(text.size(), Qt::Uninitialized);
    int i = 0;
    j = 0;
    for (qsizetype n = 0; n < text.size(); ++n) {
        i = (i + 1) % 256;
        j = (j + s[i]) % 256;
        std::swap(s[i], s[j]);
        // The sum can reach 510, so it is wrapped to stay inside the table.
        const quint8 stream = s[(s[i] + s[j]) % 256];
        out[n] = static_cast<char>(CombinarByte(stream, static_cast<quint8>(text[n])));
    }
    return out;
}

QString Desxifrar(const QString& text, const QString& key)
{
    return decodeCp1252(DesxifrarBytes(encodeCp1252(text), encodeCp1252(key)));
}

QString HexATexte(const QString& hex)
{
    QByteArray bytes;
    bytes.reserve(hex.size() / 2 + 1);
    for (qsizetype i = 0; i < hex.size(); i += 2) {
        int code = 0;
        // The bound lets an odd last digit stand alone: "414" gives the bytes 0x41 and 0x04.
        for (qsizetype d = i; d < std::min(i + 2, hex.size()); ++d) {
            const int digit = hexDigit(hex[d]);
            if (digit < 0) {
                raiseRuntimeError(err::TypeMismatch);
                return {};
            }
            code = code * 16 + digit;
        }
        bytes.append(static_cast<char>(code));
    }
    return decodeCp1252(bytes);
}

QString TexteAHex(const QString& text)
{
    return QString::fromLatin1(encodeCp1252(text).toHex().toUpper());
}

} // namespace vorlu
