#pragma once

#include <QString>

namespace vorlu::odbc {

// The driver manager's configuration folder for this process and the programs it
// starts: drivers are registered in its "odbcinst.ini" (ODBCSYSINI), so nothing
// outside it is read or written. The driver manager reads the folder once per
// process, on its first use: set it before any connection.
void setConfigFolder(const QString& folder);

} // namespace vorlu::odbc
