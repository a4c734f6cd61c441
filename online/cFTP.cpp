#include "online/cFTP.h"

#include <cerrno>
#include <QCoreApplication>
#include <QFile>
#include <sys/stat.h>
#include <unistd.h>

#include "core/mVariables.h"
#include "core/Settings.h"
#include "online/MotiuDisc.h"
#include "platform/error/ErrorScope.h"
#include "platform/error/ErrorWords.h"
#include "platform/files/FileReader.h"
#include "platform/files/ProgramFolder.h"
#include "platform/files/ReplaceFile.h"
#include "platform/ftp/CaFile.h"
#include "platform/vb/VbText.h"

namespace vorlu {

namespace {

constexpr qint64 kBloc = 255;
// Pending window messages are handled between blocks at most this often: enough
// for the progress to show and the window to repaint, and not 4,000 times per MiB.
constexpr qint64 kMissatgesCadaMs = 15;
// The runtime's "Path/File access error" and "Disk full".
constexpr qint32 kErrorAccesFitxer = 75;
constexpr qint32 kErrorDiscPle = 61;

const QString kCancellat = QStringLiteral("Descàrrega cancel·lada.");
const QString kSenseConnexio = QStringLiteral("No hi ha connexió amb el servidor.");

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

// The largest certificates file read: a system's whole bundle is a few hundred KB.
constexpr qint64 kMidaMaximaCertificats = qint64(16) << 20;

// Why the certificates file the setting FtpCertificados names cannot serve;
// empty when it can. It is read through calls first, so that a disk that cannot
// read it is told as such, never as a file without certificates.
QString motiuCertificats(const QString& fitxer, const FileCalls& calls)
{
    // Trusted as the settings are: reached through links only as a save would go.
    if (const ReplaceTarget desti = replaceTarget(fitxer);
        desti.error == 0 && desti.refusal == ReplaceRefusal::ForeignLink)
        return QStringLiteral(
                   "No s'ha pogut llegir el fitxer de certificats %1 que nomena FtpCertificados: %2.")
            .arg(fitxer, replaceRefusalWords(desti));
    const QByteArray cami = QFile::encodeName(fitxer);
    struct stat info;
    if (::stat(cami.constData(), &info) != 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR)
            return QStringLiteral("No hi ha el fitxer de certificats %1 que nomena FtpCertificados.").arg(fitxer) +
                   detailLine(systemWords(error));
        return MotiuFallada(QStringLiteral("llegir el fitxer de certificats %1 que nomena FtpCertificados").arg(fitxer),
                            error);
    }
    if (!S_ISREG(info.st_mode))
        return QStringLiteral("El fitxer de certificats %1 que nomena FtpCertificados no és un fitxer.").arg(fitxer);
    if (::access(cami.constData(), R_OK) != 0)
        return MotiuFallada(QStringLiteral("llegir el fitxer de certificats %1 que nomena FtpCertificados").arg(fitxer),
                            errno);
    QByteArray bytes;
    FileStep pas = FileStep::None;
    int errorLectura = 0;
    if (!readWholeFile(fitxer, calls, kMidaMaximaCertificats, bytes, pas, errorLectura))
        return MotiuFallada(QStringLiteral("llegir el fitxer de certificats %1 que nomena FtpCertificados").arg(fitxer),
                            errorLectura);
    // Its content, as each connection would read it.
    const ftp::CaFileCheck contingut = ftp::checkCaFile(fitxer);
    const QString elFitxer = QStringLiteral("El fitxer de certificats %1 que nomena FtpCertificados ").arg(fitxer);
    switch (contingut.fault) {
    case ftp::CaFileFault::None:
        return {};
    case ftp::CaFileFault::Empty:
        return elFitxer + QStringLiteral("és buit.");
    case ftp::CaFileFault::NoCertificate:
        return elFitxer + QStringLiteral("no conté cap certificat.") + detailLine(contingut.libraryWords);
    case ftp::CaFileFault::Damaged:
        return elFitxer + QStringLiteral("té un certificat malmès.") + detailLine(contingut.libraryWords);
    case ftp::CaFileFault::Unreadable:
        break;
    }
    return MotiuFallada(QStringLiteral("llegir el fitxer de certificats %1 que nomena FtpCertificados").arg(fitxer),
                        contingut.error);
}

} // namespace

