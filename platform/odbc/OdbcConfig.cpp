/*
 * Points the ODBC driver manager at one folder by setting two environment variables.
 */
#include "platform/odbc/OdbcConfig.h"

#include <QDir>

namespace vorlu::odbc {

void setConfigFolder(const QString& folder)
{
    qputenv("ODBCSYSINI", QDir::toNativeSeparators(folder).toLocal8Bit());
    qputenv("ODBCINSTINI", "odbcinst.ini");
}

} // namespace vorlu::odbc
