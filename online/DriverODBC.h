#pragma once

#include <QString>
#include <QStringList>

#include "platform/files/FileCalls.h"

// The remote database's ODBC driver: shipped in the program folder's "System"
// folder, installed into the system folder and registered at every start.
namespace vorlu {

// The driver's files, shipped in the program folder's "System" folder: the
// MariaDB ODBC driver library under the program's name for it.
const QStringList& fitxersDriverODBC();

// The command lines of the driver installer for the system folder.
QString ordreRegistrarDriver(const QString& systemFolder);
QString ordreDesregistrarDriver();

// Makes the system folder the driver manager's configuration for this process and
// the installer; removes an earlier installation (when the driver library is
// there), copies the driver's files into the folder (created when missing),
// through calls, and, when all are there, registers the driver with the
// installer. 0 when the installer ran, -1 when a file is missing afterwards or
// the installer (or the earlier removal) could not start. Shows nothing; when
// it gives -1 because the folder or a file could not be written (a full disk,
// a read-only folder), it leaves that cause pending, in one Catalan sentence
// with the system's words on a detail line. When the installer ran but could not
// register the driver, it gives 0 and leaves pending what the installer said.
qint16 InstallarDriverODBC(const QString& systemFolder, const FileCalls& calls = systemFileCalls());

// Runs the installer's removal and deletes the driver's files from the system
// folder. The installer's result: 0 when it ran (whether it could remove the
// registration or not), -1 when it could not start.
qint16 DesinstallarDriverODBC(const QString& systemFolder);

} // namespace vorlu
