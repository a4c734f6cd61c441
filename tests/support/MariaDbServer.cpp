/*
 * Runs a private MariaDB server in a temporary folder, with the server, its installer and its
 * client as child processes. start has to succeed before SQL can be run. Statements and queries
 * all end in client, which launches a new client process per call, so session state such as user
 * variables or a chosen database does not carry over. A failure leaves its reason in m_error,
 * which a later success does not clear.
 */
#include "tests/support/MariaDbServer.h"

#include <unistd.h>

#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QThread>

namespace vorlu::test {

namespace {

const QStringList kSearchPath = {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin"),
                                 QStringLiteral("/usr/local/sbin"), QStringLiteral("/usr/local/bin")};

// The first of the names found on the search path or in the usual folders.
QString findProgram(const QStringList& names)
{
    // A name is looked for on PATH and in the fixed folders before the next name is tried, so
    // mariadbd in /usr/sbin wins over mysqld on PATH.
    for (const QString& name : names) {
        QString path = QStandardPaths::findExecutable(name);
        if (path.isEmpty())
            path = QStandardPaths::findExecutable(name, kSearchPath);
        if (!path.isEmpty())
            return path;
    }
    return {};
}

// Server processes run as root only when told so.
QStringList asUser()
{
    return ::geteuid() == 0 ? QStringList{QStringLiteral("--user=root")} : QStringList{};
}

} // namespace

MariaDbServer::~MariaDbServer()
{
    stop();
}

bool MariaDbServer::running() const
{
    return m_server && m_server->state() == QProcess::Running;
}

QString MariaDbServer::logTail() const
{
    // Without a folder the path is empty, the open fails and the tail is an empty text.
    QFile log(m_dir ? m_dir->filePath(QStringLiteral("server.log")) : QString());
    if (!log.open(QIODevice::ReadOnly))
        return {};
    const QByteArray all = log.readAll();
    return QString::fromLocal8Bit(all.right(2000));
}

bool MariaDbServer::start()
{
    // An earlier server is ended first, because its process and folder are replaced below.
    stop();
    const QString installDb =
        findProgram({QStringLiteral("mariadb-install-db"), QStringLiteral("mysql_install_db")});
    const QString daemon = findProgram({QStringLiteral("mariadbd"), QStringLiteral("mysqld")});
    // The client program is required too, since the wait at the end of start depends on it.
    if (installDb.isEmpty() || daemon.isEmpty() ||
        findProgram({QStringLiteral("mariadb"), QStringLiteral("mysql")}).isEmpty()) {
        m_error = QStringLiteral("MariaDB server programs not found (package mariadb-server)");
        return false;
    }
    // A Unix socket path must fit in about 108 bytes on Linux, and the socket lies in this folder,
    // so the folder's path has to stay short.
    m_dir = std::make_unique<QTemporaryDir>(QStringLiteral("/tmp/vorlu-mariadb-XXXXXX"));
    if (!m_dir->isValid()) {
        m_error = QStringLiteral("no temporary folder for the server");
        return false;
    }
    const QString data = m_dir->filePath(QStringLiteral("data"));
    m_socket = m_dir->filePath(QStringLiteral("server.sock"));
    // The address varies and the port stays fixed, so several servers can run side by side on the
    // same port.
    m_address = freeLoopbackAddress();
    if (m_address.isEmpty()) {
        m_error = QStringLiteral("no free loopback address for port 3306");
        return false;
    }

    QProcess install;
    install.setProcessChannelMode(QProcess::MergedChannels);
    // The "normal" method lets root log in without a password whatever system user runs the tests;
    // socket authentication would demand the system user root.
    install.start(installDb,
                  QStringList{QStringLiteral("--no-defaults"), QStringLiteral("--datadir=") + data,
                              QStringLiteral("--auth-root-authentication-method=normal"),
                              QStringLiteral("--skip-test-db"), QStringLiteral("--skip-name-resolve")}
                      << asUser());
    // A timeout ends here as well; the local QProcess then kills the installer in its destructor.
    if (!install.waitForFinished(120000) || install.exitStatus() != QProcess::NormalExit ||
        install.exitCode() != 0) {
        m_error = QStringLiteral("mariadb-install-db failed: ") +
                  QString::fromLocal8Bit(install.readAll().right(2000));
        return false;
    }

    m_server = std::make_unique<QProcess>();
    m_server->setStandardOutputFile(m_dir->filePath(QStringLiteral("server.out")));
    // Both streams share one file; Append keeps this one from truncating it.
    m_server->setStandardErrorFile(m_dir->filePath(QStringLiteral("server.out")), QIODevice::Append);
    // --no-defaults must come first among the arguments; it keeps the machine's own option files
    // from changing this server.
    m_server->start(
        daemon,
        QStringList{QStringLiteral("--no-defaults"), QStringLiteral("--datadir=") + data,
                    QStringLiteral("--socket=") + m_socket, QStringLiteral("--bind-address=") + m_address,
                    QStringLiteral("--port=%1").arg(kMySqlPort), QStringLiteral("--skip-networking=0"),
                    QStringLiteral("--skip-name-resolve"), QStringLiteral("--skip-log-bin"),
                    QStringLiteral("--pid-file=") + m_dir->filePath(QStringLiteral("server.pid")),
                    QStringLiteral("--log-error=") + m_dir->filePath(QStringLiteral("server.log")),
                    QStringLiteral("--innodb-buffer-pool-size=16M")}
            << asUser());
    if (!m_server->waitForStarted(10000)) {
        m_error = QStringLiteral("mariadbd did not start: ") + m_server->errorString();
        return false;
    }

    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 60000) {
        // Checked in each round, so a daemon that dies early is reported with its log at once
        // instead of after the full wait.
        if (!running()) {
            m_error = QStringLiteral("mariadbd ended at start-up:\n") + logTail();
            return false;
        }
        // The file test spares a client process while the socket is missing. The query is still
        // needed, because a socket file alone does not prove that the server answers.
        if (QFile::exists(m_socket) && client({QStringLiteral("-e"), QStringLiteral("SELECT 1")}, {}))
            return true;
        QThread::msleep(100);
    }
    // Replaces the message that the last failed poll left in m_error.
    m_error = QStringLiteral("mariadbd did not answer within 60 s:\n") + logTail();
    return false;
}

