#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The program's update from the maker's FTP server: the edition's signed package
// is downloaded into the program folder, checked, and unpacked over the program by
// the archive extractor; a failed update puts back every file it touched.
namespace vorlu {

class cFTP;

// The program's executable in the program folder, and the name it is set aside
// under while the update runs (the start-up deletes it).
inline const QString kExecutablePrograma = QStringLiteral("vorlu");
inline const QString kCopiaExecutable = QStringLiteral("Backup.exe");

// The detached signature beside a package: the package's name and this ending.
inline const QString kExtensioSignatura = QStringLiteral(".sig");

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
QString ClauArxiu();
QString ClauPublica();

// The extractor's command lines: unpacking into the current folder, and the
// technical listing of the entries.
QString OrdreExtreure(const QString& clau, const QString& paquet);
QString OrdreLlistar(const QString& clau, const QString& paquet);

// One entry of a package.
struct EntradaPaquet
{
    QString cami; // relative path, "/" between folders
    bool carpeta = false;
    bool enllac = false; // a symbolic link
};

// The entries of the extractor's technical listing (one "Path = " block each).
QList<EntradaPaquet> LlegirLlistaPaquet(const QByteArray& sortida);

// True for a path that stays inside the folder it is unpacked in: not empty,
// relative, without a ".." step or a "\".
bool CamiDinsCarpeta(const QString& cami);

// True when the signature file holds a valid signature of the package file under
// the public key given as 64 hexadecimal digits. A malformed key or signature, or
// a file that cannot be read, gives false.
bool VerificarPaquet(const QString& paquet, const QString& signatura, const QString& clauPublica);

// Downloads the package (sPaquet) and its signature from the remote folder
// sCarpeta over ftp (first alternative of the server settings, then the second),
// checks the signature, sets aside the executable sExe as Backup.exe and every
// file the package replaces, and has the extractor unpack the package with the
// password sClau. 0 when the new executable is in place; -1 on any failure, with
// every file as it was before. The package and its signature never stay. Shows
// nothing and leaves nothing pending.
qint16 ActualitzarPrograma(const QString& sExe, const QString& sPaquet, const QString& sClau,
                           const QString& sCarpeta, cFTP& ftp);

} // namespace vorlu
