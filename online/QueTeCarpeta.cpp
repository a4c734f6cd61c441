#include "online/QueTeCarpeta.h"

#include <cerrno>
#include <fcntl.h>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <sys/stat.h>
#include <unistd.h>

#include "online/mActualitzar.h"

namespace vorlu {

namespace {

// What a path of the folder holds: nothing (the system says so), a plain file
// with its size and content's hash, or anything else (a link on the way, a
// folder, a lookup or read that failed).
struct Fitxer
{
    enum class Tipus
    {
        Absent,
        Regular,
        Altre
    };
    Tipus tipus = Tipus::Altre;
    qint64 mida = 0;
    QByteArray hash;

    bool absent() const { return tipus == Tipus::Absent; }
    bool regular() const { return tipus == Tipus::Regular; }
    bool mateix(const Fitxer& altre) const
    {
        return regular() && altre.regular() && mida == altre.mida && hash == altre.hash;
    }
};

// A relative path that stays in its folder, written as its shortest form.
bool camiDins(const QString& cami)
{
    return !cami.isEmpty() && !cami.startsWith(QLatin1Char('/')) && QDir::cleanPath(cami) == cami &&
           cami != QLatin1String(".") && cami != QLatin1String("..") && !cami.startsWith(QLatin1String("../"));
}

// The file at the relative path cami of carpeta, every step of cami looked up
// without following a link.
Fitxer llegirFitxer(const QString& carpeta, const QString& cami)
{
    Fitxer fitxer;
    if (!camiDins(cami))
        return fitxer;
    QString parcial = carpeta;
    const QStringList passos = cami.split(QLatin1Char('/'));
    for (qsizetype i = 0; i < passos.size(); ++i) {
        parcial += QLatin1Char('/') + passos.at(i);
        struct stat info;
        if (::lstat(QFile::encodeName(parcial).constData(), &info) != 0) {
            if (errno == ENOENT)
                fitxer.tipus = Fitxer::Tipus::Absent;
            return fitxer;
        }
        if (i + 1 < passos.size() ? !S_ISDIR(info.st_mode) : !S_ISREG(info.st_mode))
            return fitxer;
    }
    // Opened as the file looked up: no link, no pipe to wait on.
    const int fd = ::open(QFile::encodeName(parcial).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return fitxer;
    struct stat info;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    bool llegit = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    qint64 mida = 0;
    char bloc[65536];
    for (ssize_t n = 0; llegit;) {
        n = ::read(fd, bloc, sizeof bloc);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            llegit = n == 0;
            break;
        }
        hash.addData(QByteArrayView(bloc, n));
        mida += n;
    }
    ::close(fd);
    if (llegit) {
        fitxer.tipus = Fitxer::Tipus::Regular;
        fitxer.mida = mida;
        fitxer.hash = hash.result();
    }
    return fitxer;
}

enum class Classe
{
    Vell,
    Nou,
    NoSeSap
};

// One file the journal names: of the old version, of the new, or which cannot be told.
Classe classificar(const QString& carpeta, const MovimentDiari& m, Diari::Estat estat)
{
    using Tipus = MovimentDiari::Tipus;
    const QString actualitzacio = QStringLiteral("%1/").arg(kCarpetaActualitzacio);
    const Fitxer nou = llegirFitxer(carpeta, actualitzacio + kSubcarpetaNou + QLatin1Char('/') + m.cami);
    const Fitxer lloc = llegirFitxer(carpeta, m.cami);
    const Fitxer antic = m.tipus == Tipus::Afegeix
                             ? Fitxer{Fitxer::Tipus::Absent, 0, {}}
                             : llegirFitxer(carpeta, m.tipus == Tipus::Executable
                                                         ? kCopiaExecutable
                                                         : actualitzacio + kSubcarpetaAntic + QLatin1Char('/') + m.cami);
    for (const Fitxer* f : {&nou, &lloc, &antic}) {
        if (!f->absent() && !f->regular())
            return Classe::NoSeSap;
    }
    if (nou.regular()) {
        // Not moved yet: a rename leaves no file in both places.
        if (lloc.mateix(nou))
            return Classe::Nou; // the new content, wherever it came from
        if (m.tipus == Tipus::Afegeix)
            return lloc.absent() ? Classe::Vell : Classe::NoSeSap;
        if (lloc.absent())
            return Classe::NoSeSap;
        return antic.absent() || lloc.mateix(antic) ? Classe::Vell : Classe::NoSeSap;
    }
    // Moved once; put back or removed only by a roll-back.
    const bool enrere = estat != Diari::Estat::Endavant;
    if (m.tipus == Tipus::Afegeix) {
        if (lloc.regular())
            return Classe::Nou;
        return enrere ? Classe::Vell : Classe::NoSeSap;
    }
    if (lloc.absent())
        return Classe::NoSeSap;
    if (antic.regular())
        return lloc.mateix(antic) ? Classe::Vell : Classe::Nou;
    // The old file put back by the roll-back; otherwise nothing is left to compare.
    return estat == Diari::Estat::Enrere ? Classe::Vell : Classe::NoSeSap;
}

} // namespace

QueTeLaCarpeta JutjarCarpeta(const QString& carpeta, const std::optional<Diari>& diari)
{
    using Versio = QueTeLaCarpeta::Versio;
    if (!diari) {
        const Fitxer nou = llegirFitxer(
            carpeta, QStringLiteral("%1/%2/%3").arg(kCarpetaActualitzacio, kSubcarpetaNou, kExecutablePrograma));
        const Fitxer lloc = llegirFitxer(carpeta, kExecutablePrograma);
        const Fitxer apartat = llegirFitxer(carpeta, kCopiaExecutable);
        if (nou.absent() && lloc.regular() && apartat.regular() && !lloc.mateix(apartat))
            return {Versio::Nova, {}};
        return {};
    }
    QStringList posats;
    bool vells = false;
    for (const MovimentDiari& m : diari->moviments) {
        if (m.tipus == MovimentDiari::Tipus::Carpeta)
            continue;
        switch (classificar(carpeta, m, diari->estat)) {
        case Classe::Vell:
            vells = true;
            break;
        case Classe::Nou:
            posats << m.cami;
            break;
        case Classe::NoSeSap:
            return {};
        }
    }
    if (posats.isEmpty())
        return {Versio::Abans, {}};
    if (!vells)
        return {Versio::Nova, {}};
    return {Versio::Barreja, posats};
}

} // namespace vorlu
