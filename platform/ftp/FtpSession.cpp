#include "platform/ftp/FtpSession.h"

#include <curl/curl.h>
#include <mutex>
#include <sys/select.h>

namespace vorlu::ftp {

namespace {

// The longest wait for the network between two runs of the transfer, as libcurl's
// own loop waits.
constexpr int kWaitMs = 1000;
// Waits between runs while libcurl names no socket to wait on (see Session::run).
constexpr int kIdleWaitMs = 10;

void initCurlOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Host and port of "host", "host:port" or "[v6]:port"; false for a malformed text.
bool splitServer(const QString& server, QString& host, long& port)
{
    QString text = server.trimmed();
    QString portText;
    if (text.startsWith(QLatin1Char('['))) {
        const qsizetype end = text.indexOf(QLatin1Char(']'));
        if (end < 0)
            return false;
        host = text.left(end + 1);
        const QString rest = text.mid(end + 1);
        if (!rest.isEmpty()) {
            if (!rest.startsWith(QLatin1Char(':')))
                return false;
            portText = rest.mid(1);
        }
    } else if (text.count(QLatin1Char(':')) == 1) {
        host = text.section(QLatin1Char(':'), 0, 0);
        portText = text.section(QLatin1Char(':'), 1);
    } else {
        host = text; // a name, an IPv4 address or a bare IPv6 address
        if (host.contains(QLatin1Char(':')))
            host = QLatin1Char('[') + host + QLatin1Char(']');
    }
    port = 21;
    if (!portText.isNull()) {
        bool ok = false;
        port = portText.toLong(&ok);
        if (!ok || port < 1 || port > 65535 || !portText.front().isDigit())
            return false;
    }
    return !host.isEmpty();
}

// "ftp://host:port" for a valid host; libcurl's URL parser refuses a host holding
// anything a host cannot, so a server text cannot reach the path or the login.
QByteArray baseUrl(const QString& host, long port)
{
    CURLU* url = curl_url();
    QByteArray result;
    const QByteArray portText = QByteArray::number(qlonglong(port));
    if (url && curl_url_set(url, CURLUPART_SCHEME, "ftp", 0) == CURLUE_OK &&
        curl_url_set(url, CURLUPART_HOST, host.toUtf8().constData(), 0) == CURLUE_OK &&
        curl_url_set(url, CURLUPART_PORT, portText.constData(), 0) == CURLUE_OK) {
        char* full = nullptr;
        if (curl_url_get(url, CURLUPART_URL, &full, 0) == CURLUE_OK) {
            result = QByteArray(full);
            curl_free(full);
            while (result.endsWith('/'))
                result.chop(1);
        }
    }
    curl_url_cleanup(url);
    return result;
}

QByteArray escaped(const QString& name)
{
    const QByteArray utf8 = name.toUtf8();
    char* out = curl_easy_escape(nullptr, utf8.constData(), int(utf8.size()));
    QByteArray result(out ? out : "");
    curl_free(out);
    return result;
}

// The kind of a libcurl failure; connecting tells the connection's phase (up to
// the login) from the commands and transfers after it.
Session::Failure kindOf(CURLcode code, bool connecting)
{
    using F = Session::Failure;
    switch (code) {
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
        return F::BadServer;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_CONNECT:
        return F::NoServer;
    case CURLE_OPERATION_TIMEDOUT:
        return connecting ? F::ConnectTimeout : F::Silent;
    case CURLE_USE_SSL_FAILED:
        return F::NoTls;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        return F::Certificate;
    case CURLE_LOGIN_DENIED:
        return F::Login;
    case CURLE_REMOTE_ACCESS_DENIED:
        return F::NoFolder;
    case CURLE_REMOTE_FILE_NOT_FOUND:
    case CURLE_FTP_COULDNT_RETR_FILE:
        return F::NoFile;
    case CURLE_PARTIAL_FILE:
        return F::Incomplete;
    case CURLE_GOT_NOTHING:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
    case CURLE_FTP_ACCEPT_FAILED:
    case CURLE_FTP_CANT_GET_HOST:
        return connecting ? F::NoServer : F::Dropped;
    case CURLE_ABORTED_BY_CALLBACK:
    case CURLE_WRITE_ERROR:
        return F::Stopped;
    default:
        return F::Other;
    }
}

} // namespace

size_t ftpWrite(char* data, size_t size, size_t count, void* user)
{
    auto* session = static_cast<Session*>(user);
    const size_t bytes = size * count;
    // Answers of a size request may reach here as text; they are not the file.
    if (!session->m_sink)
        return bytes;
    return (*session->m_sink)(data, qsizetype(bytes)) ? bytes : 0;
}

// libcurl's progress callback: the interrupt and the rate floor.
struct ProgressHook
{
    static int call(void* user, curl_off_t, curl_off_t received, curl_off_t, curl_off_t)
    {
        return static_cast<Session*>(user)->stopNow(qint64(received)) ? 1 : 0;
    }
};

Session::~Session()
{
    close();
}

bool Session::fail(const QString& text, Failure kind)
{
    m_error = text;
    m_failure = kind;
    return false;
}

bool Session::open(const QString& server, const QString& user, const QString& password,
                   const Options& options)
{
    close();
    m_error.clear();
    m_failure = Failure::None;
    QString host;
    long port = 0;
    if (!splitServer(server, host, port))
        return fail(QStringLiteral("malformed server: ") + server, Failure::BadServer);
    const QByteArray base = baseUrl(host, port);
    if (base.isEmpty())
        return fail(QStringLiteral("malformed server: ") + server, Failure::BadServer);

    initCurlOnce();
    m_curl = curl_easy_init();
    m_multi = curl_multi_init();
    if (!m_curl || !m_multi) {
        close();
        return fail(QStringLiteral("no libcurl handle"), Failure::Other);
    }
    m_base = base;
    m_folder.clear();
    m_absolute = false;

    const QByteArray userText = user.toUtf8();
    const QByteArray passwordText = password.toUtf8();
    curl_easy_setopt(m_curl, CURLOPT_USERNAME, userText.constData());
    curl_easy_setopt(m_curl, CURLOPT_PASSWORD, passwordText.constData());
    // Explicit TLS on the control and the data connections, or nothing: AUTH TLS
    // comes before USER, so a server without it never sees the login.
    curl_easy_setopt(m_curl, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
    curl_easy_setopt(m_curl, CURLOPT_FTPSSLAUTH, long(CURLFTPAUTH_TLS));
    curl_easy_setopt(m_curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(m_curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!options.caFile.isEmpty()) {
        const QByteArray caFile = options.caFile.toLocal8Bit();
        curl_easy_setopt(m_curl, CURLOPT_CAINFO, caFile.constData());
        curl_easy_setopt(m_curl, CURLOPT_CAPATH, static_cast<char*>(nullptr));
    }
    curl_easy_setopt(m_curl, CURLOPT_PROTOCOLS_STR, "ftp");
    curl_easy_setopt(m_curl, CURLOPT_FTP_FILEMETHOD, long(CURLFTPMETHOD_SINGLECWD));
    curl_easy_setopt(m_curl, CURLOPT_TRANSFERTEXT, 0L);
    curl_easy_setopt(m_curl, CURLOPT_CONNECTTIMEOUT, long(options.limits.connectSeconds));
    curl_easy_setopt(m_curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, long(options.limits.stallSeconds));
    curl_easy_setopt(m_curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(m_curl, CURLOPT_LOW_SPEED_TIME, long(options.limits.stallSeconds));
    curl_easy_setopt(m_curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(m_curl, CURLOPT_WRITEFUNCTION, &ftpWrite);
    curl_easy_setopt(m_curl, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(m_curl, CURLOPT_XFERINFOFUNCTION, &ProgressHook::call);
    curl_easy_setopt(m_curl, CURLOPT_XFERINFODATA, this);
    curl_easy_setopt(m_curl, CURLOPT_NOPROGRESS, 0L);
    m_limits = options.limits;

    m_connecting = true;
    const bool connected = perform(QString(), false);
    m_connecting = false;
    if (!connected) {
        const QString reason = m_error;
        const Failure kind = m_failure;
        close();
        return fail(reason, kind);
    }
    return true;
}

bool Session::perform(const QString& file, bool body)
{
    m_failure = Failure::None;
    if (!m_curl)
        return fail(QStringLiteral("no open session"), Failure::BadServer);
    QByteArray url = m_base;
    url += '/';
    if (m_absolute)
        url += "%2F";
    for (const QString& part : m_folder)
        url += escaped(part) + '/';
    url += escaped(file);

    m_stop = Stop::None;
    m_samples.clear();
    m_transferClock.invalidate();
    if (body)
        m_transferClock.start();

    char errorText[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(m_curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(m_curl, CURLOPT_NOBODY, body ? 0L : 1L);
    // A transfer runs until the server ends it, so bytes beyond an announced size
    // reach the caller, who counts them, instead of being cut off.
    curl_easy_setopt(m_curl, CURLOPT_IGNORE_CONTENT_LENGTH, body ? 1L : 0L);
    curl_easy_setopt(m_curl, CURLOPT_ERRORBUFFER, errorText);
    QString runFailure;
    const auto code = CURLcode(run(runFailure));
    curl_easy_setopt(m_curl, CURLOPT_ERRORBUFFER, static_cast<char*>(nullptr));
    m_code = int(code);
    m_transferClock.invalidate();
    if (code == CURLE_OK)
        return true;
    if (!runFailure.isEmpty())
        return fail(runFailure, Failure::Other);
    if (m_stop == Stop::TooSlow)
        return fail(QStringLiteral("the transfer received less than %1 bytes per second on average over %2 s")
                        .arg(m_limits.minimumRate)
                        .arg(m_limits.rateWindowSeconds),
                    Failure::Stopped);
    if (code == CURLE_WRITE_ERROR || code == CURLE_ABORTED_BY_CALLBACK)
        m_stop = Stop::Interrupted;
    if (m_stop == Stop::Interrupted)
        return fail(QStringLiteral("the transfer was stopped"), Failure::Stopped);
    return fail(QString::fromUtf8(errorText[0] ? errorText : curl_easy_strerror(code)), kindOf(code, m_connecting));
}

int Session::run(QString& failure)
{
    CURLMcode state = curl_multi_add_handle(m_multi, m_curl);
    int running = 1;
    int idleRounds = 0;
    while (state == CURLM_OK) {
        state = curl_multi_perform(m_multi, &running);
        if (state != CURLM_OK || running == 0)
            break;
        // libcurl 7.x can leave a request with no socket to wait on and no timer
        // when a command's reply arrives in the run that sent it (an EPSV answered
        // at once: the data connection is opened only at the next run), and then
        // sleeps for the whole wait it is given. Without a socket it runs again at
        // once, then after short waits.
        fd_set readable;
        fd_set writable;
        fd_set failed;
        FD_ZERO(&readable);
        FD_ZERO(&writable);
        FD_ZERO(&failed);
        int highest = -1;
        state = curl_multi_fdset(m_multi, &readable, &writable, &failed, &highest);
        int waitMs = kWaitMs;
        if (highest < 0)
            waitMs = idleRounds++ == 0 ? 0 : kIdleWaitMs;
        else
            idleRounds = 0;
        if (state == CURLM_OK)
            state = curl_multi_poll(m_multi, nullptr, 0, waitMs, nullptr);
    }
    CURLcode code = CURLE_FAILED_INIT;
    if (state != CURLM_OK) {
        failure = QString::fromUtf8(curl_multi_strerror(state));
    } else {
        int left = 0;
        while (const CURLMsg* message = curl_multi_info_read(m_multi, &left))
            if (message->msg == CURLMSG_DONE && message->easy_handle == m_curl)
                code = message->data.result;
    }
    curl_multi_remove_handle(m_multi, m_curl);
    return int(code);
}

bool Session::stopNow(qint64 received)
{
    if (m_interrupt && m_interrupt()) {
        m_stop = Stop::Interrupted;
        return true;
    }
    if (!m_transferClock.isValid() || m_limits.rateWindowSeconds <= 0)
        return false;
    // One sample a quarter of a second; the oldest kept is the last one at or
    // before the window's start.
    const qint64 now = m_transferClock.elapsed();
    if (m_samples.empty() || now - m_samples.back().first >= 250)
        m_samples.emplace_back(now, received);
    const qint64 window = qint64(m_limits.rateWindowSeconds) * 1000;
    while (m_samples.size() > 1 && m_samples[1].first <= now - window)
        m_samples.pop_front();
    if (now < window || m_samples.front().first > now - window)
        return false;
    if (received - m_samples.front().second >= qint64(m_limits.minimumRate) * m_limits.rateWindowSeconds)
        return false;
    m_stop = Stop::TooSlow;
    return true;
}

bool Session::changeDirectory(const QString& dir)
{
    const QStringList parts = dir.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (!m_curl)
        return fail(QStringLiteral("no open session"), Failure::BadServer);
    if (parts.isEmpty() && !dir.startsWith(QLatin1Char('/')))
        return fail(QStringLiteral("no folder"), Failure::NoFolder);
    const QStringList oldFolder = m_folder;
    const bool oldAbsolute = m_absolute;
    if (dir.startsWith(QLatin1Char('/'))) {
        m_folder = parts;
        m_absolute = true;
    } else {
        m_folder += parts;
    }
    if (perform(QString(), false))
        return true;
    m_folder = oldFolder;
    m_absolute = oldAbsolute;
    return false;
}

Outcome Session::size(const QString& file, qint64& bytes)
{
    bytes = -1;
    if (file.isEmpty()) {
        fail(QStringLiteral("no file name"), Failure::NoFile);
        return Outcome::Failed;
    }
    m_sink = nullptr;
    if (!perform(file, false))
        return m_code == CURLE_REMOTE_FILE_NOT_FOUND ? Outcome::Missing : Outcome::Failed;
    curl_off_t length = -1;
    if (curl_easy_getinfo(m_curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) != CURLE_OK || length < 0) {
        fail(QStringLiteral("the server gave no size"), Failure::Other);
        return Outcome::Failed;
    }
    bytes = qint64(length);
    return Outcome::Done;
}

bool Session::fetch(const QString& file, const Sink& sink)
{
    if (file.isEmpty())
        return fail(QStringLiteral("no file name"), Failure::NoFile);
    m_sink = &sink;
    const bool done = perform(file, true);
    m_sink = nullptr;
    return done;
}

void Session::close()
{
    // The connection is the multi handle's: closing it logs out.
    if (m_multi)
        curl_multi_cleanup(m_multi);
    m_multi = nullptr;
    if (m_curl)
        curl_easy_cleanup(m_curl);
    m_curl = nullptr;
    m_base.clear();
    m_folder.clear();
    m_absolute = false;
}

} // namespace vorlu::ftp
