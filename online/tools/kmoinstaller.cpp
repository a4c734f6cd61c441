// The driver installer of the program folder: registers an ODBC driver with the
// driver manager, or removes its registration, in the configuration the
// environment names (ODBCSYSINI and ODBCINSTINI, set by the program that starts
// it). The driver manager changes a private copy of the file; the copy takes the
// file's place as the program replaces its own files.
//
//   kmoinstaller -d -a -n "<driver name>" -t "DRIVER=<library>[;SETUP=<library>]"
//   kmoinstaller -d -r -n "<driver name>"
//
// Ends with 0 when it is done, 1 when it could not be done, with the cause in
// Catalan on the error output, 2 for a command line it does not understand.

#include <cstdio>
#include <cstring>
#include <odbcinst.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <string>
#include <vector>

#include "online/RegistreODBC.h"
#include "platform/error/ErrorWords.h"

namespace {

int usage()
{
    std::fputs("usage: kmoinstaller -d -a -n <name> -t <attr>=<value>[;...]\n"
               "       kmoinstaller -d -r -n <name>\n",
               stderr);
    return 2;
}

// The driver manager's refusal: what could not be done, its own words on the detail line.
QString refused(const QString& what)
{
    DWORD code = 0;
    char message[SQL_MAX_MESSAGE_LENGTH] = {};
    WORD length = 0;
    const QString words = SQLInstallerError(1, &code, message, sizeof message, &length) == SQL_SUCCESS
                              ? QString::fromLocal8Bit(message)
                              : QString();
    return QStringLiteral("No s'ha pogut %1: el gestor de controladors ODBC ho ha refusat.").arg(what) +
           vorlu::detailLine(words);
}

// "name\0key=value\0...\0\0", the form the installer functions take.
std::vector<char> driverDescription(const std::string& name, const std::string& attributes)
{
    std::vector<char> out(name.begin(), name.end());
    out.push_back('\0');
    size_t start = 0;
    while (start <= attributes.size()) {
        size_t end = attributes.find(';', start);
        if (end == std::string::npos)
            end = attributes.size();
        if (end > start) {
            out.insert(out.end(), attributes.begin() + long(start), attributes.begin() + long(end));
            out.push_back('\0');
        }
        start = end + 1;
    }
    out.push_back('\0');
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    // Its folder is the program folder, whose files' access a new file takes.
    const QCoreApplication application(argc, argv);
    bool driver = false, add = false, remove = false;
    std::string name, attributes;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "-d")
            driver = true;
        else if (arg == "-a")
            add = true;
        else if (arg == "-r")
            remove = true;
        else if (arg == "-n" && i + 1 < argc)
            name = argv[++i];
        else if (arg == "-t" && i + 1 < argc)
            attributes = argv[++i];
        else
            return usage();
    }
    if (!driver || add == remove || name.empty() || (add && attributes.empty()))
        return usage();

    // The file the driver manager would change; the program always names it.
    const QByteArray folder = qgetenv("ODBCSYSINI");
    if (folder.isEmpty()) {
        std::fputs("kmoinstaller: ODBCSYSINI names no folder\n", stderr);
        return 2;
    }
    QString fileName = QFile::decodeName(qgetenv("ODBCINSTINI"));
    if (fileName.isEmpty())
        fileName = QStringLiteral("odbcinst.ini");
    const QString file = QDir(QFile::decodeName(folder)).filePath(fileName);

    const auto change = [&](const QString& copy) -> QString {
        // The driver manager reads these once, on its first call: set before it.
        const QFileInfo at(copy);
        qputenv("ODBCSYSINI", QFile::encodeName(at.path()));
        qputenv("ODBCINSTINI", QFile::encodeName(at.fileName()));
        DWORD usage = 0;
        if (remove)
            return SQLRemoveDriver(name.c_str(), 0, &usage)
                       ? QString()
                       : refused(QStringLiteral("treure el registre del controlador %1")
                                     .arg(QString::fromStdString(name)));
        const std::vector<char> description = driverDescription(name, attributes);
        char path[1024] = {};
        WORD pathLength = 0;
        if (!SQLInstallDriverEx(description.data(), nullptr, path, sizeof path, &pathLength,
                                ODBC_INSTALL_COMPLETE, &usage))
            return refused(QStringLiteral("registrar el controlador %1").arg(QString::fromStdString(name)));
        return {};
    };
    QString cause;
    if (!vorlu::CanviarRegistreODBC(file, change, cause)) {
        std::fputs(QString(cause + QLatin1Char('\n')).toUtf8().constData(), stderr);
        return 1;
    }
    return 0;
}
