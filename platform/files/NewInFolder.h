#pragma once

#include <QString>
#include <sys/stat.h>
#include <sys/types.h>

#include "platform/files/FileCalls.h"

// The access of what the program makes in a folder of its own (the program
// folder and those under it), so that every user of a folder shared through a
// group keeps what the folder gives them, whatever the umask of who makes it.
namespace vorlu {

// The mode, group and owner a new file of a folder takes.
struct NewFileAccess
{
    mode_t mode = 0;
    gid_t group = 0;
    // The owner the administrator gives it (the model file's); others keep their own.
    uid_t owner = 0;
};

// What a new file at place (a path under base, the program folder) takes: the
// read and write bits most plain files of its folder have (of the nearest folder
// up to base that holds files; base's own read and write bits when none does),
// with execute bits where they give read when executable; the group of its folder
// (of the nearest folder there, for a folder not made yet) when that folder has
// the set-group-ID bit, else that file's (base's) group.
// The file except (the new file itself, already beside) is not counted. The
// folders are looked up through calls. False with errno when a folder cannot be
// looked up.
bool newFileAccess(const QString& place, const QString& base, bool executable, NewFileAccess& access,
                   const QString& except = QString(), const FileCalls& calls = systemFileCalls());

// Gives the file (whose status is now) access: its group where this user may give
// it (a member of the group may, the administrator gives the owner too) and then
// the mode (a change of group clears the set-user and set-group bits). A group
// this user may not give leaves the file's own: it is new, and had none to keep.
// False with errno.
bool giveNewFileAccess(const QString& file, const struct stat& now, const NewFileAccess& access);

// Gives the file file, new at place under base, newFileAccess's access; every
// look-up through calls. False with errno.
bool giveFolderAccess(const QString& file, const QString& place, const QString& base,
                      const FileCalls& calls = systemFileCalls());

// Whether a replaced file's group must stay for nobody to lose access: its group
// bits give something the others' bits do not (0660, 0664). Where they give
// nothing more (0666, 0644), a user not of the group may give the file its own.
bool groupMustStay(mode_t mode);

// Gives the file file (whose status is now), about to take the place of a file
// whose status is replaced, that file's mode and group (and, for the
// administrator, its owner). False with errno; EPERM when this user may not give
// that group (a user not of it) and the group must stay (groupMustStay).
bool giveAccessOf(const QString& file, const struct stat& now, const struct stat& replaced);

// Gives the folder path (made by another program, or by this one) its parent's
// mode, set-group-ID bit included, and group where this user may give it (the
// administrator gives its owner too); both looked up through calls. False with errno.
bool giveParentAccess(const QString& path, const FileCalls& calls = systemFileCalls());

// Makes the folder path, its parent there, with its parent's mode (the
// set-group-ID bit with it) and group, where this user may give it (the
// administrator gives its owner too). A folder there is left as it is. Every
// look-up through calls. False with errno (EEXIST for a name there that is no
// folder), and in failed the step: Lookup for a look-up the system did not
// answer, Create for a folder not made or not given its access.
bool makeFolderLikeParent(const QString& path, const FileCalls& calls = systemFileCalls(),
                          FileStep* failed = nullptr);

// Makes each folder of path that is missing, as makeFolderLikeParent (the
// nearest folder there gives the first its access). False with errno.
bool makeFolderPath(const QString& path, const FileCalls& calls = systemFileCalls(),
                    FileStep* failed = nullptr);

// Makes each folder of the relative path missing inside base, as
// makeFolderLikeParent, but never base itself: a base gone from its path is not
// made again. The last is looked up to be a folder. False with errno.
bool makeFoldersInside(const QString& base, const QString& relative,
                       const FileCalls& calls = systemFileCalls(), FileStep* failed = nullptr);

} // namespace vorlu
