#pragma once

#include <functional>
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include "platform/files/FileCalls.h"
#include "platform/process/Process.h"

// An update package in the program folder: its listing, its unpacking into the
// update's folder, the checks of what it holds and the journaled replacement of
// the program's files (online/DiariActualitzacio.h).
namespace vorlu {

// The archive extractor of the program folder.
inline const QString kExtractor = QStringLiteral("kmodcomp");

// The extractor's arguments, each one whole: the technical listing of the
// entries, and the unpacking into a folder, both of a 7z archive whatever its
// name says. No password among them: the extractor asks for it and reads it from
// its standard input (EntradaClau).
QStringList ArgumentsLlistar(const QString& paquet);
QStringList ArgumentsExtreure(const QString& paquet, const QString& carpeta);
QByteArray EntradaClau(const QString& clau);

// Why the extractor failed on the package paquet, in Catalan, from its exit
// status (or kNotStarted, kCrashed) and its error output, whose last lines
// follow on a "Detall: " line. A failure of the system it tells (its
// "errno=") is named by its cause: as a read of the package when it failed
// opening it, else as the unpacking's. An extractor that did not start is told
// with why (inici, as the main window's outside programs are); one whose 7z is
// not installed is told so.
QString MotiuExtractor(int estat, const QByteArray& errors, const QString& paquet, const StartFailure& inici = {});

// The package paquet gone from its folder before it was unpacked: the folder
// moved, removed or unmounted.
QString PaquetDesaparegut(const QString& paquet);
// The program folder carpeta gone once its journal was written: the update is
// finished by the program there at its next start.
QString CarpetaDesapareguda(const QString& carpeta);

// One entry of a package.
struct EntradaPaquet
{
    QString cami; // relative path, "/" between folders
    bool carpeta = false;
    bool enllac = false;  // a symbolic link
    bool especial = false; // a pipe, a device or a socket
};

// The entries of the extractor's technical listing (one "Path = " block each).
QList<EntradaPaquet> LlegirLlistaPaquet(const QByteArray& sortida);

// True for a path that stays inside the folder it is unpacked in: not empty,
// relative, without a ".." step or a "\".
bool CamiDinsCarpeta(const QString& cami);

// True for a path the program folder may receive from a package or an update's
// journal: inside the folder (CamiDinsCarpeta), shorter than the system's longest
// path, written as its shortest form (no "." step, no empty step, no ending "/"),
// without a control character
// (TeCaracterControl), and no step of it one of the update's own names, without
// regard to case: its folders (".actualitzacio..."), the executable set aside, an
// edition's package or its signature.
bool CamiDeProgramaAdmes(const QString& cami);

// True when a name holds a control character (C0, DEL or C1), a format character
// that does not show (byte-order mark, zero-width or direction marks), a line or
// paragraph separator, or a character that could not be decoded.
bool TeCaracterControl(const QString& nom);

// A name as it can be shown: each character TeCaracterControl tells as "?".
QString NomVisible(const QString& nom);

// True when the folder holds exactly the entries, no more and no fewer: the files
// as files (no links, nothing else), the folders and every parent folder of an
// entry as folders. Otherwise the first name that differs goes to diferent.
bool ContingutCoincideix(const QString& carpeta, const QList<EntradaPaquet>& entrades, QString& diferent);

enum class FiInstallacio
{
    Feta,
    Error,
    Cancellada
};

// Unpacks the package sPaquet of the program folder into the update's folder
// with the archive password sClau, checks it (every entry name as the listing
// gives it, without control characters; the executable sExe a program of this
// machine with its execute bit) and replaces the program's files under a
// journal; the old executable stays as Backup.exe. continuar is asked while the
// extractor runs (false stops it). The unpacked files are flushed and the journal
// written through fitxer. Anything but Feta leaves the program folder as it was,
// with the reason in error (a failed flush or journal with its cause).
FiInstallacio InstallarPaquet(const QString& sExe, const QString& sPaquet, const QString& sClau,
                              const std::function<bool()>& continuar, QString& error,
                              const FileCalls& fitxer = systemFileCalls());

} // namespace vorlu
