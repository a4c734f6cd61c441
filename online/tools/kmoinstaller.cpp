// The driver installer of the program folder: registers an ODBC driver with the
// driver manager, or removes its registration, in the configuration the
// environment names (ODBCSYSINI, set by the program that starts it).
//
//   kmoinstaller -d -a -n "<driver name>" -t "DRIVER=<library>[;SETUP=<library>]"
//   kmoinstaller -d -r -n "<driver name>"
//
// Ends with 0 when the driver manager did it, 1 when it refused, 2 for a command
// line it does not understand.

#include <cstdio>
#include <cstring>
#include <odbcinst.h>
#include <string>
#include <vector>

namespace {

int usage()
{
    std::fputs("usage: kmoinstaller -d -a -n <name> -t <attr>=<value>[;...]\n"
               "       kmoinstaller -d -r -n <name>\n",
               stderr);
    return 2;
}

int refused(const char* what)
{
    DWORD code = 0;
    char message[SQL_MAX_MESSAGE_LENGTH] = {};
    WORD length = 0;
    if (SQLInstallerError(1, &code, message, sizeof message, &length) == SQL_SUCCESS)
        std::fprintf(stderr, "kmoinstaller: %s: %s\n", what, message);
    else
        std::fprintf(stderr, "kmoinstaller: %s\n", what);
    return 1;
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

    DWORD usage = 0;
    if (remove) {
        if (!SQLRemoveDriver(name.c_str(), 0, &usage))
            return refused("remove");
        return 0;
    }
    const std::vector<char> description = driverDescription(name, attributes);
    char path[1024] = {};
    WORD pathLength = 0;
    if (!SQLInstallDriverEx(description.data(), nullptr, path, sizeof path, &pathLength,
                            ODBC_INSTALL_COMPLETE, &usage))
        return refused("add");
    return 0;
}
