/*
 * Runs a local FTP server for tests as a Python child process, with its files, keys and logs in a
 * temporary folder. start() makes the folder, the certificates unless the server is plain, and
 * then the process, whose first line of output is the port. After that, put() places files under
 * the served root, and commands() and openConnections() read what happened from the server's log.
 * stop() ends the process and removes the folder.
 */
#include "tests/support/FtpServer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

namespace vorlu::test {

namespace {

// Debian's interpreter: a python3 found earlier on the PATH may not see Debian's
// pyftpdlib and OpenSSL modules.
const QString kPython = QStringLiteral("/usr/bin/python3");

// The keys of the authority and of the server: P-256, which openssl makes at
// once (a 2048-bit RSA key takes it up to a second).
const QString kCurve = QStringLiteral("ec_paramgen_curve:prime256v1");

// Runs one openssl command in folder, so the relative file names in args land there. It fails on a
// missing program, a crash, a non-zero exit or 60 seconds without an end; error, when given,
// receives the command line and the merged output.
bool openssl(const QStringList& args, const QString& folder, QString* error)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral("openssl"), args);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        if (error)
            *error = QStringLiteral("openssl ") + args.join(QLatin1Char(' ')) + QStringLiteral(": ") +
                     process.errorString() + QLatin1Char('\n') + QString::fromLocal8Bit(process.readAll());
        return false;
    }
    return true;
}

// A key and a certificate for 127.0.0.1 and localhost, signed by the authority.
bool makeServerCertificate(const QString& folder, const QString& authority, QString* error)
{
    QFile extensions(folder + QStringLiteral("/server.ext"));
    if (!extensions.open(QIODevice::WriteOnly))
        return false;
    // Clients match an IP address against subjectAltName rather than the subject's name, so both
    // forms of the host are listed here.
    extensions.write("subjectAltName=IP:127.0.0.1,DNS:localhost\n"
                     "basicConstraints=CA:FALSE\n"
                     "keyUsage=digitalSignature,keyEncipherment\n"
                     "extendedKeyUsage=serverAuth\n");
    extensions.close();
    // The request with its new key comes first, and is signed only if that worked. The extensions
    // enter at the signing, through -extfile.
    return openssl({QStringLiteral("req"), QStringLiteral("-newkey"), QStringLiteral("ec"),
                    QStringLiteral("-pkeyopt"), kCurve, QStringLiteral("-nodes"), QStringLiteral("-keyout"),
                    QStringLiteral("server.key"), QStringLiteral("-out"), QStringLiteral("server.csr"),
                    QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1")},
                   folder, error) &&
           openssl({QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"),
                    QStringLiteral("server.csr"), QStringLiteral("-CA"), authority + QStringLiteral(".pem"),
                    QStringLiteral("-CAkey"), authority + QStringLiteral(".key"),
                    QStringLiteral("-CAcreateserial"), QStringLiteral("-days"), QStringLiteral("2"),
                    QStringLiteral("-extfile"), QStringLiteral("server.ext"), QStringLiteral("-out"),
                    QStringLiteral("server.pem")},
                   folder, error);
}

} // namespace

// The name serves for both files, so "ca" gives ca.key and ca.pem in folder, and it also ends the
// subject. -nodes leaves the key without a passphrase, so openssl does not stop to ask for one.
bool makeCertificateAuthority(const QString& folder, const QString& name, QString* error)
{
    return openssl({QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                    QStringLiteral("ec"), QStringLiteral("-pkeyopt"), kCurve, QStringLiteral("-nodes"),
                    QStringLiteral("-keyout"), name + QStringLiteral(".key"), QStringLiteral("-out"),
                    name + QStringLiteral(".pem"), QStringLiteral("-days"), QStringLiteral("2"),
                    QStringLiteral("-subj"), QStringLiteral("/CN=Vorlu prova ") + name},
                   folder, error);
}

FtpServer::~FtpServer()
{
    stop();
}

QString FtpServer::address() const
{
    return QStringLiteral("127.0.0.1:%1").arg(m_port);
}

// Empty without a folder; for a plain server the path is given but no certificate is made there.
QString FtpServer::caFile() const
{
    return m_dir ? m_dir->filePath(QStringLiteral("ca.pem")) : QString();
}

