#include "online/mActualitzar.h"

#include <algorithm>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include "online/cFTP.h"
#include "online/RutesOnline.h"
#include "platform/crypto/Ed25519.h"
#include "platform/error/ErrorScope.h"
#include "platform/files/ProgramFolder.h"
#include "platform/process/Process.h"
#include "shell/Settings.h"

namespace vorlu {

namespace {

const QString kExtractor = QStringLiteral("kmodcomp");
// The folder in the program folder that holds the files a running update has set
// aside (a unique name is made from it).
const QString kPrefixApartats = QStringLiteral(".actualitzacio-");

QString unir(const QString& carpeta, const QString& relatiu)
{
    return carpeta + QLatin1Char('/') + relatiu;
}

bool esFitxerOEnllac(const QString& cami)
{
    const QFileInfo info(cami);
    return info.isSymLink() || info.isFile();
}

// The parent folders of a relative path, nearest last ("a/b/c" gives "a", "a/b").
QStringList carpetesPare(const QString& relatiu)
{
    QStringList carpetes;
    qsizetype barra = relatiu.indexOf(QLatin1Char('/'));
    while (barra > 0) {
        carpetes << relatiu.left(barra);
        barra = relatiu.indexOf(QLatin1Char('/'), barra + 1);
    }
    return carpetes;
}

bool descarregar(cFTP& ftp, const QString& local, const QString& remot)
{
    ErrorScope scope;
    QString sLocal = local;
    QString sRemote = remot;
    return ftp.FTPDownloadFile(sLocal, sRemote) && !scope.pending();
}

// The files an update touches in the program folder and how to put them back.
class Canvis
{
public:
    Canvis(QString carpeta, QString executable)
        : m_carpeta(std::move(carpeta)), m_executable(std::move(executable))
    {
    }

    // Notes what the package's entries will add or replace, moves the executable
    // to Backup.exe and every other file the package replaces into a folder of its
    // own. False, with everything back, when a move fails.
    bool apartar(const QList<EntradaPaquet>& entrades)
    {
        QStringList aApartar;
        QSet<QString> carpetes;
        for (const EntradaPaquet& e : entrades) {
            for (const QString& c : carpetesPare(e.cami))
                carpetes.insert(c);
            if (e.carpeta) {
                carpetes.insert(e.cami);
                continue;
            }
            if (e.cami == m_executable)
                continue;
            const QString cami = unir(m_carpeta, e.cami);
            if (esFitxerOEnllac(cami))
                aApartar << e.cami;
            else if (!QFileInfo::exists(cami))
                m_nous << e.cami;
        }
        for (const QString& c : carpetes) {
            if (!QFileInfo::exists(unir(m_carpeta, c)))
                m_carpetesNoves << c;
        }

        // The executable aside: a Backup.exe left by an earlier update goes first.
        const QString executable = unir(m_carpeta, m_executable);
        const QString copia = unir(m_carpeta, kCopiaExecutable);
        if (esFitxerOEnllac(copia))
            QFile::remove(copia);
        if (!QFile::rename(executable, copia))
            return false;
        m_executableApartat = true;

        if (!aApartar.isEmpty()) {
            QTemporaryDir apartats(unir(m_carpeta, kPrefixApartats + QStringLiteral("XXXXXX")));
            if (!apartats.isValid()) {
                desfer();
                return false;
            }
            apartats.setAutoRemove(false);
            m_apartats = apartats.path();
            for (const QString& relatiu : aApartar) {
                const QString desti = unir(m_apartats, relatiu);
                QDir().mkpath(QFileInfo(desti).path());
                if (!QFile::rename(unir(m_carpeta, relatiu), desti)) {
                    desfer();
                    return false;
                }
                m_fitxersApartats << relatiu;
            }
        }
        return true;
    }

