#pragma once

#include <QByteArray>
#include <QString>

namespace vorlu {

// Windows-1252, the 8-bit code page of the program's text files (ini files, seed
// lists). Bytes 0x80-0x9F map to their cp1252 characters (0x80 is the euro sign);
// the five bytes cp1252 leaves undefined map to the control character of the same
// number, as Windows does.
QString decodeCp1252(const QByteArray& bytes);

// Characters outside the code page become "?".
QByteArray encodeCp1252(const QString& text);

} // namespace vorlu
