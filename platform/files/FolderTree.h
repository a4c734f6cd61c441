#pragma once

#include <functional>
#include <QByteArray>
#include <QString>
#include <sys/types.h>

namespace vorlu {

// An entry of a folder tree: its path from the tree's root ("/" between steps),
// its full path as the system names it (any bytes), and its kind as lstat gives
// it (a link is a link).
struct TreeEntry
{
    QString relative;
    QByteArray path;
    mode_t mode = 0;
};

// Visits every entry under root, a folder before what it holds, without
// recursion and without following links: one folder open at a time, the folders
// still to read kept in a list, so a tree of any depth costs memory by its
// entries and no stack. visit returns false to stop. False when root or a folder
// under it cannot be read (errno says why) or visit stopped (errno 0).
bool walkFolderTree(const QString& root, const std::function<bool(const TreeEntry&)>& visit);

// Removes path: a file or a link itself, a folder with everything it holds,
// deepest first. The walk goes down and up by open folder handles, one at a
// time, never by whole paths, so a tree deeper than any path the system takes
// goes as well; a link is removed, never entered. True when nothing of that
// name is left. Otherwise it stops at the first entry that cannot go: errno says
// why and `stays`, when given, names that entry from path ("a/b/f"; empty for
// path itself).
bool removeTree(const QString& path, QString* stays = nullptr);

} // namespace vorlu
