#pragma once

#include <QByteArray>
#include <QString>

namespace filtro {

// A file's bytes, taken by one read from its start to its end.
struct WholeFile
{
    enum class Outcome
    {
        Read,
        Missing,  // no such file, or not one that can be opened and read
        TooLarge, // longer than the bytes allowed: not read
        Changed,  // it ended before its length, grew, or was written while it was read
    };
    Outcome outcome = Outcome::Missing;
    QByteArray bytes;  // Read: the whole file
    qint64 length = 0; // its length when it was opened
    QString error;     // Missing: the system's words
};

// Reads the file at path whole into memory, where it is at most maxBytes long. Another program
// may shorten, lengthen or write the file meanwhile: the read then tells it Changed, never
// anything else, and what it read is dropped.
WholeFile readWholeFile(const QString& path, qint64 maxBytes);

} // namespace filtro
