#pragma once

#include <QString>

#include "platform/files/FileCalls.h"

namespace vorlu {

// The read buffer of the profile functions: a value comes back cut to its first
// 254 characters.
constexpr qsizetype kProfileBufferSize = 255;

// Reads a key as Windows' GetPrivateProfileString does with a buffer of 255
// characters: the value with the blanks around it removed and one pair of
// matching double or single quotes around it taken off, cut to 254 characters.
// An absent file, section or key gives defaultValue without its trailing blanks,
// cut likewise. A key whose value is empty gives the empty text (the caller
// decides what an empty answer means). file may use Windows separators.
QString readProfileString(const QString& file, const QString& section, const QString& key,
                          const QString& defaultValue);

// Writes a key as WritePrivateProfileString does: creates the file and the
// section when missing, replaces the key's value and keeps the rest of the file.
// Text is written in the Windows-1252 code page; characters outside it become "?".
// False when the file cannot be written: step and error, when given, then say
// which step failed and the system's error number (Open for a file there that
// cannot be read, which is left alone). The file is written through calls.
bool writeProfileString(const QString& file, const QString& section, const QString& key,
                        const QString& value, const FileCalls& calls = systemFileCalls(),
                        FileStep* step = nullptr, int* error = nullptr);

} // namespace vorlu
