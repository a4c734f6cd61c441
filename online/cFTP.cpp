#include "online/cFTP.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include "platform/error/ErrorScope.h"
#include "platform/files/ProgramFolder.h"
#include "platform/vb/VbText.h"
#include "shell/mVariables.h"
#include "shell/Settings.h"

namespace vorlu {

namespace {

constexpr qint64 kBloc = 255;
// Pending window messages are handled between blocks at most this often: enough
// for the progress to show and the window to repaint, and not 4,000 times per MiB.
constexpr qint64 kMissatgesCadaMs = 15;
// The runtime's "Path/File access error".
constexpr qint32 kErrorAccesFitxer = 75;

struct TextEstat
{
    const char* cat;
    const char* esp;
};

// By operation, in the order of cFTP::Operacio.
constexpr TextEstat kEstats[] = {
    {" Inicialitzant servei ...", " Inicializando servicio ..."},
    {" Conectant al servidor ...", " Conectando al servidor ..."},
    {" Preparant la descàrrega ...", " Preparando la descarga ..."},
    {" Comprovant mida ...", " Comprobando tamaño ..."},
    {" Iniciant la descàrrega ...", " Iniciando la descarga ..."},
    {" Tancant connexió ...", " Cerrando conexión ..."},
};

} // namespace

cFTP::cFTP(Events handlers, ftp::Limits limits) : events(std::move(handlers)), m_limits(limits)
{
    estat(Operacio::Construccio);
}

cFTP::~cFTP() = default;

void cFTP::estat(Operacio operacio)
{
    if (!events.EstatFTP)
        return;
    const TextEstat& text = kEstats[int(operacio)];
    if (gIdioma == QLatin1String("cat"))
        events.EstatFTP(QString::fromUtf8(text.cat));
    else if (gIdioma == QLatin1String("esp"))
        events.EstatFTP(QString::fromUtf8(text.esp));
}

void cFTP::CloseConnection()
{
    estat(Operacio::Tancament);
    m_session.close();
}

bool cFTP::OpenConnection(const QString& sServer, const QString& sUser, const QString& sPassword)
{
    estat(Operacio::Connexio);
    m_session.close();
    ftp::Options options;
    options.limits = m_limits;
    options.caFile = CertificatsFtp();
    return m_session.open(sServer, sUser, sPassword, options);
}

bool cFTP::SetFTPDirectory(const QString& sDir)
{
    estat(Operacio::Carpeta);
    return m_session.isOpen() && m_session.changeDirectory(sDir);
}

qint32 cFTP::GetFTPFileSize(const QString& sFile)
{
    estat(Operacio::Mida);
    if (!m_session.isOpen())
        return -2;
    qint64 bytes = 0;
    switch (m_session.size(sFile, bytes)) {
    case ftp::Outcome::Done:
        return qint32(quint32(quint64(bytes) & 0xFFFFFFFFu));
    case ftp::Outcome::Missing:
        return -1;
    case ftp::Outcome::Failed:
        break;
    }
    return -2;
}

bool cFTP::FTPDownloadFile(QString& sLocal, QString& sRemote)
{
    estat(Operacio::Descarrega);
    sLocal = vb::Trim(sLocal);
    sRemote = vb::Trim(sRemote);
    if (sLocal.isEmpty() || sRemote.isEmpty())
        return false;
    const qint32 mida = GetFTPFileSize(sRemote);
    if (mida <= 0)
        return false;

    // Created (or emptied) only once the server sends the file, so a file the
    // server cannot give leaves none.
    QFile local(nativePath(sLocal));
    qint64 rebuts = 0;
    QElapsedTimer missatges;
    missatges.start();
    const ftp::Session::Sink sink = [&](const char* data, qsizetype length) {
        if (!local.isOpen() && !local.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            raiseError(kErrorAccesFitxer, local.errorString());
            return false;
        }
        // More than the announced size: the copy cannot be the file.
        if (rebuts + length > mida)
            return false;
        if (local.write(data, length) != length) {
            raiseError(kErrorAccesFitxer, local.errorString());
            return false;
        }
        const qint64 blocsAbans = rebuts / kBloc;
        rebuts += length;
        for (qint64 bloc = blocsAbans + 1; bloc <= rebuts / kBloc; ++bloc) {
            if (events.FileTransferProgress)
                events.FileTransferProgress(qint32(bloc * kBloc), mida);
            if (missatges.elapsed() >= kMissatgesCadaMs) {
                QCoreApplication::processEvents();
                missatges.restart();
            }
        }
        return true;
    };
    const bool complet = m_session.fetch(sRemote, sink) && rebuts == mida;
    if (!complet) {
        local.close();
        return false;
    }
    if (events.FileTransferProgress)
        events.FileTransferProgress(mida, mida);
    local.close();
    if (local.error() != QFileDevice::NoError) {
        raiseError(kErrorAccesFitxer, local.errorString());
        return false;
    }
    CloseConnection();
    return true;
}

} // namespace vorlu
