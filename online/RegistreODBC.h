#pragma once

#include <functional>
#include <QString>

// The driver manager's registration file in the program folder, changed by the
// driver installer as the program changes its own files.
namespace vorlu {

// What changes the registration: given the path of a private copy of the file
// (not there when the file is not), changes it there and gives the cause, in
// Catalan, when it could not (empty when it did).
using CanviRegistre = std::function<QString(const QString& copia)>;

// Lets canvi change a copy of the registration file at path in a private
// temporary folder, and puts what it left in the file's place as replaceFile
// does: the links rule, a pipe or a device refused and never waited on, the
// mode and group of the file there kept, a new file with the access of its
// folder in the program folder. A copy left as the file was writes nothing.
// False with the cause, in Catalan with the system's words on a detail line.
bool CanviarRegistreODBC(const QString& path, const CanviRegistre& canvi, QString& causa);

} // namespace vorlu
