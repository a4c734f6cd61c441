#include "online/mActualitzar.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include "core/Settings.h"
#include "online/cFTP.h"
#include "online/PaquetActualitzacio.h"
#include "online/RutesOnline.h"
#include "platform/crypto/Ed25519.h"
#include "platform/error/ErrorScope.h"
#include "platform/files/ProgramFolder.h"

namespace vorlu {

namespace {

bool descarregar(cFTP& ftp, const QString& local, const QString& remot)
{
    ErrorScope scope;
    QString sLocal = local;
    QString sRemote = remot;
    return ftp.FTPDownloadFile(sLocal, sRemote) && !scope.pending();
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

QString ClauArxiu()
{
    return AjustConfiguracio(config::kClauArxiu, config::kClauArxiuPerDefecte);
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

bool VerificarPaquet(const QString& paquet, const QString& signatura, const QString& clauPublica)
{
    if (!ClauPublicaValida(clauPublica))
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

    // Without the key no package could be accepted: nothing is tried.
    const QString clauPublica = ClauPublica().trimmed();
    if (clauPublica.isEmpty())
        return acabar(FiActualitzacio::NoConfigurada, kActualitzacionsNoConfigurades);
    if (!ClauPublicaValida(clauPublica))
        return acabar(FiActualitzacio::Error,
                      QStringLiteral("La clau pública dels paquets (ClavePublica) no té 64 xifres hexadecimals."));

    const QString carpeta = programFolder();
    QDir::setCurrent(carpeta);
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
    auto netejar = [&] {
        QFile::remove(paquet);
        QFile::remove(signatura);
    };

    // The signature first; each download closes its connection.
    QString remot = sPaquet + kExtensioSignatura;
    bool descarregat = descarregar(ftp, signatura, remot);
    if (descarregat) {
        remot = sPaquet;
        descarregat = ftp.OpenConnection(gFtpRuta[alternativa], gFtpUsuario[alternativa], gFtpPassword[alternativa]) &&
                      ftp.SetFTPDirectory(sCarpeta) && descarregar(ftp, paquet, sPaquet);
    }
    if (!descarregat) {
        netejar();
        return cancellada(QStringLiteral("No s'ha pogut descarregar %1: ").arg(remot) + ftp.error());
    }
    // Nothing of the package is looked into before its signature holds.
    if (!VerificarPaquet(paquet, signatura, clauPublica)) {
        netejar();
        return acabar(FiActualitzacio::Error,
                      QStringLiteral("La signatura del paquet %1 no és vàlida per a la clau pública (ClavePublica).")
                          .arg(sPaquet));
    }

    QString error;
    const FiInstallacio fi = InstallarPaquet(sExe, sPaquet, sClau,
                                             [&ftp] {
                                                 QCoreApplication::processEvents();
                                                 return !ftp.Cancellat();
                                             },
                                             error);
    netejar();
    switch (fi) {
    case FiInstallacio::Feta:
        return acabar(FiActualitzacio::Feta, QString());
    case FiInstallacio::Cancellada:
        return acabar(FiActualitzacio::Cancellada, error);
    case FiInstallacio::Error:
        break;
    }
    return acabar(FiActualitzacio::Error, error);
}

} // namespace vorlu
