#include "online/DiariActualitzacio.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <sys/stat.h>
#include <unistd.h>

#include "online/BuscarCami.h"
#include "online/mActualitzar.h"
#include "online/PaquetActualitzacio.h"
#include "online/QueTeCarpeta.h"
#include "platform/dialogs/DialogService.h"
#include "online/MotiuDisc.h"
#include "platform/error/ErrorWords.h"
#include "platform/files/DiskSync.h"
#include "platform/files/FileReader.h"
#include "platform/files/FolderTree.h"
#include "platform/files/NewInFolder.h"
#include "platform/files/ProgramFolder.h"
#include "platform/files/ReplaceFile.h"

namespace vorlu {

namespace {

std::function<void(const QString&)>& puntDeControl()
{
    static std::function<void(const QString&)> punt;
    return punt;
}

// The folder a path is in.
QString carpetaDe(const QString& cami)
{
    return QFileInfo(cami).path();
}

// True when the path whose status is info (looked up by the caller, through the
// update's calls) is a symbolic link; errno is ELOOP then.
bool esEnllac(const struct stat& info)
{
    if (!S_ISLNK(info.st_mode))
        return false;
    errno = ELOOP;
    return true;
}

// Makes the folders of the relative path cami inside base, each that is not
// there, with its parent's access, but never base itself: a base gone from its
// path is not made again. Looked up through fitxer. On failure errno says why,
// and pas is Lookup when the disk did not answer a look-up.
bool crearDins(const FileCalls& fitxer, const QString& base, const QString& cami, FileStep& pas)
{
    pas = FileStep::None;
    return makeFoldersInside(base, cami, fitxer, &pas);
}

// Replaces desti at once when it exists: at no moment is there no file of its
// name. A link is never moved: origen is as the caller looked it up (info).
// Both folders are flushed to the disk before it counts as done. On failure
// errno says why.
bool reanomenar(const QString& origen, const struct stat& info, const QString& desti)
{
    if (esEnllac(info) ||
        std::rename(QFile::encodeName(origen).constData(), QFile::encodeName(desti).constData()) != 0)
        return false;
    syncToDisk(carpetaDe(origen));
    return syncToDisk(carpetaDe(desti));
}

// A second name for the same file, or a copy where the file system has no links;
// flushed with its folder. A link is never given one: origen is as the caller
// looked it up (info). The folder of desti is made, looked up through fitxer. On
// failure errno says why, and pas is Lookup when the disk did not answer a look-up.
bool enllacar(const QString& origen, const struct stat& info, const QString& desti, const FileCalls& fitxer,
              FileStep& pas)
{
    pas = FileStep::None;
    if (esEnllac(info))
        return false;
    if (!makeFolderPath(carpetaDe(desti), fitxer, &pas)) {
        // A folder not made is the cause (a disk without free entries); one made
        // without its access still takes the file.
        const int error = errno;
        struct stat carpeta;
        if (pas == FileStep::Lookup ||
            ::stat(QFile::encodeName(carpetaDe(desti)).constData(), &carpeta) != 0 ||
            !S_ISDIR(carpeta.st_mode)) {
            errno = error;
            return false;
        }
    }
    if (::link(QFile::encodeName(origen).constData(), QFile::encodeName(desti).constData()) != 0) {
        // A disk that failed (full, without free entries, read-only) is the cause,
        // not what a copy then met; elsewhere (no second names there) a copy serves.
        const int error = errno;
        if (error == ENOSPC || error == EDQUOT || error == EIO || error == EROFS) {
            errno = error;
            return false;
        }
        if (!QFile::copy(origen, desti) || !syncToDisk(desti)) {
            if (errno == 0)
                errno = error;
            return false;
        }
    }
    return syncToDisk(carpetaDe(desti));
}

// Removes a file, a link or a folder with what it holds, at any depth; a link
// is removed itself, never entered.
bool esborrar(const QString& cami)
{
    return removeTree(cami);
}

// A folder of the update that is anything but a folder (a link above all) is
// removed, so that nothing is done through it. 0, or the error of a lookup the
// disk did not answer (nothing removed then).
int treureSiNoEsCarpeta(const FileCalls& fitxer, const QString& cami)
{
    struct stat info;
    const int cerca = BuscarCami(fitxer, cami, info);
    if (cerca == 0 && !S_ISDIR(info.st_mode))
        QFile::remove(cami);
    return cerca == ENOENT ? 0 : cerca;
}

// A path as it can be shown, cut short after 200 characters.
QString nomCurt(const QString& cami)
{
    constexpr qsizetype kMostrats = 200;
    return NomVisible(cami.left(kMostrats)) + (cami.size() > kMostrats ? QStringLiteral("…") : QString());
}

// The first step of cami under base that is a link, the path itself included;
// empty when none is. A lookup the disk did not answer leaves its error in error.
QString enllacEnElCami(const FileCalls& fitxer, const QString& base, const QString& cami, int& error)
{
    const QStringList passos = cami.split(QLatin1Char('/'));
    QString parcial;
    error = 0;
    for (qsizetype i = 0; i < passos.size(); ++i) {
        parcial += (i ? QStringLiteral("/") : QString()) + passos.at(i);
        struct stat info;
        // Nothing is deeper than a step that is not there.
        if (const int cerca = BuscarCami(fitxer, unirRuta(base, parcial), info); cerca != 0) {
            error = cerca == ENOENT ? 0 : cerca;
            return {};
        }
        if (S_ISLNK(info.st_mode))
            return parcial;
    }
    return {};
}

// The most bytes read to tell what the folder holds of a journal not acted on:
// that is only told, and no reason to keep the user waiting before any window.
constexpr qint64 kLlegitsJudici = 256 * 1024 * 1024;

// The most a journal holds: a bigger file is no journal of this program.
constexpr qint64 kMidaDiari = 16 * 1024 * 1024;

// A journal file: read, not one to read (a link, a folder, too big), or one the
// disk would not give (step and error say why).
enum class LecturaDiari
{
    Llegit,
    NoEsDiari,
    NoLlegit,
};

LecturaDiari llegirFitxerDiari(const QString& cami, const FileCalls& fitxer, QByteArray& text, FileStep& pas,
                               int& error)
{
    struct stat info;
    error = BuscarCami(fitxer, cami, info);
    if (error != 0) {
        pas = FileStep::Lookup;
        return LecturaDiari::NoLlegit;
    }
    if (!S_ISREG(info.st_mode) || info.st_size > kMidaDiari)
        return LecturaDiari::NoEsDiari;
    if (readWholeFile(cami, fitxer, kMidaDiari, text, pas, error))
        return LecturaDiari::Llegit;
    return error == EFBIG ? LecturaDiari::NoEsDiari : LecturaDiari::NoLlegit;
}

// The user a file of the update belongs to, when it is not this process's
// (empty then); nullopt when the file cannot be looked up.
std::optional<QString> altreUsuari(const QString& cami)
{
    struct stat info;
    if (::lstat(QFile::encodeName(cami).constData(), &info) != 0)
        return std::nullopt;
    if (info.st_uid == ::geteuid())
        return QString();
    const QString nom = QFileInfo(cami).owner();
    return nom.isEmpty() ? QString::number(info.st_uid) : nom;
}

// Who can finish the update a start could not settle: the user who started it
// (the journal's, or its folder's when the journal cannot be looked up) when it
// is not this one, else what the start needs (otherwise).
QString quiLaPotAcabar(const Substitucio& substitucio, const QString& otherwise)
{
    std::optional<QString> usuari = altreUsuari(substitucio.fitxerDiari());
    if (!usuari)
        usuari = altreUsuari(substitucio.carpetaActualitzacio());
    if (!usuari || usuari->isEmpty())
        return otherwise;
    return QStringLiteral("L'actualització la va començar l'usuari %1: l'acabarà el programa quan l'iniciï aquest "
                          "usuari o l'administrador (root).")
        .arg(*usuari);
}

// The first files of a list, as they can be shown.
QString algunsFitxers(const QStringList& camins)
{
    constexpr qsizetype kNomsMostrats = 5;
    QStringList noms;
    for (const QString& cami : camins.mid(0, kNomsMostrats))
        noms << nomCurt(cami);
    return noms.join(QStringLiteral(", ")) + (camins.size() > kNomsMostrats ? QStringLiteral("…") : QString());
}

// What the folder holds, told after a journal set aside.
QString queTeAmbDiariApartat(const QueTeLaCarpeta& queTe)
{
    using Versio = QueTeLaCarpeta::Versio;
    const QString tornar = QStringLiteral(" Torni a actualitzar el programa perquè quedi sencer.");
    switch (queTe.versio) {
    case Versio::Abans:
        return QStringLiteral("El programa continua amb la versió d'abans d'aquella actualització.");
    case Versio::Nova:
        return QStringLiteral("L'actualització ja havia posat al seu lloc tots els fitxers de la versió nova: el "
                              "programa continua amb la versió nova.");
    case Versio::Barreja:
        return QStringLiteral("L'actualització ja havia posat al seu lloc una part dels fitxers de la versió nova "
                              "(%1), i la resta no: la carpeta del programa té fitxers de les dues versions.")
                   .arg(algunsFitxers(queTe.posats)) +
               tornar;
    case Versio::NoSeSap:
        break;
    }
    return QStringLiteral("No es pot saber quins fitxers de la versió nova ja eren al seu lloc: la carpeta del "
                          "programa pot tenir fitxers de les dues versions.") +
           tornar;
}

// What the folder holds, told while its update waits for a start that can finish it.
QString queTeAmbDiariPendent(const QueTeLaCarpeta& queTe)
{
    using Versio = QueTeLaCarpeta::Versio;
    switch (queTe.versio) {
    case Versio::Abans:
        return QStringLiteral("Encara no s'havia mogut cap fitxer: el programa continua amb la versió d'abans.");
    case Versio::Nova:
        return QStringLiteral("Tots els fitxers de la versió nova ja són al seu lloc: el programa continua amb la "
                              "versió nova.");
    case Versio::Barreja:
        return QStringLiteral("La carpeta té fitxers de les dues versions (ja són al seu lloc %1, i la resta no): el "
                              "programa no s'inicia fins que l'actualització s'acabi.")
            .arg(algunsFitxers(queTe.posats));
    case Versio::NoSeSap:
        break;
    }
    return QStringLiteral("La carpeta pot tenir fitxers de les dues versions: el programa no s'inicia fins que "
                          "l'actualització s'acabi.");
}

} // namespace

Substitucio::Substitucio(QString carpeta, FileCalls fitxer)
    : m_carpeta(std::move(carpeta)), m_fitxer(std::move(fitxer))
{
}

QString Substitucio::carpetaActualitzacio() const
{
    return unirRuta(m_carpeta, kCarpetaActualitzacio);
}

QString Substitucio::carpetaNou() const
{
    return unirRuta(carpetaActualitzacio(), kSubcarpetaNou);
}

QString Substitucio::fitxerDiari() const
{
    return unirRuta(carpetaActualitzacio(), kFitxerDiari);
}

int Substitucio::buscarDiari() const
{
    struct stat info;
    return BuscarCami(m_fitxer, fitxerDiari(), info);
}

bool Substitucio::escriureDiari(const Diari& diari)
{
    // Written beside and flushed, then renamed over (a link of the journal's name is
    // replaced, never written through) and its folder flushed.
    const QString provisional = fitxerDiari() + QStringLiteral(".nou");
    const QString diariRelatiu = unirRuta(kCarpetaActualitzacio, kFitxerDiari);
    const auto fallaDiari = [&](int error) {
        QFile::remove(provisional);
        errno = error != 0 ? error : EIO;
        return fallar(QStringLiteral("escriure el diari de l'actualització"), diariRelatiu);
    };
    QFile::remove(provisional);
    errno = 0;
    const int fd = m_fitxer.open(QFile::encodeName(provisional), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                                 0644);
    if (fd < 0)
        return fallaDiari(errno);
    const QByteArray text = TextDiari(diari);
    int error = 0;
    for (qsizetype escrit = 0; escrit < text.size() && error == 0;) {
        errno = 0;
        const ssize_t n = m_fitxer.write(fd, text.constData() + escrit, size_t(text.size() - escrit));
        if (n > 0)
            escrit += n;
        else if (!(n < 0 && errno == EINTR))
            error = errno != 0 ? errno : EIO;
    }
    errno = 0;
    if (error == 0 && m_fitxer.fsync(fd) != 0)
        error = errno != 0 ? errno : EIO;
    errno = 0;
    if (m_fitxer.close(fd) != 0 && error == 0)
        error = errno != 0 ? errno : EIO;
    // Every user of the folder reads it, as any file the program makes there.
    if (error == 0 && !giveFolderAccess(provisional, fitxerDiari(), m_carpeta))
        error = errno != 0 ? errno : EIO;
    if (error == 0 &&
        std::rename(QFile::encodeName(provisional).constData(), QFile::encodeName(fitxerDiari()).constData()) != 0)
        error = errno;
    if (error != 0)
        return fallaDiari(error);
    if (!syncToDisk(carpetaActualitzacio(), m_fitxer))
        return fallar(QStringLiteral("desar al disc el diari de l'actualització"), diariRelatiu);
    return true;
}

bool Substitucio::admet(const Diari& diari, QString& motiu)
{
    m_noDiu = false;
    const QString antic = unirRuta(carpetaActualitzacio(), kSubcarpetaAntic);
    const QString relatiuNou = unirRuta(kCarpetaActualitzacio, kSubcarpetaNou);
    const QString relatiuAntic = unirRuta(kCarpetaActualitzacio, kSubcarpetaAntic);
    const QString comprovar = QStringLiteral("comprovar el camí");
    for (const MovimentDiari& m : diari.moviments) {
        const bool executable = m.tipus == MovimentDiari::Tipus::Executable;
        if (!CamiDeProgramaAdmes(m.cami) || (executable && m.cami.contains(QLatin1Char('/')))) {
            motiu = QStringLiteral("nomena «%1», que no és un fitxer de la carpeta del programa").arg(nomCurt(m.cami));
            return false;
        }
        // Nothing that moves, in either direction, may be a link or lie behind one.
        const struct
        {
            QString base;
            QString relatiu;
        } llocs[] = {{m_carpeta, QString()}, {carpetaNou(), relatiuNou}, {antic, relatiuAntic}};
        for (const auto& lloc : llocs) {
            int error = 0;
            const QString enllac = enllacEnElCami(m_fitxer, lloc.base, m.cami, error);
            if (error != 0)
                return noDiu(error, comprovar, m.cami);
            if (enllac.isEmpty())
                continue;
            const QString on = lloc.relatiu.isEmpty() ? enllac : unirRuta(lloc.relatiu, enllac);
            motiu = enllac == m.cami ? QStringLiteral("nomena «%1», i «%2» és un enllaç").arg(m.cami, on)
                                     : QStringLiteral("nomena «%1», que passa per l'enllaç «%2»").arg(m.cami, on);
            return false;
        }
        if (executable) {
            struct stat info;
            const int cerca = BuscarCami(m_fitxer, unirRuta(m_carpeta, kCopiaExecutable), info);
            if (cerca != 0 && cerca != ENOENT)
                return noDiu(cerca, comprovar, m.cami);
            if (cerca == 0 && S_ISLNK(info.st_mode)) {
                motiu = QStringLiteral("nomena «%1», i «%2» és un enllaç").arg(m.cami, kCopiaExecutable);
                return false;
            }
        }
    }
    return true;
}

QString Substitucio::fallada() const
{
    return m_fallada;
}

bool Substitucio::fallar(const QString& que, const QString& cami)
{
    const int error = errno;
    m_fallada = MotiuFallada(QStringLiteral("%1 «%2»").arg(que, cami), error, m_carpeta);
    return false;
}

void Substitucio::vigilarCarpeta(std::function<bool()> alLloc)
{
    m_alLloc = std::move(alLloc);
}

bool Substitucio::alLloc()
{
    if (m_desapareguda || (m_alLloc && !m_alLloc())) {
        m_desapareguda = true;
        m_fallada = QStringLiteral("La carpeta del programa %1 ha desaparegut (la carpeta s'ha mogut, esborrat o "
                                   "desmuntat).")
                        .arg(m_carpeta);
        return false;
    }
    return true;
}

bool Substitucio::noDiu(int error, const QString& que, const QString& cami)
{
    m_noDiu = true;
    errno = error;
    return fallar(que, cami);
}

bool Substitucio::completar(const Diari& diari)
{
    using Tipus = MovimentDiari::Tipus;
    m_noDiu = false;
    const QString antic = unirRuta(carpetaActualitzacio(), kSubcarpetaAntic);
    const QString posar = QStringLiteral("posar al seu lloc el fitxer nou");
    const QString apartar = QStringLiteral("apartar el fitxer antic");
    for (const MovimentDiari& m : diari.moviments) {
        const QString desti = unirRuta(m_carpeta, m.cami);
        // Every move is made in the folder still at its path; what is not there
        // is not taken as done then.
        if (!alLloc())
            return false;
        errno = 0;
        FileStep pas = FileStep::None;
        if (m.tipus == Tipus::Carpeta) {
            const QString crear = QStringLiteral("crear la carpeta");
            if (!crearDins(m_fitxer, m_carpeta, m.cami, pas))
                return pas == FileStep::Lookup ? noDiu(errno, crear, m.cami) : fallar(crear, m.cami);
            if (!syncToDisk(carpetaDe(desti)))
                return fallar(crear, m.cami);
            continue;
        }
        const QString nou = unirRuta(carpetaNou(), m.cami);
        // Only a file the disk says is not there any more is in place already.
        struct stat info;
        if (const int cerca = BuscarCami(m_fitxer, nou, info); cerca == ENOENT)
            continue;
        else if (cerca != 0)
            return noDiu(cerca, posar, m.cami);
        // What the file's place holds is set aside before anything replaces it;
        // a place the disk does not tell of is not taken as empty.
        struct stat lloc;
        const int aLloc = BuscarCami(m_fitxer, desti, lloc);
        if (m.tipus == Tipus::Afegeix) {
            if (aLloc != 0 && aLloc != ENOENT)
                return noDiu(aLloc, posar, m.cami);
            // An added file has nothing to be put back: it takes no place already taken.
            if (aLloc == 0) {
                errno = S_ISDIR(lloc.st_mode) ? EISDIR : EEXIST;
                return fallar(posar, m.cami);
            }
            // A folder not made is told by the move; one the disk does not tell of stops it.
            if (!crearDins(m_fitxer, m_carpeta, QFileInfo(m.cami).path(), pas) && pas == FileStep::Lookup)
                return noDiu(errno, posar, m.cami);
        } else {
            const QString apartat =
                m.tipus == Tipus::Executable ? unirRuta(m_carpeta, kCopiaExecutable) : unirRuta(antic, m.cami);
            struct stat vist;
            const int aApartat = BuscarCami(m_fitxer, apartat, vist);
            if (aApartat != 0 && aApartat != ENOENT)
                return noDiu(aApartat, apartar, m.cami);
            if (aLloc != 0 && aLloc != ENOENT)
                return noDiu(aLloc, apartar, m.cami);
            if (aApartat == ENOENT && aLloc == 0) {
                if (!enllacar(desti, lloc, apartat, m_fitxer, pas))
                    return pas == FileStep::Lookup ? noDiu(errno, apartar, m.cami) : fallar(apartar, m.cami);
                puntDeControlActualitzacio(QStringLiteral("apartat ") + m.cami);
                if (!alLloc())
                    return false;
            }
        }
        // Every user of the folder keeps what it gave them, whatever this one's umask:
        // a file replaced its access and group, a file added the folder's.
        errno = S_ISLNK(info.st_mode) ? ELOOP : 0;
        ReplaceFault acces;
        // Both files as looked up above: a look-up of theirs that the disk did not
        // answer is never taken for a move that failed.
        if (S_ISLNK(info.st_mode) ||
            !giveReplacedAccess(nou, info, desti, aLloc == 0 ? &lloc : nullptr, m_carpeta, &acces,
                                m_fitxer) ||
            !reanomenar(nou, info, desti)) {
            if (acces.step == FileStep::Lookup)
                return noDiu(acces.error, posar, m.cami);
            // A folder in the place is told as the system tells it.
            if (acces.step == FileStep::Refused && acces.refusal == ReplaceRefusal::Folder) {
                acces.step = FileStep::Create;
                acces.error = EISDIR;
            }
            if (acces.step == FileStep::Refused) {
                ReplaceTarget refusat;
                refusat.refusal = acces.refusal;
                m_fallada = QStringLiteral(
                                "No s'ha pogut posar al seu lloc el fitxer nou «%1»: el que hi ha a «%1» %2.")
                                .arg(m.cami, replaceRefusalWords(refusat));
                return false;
            }
            if (acces.step != FileStep::None)
                errno = acces.error;
            return fallar(posar, m.cami);
        }
        puntDeControlActualitzacio(QStringLiteral("mogut ") + m.cami);
    }
    return true;
}

bool Substitucio::desfer(Diari diari)
{
    using Tipus = MovimentDiari::Tipus;
    m_noDiu = false;
    // From here on a start rolls back too: a move undone cannot be told from one
    // done by the files alone.
    if (diari.estat != Diari::Estat::Enrere) {
        diari.estat = Diari::Estat::Enrere;
        if (!escriureDiari(diari))
            return false;
        puntDeControlActualitzacio(QStringLiteral("enrere"));
    }
    const QString antic = unirRuta(carpetaActualitzacio(), kSubcarpetaAntic);
    // Whether a file is there; false, with errno, when the disk does not tell:
    // nothing more is undone on a guess, and the journal stays.
    struct stat info;
    const auto hiEs = [this, &info](const QString& cami, bool& hies) {
        const int cerca = BuscarCami(m_fitxer, cami, info);
        errno = cerca;
        hies = cerca == 0;
        return cerca == 0 || cerca == ENOENT;
    };
    bool tornat = true;
    for (qsizetype i = diari.moviments.size() - 1; i >= 0; --i) {
        const MovimentDiari& m = diari.moviments.at(i);
        const QString desti = unirRuta(m_carpeta, m.cami);
        const QString nou = unirRuta(carpetaNou(), m.cami);
        errno = 0;
        switch (m.tipus) {
        case Tipus::Carpeta:
            QDir(m_carpeta).rmdir(m.cami); // only when empty
            break;
        case Tipus::Afegeix: {
            // The program stays: without an older one there is nothing to take its place.
            if (m.cami == kExecutablePrograma)
                break;
            bool quedaNou = false;
            bool hiEsDesti = false;
            if (!hiEs(nou, quedaNou) || !hiEs(desti, hiEsDesti))
                return noDiu(errno, QStringLiteral("treure el fitxer afegit"), m.cami);
            if (!quedaNou && hiEsDesti) {
                if (!QFile::remove(desti) || !syncToDisk(carpetaDe(desti)))
                    tornat = fallar(QStringLiteral("treure el fitxer afegit"), m.cami);
                puntDeControlActualitzacio(QStringLiteral("tret ") + m.cami);
            }
            break;
        }
        case Tipus::Substitueix:
        case Tipus::Executable: {
            const QString apartat =
                m.tipus == Tipus::Executable ? unirRuta(m_carpeta, kCopiaExecutable) : unirRuta(antic, m.cami);
            bool hiEsApartat = false;
            bool quedaNou = false;
            if (!hiEs(apartat, hiEsApartat))
                return noDiu(errno, QStringLiteral("tornar al seu lloc el fitxer antic"), m.cami);
            if (!hiEsApartat)
                break;
            const struct stat vist = info;
            if (!hiEs(nou, quedaNou))
                return noDiu(errno, QStringLiteral("tornar al seu lloc el fitxer antic"), m.cami);
            // Not moved yet: the set-aside name is only a second name of the old file.
            if (!(quedaNou ? QFile::remove(apartat) : reanomenar(apartat, vist, desti)))
                tornat = fallar(QStringLiteral("tornar al seu lloc el fitxer antic"), m.cami);
            puntDeControlActualitzacio(QStringLiteral("tornat ") + m.cami);
            break;
        }
        }
    }
    return tornat;
}

bool Substitucio::acabar(Diari diari)
{
    // A folder gone keeps its journal for the program that starts there.
    if (!alLloc())
        return false;
    // Once the package's files go, a move left undone could not be told from one
    // done: the journal says first that none is left.
    if (diari.estat != Diari::Estat::Acabat) {
        diari.estat = Diari::Estat::Acabat;
        if (!escriureDiari(diari))
            return false;
        puntDeControlActualitzacio(QStringLiteral("acabat"));
    }
    if (!alLloc())
        return false;
    bool net = esborrar(unirRuta(carpetaActualitzacio(), kSubcarpetaAntic));
    puntDeControlActualitzacio(QStringLiteral("antic esborrat"));
    if (!alLloc())
        return false;
    net = esborrar(carpetaNou()) && net;
    puntDeControlActualitzacio(QStringLiteral("nou esborrat"));
    if (!alLloc() || !net || (hiHaDiari() && !QFile::remove(fitxerDiari())))
        return false;
    syncToDisk(carpetaActualitzacio());
    puntDeControlActualitzacio(QStringLiteral("diari esborrat"));
    // Finished: what is left of the update's folder goes with the folder, never at a path it left.
    if (!m_alLloc || m_alLloc()) {
        netejar();
        syncToDisk(m_carpeta);
    }
    return true;
}

bool Substitucio::netejar()
{
    QString queda;
    if (removeTree(carpetaActualitzacio(), &queda))
        return true;
    const int error = errno;
    const QString cami = nomCurt(queda.isEmpty() ? kCarpetaActualitzacio : unirRuta(kCarpetaActualitzacio, queda));
    errno = error;
    return fallar(QStringLiteral("esborrar el que va deixar una actualització anterior"), cami);
}

QString Substitucio::apartarDiari()
{
    const QString data = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString apartat = carpetaActualitzacio() + QLatin1Char('-') + data;
    // Only a name the disk says is free: nothing goes over what it did not tell of.
    struct stat info;
    int cerca = 0;
    for (int i = 2; (cerca = BuscarCami(m_fitxer, apartat, info)) == 0; ++i)
        apartat = carpetaActualitzacio() + QLatin1Char('-') + data + QLatin1Char('-') + QString::number(i);
    struct stat carpeta;
    if (cerca != ENOENT || BuscarCami(m_fitxer, carpetaActualitzacio(), carpeta) != 0 ||
        !reanomenar(carpetaActualitzacio(), carpeta, apartat))
        return {};
    return apartat;
}

void Substitucio::esborrarApartats()
{
    // Only the names apartarDiari gives: ".actualitzacio-YYYYMMDD-HHMMSS", "-2"...
    static const QRegularExpression nom(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(kCarpetaActualitzacio) + QStringLiteral("-\\d{8}-\\d{6}(-\\d+)?")));
    const QStringList apartats = QDir(m_carpeta).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                                           QDir::NoDotAndDotDot);
    for (const QString& apartat : apartats) {
        if (nom.match(apartat).hasMatch())
            removeTree(unirRuta(m_carpeta, apartat));
    }
    syncToDisk(m_carpeta);
}

