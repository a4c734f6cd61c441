#pragma once

#include <QByteArray>
#include <QString>

namespace filtro {

// What a path names, its links followed.
enum class PathKind
{
    Missing, // nothing, or nothing that can be looked at
    File,    // a regular file
    Folder,
    Pipe, // a named pipe: reading waits for a writer
    Socket,
    Device,
    Other,
};

PathKind pathKind(const QString& path);

// A file's bytes, taken by one read from its start to its end.
struct WholeFile
{
    enum class Outcome
    {
        Read,
        Missing,  // no such file, or not one that can be opened and read
        NotAFile, // something other than a regular file (kind says what): not read
        TooLarge, // longer than the bytes allowed: not read
        Changed,  // it ended before its length, grew, or was written while it was read
    };
    Outcome outcome = Outcome::Missing;
    QByteArray bytes;  // Read: the whole file
    qint64 length = 0; // its length when it was opened
    QString error;     // Missing: the system's words
    PathKind kind = PathKind::Missing; // NotAFile: what the path names
};

// Reads the file at path whole into memory, where it is a regular file (or a link to one) at most
// maxBytes long; nothing else is read, and opening it never waits (for a named pipe's writer).
// Another program may shorten, lengthen or write the file meanwhile: the read then tells it
// Changed, never anything else, and what it read is dropped.
WholeFile readWholeFile(const QString& path, qint64 maxBytes);

} // namespace filtro
