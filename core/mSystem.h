#pragma once

#include <QString>

#include "platform/ini/PrivateProfile.h"
#include "platform/process/Process.h"

namespace vorlu {

// --- Ini files (the program's vorlu.ini and config.ini) ---

// The key's value, cut to 254 characters; an absent file, section or key, or an
// empty value, gives defaultValue. file may use Windows separators.
QString LlegirIni(const QString& file, const QString& section, const QString& key,
                  const QString& defaultValue = {});
// The same, with fault saying why when the file is there but could not be read
// (the default is then given).
QString LlegirIni(const QString& file, const QString& section, const QString& key,
                  const QString& defaultValue, ProfileFault& fault);
// Sets the key, creating the file and the section when missing. The outcome is not
// looked at.
void EscriureIni(const QString& file, const QString& section, const QString& key, const QString& value);
// The same, false when the file could not be written, with fault saying which step
// failed and why. A file that could not be read (Open, Read) is left as it was.
bool EscriureIni(const QString& file, const QString& section, const QString& key, const QString& value,
                 ProfileFault& fault);

// --- Internet, folders, processes, files ---

// True when a connection to the address's host can be made (at most 5 s). When the
// address does not start with "http://" (in any case), "http://" is put in front of
// it, in the caller's text too. Reports nothing.
bool HiHaInternet(QString& address);

// The path of a Windows special folder (CSIDL number), or the empty text for a
// number this platform does not know. 37, the system folder, is the program
// folder's "odbc" folder, where the remote database's driver is installed.
QString CarpetaEspecial(qint32 folder);

// Window styles of ExecutarIEsperar's callers; they have no effect on this platform.
constexpr qint32 kFinestraOculta = 0;
constexpr qint32 kFinestraNormal = 1;

// Starts a program of the program folder with its arguments and waits for its end
// without a time limit; the current folder is the program folder afterwards.
// 0 once it has ended, -1 when it cannot start. Reports nothing.
qint16 ExecutarIEsperar(const QString& commandLine, qint32 windowStyle);

// Starts a program of the program folder without waiting for it (the sketch
// designer, the remote assistance); the current folder is the program folder
// afterwards. When it cannot start, reports into the caller's scope why, naming
// the program, and gives false: "file not found" (53) when it is not there, or
// when it is a script whose interpreter is not there (naming the interpreter);
// "path/file access error" (75) when a folder has its name; "permission denied"
// (70) without the permission to run it, on a disk that lets no program run, or
// for a script whose interpreter cannot be run; "file not found" (53) too for a
// script whose interpreter is a script whose own interpreter is not there;
// "invalid call" (5) when it is no program of this system or the system would
// not start it.
bool ExecutarSenseEsperar(const QString& commandLine, qint32 windowStyle);

// Why a program of the program folder could not start, as the sentence's end
// after "No es pot executar el programa X: " (the file not there, no permission
// to run it, its interpreter missing or not runnable, a disk that lets no
// program run...), with the system's words on a "Detall: " line, and the failure
// number ExecutarSenseEsperar reports it with. Empty text for no known problem.
struct CausaInici
{
    qint32 numero = 0;
    QString text;
};
CausaInici CausaNoInicia(const StartFailure& failure);

// Opens a document or web address with the program the desktop associates with it
// and returns at once. Reports nothing.
void ObrirIEsperar(const QString& target);

// True for an existing file that is neither hidden nor a folder; wild cards "*" and
// "?" match as in a directory search. Every failure gives false.
bool ExisteixFitxer(const QString& path);

// --- Spanish identity numbers ---

// The control letter of a DNI number: the letter at position n mod 23 of
// "TRWAGMYFPDXBNJZSQVHLCKE"; the empty text when the text is shorter than 7
// characters or holds anything but digits. A value above 2147483647 reports
// overflow (6) into the caller's scope and gives the empty text.
QString LletraNIF(const QString& digits);

// True for a DNI/NIF of a person: upper-cased, a body of at least 7 digits and its
// control letter last.
bool ValidarNIF(const QString& text);

// True for a CIF of an organisation or an NIE of a foreign resident: nine
// characters, upper-cased: an accepted first letter ("ABCDEFGHJKLMNPQRSUVWXYZ"),
// seven digits and the control character. The control is the letter (JABCDEFGHI)
// for P, Q, R, S, N, W and K; the digit for A, B, E and H; either for the other
// letters; for X, Y and Z (NIE) the DNI letter of 0, 1 or 2 followed by the digits.
bool ValidarCIF(const QString& text);

} // namespace vorlu