bool FtpServer::start(const Options& options)
{
    // A second start() drops the earlier server with its folder, so files must be put in after
    // start(), not before.
    stop();
    if (!QFileInfo::exists(kPython)) {
        m_error = QStringLiteral("no /usr/bin/python3 (packages python3-pyftpdlib, python3-openssl)");
        return false;
    }
    m_dir = std::make_unique<QTemporaryDir>(QStringLiteral("/tmp/vorlu-ftp-XXXXXX"));
    if (!m_dir->isValid()) {
        m_error = QStringLiteral("no temporary folder for the server");
        return false;
    }
    const QString folder = m_dir->path();
    QDir().mkpath(m_dir->filePath(QStringLiteral("root")));

    // transfer-end is joined to its value by =, so that an empty value or one with a leading dash
    // stays attached to its option.
    QStringList args{QStringLiteral(VORLU_FTP_SERVER_SCRIPT),
                     QStringLiteral("--root"),
                     m_dir->filePath(QStringLiteral("root")),
                     QStringLiteral("--user"),
                     kUser,
                     QStringLiteral("--password"),
                     kPassword,
                     QStringLiteral("--log"),
                     m_dir->filePath(QStringLiteral("commands.log")),
                     QStringLiteral("--size-extra"),
                     QString::number(options.sizeExtra),
                     QStringLiteral("--rate"),
                     QString::number(options.bytesPerSecond),
                     QStringLiteral("--transfer-end=") + options.transferEnd};
    if (options.plain) {
        args << QStringLiteral("--plain");
    } else {
        if (!makeCertificateAuthority(folder, QStringLiteral("ca"), &m_error) ||
            !makeServerCertificate(folder, QStringLiteral("ca"), &m_error))
            return false;
        args << QStringLiteral("--cert") << m_dir->filePath(QStringLiteral("server.pem"))
             << QStringLiteral("--key") << m_dir->filePath(QStringLiteral("server.key"));
    }

    m_server = std::make_unique<QProcess>();
    m_server->setStandardErrorFile(m_dir->filePath(QStringLiteral("server.err")));
    // Not the test's current folder, which a test may have removed.
    m_server->setWorkingDirectory(folder);
    m_server->start(kPython, args);
    if (!m_server->waitForStarted(10000)) {
        m_error = QStringLiteral("the FTP server did not start: ") + m_server->errorString();
        return false;
    }
    QElapsedTimer waited;
    waited.start();
    QByteArray line;
    // The line may come in pieces: "50" and then "123" with the line break make port 50123. The
    // loop ends at the line break, when the process stops or after about 60 seconds.
    while (waited.elapsed() < 60000 && !line.endsWith('\n')) {
        if (m_server->state() != QProcess::Running)
            break;
        m_server->waitForReadyRead(200);
        line += m_server->readAllStandardOutput();
    }
    bool ok = false;
    const int port = line.trimmed().toInt(&ok);
    // The range check comes before the narrowing to quint16, where 65536 would become 0.
    if (!ok || port <= 0 || port > 65535) {
        QFile log(m_dir->filePath(QStringLiteral("server.err")));
        log.open(QIODevice::ReadOnly);
        m_error = QStringLiteral("the FTP server gave no port:\n") +
                  QString::fromLocal8Bit(log.readAll().right(2000));
        // Called only after server.err is read, as it deletes the folder; m_error is kept.
        stop();
        return false;
    }
    m_port = quint16(port);
    return true;
}

void FtpServer::stop()
{
    // The server is asked to end and has 10 seconds for it before it is killed.
    if (m_server && m_server->state() != QProcess::NotRunning) {
        m_server->terminate();
        if (!m_server->waitForFinished(10000)) {
            m_server->kill();
            m_server->waitForFinished(5000);
        }
    }
    // The process goes before the folder it works in and logs to.
    m_server.reset();
    m_dir.reset();
    m_port = 0;
}

// Call only while the server has its folder, as m_dir is used directly. Subfolders in relativePath
// are made, and the result is the path on disk.
QString FtpServer::put(const QString& relativePath, const QByteArray& bytes) const
{
    const QString path = m_dir->filePath(QStringLiteral("root/") + relativePath);
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
    return path;
}

QStringList FtpServer::logLines() const
{
    // Without a folder the name is empty, the opening fails and the list is empty.
    QFile log(m_dir ? m_dir->filePath(QStringLiteral("commands.log")) : QString());
    if (!log.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Cuts off the four characters of "CMD ", so "CMD NOOP" gives "NOOP"; other lines are left out.
QStringList FtpServer::commands() const
{
    QStringList verbs;
    for (const QString& line : logLines())
        if (line.startsWith(QStringLiteral("CMD ")))
            verbs << line.mid(4);
    return verbs;
}

// Waits until the log shows the expected count or the time is up, and returns the last count
// either way, so the caller has to compare it. Each round counts the whole log afresh: two CONNECT
// lines and one DISCONNECT give 1.
int FtpServer::openConnections(int expected, int timeoutMs) const
{
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        int open = 0;
        for (const QString& line : logLines()) {
            if (line == QStringLiteral("CONNECT"))
                ++open;
            else if (line == QStringLiteral("DISCONNECT"))
                --open;
        }
        if (open == expected || waited.elapsed() >= timeoutMs)
            return open;
        QThread::msleep(20);
    }
}

} // namespace vorlu::test
