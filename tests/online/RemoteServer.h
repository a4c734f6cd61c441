#pragma once

#include <QString>

#include "tests/support/MariaDbServer.h"

namespace vorlu::test {

// What every remote test of this program shares: one MariaDB server on loopback
// and one program folder whose driver is installed and registered (the driver
// manager reads its configuration once per process).
struct RemoteServer
{
    static MariaDbServer& server();
    // The program folder (VORLU_HOME for the whole run).
    static QString programFolder();

    // Account that may only read, and one that may do anything.
    static inline const QString kReader = QStringLiteral("lector");
    static inline const QString kReaderPassword = QStringLiteral("lect-2024");
    static inline const QString kWriter = QStringLiteral("escriptor");
    static inline const QString kWriterPassword = QStringLiteral("escr-2024");

    // A fresh database with the two remote tables of the fixture script, readable
    // by both accounts; the test fails when it cannot be made.
    static void createDatabase(const QString& name);
};

} // namespace vorlu::test
