#pragma once

#include <deque>
#include <functional>
#include <QByteArray>
#include <QElapsedTimer>
#include <QString>
#include <QStringList>
#include <QtGlobal>

typedef void CURL;
typedef void CURLM;

namespace vorlu::ftp {

// Time and rate limits of a session.
struct Limits
{
    // Reaching the server, in seconds: TCP connection, TLS handshake and its greeting.
    int connectSeconds = 15;
    // A command without an answer, or a transfer without a byte, for this many
    // seconds fails.
    int stallSeconds = 30;
    // A file transfer that has received fewer than minimumRate bytes per second on
    // average over the last rateWindowSeconds fails (checked once it has run that
    // long).
    int minimumRate = 2048;
    int rateWindowSeconds = 60;
};

struct Options
{
    Limits limits;
    // PEM file of the certificates the server's certificate must chain to; the
    // system's trusted certificates when empty.
    QString caFile;
};

enum class Outcome
{
    Done,
    Missing,
    Failed
};

// An FTP session over explicit TLS (required for the control and the data
// connections, the server's certificate checked): passive, binary, names
// URL-escaped. One control connection, kept between the calls; the current
// folder is the session's, and every call names its paths from the login folder.
class Session
{
public:
    Session() = default;
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Connects and logs in at once, so a refused login or a server without TLS is
    // known here (the password is never sent without TLS). server is a host name
    // or address, optionally followed by ":port" (21 without it); an IPv6 address
    // with a port goes in brackets. Closes an open session first.
    bool open(const QString& server, const QString& user, const QString& password, const Options& options);
    bool isOpen() const { return m_curl != nullptr; }

    // Makes dir the current folder when the server can change into it: relative to
    // the current folder, or absolute with a leading "/".
    bool changeDirectory(const QString& dir);

    // The size in bytes of a file of the current folder: Missing when the server
    // has no such file, Failed on any other failure.
    Outcome size(const QString& file, qint64& bytes);

    // Fetches a file of the current folder, handing its bytes to sink as they
    // arrive, all of them until the server ends the transfer: a size the server
    // announced cuts nothing off, so the caller can count. sink returns false to
    // stop the transfer, which then fails. True when the server reported the
    // transfer complete.
    using Sink = std::function<bool(const char* data, qsizetype length)>;
    bool fetch(const QString& file, const Sink& sink);

    // Logs out and closes the connection; nothing when none is open.
    void close();

    // Asked often while any call waits on the network (at least about once a
    // second); true stops the call, which fails. Empty: never stopped.
    void setInterrupt(std::function<bool()> interrupt) { m_interrupt = std::move(interrupt); }

    // What stopped the last failed call, beyond the network's own failures.
    enum class Stop
    {
        None,
        Interrupted, // the interrupt asked for it, or the sink refused bytes
        TooSlow      // the transfer ran below the minimum rate
    };
    Stop stopped() const { return m_stop; }

    // What kind of failure the last failed call met.
    enum class Failure
    {
        None,
        BadServer,   // a malformed server text, or no session to work in
        NoServer,    // the server's name cannot be resolved, or nothing answers there
        ConnectTimeout,
        NoTls,       // the server refuses TLS
        Certificate, // the server's certificate does not hold, or the TLS handshake fails
        Login,       // user name or password refused
        NoFolder,    // the server refuses the folder
        NoFile,
        Silent,      // a command got no answer, or a transfer no byte, within the limit
        Dropped,     // the connection broke or was closed in the middle
        Incomplete,  // the server did not report the transfer complete
        Stopped,     // the interrupt, the sink or the rate floor stopped it
        Other
    };
    Failure failure() const { return m_failure; }

    // What went wrong in the last failed call, as the transfer library tells it.
    QString error() const { return m_error; }

private:
    bool perform(const QString& path, bool body);
    // Runs the handle's request to its end and gives libcurl's result code;
    // failure tells why it could not be run at all.
    int run(QString& failure);
    bool fail(const QString& text, Failure kind);
    // The interrupt and the rate floor; true stops the transfer.
    bool stopNow(qint64 received);

    CURL* m_curl = nullptr;
    // Holds the control connection between the calls.
    CURLM* m_multi = nullptr;
    QByteArray m_base;    // "ftp://host:port"
    QStringList m_folder; // current folder, from the login folder or the root
    bool m_absolute = false;
    const Sink* m_sink = nullptr;
    QString m_error;
    Failure m_failure = Failure::None;
    bool m_connecting = false;
    int m_code = 0;
    Limits m_limits;
    std::function<bool()> m_interrupt;
    Stop m_stop = Stop::None;
    // Bytes received by elapsed milliseconds, over the rate window of a transfer.
    QElapsedTimer m_transferClock;
    std::deque<std::pair<qint64, qint64>> m_samples;

    friend size_t ftpWrite(char*, size_t, size_t, void*);
    friend struct ProgressHook;
};

} // namespace vorlu::ftp
