#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The program's update from the maker's FTP server: the edition's signed package
// is downloaded into the program folder, checked, and installed by a journaled
// replacement; a failed update leaves every file as it was.
namespace vorlu {

class cFTP;

// The program's executable in the program folder, and the name it is set aside
// under while the update runs (the start-up deletes it).
inline const QString kExecutablePrograma = QStringLiteral("vorlu");
inline const QString kCopiaExecutable = QStringLiteral("Backup.exe");

// The argument with which the program only checks that it can start: it ends at
// once with status 0, before any window, setting or database. An update starts the
// new program so before anything of the old one moves.
inline constexpr char kArgumentComprovacio[] = "--comprovar-inici";

// The detached signature beside a package: the package's name and this ending.
inline const QString kExtensioSignatura = QStringLiteral(".sig");

// A path inside a folder: the folder, "/" and the relative path.
QString unirRuta(const QString& carpeta, const QString& relatiu);

// The remote folder and the package of an edition (gEsBal).
struct PaquetEdicio
{
    QString carpeta;
    QString paquet;
};
PaquetEdicio paquetEdicio(const QString& esBal);

// The update's settings, in section "CONFIGURACION" of vorlu.ini.
namespace config {
// The package's archive password, 8 characters.
inline const QString kClauArxiu = QStringLiteral("ClaveArchivo");
inline const QString kClauArxiuPerDefecte = QStringLiteral("qR7kM2vX");
// The Ed25519 public key the packages are signed for: 64 hexadecimal digits. No
// default: without it no package is accepted.
inline const QString kClauPublica = QStringLiteral("ClavePublica");
} // namespace config
QString ClauPublica();

// True for a public key of 64 hexadecimal digits.
bool ClauPublicaValida(const QString& clauPublica);

// True when signatura is a valid Ed25519 signature of the package's bytes under
// the public key given as 64 hexadecimal digits. A malformed key or signature
// gives false.
bool SignaturaValida(QByteArrayView paquet, const QByteArray& signatura, const QString& clauPublica);

// How an update ended.
enum class FiActualitzacio
{
    Feta,
    Error,
    NoConfigurada, // no public key for the packages (ClavePublica)
    Cancellada
};
struct InformeActualitzacio
{
    FiActualitzacio fi = FiActualitzacio::Error;
    // Why it did not end well; never empty then.
    QString error;
    // Error: a journal stays for the next start of the program to finish or undo
    // (or the program folder is gone from its path); no update runs before it.
    bool reiniciar = false;
};

// The message of an installation without a public key for the packages.
inline const QString kActualitzacionsNoConfigurades =
    QStringLiteral("Les actualitzacions no estan configurades en aquesta instal·lació ...\nFalta la clau pública "
                   "dels paquets (ClavePublica) ...");

// Downloads the package (sPaquet) and its signature from the remote folder
// sCarpeta over ftp (first alternative of the server settings, then the second),
// checks the signature and installs the package with the password sClau
// (InstallarPaquet, online/PaquetActualitzacio.h): the executable sExe is replaced
// and the old one stays as Backup.exe. The signature is read back and removed at
// once, the package read back before its check; both, and the install, go
// through ftp's file calls (cFTP::fitxer), and a file that cannot be written or
// read back is told by its cause. Without a public key nothing is tried. A
// cancel of ftp (cFTP::Cancel) stops the download or the extraction. 0 when the
// new version is in place; -1 otherwise, with every file as it was before and the
// reason in informe. The package and its signature never stay. Shows nothing and
// leaves nothing pending; pending window messages are handled while it waits.
qint16 ActualitzarPrograma(const QString& sExe, const QString& sPaquet, const QString& sClau,
                           const QString& sCarpeta, cFTP& ftp, InformeActualitzacio* informe = nullptr);

// The same with the package's password of the settings (ClaveArchivo), or its
// default when the key is not there. A settings file the disk would not give is
// told by its cause, and nothing is tried.
qint16 ActualitzarPrograma(const QString& sExe, const QString& sPaquet, const QString& sCarpeta, cFTP& ftp,
                           InformeActualitzacio* informe = nullptr);

} // namespace vorlu
