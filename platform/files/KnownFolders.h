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
// System (37) is the program folder's "odbc" folder: in place of the Windows
// system folder, it receives the remote database's driver from the program
// folder's "System" folder and holds the program's own ODBC configuration.
// Desktop and Personal are the user's desktop and documents folders.
QString specialFolder(qint32 number);

} // namespace vorlu
