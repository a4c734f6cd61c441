#pragma once

#include <QString>

namespace vorlu {

// Windows special-folder numbers the program asks for.
namespace csidl {
constexpr qint32 Desktop = 0;
constexpr qint32 Personal = 5; // the user's documents
constexpr qint32 System = 37;
} // namespace csidl

// The path of a special folder, without a trailing separator, or the empty text
// for a number this platform does not know.
// System (37) is the program's own "System" folder in the program folder: the
// stand-in for the Windows system folder, where the remote database's driver is
// placed. Desktop and Personal are the user's desktop and documents folders.
QString specialFolder(qint32 number);

} // namespace vorlu