cFTP::cFTP(Events handlers, ftp::Limits limits, FileCalls fitxer)
    : events(std::move(handlers)), m_limits(limits), m_fitxer(std::move(fitxer))
{
    m_missatges.start();
    m_session.setInterrupt([this] { return atendre(); });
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

bool cFTP::atendre()
{
    if (m_missatges.elapsed() >= kMissatgesCadaMs) {
        QCoreApplication::processEvents();
        m_missatges.restart();
    }
    return m_cancellat;
}

bool cFTP::fallar(const QString& text)
{
    if (m_cancellat)
        m_error = kCancellat;
    else if (!text.isEmpty())
        m_error = text;
    else if (m_session.stopped() == ftp::Session::Stop::TooSlow)
        m_error = QStringLiteral("La descàrrega és massa lenta: menys de %1 bytes per segon de mitjana en %2 s.")
                      .arg(m_limits.minimumRate)
                      .arg(m_limits.rateWindowSeconds);
    else
        m_error = textFallada() + detailLine(m_session.error());
    return false;
}

QString cFTP::textFallada() const
{
    using F = ftp::Session::Failure;
    switch (m_session.failure()) {
    case F::BadServer:
        return QStringLiteral("L'adreça del servidor d'actualitzacions no és vàlida.");
    case F::NoServer:
        return QStringLiteral("El servidor d'actualitzacions no existeix o no accepta connexions.");
    case F::ConnectTimeout:
        return QStringLiteral("El servidor d'actualitzacions no ha respost en %1 s.").arg(m_limits.connectSeconds);
    case F::NoTls:
        return QStringLiteral("El servidor no admet connexions xifrades (TLS); no se li ha enviat la contrasenya.");
    case F::Certificate:
        return QStringLiteral("No s'ha pogut establir la connexió xifrada: el certificat del servidor no és de "
                              "confiança.");
    case F::Login:
        return QStringLiteral("El servidor no ha acceptat l'usuari o la contrasenya.");
    case F::NoFolder:
        return QStringLiteral("El servidor no té la carpeta o no hi deixa entrar.");
    case F::NoFile:
        return QStringLiteral("El servidor no té el fitxer.");
    case F::Silent:
        return QStringLiteral("El servidor ha deixat de respondre: %1 s sense resposta.").arg(m_limits.stallSeconds);
    case F::Dropped:
        return QStringLiteral("La connexió amb el servidor s'ha tallat.");
    case F::Incomplete:
        return QStringLiteral("El servidor no ha confirmat que la transferència hagi acabat bé.");
    case F::Stopped:
        return QStringLiteral("La transferència s'ha aturat.");
    case F::None:
    case F::Other:
        break;
    }
    return QStringLiteral("Error de la connexió FTP.");
}

void cFTP::CloseConnection()
{
    estat(Operacio::Tancament);
    m_session.close();
}

bool cFTP::OpenConnection(const QString& sServer, const QString& sUser, const QString& sPassword)
{
    estat(Operacio::Connexio);
    m_error.clear();
    m_session.close();
    if (m_cancellat)
        return fallar();
    ftp::Options options;
    options.limits = m_limits;
    // The settings file the disk would not give is named, not taken for no setting.
    ProfileFault lectura;
    options.caFile = m_certificats ? *m_certificats : CertificatsFtp(lectura);
    if (lectura.unread())
        return fallar(MotiuFitxer(lectura.step, lectura.error, inProgramFolder(QStringLiteral("\\vorlu.ini")),
                                  lectura.refusal));
    // A file the setting names that is not there is no fault of the server's.
    if (!options.caFile.isEmpty()) {
        const QString motiu = motiuCertificats(options.caFile, m_fitxer);
        if (!motiu.isEmpty())
            return fallar(motiu);
        // The file checked, not what a link put in its place since.
        if (const ReplaceTarget desti = replaceTarget(options.caFile); desti.usable() && desti.exists)
            options.caFile = desti.path;
    }
    return m_session.open(sServer, sUser, sPassword, options) || fallar();
}

bool cFTP::SetFTPDirectory(const QString& sDir)
{
    estat(Operacio::Carpeta);
    m_error.clear();
    if (!m_session.isOpen())
        return fallar(kSenseConnexio);
    return (!m_cancellat && m_session.changeDirectory(sDir)) || fallar();
}

qint64 cFTP::GetFTPFileSize(const QString& sFile)
{
    estat(Operacio::Mida);
    m_error.clear();
    if (!m_session.isOpen()) {
        fallar(kSenseConnexio);
        return -2;
    }
    qint64 bytes = 0;
    switch (m_cancellat ? ftp::Outcome::Failed : m_session.size(sFile, bytes)) {
    case ftp::Outcome::Done:
        return bytes;
    case ftp::Outcome::Missing:
        fallar(QStringLiteral("El servidor no té el fitxer %1.").arg(sFile));
        return -1;
    case ftp::Outcome::Failed:
        break;
    }
    fallar();
    return -2;
}

bool cFTP::FTPDownloadFile(QString& sLocal, QString& sRemote)
{
    estat(Operacio::Descarrega);
    m_error.clear();
    sLocal = vb::Trim(sLocal);
    sRemote = vb::Trim(sRemote);
    if (sLocal.isEmpty() || sRemote.isEmpty())
        return fallar(QStringLiteral("Falta el nom del fitxer local o del remot."));
    const qint64 mida = GetFTPFileSize(sRemote);
    if (mida == 0)
        return fallar(QStringLiteral("El fitxer %1 del servidor és buit.").arg(sRemote));
    if (mida < 0)
        return false;

    // Created (or emptied) only once the server sends the file, so a file the
    // server cannot give leaves none.
    const QString cami = nativePath(sLocal);
    m_descarregats.erase(cami);
    auto escrit = std::make_unique<FileWriter>(m_fitxer);
    FileWriter& local = *escrit;
    qint64 rebuts = 0;
    QString motiu;
    // A step of the local file failed: its reason, also into the caller's scope.
    const auto fallaLocal = [&] {
        const int error = local.error();
        motiu = MotiuFitxer(local.failedStep(), error, cami);
        raiseError(error == ENOSPC || error == EDQUOT ? kErrorDiscPle : kErrorAccesFitxer, motiu);
    };
    const ftp::Session::Sink sink = [&](const char* data, qsizetype length) {
        if (m_cancellat)
            return false;
        if (!local.isOpen() && !local.create(cami)) {
            fallaLocal();
            return false;
        }
        // More than the announced size: the copy cannot be the file.
        if (rebuts + length > mida) {
            motiu = QStringLiteral("El servidor ha enviat més bytes dels %1 anunciats.").arg(mida);
            return false;
        }
        if (!local.write(data, length)) {
            fallaLocal();
            return false;
        }
        const qint64 blocsAbans = rebuts / kBloc;
        rebuts += length;
        for (qint64 bloc = blocsAbans + 1; bloc <= rebuts / kBloc; ++bloc) {
            if (events.FileTransferProgress)
                events.FileTransferProgress(bloc * kBloc, mida);
            atendre();
        }
        return true;
    };
    // What has been written of a failed download goes.
    const auto esborrar = [&](const QString& text) {
        local.discard();
        return fallar(text);
    };
    if (!m_session.fetch(sRemote, sink))
        return esborrar(motiu);
    if (rebuts != mida)
        return esborrar(QStringLiteral("El servidor ha donat la descàrrega per acabada amb %1 bytes dels %2 anunciats.")
                            .arg(rebuts)
                            .arg(mida));
    if (events.FileTransferProgress)
        events.FileTransferProgress(mida, mida);
    // On the disk, or no download: a full disk may show only here.
    if (!local.commit()) {
        fallaLocal();
        return esborrar(motiu);
    }
    m_descarregats[cami] = std::move(escrit);
    CloseConnection();
    return true;
}

void cFTP::EsborrarDescarregat(const QString& sLocal)
{
    const auto escrit = m_descarregats.find(nativePath(vb::Trim(sLocal)));
    if (escrit == m_descarregats.end())
        return;
    escrit->second->removeCommitted();
    m_descarregats.erase(escrit);
}

} // namespace vorlu
