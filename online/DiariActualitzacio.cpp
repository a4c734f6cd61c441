#include "online/DiariActualitzacio.h"

#include <cstdio>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <unistd.h>

#include "online/mActualitzar.h"
#include "platform/files/ProgramFolder.h"

namespace vorlu {

namespace {

const QByteArray kCapcalera = "VORLU-ACTUALITZACIO";
const QByteArray kVersio = "1";
struct NomEstat
{
    Diari::Estat estat;
    const char* nom;
};
constexpr NomEstat kNomsEstat[] = {
    {Diari::Estat::Endavant, "ENDAVANT"},
    {Diari::Estat::Enrere, "ENRERE"},
    {Diari::Estat::Acabat, "ACABAT"},
};
const QByteArray kFi = "FI";

struct NomTipus
{
    MovimentDiari::Tipus tipus;
    const char* nom;
};
constexpr NomTipus kNomsTipus[] = {
    {MovimentDiari::Tipus::Carpeta, "CARPETA"},
    {MovimentDiari::Tipus::Substitueix, "SUBSTITUEIX"},
    {MovimentDiari::Tipus::Afegeix, "AFEGEIX"},
    {MovimentDiari::Tipus::Executable, "EXECUTABLE"},
};

std::function<void(const QString&)>& puntDeControl()
{
    static std::function<void(const QString&)> punt;
    return punt;
}

// A file, a folder or a link (even a broken one) of that name.
bool existeix(const QString& cami)
{
    const QFileInfo info(cami);
    return info.exists() || info.isSymLink();
}

// Replaces desti at once when it exists: at no moment is there no file of its name.
bool reanomenar(const QString& origen, const QString& desti)
{
    return std::rename(QFile::encodeName(origen).constData(), QFile::encodeName(desti).constData()) == 0;
}

// A second name for the same file, or a copy where the file system has no links.
bool enllacar(const QString& origen, const QString& desti)
{
    QDir().mkpath(QFileInfo(desti).path());
    if (::link(QFile::encodeName(origen).constData(), QFile::encodeName(desti).constData()) == 0)
        return true;
    return QFile::copy(origen, desti);
}

} // namespace

QByteArray TextDiari(const Diari& diari)
{
    QByteArray estat;
    for (const NomEstat& n : kNomsEstat) {
        if (n.estat == diari.estat)
            estat = n.nom;
    }
    QByteArray text = kCapcalera + '\t' + kVersio + '\t' + estat + '\n';
    for (const MovimentDiari& m : diari.moviments) {
        for (const NomTipus& n : kNomsTipus) {
            if (n.tipus == m.tipus)
                text += QByteArray(n.nom) + '\t' + m.cami.toUtf8() + '\n';
        }
    }
    return text + kFi + '\n';
}

std::optional<Diari> LlegirDiari(const QByteArray& text)
{
    if (!text.endsWith('\n'))
        return std::nullopt;
    QList<QByteArray> linies = text.split('\n');
    linies.removeLast();
    if (linies.size() < 2 || linies.last() != kFi)
        return std::nullopt;
    const QList<QByteArray> capcalera = linies.first().split('\t');
    if (capcalera.size() != 3 || capcalera[0] != kCapcalera || capcalera[1] != kVersio)
        return std::nullopt;
    Diari diari;
    const NomEstat* estat = nullptr;
    for (const NomEstat& n : kNomsEstat) {
        if (capcalera[2] == n.nom)
            estat = &n;
    }
    if (!estat)
        return std::nullopt;
    diari.estat = estat->estat;
    for (qsizetype i = 1; i + 1 < linies.size(); ++i) {
        const QByteArray& linia = linies[i];
        const qsizetype tab = linia.indexOf('\t');
        const QByteArray nom = linia.left(tab);
        const QString cami = QString::fromUtf8(linia.mid(tab + 1));
        const NomTipus* trobat = nullptr;
        for (const NomTipus& n : kNomsTipus) {
            if (nom == n.nom)
                trobat = &n;
        }
        if (tab <= 0 || !trobat || cami.isEmpty())
            return std::nullopt;
        diari.moviments.append({trobat->tipus, cami});
    }
    return diari;
}

Substitucio::Substitucio(QString carpeta) : m_carpeta(std::move(carpeta)) {}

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

bool Substitucio::hiHaDiari() const
{
    return existeix(fitxerDiari());
}

bool Substitucio::escriureDiari(const Diari& diari)
{
    // Written beside and renamed over, flushed to the disk first.
    QSaveFile fitxer(fitxerDiari());
    if (!fitxer.open(QIODevice::WriteOnly))
        return false;
    const QByteArray text = TextDiari(diari);
    return fitxer.write(text) == text.size() && fitxer.commit();
}

bool Substitucio::completar(const Diari& diari)
{
    using Tipus = MovimentDiari::Tipus;
    const QString antic = unirRuta(carpetaActualitzacio(), kSubcarpetaAntic);
    for (const MovimentDiari& m : diari.moviments) {
        const QString desti = unirRuta(m_carpeta, m.cami);
        if (m.tipus == Tipus::Carpeta) {
            if (!QDir().mkpath(desti))
                return false;
            continue;
        }
        const QString nou = unirRuta(carpetaNou(), m.cami);
        if (!existeix(nou))
            continue; // already in place
        if (m.tipus == Tipus::Afegeix) {
            QDir().mkpath(QFileInfo(desti).path());
        } else {
            const QString apartat =
                m.tipus == Tipus::Executable ? unirRuta(m_carpeta, kCopiaExecutable) : unirRuta(antic, m.cami);
            if (!existeix(apartat) && existeix(desti)) {
                if (!enllacar(desti, apartat))
                    return false;
                puntDeControlActualitzacio(QStringLiteral("apartat ") + m.cami);
            }
        }
        if (!reanomenar(nou, desti))
            return false;
        puntDeControlActualitzacio(QStringLiteral("mogut ") + m.cami);
    }
    return true;
}

bool Substitucio::desfer(Diari diari)
{
    using Tipus = MovimentDiari::Tipus;
    // From here on a start rolls back too: a move undone cannot be told from one
    // done by the files alone.
    if (diari.estat != Diari::Estat::Enrere) {
        diari.estat = Diari::Estat::Enrere;
        if (!escriureDiari(diari))
            return false;
        puntDeControlActualitzacio(QStringLiteral("enrere"));
    }
    const QString antic = unirRuta(carpetaActualitzacio(), kSubcarpetaAntic);
    bool tornat = true;
    for (qsizetype i = diari.moviments.size() - 1; i >= 0; --i) {
        const MovimentDiari& m = diari.moviments.at(i);
        const QString desti = unirRuta(m_carpeta, m.cami);
        const QString nou = unirRuta(carpetaNou(), m.cami);
        switch (m.tipus) {
        case Tipus::Carpeta:
            QDir(m_carpeta).rmdir(m.cami); // only when empty
            break;
        case Tipus::Afegeix:
            if (!existeix(nou) && existeix(desti)) {
                tornat = QFile::remove(desti) && tornat;
                puntDeControlActualitzacio(QStringLiteral("tret ") + m.cami);
            }
            break;
        case Tipus::Substitueix:
        case Tipus::Executable: {
            const QString apartat =
                m.tipus == Tipus::Executable ? unirRuta(m_carpeta, kCopiaExecutable) : unirRuta(antic, m.cami);
            if (!existeix(apartat))
                break;
            // Not moved yet: the set-aside name is only a second name of the old file.
            tornat = (existeix(nou) ? QFile::remove(apartat) : reanomenar(apartat, desti)) && tornat;
            puntDeControlActualitzacio(QStringLiteral("tornat ") + m.cami);
            break;
        }
        }
    }
    return tornat;
}

bool Substitucio::acabar(Diari diari)
{
    // Once the package's files go, a move left undone could not be told from one
    // done: the journal says first that none is left.
    if (diari.estat != Diari::Estat::Acabat) {
        diari.estat = Diari::Estat::Acabat;
        if (!escriureDiari(diari))
            return false;
        puntDeControlActualitzacio(QStringLiteral("acabat"));
    }
    const QString antic = unirRuta(carpetaActualitzacio(), kSubcarpetaAntic);
    bool net = !existeix(antic) || QDir(antic).removeRecursively();
    puntDeControlActualitzacio(QStringLiteral("antic esborrat"));
    net = (!existeix(carpetaNou()) || QDir(carpetaNou()).removeRecursively()) && net;
    puntDeControlActualitzacio(QStringLiteral("nou esborrat"));
    if (!net || (hiHaDiari() && !QFile::remove(fitxerDiari())))
        return false;
    puntDeControlActualitzacio(QStringLiteral("diari esborrat"));
    QDir(carpetaActualitzacio()).removeRecursively();
    return true;
}

bool CompletarActualitzacio()
{
    Substitucio substitucio(programFolder());
    if (!existeix(substitucio.carpetaActualitzacio()))
        return true;
    if (!substitucio.hiHaDiari()) {
        // An update stopped before its journal: nothing of the program moved.
        QDir(substitucio.carpetaActualitzacio()).removeRecursively();
        return true;
    }
    QFile fitxer(substitucio.fitxerDiari());
    const std::optional<Diari> diari =
        fitxer.open(QIODevice::ReadOnly) ? LlegirDiari(fitxer.readAll()) : std::nullopt;
    fitxer.close();
    if (!diari)
        return false; // what moved cannot be known: everything stays as it is
    const bool assentat = diari->estat == Diari::Estat::Acabat ||
                          (diari->estat == Diari::Estat::Endavant && substitucio.completar(*diari)) ||
                          substitucio.desfer(*diari);
    return assentat && substitucio.acabar(*diari);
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
