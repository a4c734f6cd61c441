#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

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
        Changed,  // it kept changing (its length, its time or its bytes) over every read of it
    };
    Outcome outcome = Outcome::Missing;
    QByteArray bytes;  // Read: the whole file
    qint64 length = 0; // its length when it was opened
    QString error;     // Missing: the system's words
    PathKind kind = PathKind::Missing; // NotAFile: what the path names
};

// Reads the file at path whole into memory, where it is a regular file (or a link to one) at most
// maxBytes long; nothing else is read, and opening it never waits (for a named pipe's writer).
// Another program may shorten, lengthen or write the file meanwhile, even in place with its length
// and time unchanged: the file is read again and its bytes compared, and what is kept is one version
// of it, the same over two reads in a row, its length and time steady over both. A file still
// changing after a few reads (short pauses between them) is told Changed, and what was read is
// dropped. betweenReads, where given, is called after each part read (a test's writer).
WholeFile readWholeFile(const QString& path, qint64 maxBytes, const std::function<void()>& betweenReads = {});

} // namespace filtro
