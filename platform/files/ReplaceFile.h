#pragma once

#include <QByteArray>
#include <QString>
#include <sys/stat.h>

#include "platform/files/FileCalls.h"

// Replacing a file whole, safely: only a plain file is replaced, through links
// only where the whole chain of links ends at one (the links all kept), and the
// file replaced keeps its mode, its group and, for the administrator, its owner.
namespace vorlu {

// Why a path is no file to replace.
enum class ReplaceRefusal
{
    None,
    Special,      // a device, a pipe or a socket (or a link leading to one)
    Folder,       // a folder (or a link leading to one)
    DanglingLink, // a link, or a chain of them, leading to nothing
    LinkLoop,     // more links in a row than the system follows (40), or a loop
    ForeignLink,  // a link the program does not follow for this user (see replaceTarget)
    GroupNotKept, // a file of a group this user is not of
    Link,         // a link, where no link is followed
    // ACL entries or extended attributes of the file that this user cannot give its new copy
    AttributesNotKept,
};

// What replacing the file at a path would replace.
struct ReplaceTarget
{
    // The file written: the path itself, or the plain file its chain of links ends
    // at, as a path without links.
    QString path;
    // A plain file is there (status in info); false: nothing of that name is there.
    bool exists = false;
    struct stat info = {};
    ReplaceRefusal refusal = ReplaceRefusal::None;
    // ForeignLink: the link not followed; DanglingLink: the path that is not there.
    QString link;
    // A look-up the system did not answer (not ENOENT): its error number.
    int error = 0;

    bool usable() const { return refusal == ReplaceRefusal::None && error == 0; }
};

// What stands at path, walked a step at a time as the system walks it: every
// link met (the file's, or a folder's on the way) counts towards the system's
// 40, and is followed only where the system's protected-links rule lets it be
// followed (in a folder every user may write that has the sticky bit, only a
// link of this user's or of the folder's owner) and, for the administrator, only
// a link of the administrator's own: a link another user made is never followed
// by the administrator, so no user who may write a folder on the way can point
// the administrator's writes at another file. The path found has no link in it.
ReplaceTarget replaceTarget(const QString& path);

// The cause of a refusal, in Catalan ("és un dispositiu, una canonada o un
// sòcol, no un fitxer"...), or in Spanish; empty for None.
QString replaceRefusalWords(const ReplaceTarget& target, bool inSpanish = false);

// What replaceFile could not do: the step (Refused: the path is no file to
// replace, see refusal) and the system's error number.
struct ReplaceFault
{
    FileStep step = FileStep::None;
    int error = 0;
    ReplaceRefusal refusal = ReplaceRefusal::None;
};

// Writes bytes as the whole new content of the file at path: into a copy beside
// the file written (replaceTarget), with the file's mode (and group, and for the
// administrator its owner) before anything is written to it, its access ACL and
// extended attributes, its set-user-ID and set-group-ID bits again after the
// writing (where the copy has the file's owner and group), flushed to the disk
// and renamed over it, its folder flushed. A file that is not there is made: in
// the program folder (programFolder()) or under it with the access the folder
// gives a new file (newFileAccess), elsewhere as the umask makes it. A file
// whose ACL entries or attributes a copy would not keep (another user's file
// with ACL entries, an attribute this user may not give) is written in place;
// one with a file capability, which that writing takes away, is left as it is
// (AttributesNotKept). A file marked read-only (no write
// permission for anyone), or that this user may not write, is left as it is
// (Write, EACCES). A path replaceTarget refuses is left as it is (Refused). On
// failure nothing is replaced and the copy is removed.
bool replaceFile(const QString& path, const QByteArray& bytes, ReplaceFault* fault = nullptr,
                 const FileCalls& calls = systemFileCalls());

// The cause of a replaceFile or replaceWith that failed on path, in Catalan: the
// refusal's words, or the system's words for the error number.
QString replaceFaultWords(const ReplaceFault& fault, const QString& path);

// Puts the file source (a plain file of this user's, in the same file system)
// in the place of the file at path, as replaceFile does: source takes the
// replaced file's access, or the program folder's for a new one there. source
// stays where it is when it cannot.
bool replaceWith(const QString& source, const QString& path, ReplaceFault* fault = nullptr);

// Gives source (a plain file of this user's, about to be renamed over the entry
// at path) the access replaceFile gives its copy: that of the plain file at path
// (mode, group, the administrator its owner, its access ACL and extended
// attributes: AttributesNotKept when they cannot be given), or for nothing there, base's for a
// new file (nothing when base is empty). path's own entry is looked at, a link
// there not followed: anything but a plain file or nothing is refused (Refused;
// Link for a link). False with fault when it cannot.
bool giveReplacedAccess(const QString& source, const QString& path, const QString& base, ReplaceFault* fault);

// giveReplacedAccess for a caller that has looked up both files already: source's
// status sourceInfo, and path's own entry's there (nullptr: nothing is there).
// The folders a new file's access comes from are looked up through calls; one
// not answered fails with Lookup.
bool giveReplacedAccess(const QString& source, const struct stat& sourceInfo, const QString& path,
                        const struct stat* there, const QString& base, ReplaceFault* fault,
                        const FileCalls& calls = systemFileCalls());

// Removes the entry at path when it is a plain file itself (never a link, a
// folder, a device or a pipe): a file of the program's that must not stay.
// False when something else, or nothing, is there, or it cannot be removed.
bool removePlainFile(const QString& path);

// The names of replaceFile's copies of the file fileName, as a regular
// expression: hidden, the file's name, ".desant-" and eight random lower-case
// letters or digits (".vorlu.ini.desant-k3j9x0qa").
QString replaceCopyPattern(const QString& fileName);

// Removes what replaceFile stopped dead left beside the file at path (and beside
// the file its links lead to): plain files under replaceCopyPattern's names.
// Nothing else of the folder is touched: a user's own copies of the file stay.
void removeReplaceLeftovers(const QString& path);

} // namespace vorlu
