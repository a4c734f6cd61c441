#pragma once

#include <QString>
#include <QVariantList>

#include "platform/odbc/OdbcRecordset.h"

namespace vorlu::odbc {

// Time limits of a remote connection, in seconds.
struct Timeouts
{
    int connect = 10; // opening the connection, the server's greeting included
    int read = 15;    // waiting for any answer of the server
};

// A read-only connection to a remote database through unixODBC. Every network
// step has its time limit, so a slow or silent server never holds the caller
// longer than that. Failures are reported into the innermost ErrorScope with the
// driver manager's or the driver's message: DbCannotOpen when the connection
// cannot be opened, DbErrorsInCommand when a query fails, DbNotOpen on a closed
// connection.
class Connection
{
public:
    Connection() = default;
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Opens on an ODBC connection string ("DRIVER={name};SERVER=...;"), with the
    // MySQL drivers' time-limit attributes added, and makes the session read
    // only. An empty string fails as the driver manager fails it. An open
    // connection is closed first.
    bool open(const QString& connectionString, const Timeouts& timeouts = {});
    void close();
    bool isOpen() const { return m_dbc != nullptr; }

    // Runs a query ("?" filled from params, all sent as texts) and reads every
    // row. A closed recordset when it fails.
    Recordset query(const QString& sql, const QVariantList& params = {});

private:
    void fail(qint32 number, short handleType, void* handle);

    void* m_env = nullptr;
    void* m_dbc = nullptr;
};

} // namespace vorlu::odbc
