#pragma once

#include <QString>

namespace vorlu::ftp {

// What stops a file of trusted certificates from serving a connection.
enum class CaFileFault
{
    None,
    Empty,         // it holds no byte
    NoCertificate, // no certificate nor revocation list in it
    Damaged,       // a PEM block of it cannot be read
    Unreadable     // the system would not read it (error)
};

struct CaFileCheck
{
    CaFileFault fault = CaFileFault::None;
    int error = 0;        // Unreadable: the system's error number
    QString libraryWords; // the TLS library's words, without its error numbers
};

// Reads the file as the TLS library reads it for each connection (every PEM
// certificate and revocation list of it into a fresh store), so a file it
// passes is one a connection takes.
CaFileCheck checkCaFile(const QString& path);

} // namespace vorlu::ftp
