#include "online/mActualitzar.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include "core/Settings.h"
#include "online/cFTP.h"
#include "online/DiariActualitzacio.h"
#include "online/MotiuDisc.h"
#include "online/PaquetActualitzacio.h"
#include "online/RutesOnline.h"
#include "platform/crypto/Ed25519.h"
#include "platform/error/ErrorScope.h"
#include "platform/files/FileReader.h"
#include "platform/files/HeldFolder.h"
#include "platform/files/ProgramFolder.h"
#include "platform/ini/PrivateProfile.h"

namespace vorlu {

namespace {

bool descarregar(cFTP& ftp, const QString& local, const QString& remot)
{
    ErrorScope scope;
    QString sLocal = local;
    QString sRemote = remot;
    return ftp.FTPDownloadFile(sLocal, sRemote) && !scope.pending();
}

// The largest package read back.
constexpr qint64 kMidaMaximaPaquet = qint64(1) << 30;

// Reads back a file just downloaded, through the update's file calls: "" when it
// was read, else why not, the cause named (que: what the file is).
QString llegirDescarregat(const cFTP& ftp, const QString& fitxer, const QString& que, QByteArray& bytes)
{
    FileStep pas = FileStep::None;
    int error = 0;
    if (readWholeFile(fitxer, ftp.fitxer(), kMidaMaximaPaquet, bytes, pas, error))
        return {};
    return MotiuFallada(QStringLiteral("llegir %1 %2").arg(que, fitxer), error);
}

// The settings file the disk would not give while a key of the update was read.
QString iniActualitzacioNoLlegit(const ProfileFault& lectura)
{
    return MotiuFitxer(lectura.step, lectura.error, inProgramFolder(QStringLiteral("\\vorlu.ini")),
                       lectura.refusal);
}

} // namespace

QString unirRuta(const QString& carpeta, const QString& relatiu)
{
    return carpeta + QLatin1Char('/') + relatiu;
}

PaquetEdicio paquetEdicio(const QString& esBal)
{
    if (esBal == QLatin1String("1"))
        return {QStringLiteral("VorluBalear"), QStringLiteral("actVorluBalear.exe")};
    return {QStringLiteral("VorluCat"), QStringLiteral("actVorluCat.exe")};
}

QString ClauPublica()
{
    return AjustConfiguracio(config::kClauPublica, QString());
}

bool ClauPublicaValida(const QString& clauPublica)
{
    static const QRegularExpression hexa(QStringLiteral("^[0-9A-Fa-f]{64}$"));
    return hexa.match(clauPublica).hasMatch();
}

bool SignaturaValida(QByteArrayView paquet, const QByteArray& signatura, const QString& clauPublica)
{
    return ClauPublicaValida(clauPublica) && signatura.size() == kEd25519SignatureBytes &&
           verifyEd25519(QByteArray::fromHex(clauPublica.toLatin1()), signatura, paquet);
}

qint16 ActualitzarPrograma(const QString& sExe, const QString& sPaquet, const QString& sClau,
                           const QString& sCarpeta, cFTP& ftp, InformeActualitzacio* informe)
{
    ErrorScope scope;
    InformeActualitzacio resultat;
    const auto acabar = [&](FiActualitzacio fi, const QString& error) -> qint16 {
        resultat.fi = fi;
        resultat.error = error;
        if (informe)
            *informe = resultat;
        scope.clear();
        return fi == FiActualitzacio::Feta ? 0 : -1;
    };
    const auto cancellada = [&](const QString& error) {
        return ftp.Cancellat() ? acabar(FiActualitzacio::Cancellada, QStringLiteral("Actualització cancel·lada."))
                               : acabar(FiActualitzacio::Error, error);
    };

    // Without the key no package could be accepted: nothing is tried. A settings
    // file the disk would not give is told so, not as a key missing.
    ProfileFault lectura;
    const QString clauPublica = AjustConfiguracio(config::kClauPublica, QString(), lectura);
    if (lectura.unread())
        return acabar(FiActualitzacio::Error, iniActualitzacioNoLlegit(lectura));
    if (clauPublica.isEmpty())
        return acabar(FiActualitzacio::NoConfigurada, kActualitzacionsNoConfigurades);
    if (!ClauPublicaValida(clauPublica))
        return acabar(FiActualitzacio::Error,
                      QStringLiteral("La clau pública dels paquets (ClavePublica) no té 64 xifres hexadecimals."));

    // The last setting the update reads, before anything is asked of the server.
    ProfileFault lecturaCertificats;
    const QString certificats = CertificatsFtp(lecturaCertificats);
    if (lecturaCertificats.unread())
        return acabar(FiActualitzacio::Error, iniActualitzacioNoLlegit(lecturaCertificats));
    ftp.FixarCertificats(certificats);

    const QString carpeta = programFolder();
    QDir::setCurrent(carpeta);
    // The folder the package is downloaded into, to tell it gone before it is unpacked.
    const HeldFolder retinguda(carpeta);
    const QString paquet = unirRuta(carpeta, sPaquet);
    const QString signatura = paquet + kExtensioSignatura;

    // The first alternative of the server's settings, then the second.
    int alternativa = -1;
    for (int i = 0; i < 2 && alternativa < 0 && !ftp.Cancellat(); ++i) {
        if (ftp.OpenConnection(gFtpRuta[i], gFtpUsuario[i], gFtpPassword[i]))
            alternativa = i;
    }
    if (alternativa < 0)
        return cancellada(QStringLiteral("No s'ha pogut connectar amb el servidor d'actualitzacions: ") + ftp.error());
    if (!ftp.SetFTPDirectory(sCarpeta))
        return cancellada(QStringLiteral("El servidor no té la carpeta %1: ").arg(sCarpeta) + ftp.error());

    QFile::remove(paquet);
    QFile::remove(signatura);
    // What was downloaded goes through the folder handle its download kept: a
    // folder unmounted lazily meanwhile no path reaches keeps nothing once back.
    auto netejar = [&] {
        for (const QString& fitxer : {paquet, signatura}) {
            ftp.EsborrarDescarregat(fitxer);
            QFile::remove(fitxer);
        }
    };

    // The signature first, kept in memory and its file removed at once; each
    // download closes its connection.
    QString remot = sPaquet + kExtensioSignatura;
    QByteArray signaturaBytes;
    bool descarregat = descarregar(ftp, signatura, remot);
    if (descarregat) {
        const QString noLlegida =
            llegirDescarregat(ftp, signatura, QStringLiteral("la signatura descarregada"), signaturaBytes);
        netejar();
        if (!noLlegida.isEmpty())
            return acabar(FiActualitzacio::Error, noLlegida);
        remot = sPaquet;
        descarregat = ftp.OpenConnection(gFtpRuta[alternativa], gFtpUsuario[alternativa], gFtpPassword[alternativa]) &&
                      ftp.SetFTPDirectory(sCarpeta) && descarregar(ftp, paquet, sPaquet);
    }
    if (!descarregat) {
        netejar();
        return cancellada(QStringLiteral("No s'ha pogut descarregar %1: ").arg(remot) + ftp.error());
    }
    // Nothing of the package is looked into before its signature holds; a package
    // that cannot be read back is told so, never as a forged one.
    {
        QByteArray paquetBytes;
        const QString noLlegit =
            llegirDescarregat(ftp, paquet, QStringLiteral("el paquet descarregat"), paquetBytes);
        if (!noLlegit.isEmpty()) {
            netejar();
            return acabar(FiActualitzacio::Error, noLlegit);
        }
        if (!SignaturaValida(paquetBytes, signaturaBytes, clauPublica)) {
            netejar();
            return acabar(FiActualitzacio::Error,
                          QStringLiteral("La signatura del paquet %1 no és vàlida per a la clau pública (ClavePublica).")
                              .arg(sPaquet));
        }
    }
    puntDeControlActualitzacio(QStringLiteral("descarregat"));
    if (!retinguda.atItsPath()) {
        netejar();
        return acabar(FiActualitzacio::Error, PaquetDesaparegut(paquet));
    }

    QString error;
    const FiInstallacio fi = InstallarPaquet(sExe, sPaquet, sClau,
                                             [&ftp] {
                                                 QCoreApplication::processEvents();
                                                 return !ftp.Cancellat();
                                             },
                                             error, ftp.fitxer());
    netejar();
    switch (fi) {
    case FiInstallacio::Feta:
        return acabar(FiActualitzacio::Feta, QString());
    case FiInstallacio::Cancellada:
        return acabar(FiActualitzacio::Cancellada, error);
    case FiInstallacio::Error:
        break;
    }
    // What the next start finishes keeps the update from running again before it.
    resultat.reiniciar = !retinguda.atItsPath() || Substitucio(carpeta, ftp.fitxer()).hiHaDiari();
    return acabar(FiActualitzacio::Error, error);
}

qint16 ActualitzarPrograma(const QString& sExe, const QString& sPaquet, const QString& sCarpeta, cFTP& ftp,
                           InformeActualitzacio* informe)
{
    // Read before anything is downloaded: a file the disk would not give is told
    // so, never opened later with a password the user did not set.
    ProfileFault lectura;
    const QString clau = AjustConfiguracio(config::kClauArxiu, config::kClauArxiuPerDefecte, lectura);
    if (lectura.unread()) {
        if (informe)
            *informe = {FiActualitzacio::Error, iniActualitzacioNoLlegit(lectura)};
        return -1;
    }
    return ActualitzarPrograma(sExe, sPaquet, clau, sCarpeta, ftp, informe);
}

} // namespace vorlu
