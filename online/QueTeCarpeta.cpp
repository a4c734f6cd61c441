#include "online/QueTeCarpeta.h"

#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QHash>
#include <sys/stat.h>
#include <unistd.h>

#include "online/BuscarCami.h"
#include "online/mActualitzar.h"

namespace vorlu {

namespace {

// What a path of the folder holds: nothing (the system says so), a plain file
// with its size and identity, or anything else (a link on the way, a folder, a
// lookup that failed).
struct Fitxer
{
    enum class Tipus
    {
        Absent,
        Regular,
        Altre
    };
    Tipus tipus = Tipus::Altre;
    QString ruta;
    qint64 mida = 0;
    dev_t disc = 0;
    ino_t node = 0;

    bool absent() const { return tipus == Tipus::Absent; }
    bool regular() const { return tipus == Tipus::Regular; }
};

// A relative path that stays in its folder, written as its shortest form.
bool camiDins(const QString& cami)
{
    return !cami.isEmpty() && !cami.startsWith(QLatin1Char('/')) && QDir::cleanPath(cami) == cami &&
           cami != QLatin1String(".") && cami != QLatin1String("..") && !cami.startsWith(QLatin1String("../"));
}

// The judge of one folder: looks its files up, and reads each at most once, only
// when neither the identity nor the size tells two apart, within a budget of bytes.
class Jutge
{
public:
    Jutge(QString carpeta, const FileCalls& fitxer, qint64 limit)
        : m_carpeta(std::move(carpeta)), m_fitxer(fitxer), m_queda(limit)
    {
    }

    // The file at the relative path cami of the folder, every step of cami
    // looked up without following a link.
    Fitxer mirar(const QString& cami) const
    {
        Fitxer fitxer;
        if (!camiDins(cami))
            return fitxer;
        QString parcial = m_carpeta;
        const QStringList passos = cami.split(QLatin1Char('/'));
        for (qsizetype i = 0; i < passos.size(); ++i) {
            parcial += QLatin1Char('/') + passos.at(i);
            struct stat info;
            if (const int cerca = BuscarCami(m_fitxer, parcial, info); cerca != 0) {
                if (cerca == ENOENT)
                    fitxer.tipus = Fitxer::Tipus::Absent;
                return fitxer;
            }
            if (i + 1 < passos.size() ? !S_ISDIR(info.st_mode) : !S_ISREG(info.st_mode))
                return fitxer;
            fitxer.mida = info.st_size;
            fitxer.disc = info.st_dev;
            fitxer.node = info.st_ino;
        }
        fitxer.tipus = Fitxer::Tipus::Regular;
        fitxer.ruta = parcial;
        return fitxer;
    }

    // Whether two files hold the same bytes; nullopt when it cannot be told (one
    // is not a plain file, cannot be read, or would pass the budget).
    std::optional<bool> mateix(const Fitxer& a, const Fitxer& b)
    {
        if (!a.regular() || !b.regular())
            return std::nullopt;
        if (a.disc == b.disc && a.node == b.node)
            return true; // two names of one file
        if (a.mida != b.mida)
            return false;
        // Nothing is read of a pair the budget cannot take whole.
        const qint64 cal = (m_hashos.contains(a.ruta) ? 0 : a.mida) + (m_hashos.contains(b.ruta) ? 0 : b.mida);
        if (m_queda >= 0 && cal > m_queda)
            return std::nullopt;
        const std::optional<QByteArray> ha = hash(a);
        const std::optional<QByteArray> hb = ha ? hash(b) : std::nullopt;
        if (!hb)
            return std::nullopt;
        return *ha == *hb;
    }

private:
    // The content's SHA-256, read once per file.
    std::optional<QByteArray> hash(const Fitxer& f)
    {
        if (const auto it = m_hashos.constFind(f.ruta); it != m_hashos.cend())
            return *it;
        if (m_queda >= 0)
            m_queda -= f.mida;
        // Opened as the file looked up: no link, no pipe to wait on.
        const int fd = m_fitxer.open(QFile::encodeName(f.ruta), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0);
        if (fd < 0)
            return std::nullopt;
        struct stat info;
        QCryptographicHash suma(QCryptographicHash::Sha256);
        bool llegit = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
        char bloc[65536];
        for (ssize_t n = 0; llegit;) {
            n = m_fitxer.read(fd, bloc, sizeof bloc);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                llegit = n == 0;
                break;
            }
            suma.addData(QByteArrayView(bloc, n));
        }
        m_fitxer.close(fd);
        if (!llegit)
            return std::nullopt;
        m_hashos.insert(f.ruta, suma.result());
        return m_hashos.value(f.ruta);
    }

