#pragma once

#include <cerrno>
#include <functional>
#include <optional>
#include <QByteArray>
#include <QList>
#include <QString>

#include "core/Startup.h"
#include "online/Diari.h"
#include "platform/files/FileCalls.h"

// The journaled replacement of the program's files by an update. The package is
// unpacked into the update's folder inside the program folder; a journal written
// there says what moves where; the files are then replaced by renames, the old
// executable kept as Backup.exe and every other old file in the update's folder,
// and the journal is deleted last. At any moment the executable is in place; a
// start that finds a journal completes the replacement, or rolls it back when it
// cannot be completed.
namespace vorlu {

// The replacement of the files of one program folder.
class Substitucio
{
public:
    // The journal is written and flushed through fitxer.
    explicit Substitucio(QString carpeta, FileCalls fitxer = systemFileCalls());

    QString carpeta() const { return m_carpeta; }
    // The update's folder, where the package is unpacked (nou) and the journal lies.
    QString carpetaActualitzacio() const;
    QString carpetaNou() const;
    QString fitxerDiari() const;

    // Whether the program folder holds a journal (a link of its name counts): 0
    // when it does, ENOENT when it does not, else the error that kept the disk
    // from telling. Asked through fitxer.
    int buscarDiari() const;
    // True unless a lookup said there is no journal: a disk that does not tell
    // is taken to hold one.
    bool hiHaDiari() const { return buscarDiari() != ENOENT; }

    // Writes the journal whole or not at all, flushed to the disk with its folder.
    // False when it cannot be written (fallada says why).
    bool escriureDiari(const Diari& diari);

    // True when every path of the journal is a file or folder the program folder
    // may hold (as a package's entries) and none is a link or passes through one
    // in the program folder, the unpacked package or the old files set aside, nor
    // is the executable set aside a link. Otherwise the reason goes to motiu; or,
    // when a lookup (through fitxer) was not answered, discNoDiu() holds and
    // fallada says which: the journal is then neither taken nor refused.
    bool admet(const Diari& diari, QString& motiu);

    // Before each move of completar and each step of acabar, alLloc says whether
    // the program folder is still at its path; when it is not, they stop there,
    // make nothing at the path and leave the journal to the program in the folder
    // (desapareguda then holds).
    void vigilarCarpeta(std::function<bool()> alLloc);
    bool desapareguda() const { return m_desapareguda; }

    // Carries out every move the journal names that is not done yet; a link is
    // never moved, and a file is set aside before anything takes its place. False
    // at the first that fails (fallada says which and why).
    bool completar(const Diari& diari);
    // Marks the journal as rolled back and undoes every move done: old files back,
    // added ones and new folders removed. False when something could not be put
    // back (the journal stays for the next start; fallada says what).
    bool desfer(Diari diari);
    // True when admet, completar or desfer stopped because the disk did not tell what a
    // path holds (a lookup failing with anything but ENOENT): nothing was done on
    // that path, and the update is neither rolled back nor carried on by a guess;
    // the journal waits for a start whose disk tells.
    bool discNoDiu() const { return m_noDiu; }
    // The last step escriureDiari, completar, desfer or netejar could not carry
    // out: what, the file and the cause, as one sentence (MotiuFallada), the
    // system's words on a "Detall: " line.
    QString fallada() const;
    // Marks the journal as settled, then removes the old files set aside, what is
    // left of the package, the journal last, and the update's folder. False while
    // a journal stays.
    bool acabar(Diari diari);
    // Removes the update's folder with what it holds, at any depth; a link in
    // its place is removed, never entered. False when something stays: it
    // stops at the first entry that cannot go (fallada names it and the cause).
    bool netejar();
    // Moves the update's folder, journal and all, aside under its name and the
    // date; the new path, or empty when it could not be moved.
    QString apartarDiari();
    // Removes the update folders apartarDiari set aside, with what they hold
    // (a link of such a name is removed, never entered): for use once an update
    // has put every file of its version in place and removed its own old files,
    // when theirs are of an older version still. What cannot go stays.
    void esborrarApartats();

private:
    // Keeps what failed on the file cami, with the reason errno gives; false.
    bool fallar(const QString& que, const QString& cami);
    // fallar for a lookup of cami that failed with error: the step stops there.
    bool noDiu(int error, const QString& que, const QString& cami);
    // False, with fallada saying so, once the folder has left its path.
    bool alLloc();

    QString m_carpeta;
    FileCalls m_fitxer;
    QString m_fallada;
    std::function<bool()> m_alLloc;
    bool m_desapareguda = false;
    bool m_noDiu = false;
};

// At every start, before anything else: completes the replacement a journal in the
// program folder describes, or rolls it back when it cannot be completed; removes
// what an update left without a journal. A journal that is damaged, or that names
// a path outside the program folder or through a link, is not acted on: it is set
// aside with the update's folder and the user is told what the folder holds. A
// journal the disk could not read, or a replacement this start can neither
// complete nor roll back (a read-only folder, another user's), is told with its
// cause and who can finish it, and ends the start (Aturar): the journal stays for
// a start that can. Links where the update's folders or the journal should be are
// removed, never entered. The journal is read through fitxer.
EstatActualitzacio CompletarActualitzacio(const FileCalls& fitxer = systemFileCalls());

// Tests: called after every step of an update with the step's name, so that a test
// can stop the update there. An empty function takes it away.
void setPuntDeControlActualitzacio(std::function<void(const QString& pas)> punt);
void puntDeControlActualitzacio(const QString& pas);

} // namespace vorlu