namespace {

// The replacement a journal left, settled.
EstatActualitzacio assentarActualitzacio(const FileCalls& fitxer)
{
    Substitucio substitucio(programFolder(), fitxer);
    const QString carpeta = substitucio.carpetaActualitzacio();
    // Nothing is known of what moved while the disk does not tell: nothing is
    // done, and the journal waits for a start on a disk that gives it. Only a
    // lookup that finds no such name says there is none.
    const auto noLlegit = [&](int error, const QString& part = {}) {
        const QString que = part.isEmpty() ? QStringLiteral("el diari") : QStringLiteral("la carpeta");
        MsgBox(QStringLiteral("No s'ha pogut llegir %1 d'una actualització que va quedar a mitges, %2: %3.\n"
                              "El programa no s'inicia, perquè la seva carpeta pot tenir fitxers de dues versions. %4")
                       .arg(que, part.isEmpty() ? substitucio.fitxerDiari() : part, CausaSistema(error),
                            quiLaPotAcabar(substitucio, QStringLiteral("El proper inici que pugui llegir %1 acabarà "
                                                                       "l'actualització.")
                                                            .arg(part.isEmpty() ? QStringLiteral("el diari")
                                                                                : QStringLiteral("la carpeta")))) +
                   detailLine(systemWords(error)),
               MsgButtons::OK, MsgIcon::Critical, QStringLiteral("Info"));
        return EstatActualitzacio::Aturar;
    };
    struct stat info;
    if (const int error = BuscarCami(fitxer, carpeta, info); error == ENOENT)
        return EstatActualitzacio::Cap;
    else if (error != 0)
        return noLlegit(error);
    // The update's folder and its parts are never entered through a link.
    if (!S_ISDIR(info.st_mode)) {
        QFile::remove(carpeta);
        return EstatActualitzacio::Cap;
    }
    int error = BuscarCami(fitxer, substitucio.fitxerDiari(), info);
    if (error != 0 && error != ENOENT)
        return noLlegit(error);
    if (error == 0 && S_ISLNK(info.st_mode) && QFile::remove(substitucio.fitxerDiari()))
        error = ENOENT;
    if (error == ENOENT) {
        // An update stopped before its journal: nothing of the program moved.
        substitucio.netejar();
        return EstatActualitzacio::Cap;
    }
    for (const QString& part : {substitucio.carpetaNou(), unirRuta(carpeta, kSubcarpetaAntic)}) {
        if (const int cerca = treureSiNoEsCarpeta(fitxer, part); cerca != 0)
            return noLlegit(cerca, part);
    }
    QByteArray text;
    FileStep pas = FileStep::None;
    const LecturaDiari lectura = llegirFitxerDiari(substitucio.fitxerDiari(), fitxer, text, pas, error);
    if (lectura == LecturaDiari::NoLlegit)
        return noLlegit(error);
    const std::optional<Diari> diari = lectura == LecturaDiari::Llegit ? LlegirDiari(text) : std::nullopt;
    QString motiu = lectura != LecturaDiari::Llegit ? QStringLiteral("no és un fitxer que es pugui llegir")
                    : DiariFormatAntic(text)
                        ? QStringLiteral("l'ha escrit una versió anterior del programa i no es pot comprovar")
                        : QStringLiteral("està incomplet o malmès");
    const bool admes = diari && substitucio.admet(*diari, motiu);
    if (!admes && !substitucio.discNoDiu()) {
        // What moved is not acted on: the journal goes aside with its folder, so
        // that the next update can run. What the folder holds is told from its files.
        const QString queTe = queTeAmbDiariApartat(JutjarCarpeta(substitucio.carpeta(), diari, fitxer, kLlegitsJudici));
        const QString apartat = substitucio.apartarDiari();
        QString avis =
            QStringLiteral("S'ha trobat el diari d'una actualització anterior que no es pot fer servir: %1.\n").arg(motiu) +
            queTe;
        if (!apartat.isEmpty())
            avis += QStringLiteral("\nEl diari s'ha desat a %1; ja es pot tornar a actualitzar.")
                        .arg(unirRuta(apartat, kFitxerDiari));
        MsgBox(avis, MsgButtons::OK, MsgIcon::Exclamation, QStringLiteral("Info"));
        return EstatActualitzacio::Pendent;
    }
    // A move the disk does not tell of is neither done nor undone: the update waits.
    bool endavant = diari->estat == Diari::Estat::Endavant;
    bool assentat = admes && diari->estat == Diari::Estat::Acabat;
    if (admes && !assentat && endavant)
        assentat = substitucio.completar(*diari);
    if (admes && !assentat && !substitucio.discNoDiu()) {
        endavant = false;
        assentat = substitucio.desfer(*diari);
    }
    if (!assentat) {
        // A folder this start may not change (read-only, another user's) or whose
        // disk does not tell what it holds: the update waits, told with who can
        // finish it; a folder of two versions is not run.
        const QueTeLaCarpeta queTe = JutjarCarpeta(substitucio.carpeta(), diari, fitxer);
        const QString quan = substitucio.discNoDiu()
                                 ? QStringLiteral("L'acabarà el proper inici que pugui llegir els fitxers de "
                                                  "l'actualització.")
                                 : QStringLiteral("L'acabarà el programa quan s'iniciï amb permís d'escriptura "
                                                  "sobre la seva carpeta.");
        MsgBox(QStringLiteral("Hi ha una actualització a mitges a la carpeta del programa %1, i aquest inici no la pot "
                              "acabar ni desfer. %2 %3\n")
                       .arg(programFolder(), queTeAmbDiariPendent(queTe), quiLaPotAcabar(substitucio, quan)) +
                   substitucio.fallada(),
               MsgButtons::OK, queTe.sencera() ? MsgIcon::Exclamation : MsgIcon::Critical, QStringLiteral("Info"));
        return queTe.sencera() ? EstatActualitzacio::Pendent : EstatActualitzacio::Aturar;
    }
    // Every file is of one version: what is left to clean waits for a later start.
    if (!substitucio.acabar(*diari))
        return EstatActualitzacio::Pendent;
    if (endavant)
        substitucio.esborrarApartats();
    return EstatActualitzacio::Cap;
}

} // namespace

EstatActualitzacio CompletarActualitzacio(const FileCalls& fitxer)
{
    const EstatActualitzacio estat = assentarActualitzacio(fitxer);
    if (estat != EstatActualitzacio::Cap)
        return estat;
    // A package and its signature an update stopped before its end left behind.
    for (const QString& edicio : {QStringLiteral("0"), QStringLiteral("1")}) {
        const QString paquet = unirRuta(programFolder(), paquetEdicio(edicio).paquet);
        for (const QString& deixat : {paquet, QString(paquet + kExtensioSignatura)}) {
            const QFileInfo info(deixat);
            if (info.isSymLink() || info.isFile())
                QFile::remove(deixat);
        }
    }
    return EstatActualitzacio::Cap;
}

void setPuntDeControlActualitzacio(std::function<void(const QString& pas)> punt)
{
    puntDeControl() = std::move(punt);
}

void puntDeControlActualitzacio(const QString& pas)
{
    if (puntDeControl())
        puntDeControl()(pas);
}

} // namespace vorlu