    QString m_carpeta;
    const FileCalls& m_fitxer;
    qint64 m_queda; // bytes still to read; negative: no budget
    QHash<QString, QByteArray> m_hashos;
};

enum class Classe
{
    Vell,
    Nou,
    NoSeSap
};

// One file the journal names: of the old version, of the new, or which cannot be told.
Classe classificar(Jutge& jutge, const MovimentDiari& m, Diari::Estat estat)
{
    using Tipus = MovimentDiari::Tipus;
    const QString actualitzacio = QStringLiteral("%1/").arg(kCarpetaActualitzacio);
    const Fitxer nou = jutge.mirar(actualitzacio + kSubcarpetaNou + QLatin1Char('/') + m.cami);
    const Fitxer lloc = jutge.mirar(m.cami);
    const Fitxer antic = m.tipus == Tipus::Afegeix
                             ? Fitxer{Fitxer::Tipus::Absent, {}, 0, 0, 0}
                             : jutge.mirar(m.tipus == Tipus::Executable
                                               ? kCopiaExecutable
                                               : actualitzacio + kSubcarpetaAntic + QLatin1Char('/') + m.cami);
    for (const Fitxer* f : {&nou, &lloc, &antic}) {
        if (!f->absent() && !f->regular())
            return Classe::NoSeSap;
    }
    if (nou.regular()) {
        // Not moved yet: a rename leaves no file in both places.
        if (lloc.regular()) {
            const std::optional<bool> comNou = jutge.mateix(lloc, nou);
            if (!comNou)
                return Classe::NoSeSap;
            if (*comNou)
                return Classe::Nou; // the new content, wherever it came from
        }
        if (m.tipus == Tipus::Afegeix)
            return lloc.absent() ? Classe::Vell : Classe::NoSeSap;
        if (lloc.absent())
            return Classe::NoSeSap;
        if (antic.absent())
            return Classe::Vell;
        const std::optional<bool> comAntic = jutge.mateix(lloc, antic);
        return comAntic && *comAntic ? Classe::Vell : Classe::NoSeSap;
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
    if (antic.regular()) {
        const std::optional<bool> comAntic = jutge.mateix(lloc, antic);
        if (!comAntic)
            return Classe::NoSeSap;
        return *comAntic ? Classe::Vell : Classe::Nou;
    }
    // The old file put back by the roll-back; otherwise nothing is left to compare.
    return estat == Diari::Estat::Enrere ? Classe::Vell : Classe::NoSeSap;
}

} // namespace

QueTeLaCarpeta JutjarCarpeta(const QString& carpeta, const std::optional<Diari>& diari, const FileCalls& fitxer,
                             qint64 limit)
{
    using Versio = QueTeLaCarpeta::Versio;
    Jutge jutge(carpeta, fitxer, limit);
    if (!diari) {
        const Fitxer nou =
            jutge.mirar(QStringLiteral("%1/%2/%3").arg(kCarpetaActualitzacio, kSubcarpetaNou, kExecutablePrograma));
        const Fitxer lloc = jutge.mirar(kExecutablePrograma);
        const Fitxer apartat = jutge.mirar(kCopiaExecutable);
        if (nou.absent() && lloc.regular() && apartat.regular() && jutge.mateix(lloc, apartat) == false)
            return {Versio::Nova, {}};
        return {};
    }
    QStringList posats;
    bool vells = false;
    for (const MovimentDiari& m : diari->moviments) {
        if (m.tipus == MovimentDiari::Tipus::Carpeta)
            continue;
        switch (classificar(jutge, m, diari->estat)) {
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
