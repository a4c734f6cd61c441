#pragma once

#include <QString>

#include "platform/files/FileCalls.h"
#include "platform/files/ReplaceFile.h"

namespace vorlu {

// The read buffer of the profile functions: a value comes back cut to its first
// 254 characters.
constexpr qsizetype kProfileBufferSize = 255;

// What a profile function could not do with its file: the step that failed
// (None: nothing failed) and the system's error number.
struct ProfileFault
{
    FileStep step = FileStep::None;
    int error = 0;
    // Refused: why the file is not replaced; Open: a link the program does not
    // follow to read it (ForeignLink), error then 0.
    ReplaceRefusal refusal = ReplaceRefusal::None;

    bool failed() const { return step != FileStep::None; }
    // The file is there but could not be opened or read to its end.
    bool unread() const { return step == FileStep::Open || step == FileStep::Read; }
};

// The file calls the profile functions go through when none are given: the
// system's, or those a ProfileFileCalls of this process put in their place.
FileCalls profileFileCalls();

// While it lives, the profile functions of the process go through calls (a disk
// that fails reads, in tests). One at a time.
class ProfileFileCalls
{
public:
    explicit ProfileFileCalls(FileCalls calls);
    ~ProfileFileCalls();
    ProfileFileCalls(const ProfileFileCalls&) = delete;
    ProfileFileCalls& operator=(const ProfileFileCalls&) = delete;
};

// Reads a key as Windows' GetPrivateProfileString does with a buffer of 255
// characters: the value with the blanks around it removed and one pair of
// matching double or single quotes around it taken off, cut to 254 characters.
// An absent file, section or key gives defaultValue without its trailing blanks,
// cut likewise. A key whose value is empty gives the empty text (the caller
// decides what an empty answer means). file may use Windows separators.
// A file that is there but cannot be read also gives the default; fault, when
// given, then says why (Open or Read and the system's error number). The file
// is reached through links only as writeProfileString would reach it: a link the
// program does not follow (another user's, for the administrator) is not read
// (Open, with the refusal).
QString readProfileString(const QString& file, const QString& section, const QString& key,
                          const QString& defaultValue, ProfileFault* fault = nullptr,
                          const FileCalls& calls = profileFileCalls());

// Writes a key as WritePrivateProfileString does: creates the file and the
// section when missing, replaces the key's value and keeps the rest of the file;
// a key that already reads as value leaves the file untouched (true). The file is
// replaced as IniDocument::save does; a new one in the program folder takes the
// access the folder gives its new files.
// Text is written in the Windows-1252 code page; characters outside it become "?".
// False when the file cannot be written: step and error, when given, then say
// which step failed and the system's error number. A file there that cannot be
// read to its end is never written (Open or Read, the file left as it was). The
// file is read and written through calls. A file not replaced (Refused) gives
// why in refusal, when given.
bool writeProfileString(const QString& file, const QString& section, const QString& key, const QString& value,
                        const FileCalls& calls = profileFileCalls(), FileStep* step = nullptr,
                        int* error = nullptr, ReplaceRefusal* refusal = nullptr);

} // namespace vorlu
