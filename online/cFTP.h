#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <QElapsedTimer>
#include <QString>

#include "platform/files/FileWriter.h"
#include "platform/ftp/FtpSession.h"

namespace vorlu {

// The update server's FTP client: connect, change folder, read a file's size and
// download a file in blocks of 255 bytes, reporting the progress and a status text
// through its two events. Runs on the caller's thread; every call waits until done.
class cFTP
{
public:
    // The bytes received so far and the file's size.
    using ProgressHandler = std::function<void(qint64 lCurrentBytes, qint64 lTotalBytes)>;
    // A status text, raised at the start of each operation in the language of
    // gIdioma ("cat" or "esp"); with any other value none is raised.
    using StatusHandler = std::function<void(const QString& Miss)>;

    struct Events
    {
        ProgressHandler FileTransferProgress;
        StatusHandler EstatFTP;
    };

    // Raises the construction's status through the handlers given here. limits are
    // those of every connection the object makes; a download's local file is
    // written through the system calls fitxer, and the update that uses this
    // object reads and writes its files through them too (tests give failing ones).
    explicit cFTP(Events events = {}, ftp::Limits limits = {}, FileCalls fitxer = systemFileCalls());
    ~cFTP();
    cFTP(const cFTP&) = delete;
    cFTP& operator=(const cFTP&) = delete;

    // The handlers; may be set or changed at any time.
    Events events;

    // Closes the connection; nothing when none is held.
    void CloseConnection();

    // Closes a connection already held, then connects and logs in over explicit
    // TLS (the server's certificate checked against the setting FtpCertificados, or
    // the system's trusted certificates). sServer is a host, optionally with
    // ":port". True when the server accepted the login. A certificates file the
    // setting names that is missing, cannot be read (it is read through the
    // object's file calls: a disk that fails is named), is empty or holds no
    // certificate the TLS library takes (a PEM block broken) is told as such,
    // and nothing is sent.
    bool OpenConnection(const QString& sServer, const QString& sUser, const QString& sPassword);
    // The certificates file OpenConnection checks the server against from now on
    // (empty: the system's trusted certificates), in place of reading the setting
    // at every connection: a caller that read it, and the settings file's fault
    // with it, before asking anything of the server.
    void FixarCertificats(const QString& fitxer) { m_certificats = fitxer; }

    // Copies the remote file sRemote of the current remote folder into the local
    // file sLocal (created or emptied). Both texts are trimmed of blanks, the
    // caller's with them. True only when exactly the announced size arrived; the
    // connection is closed afterwards. The file is not flushed to the disk: its
    // user reads it back. A blank name, a missing or empty remote file, a failed,
    // cancelled or too slow transfer (the limits' rate floor) give false and leave
    // no local file. So does a local file that cannot be created, written or
    // closed, or that leaves its path (its folder moved, removed or unmounted: the
    // download stops there and the file goes wherever it went): its reason names
    // the cause (MotiuFitxer), with the system's words on a "Detall:" line, and
    // the failure is also reported into the caller's error scope.
    bool FTPDownloadFile(QString& sLocal, QString& sRemote);

    // Removes the local file of this object's last download to sLocal (as
    // FTPDownloadFile was given it) through the handle on its folder the download
    // kept, so it goes wherever that folder went, even off every path (a lazy
    // unmount); never a file that is no longer that one. Nothing for a path this
    // object downloaded nothing to.
    void EsborrarDescarregat(const QString& sLocal);

    // True when the current remote folder became sDir.
    bool SetFTPDirectory(const QString& sDir);

    // The remote file's size in bytes; -1 when the server has no such file, -2 on
    // any other failure.
    qint64 GetFTPFileSize(const QString& sFile);

    // Stops the running call and every later one on this object: they fail.
    // Meant for a window's handler while a download runs.
    void Cancel() { m_cancellat = true; }
    bool Cancellat() const { return m_cancellat; }

    // The system calls the object's files go through.
    const FileCalls& fitxer() const { return m_fitxer; }

    // The reason of the last failed call, in Catalan; never empty after a failure.
    // What the transfer library said, when it said something, follows on a line of
    // its own.
    QString error() const { return m_error; }

private:
    enum class Operacio
    {
        Construccio,
        Connexio,
        Carpeta,
        Mida,
        Descarrega,
        Tancament
    };
    void estat(Operacio operacio);
    // Handles pending window messages now and then; true when cancelled.
    bool atendre();
    // The failure's reason: text, or the session's.
    bool fallar(const QString& text = {});
    // The session's failure, told in Catalan.
    QString textFallada() const;

    ftp::Session m_session;
    ftp::Limits m_limits;
    FileCalls m_fitxer;
    std::optional<QString> m_certificats;
    // The files downloaded, by path, each with the handle on its folder.
    std::map<QString, std::unique_ptr<FileWriter>> m_descarregats;
    QString m_error;
    bool m_cancellat = false;
    QElapsedTimer m_missatges;
};

} // namespace vorlu
