#pragma once

#include <memory>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include "tests/support/LoopbackListener.h"

namespace vorlu::test {

// A MariaDB server of its own for one test program: a fresh data folder in a
// temporary directory (mariadb-install-db), mariadbd on a free loopback address at
// the default port, a root account without password on its socket. Stopped and
// removed by stop() or the destructor.
class MariaDbServer
{
public:
    MariaDbServer() = default;
    ~MariaDbServer();
    MariaDbServer(const MariaDbServer&) = delete;
    MariaDbServer& operator=(const MariaDbServer&) = delete;

    // Starts the server and waits until it answers (at most 60 s). False with the
    // reason in error() when it cannot.
    bool start();
    void stop();
    bool running() const;

    QString address() const { return m_address; }
    QString error() const { return m_error; }

    // Runs SQL statements as root, in database when one is given. False with the
    // client's message in error().
    bool run(const QString& sql, const QString& database = {});
    // Runs a script file as root in database.
    bool runFile(const QString& path, const QString& database);
    // The first value the query gives, as the client prints it; the empty text
    // when it gives none or fails.
    QString value(const QString& sql);

private:
    bool client(const QStringList& args, const QByteArray& input, QByteArray* output = nullptr);
    QString logTail() const;

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QProcess> m_server;
    QString m_address;
    QString m_socket;
    QString m_error;
};

} // namespace vorlu::test