    // The update failed: removes what it added, puts back what it replaced and the
    // executable. The set-aside folder goes only when everything came back.
    void desfer()
    {
        for (const QString& relatiu : m_nous + m_fitxersApartats) {
            const QString cami = unir(m_carpeta, relatiu);
            if (esFitxerOEnllac(cami))
                QFile::remove(cami);
        }
        bool tornats = true;
        for (const QString& relatiu : std::as_const(m_fitxersApartats)) {
            const QString cami = unir(m_carpeta, relatiu);
            QDir().mkpath(QFileInfo(cami).path());
            tornats = QFile::rename(unir(m_apartats, relatiu), cami) && tornats;
        }
        m_fitxersApartats.clear();
        if (m_executableApartat) {
            const QString executable = unir(m_carpeta, m_executable);
            const QString copia = unir(m_carpeta, kCopiaExecutable);
            if (esFitxerOEnllac(executable))
                QFile::remove(executable);
            if (QFileInfo::exists(copia))
                QFile::rename(copia, executable);
            m_executableApartat = false;
        }
        // Deepest first; a folder that is not empty stays.
        std::sort(m_carpetesNoves.begin(), m_carpetesNoves.end(), [](const QString& a, const QString& b) {
            return a.count(QLatin1Char('/')) > b.count(QLatin1Char('/'));
        });
        for (const QString& c : std::as_const(m_carpetesNoves))
            QDir(m_carpeta).rmdir(c);
        if (tornats && !m_apartats.isEmpty())
            QDir(m_apartats).removeRecursively();
    }

