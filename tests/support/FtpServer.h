#pragma once

#include <memory>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace vorlu::test {

// Makes a throwaway certificate authority (folder/name.pem, folder/name.key) with
// openssl. False with openssl's message in error.
bool makeCertificateAuthority(const QString& folder, const QString& name, QString* error = nullptr);

// An FTP server of its own for tests (pyftpdlib, run by Debian's /usr/bin/python3)
// on a free port of 127.0.0.1, serving a fresh folder to one user. By default it
// requires explicit TLS on the control and the data connections, with a server
// certificate for 127.0.0.1 and localhost signed by a throwaway authority
// (caFile()). Stopped and removed by stop() or the destructor.
class FtpServer
{
public:
    struct Options
    {
        // No TLS at all: AUTH is refused.
        bool plain = false;
        // Bytes added to every SIZE answer, so the announced size exceeds the file.
        qint64 sizeExtra = 0;
        // Files are sent at about this many bytes per second; 0: as fast as it can.
        double bytesPerSecond = 0;
        // Instead of the reply that a transfer is complete (226): "drop" closes
        // the control connection, "silent" sends nothing, "426" says it failed.
        QString transferEnd = {};
    };

    static inline const QString kUser = QStringLiteral("vorlu");
    static inline const QString kPassword = QStringLiteral("prova-ftp-1");

    FtpServer() = default;
    ~FtpServer();
    FtpServer(const FtpServer&) = delete;
    FtpServer& operator=(const FtpServer&) = delete;

    // Starts the server and waits for its port (at most 60 s). False with the
    // reason in error() when it cannot.
    bool start(const Options& options);
    bool start() { return start(Options{}); }
    void stop();

    quint16 port() const { return m_port; }
    // "127.0.0.1:port", the server text a client is given.
    QString address() const;
    // The PEM file of the authority that signed the server's certificate.
    QString caFile() const;
    QString error() const { return m_error; }

    // Writes a file under the served folder (relativePath with "/", folders made
    // as needed) and gives its path.
    QString put(const QString& relativePath, const QByteArray& bytes) const;

    // The commands the server has received so far, by verb ("USER", "RETR").
    QStringList commands() const;
    // Control connections open now, as the server sees them; waits up to
    // timeoutMs for the count to become expected and gives the last count.
    int openConnections(int expected, int timeoutMs = 5000) const;

private:
    QStringList logLines() const;

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QProcess> m_server;
    quint16 m_port = 0;
    QString m_error;
};

} // namespace vorlu::test