void MariaDbServer::stop()
{
    if (running()) {
        m_server->terminate(); // SIGTERM: a normal shutdown
        if (!m_server->waitForFinished(30000)) {
            m_server->kill();
            m_server->waitForFinished(5000);
        }
    }
    // The process goes before the folder, which holds the data files and logs it writes to.
    m_server.reset();
    m_dir.reset();
}

bool MariaDbServer::client(const QStringList& args, const QByteArray& input, QByteArray* output)
{
    QProcess mariadb;
    mariadb.setProcessChannelMode(QProcess::MergedChannels);
    mariadb.start(findProgram({QStringLiteral("mariadb"), QStringLiteral("mysql")}),
                  QStringList{QStringLiteral("--no-defaults"), QStringLiteral("--socket=") + m_socket,
                              QStringLiteral("--user=root"), QStringLiteral("--batch")}
                      << args);
    if (!mariadb.waitForStarted(10000)) {
        m_error = QStringLiteral("the mariadb client did not start");
        return false;
    }
    mariadb.write(input);
    // End of input tells the client that no more SQL follows; without it, a client reading
    // statements from its input would wait until the timeout.
    mariadb.closeWriteChannel();
    if (!mariadb.waitForFinished(60000) || mariadb.exitStatus() != QProcess::NormalExit ||
        mariadb.exitCode() != 0) {
        // The channels are merged, so the client's error text is in this output.
        m_error = QString::fromLocal8Bit(mariadb.readAll());
        return false;
    }
    if (output)
        *output = mariadb.readAll();
    return true;
}

bool MariaDbServer::run(const QString& sql, const QString& database)
{
    QStringList args;
    if (!database.isEmpty())
        args << QStringLiteral("--database=") + database;
    // The SQL goes in as standard input, so it may hold several statements. The client stops at
    // the first error, and the statements before it have already run.
    return client(args, sql.toUtf8());
}

QString MariaDbServer::value(const QString& sql)
{
    QByteArray output;
    // Without --skip-column-names the first line would be the column's name instead of a value.
    if (!client({QStringLiteral("--skip-column-names"), QStringLiteral("-e"), sql}, {}, &output))
        return {};
    // Batch output puts rows on lines and tabs between columns: "12\tabc\n13\tdef\n" gives "12".
    // An SQL NULL comes out as the word NULL.
    return QString::fromUtf8(output).section(QLatin1Char('\n'), 0, 0).section(QLatin1Char('\t'), 0, 0);
}

bool MariaDbServer::runFile(const QString& path, const QString& database)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_error = QStringLiteral("cannot read ") + path;
        return false;
    }
    // The script is decoded as UTF-8 and encoded again by run, so it has to be stored as UTF-8.
    return run(QString::fromUtf8(file.readAll()), database);
}

} // namespace vorlu::test
