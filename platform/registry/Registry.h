#pragma once

#include <QString>
#include <QStringList>

// The registry entries the program reads, kept as a folder tree: a key is the
// folder <root>/<hive>/<key path> ("\" in the path read as "/"); the sub-keys of
// a key are the "*.ini" files in its folder; the values of a key are in its
// ini file (the key's folder name + ".ini", beside the folder), plain strings in
// the section [REG_SZ], other types in sections of their names. Files are UTF-8.
// Read only; nothing here reports a failure.
namespace vorlu {

enum class Hive
{
    LocalMachine // HKEY_LOCAL_MACHINE
};

// The tree's root: VORLU_REGISTRY when set, else "registry" in the user's data
// folder (~/.local/share/registry).
QString registryRoot();

// The folder of a key.
QString registryKeyFolder(Hive hive, const QString& keyPath);

// The names of the key's sub-keys, in name order without regard to case; empty
// when the key does not exist.
QStringList LlistarSubclaus(Hive hive, const QString& keyPath);

// The text of a plain-string value, cut before its first NUL; empty when the key,
// the value or its file is missing or the value is of another type.
QString LlegirValorRegistre(Hive hive, const QString& keyPath, const QString& valueName);

} // namespace vorlu
