#pragma once

#include <QByteArray>
#include <QString>

// The program's stream cipher for the protected online settings: the RC4 key
// schedule and keystream, combined with each byte by CombinarByte instead of a
// plain XOR.
namespace vorlu {

// The combining step: a when a and b are equal, else a XOR b. So a text without a
// byte 0 gives an output without one.
quint8 CombinarByte(quint8 a, quint8 b);

// The cipher over bytes under a key of bytes; the output is as long as the text.
// Its own inverse on texts without a byte 0. An empty key gives the text unchanged.
QByteArray DesxifrarBytes(const QByteArray& text, const QByteArray& key);

// The cipher over texts, as the program applies it: both texts are taken in the
// Windows-1252 code page, the output comes back from it.
QString Desxifrar(const QString& text, const QString& key);

// Hexadecimal text to characters (Windows-1252): two digits per character, upper
// or lower case, an odd last digit read alone; the empty text gives the empty
// text. A pair that is not hexadecimal reports type mismatch (13) into the
// caller's scope and gives the empty text.
QString HexATexte(const QString& hex);

// Characters (Windows-1252) to hexadecimal text, two upper-case digits each: the
// stored form of an enciphered value.
QString TexteAHex(const QString& text);

} // namespace vorlu