    // The update is in place: the replaced files go, Backup.exe stays.
    void confirmar()
    {
        if (!m_apartats.isEmpty())
            QDir(m_apartats).removeRecursively();
    }

private:
    QString m_carpeta;
    QString m_executable;
    QString m_apartats;            // the set-aside folder, once made
    QStringList m_fitxersApartats; // relative paths moved into it
    QStringList m_nous;            // files the package adds
    QStringList m_carpetesNoves;   // folders the package adds
    bool m_executableApartat = false;
};

// The package's entries when the listing succeeds and every entry may be
// unpacked: inside the program folder, no link, none of the update's own names.
bool entradesAdmeses(const QString& sExe, const QString& sClau, const QString& sPaquet,
                     QList<EntradaPaquet>& entrades)
{
    QByteArray sortida;
    if (runAndWaitStatus(OrdreLlistar(sClau, sPaquet), &sortida) != 0)
        return false;
    entrades = LlegirLlistaPaquet(sortida);
    const QStringList reservats = {kCopiaExecutable, sPaquet, sPaquet + kExtensioSignatura};
    for (EntradaPaquet& e : entrades) {
        if (!CamiDinsCarpeta(e.cami) || e.enllac)
            return false;
        e.cami = QDir::cleanPath(e.cami);
        const QString primer = e.cami.section(QLatin1Char('/'), 0, 0);
        if (e.cami == QLatin1String(".") || reservats.contains(e.cami, Qt::CaseInsensitive) ||
            primer.startsWith(kPrefixApartats))
            return false;
        // The executable is a file at the top.
        if ((e.cami == sExe && e.carpeta) || (primer == sExe && e.cami != sExe))
            return false;
    }
    return true;
}

} // namespace

PaquetEdicio paquetEdicio(const QString& esBal)
{
    if (esBal == QLatin1String("1"))
        return {QStringLiteral("VorluBalear"), QStringLiteral("actVorluBalear.exe")};
    return {QStringLiteral("VorluCat"), QStringLiteral("actVorluCat.exe")};
}

QString ClauArxiu()
{
    return AjustConfiguracio(config::kClauArxiu, config::kClauArxiuPerDefecte);
}

QString ClauPublica()
{
    return AjustConfiguracio(config::kClauPublica, QString());
}

QString OrdreExtreure(const QString& clau, const QString& paquet)
{
    return kExtractor + QStringLiteral(" x -p") + clau + QStringLiteral(" -r -y ") + paquet;
}

QString OrdreLlistar(const QString& clau, const QString& paquet)
{
    return kExtractor + QStringLiteral(" l -slt -ba -p") + clau + QLatin1Char(' ') + paquet;
}

QList<EntradaPaquet> LlegirLlistaPaquet(const QByteArray& sortida)
{
    QList<EntradaPaquet> entrades;
    const QStringList linies = QString::fromUtf8(sortida).split(QLatin1Char('\n'));
    for (QString linia : linies) {
        if (linia.endsWith(QLatin1Char('\r')))
            linia.chop(1);
        const qsizetype igual = linia.indexOf(QLatin1String(" = "));
        if (igual < 0)
            continue;
        const QString clau = linia.left(igual);
        const QString valor = linia.mid(igual + 3);
        if (clau == QLatin1String("Path")) {
            entrades.append({valor, false, false});
        } else if (entrades.isEmpty()) {
            continue;
        } else if (clau == QLatin1String("Folder")) {
            entrades.last().carpeta = entrades.last().carpeta || valor == QLatin1String("+");
        } else if (clau == QLatin1String("Attributes")) {
            // "A -rw-r--r--", "D drwxr-xr-x", "A lrwxrwxrwx": the archive's
            // attributes, then the Unix mode when the archive keeps one.
            const QStringList parts = valor.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (!parts.isEmpty() && parts.first().contains(QLatin1Char('D')))
                entrades.last().carpeta = true;
            if (parts.size() > 1) {
                if (parts.at(1).startsWith(QLatin1Char('d')))
                    entrades.last().carpeta = true;
                if (parts.at(1).startsWith(QLatin1Char('l')))
                    entrades.last().enllac = true;
            }
        }
    }
    return entrades;
}

bool CamiDinsCarpeta(const QString& cami)
{
    if (cami.isEmpty() || cami.startsWith(QLatin1Char('/')) || cami.contains(QLatin1Char('\\')))
        return false;
    const QStringList passos = cami.split(QLatin1Char('/'));
    return !passos.contains(QStringLiteral(".."));
}

bool VerificarPaquet(const QString& paquet, const QString& signatura, const QString& clauPublica)
{
    static const QRegularExpression hexa(QStringLiteral("^[0-9A-Fa-f]{64}$"));
    if (!hexa.match(clauPublica).hasMatch())
        return false;
    QFile fitxerSignatura(signatura);
    if (!fitxerSignatura.open(QIODevice::ReadOnly) || fitxerSignatura.size() != kEd25519SignatureBytes)
        return false;
    const QByteArray signaturaBytes = fitxerSignatura.readAll();
    QFile fitxerPaquet(paquet);
    if (!fitxerPaquet.open(QIODevice::ReadOnly))
        return false;
    const qint64 mida = fitxerPaquet.size();
    if (mida == 0)
        return verifyEd25519(QByteArray::fromHex(clauPublica.toLatin1()), signaturaBytes, {});
    const uchar* dades = fitxerPaquet.map(0, mida);
    if (!dades)
        return false;
    return verifyEd25519(QByteArray::fromHex(clauPublica.toLatin1()), signaturaBytes,
                         QByteArrayView(reinterpret_cast<const char*>(dades), mida));
}

qint16 ActualitzarPrograma(const QString& sExe, const QString& sPaquet, const QString& sClau,
                           const QString& sCarpeta, cFTP& ftp)
{
    ErrorScope scope;
    const QString carpeta = programFolder();
    QDir::setCurrent(carpeta);
    const QString paquet = unir(carpeta, sPaquet);
    const QString signatura = paquet + kExtensioSignatura;

    // The first alternative of the server's settings, then the second.
    int alternativa = -1;
    for (int i = 0; i < 2 && alternativa < 0; ++i) {
        if (ftp.OpenConnection(gFtpRuta[i], gFtpUsuario[i], gFtpPassword[i]))
            alternativa = i;
    }
    if (alternativa < 0 || !ftp.SetFTPDirectory(sCarpeta))
        return -1;

    QFile::remove(paquet);
    QFile::remove(signatura);
    auto netejar = [&] {
        QFile::remove(paquet);
        QFile::remove(signatura);
    };

    // The signature first; each download closes its connection.
    const bool descarregat =
        descarregar(ftp, signatura, sPaquet + kExtensioSignatura) &&
        ftp.OpenConnection(gFtpRuta[alternativa], gFtpUsuario[alternativa], gFtpPassword[alternativa]) &&
        ftp.SetFTPDirectory(sCarpeta) && descarregar(ftp, paquet, sPaquet);
    // Nothing of the package is looked into before its signature holds.
    QList<EntradaPaquet> entrades;
    if (!descarregat || !VerificarPaquet(paquet, signatura, ClauPublica()) ||
        !entradesAdmeses(sExe, sClau, sPaquet, entrades)) {
        netejar();
        return -1;
    }

    Canvis canvis(carpeta, sExe);
    if (!canvis.apartar(entrades)) {
        netejar();
        return -1;
    }
    QByteArray sortida; // the extractor's report, not shown
    const int estat = runAndWaitStatus(OrdreExtreure(sClau, sPaquet), &sortida);
    netejar();
    if (estat != 0 || !QFileInfo(unir(carpeta, sExe)).isFile()) {
        canvis.desfer();
        return -1;
    }
    canvis.confirmar();
    return 0;
}

} // namespace vorlu
