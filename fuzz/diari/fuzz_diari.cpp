// The update journal's reader (online/Diari.h) and the folder judgement
// (online/QueTeCarpeta.h). A program folder is laid out as an update stopped at
// some moment leaves it (some moves done, some undone by a roll-back, the old
// files set aside or already removed), with its journal then changed byte by
// byte. Checks: a text the reader takes is the journal written, never another
// one; what the judgement says of the folder, with the journal read or without
// one, is so by the files' contents, or it says that it cannot tell.
//
// Input: four bytes (the files and which are added, the moves done, the moves
// undone and the journal's state, the cleaning done), then edits of the journal,
// three bytes each (what, where, the byte): change, insert or remove.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "online/Diari.h"
#include "online/QueTeCarpeta.h"

using namespace vorlu;

namespace {

const QString kExecutable = QStringLiteral("vorlu");
const QString kSetAside = QStringLiteral("Backup.exe");

void escriure(const QString& cami, const QByteArray& bytes)
{
    QDir().mkpath(cami.section(QLatin1Char('/'), 0, -2));
    QFile f(cami);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        std::abort();
}

std::optional<QByteArray> llegir(const QString& cami)
{
    QFile f(cami);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return f.readAll();
}

// One file of the package: where it goes, its old content (none when added) and its new one.
struct FitxerPaquet
{
    QString cami;
    std::optional<QByteArray> vell;
    QByteArray nou;
};

// Where the old file is set aside: the executable beside it, any other in antic/.
QString apartatDe(const QString& carpeta, const QString& antic, const FitxerPaquet& f)
{
    return f.cami == kExecutable ? QString(carpeta + QLatin1Char('/') + kSetAside) : QString(antic + f.cami);
}

[[noreturn]] void falla(const char* que, const QueTeLaCarpeta& veredicte, const QByteArray& diari)
{
    std::fprintf(stderr, "%s: verdict %d [%s]\njournal: %s\n", que, int(veredicte.versio),
                 veredicte.posats.join(u',').toUtf8().constData(), diari.toHex(' ').constData());
    std::abort();
}

// True when the verdict is so by the files' contents.
bool esCert(const QueTeLaCarpeta& veredicte, const QString& carpeta, const QList<FitxerPaquet>& paquet)
{
    using Versio = QueTeLaCarpeta::Versio;
    if (veredicte.versio == Versio::NoSeSap)
        return true;
    QStringList nous;
    bool vells = false;
    for (const FitxerPaquet& f : paquet) {
        const std::optional<QByteArray> ara = llegir(carpeta + QLatin1Char('/') + f.cami);
        if (ara == f.nou)
            nous << f.cami;
        else if (ara == f.vell)
            vells = true;
        else
            return false; // of neither version: nothing but "cannot tell" is so
    }
    switch (veredicte.versio) {
    case Versio::Abans:
        return nous.isEmpty();
    case Versio::Nova:
        return !vells;
    case Versio::Barreja: {
        QStringList posats = veredicte.posats;
        posats.sort();
        nous.sort();
        return vells && posats == nous;
    }
    case Versio::NoSeSap:
        break;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 4)
        return 0;
    QTemporaryDir temporal;
    if (!temporal.isValid())
        std::abort();
    const QString carpeta = temporal.path();
    const QString actualitzacio = carpeta + QStringLiteral("/.actualitzacio");
    const QString nou = actualitzacio + QStringLiteral("/nou/");
    const QString antic = actualitzacio + QStringLiteral("/antic/");

    // The package: one to three reports, each replaced or added, one in a new folder; the executable last.
    const int reports = 1 + data[0] % 3;
    QList<FitxerPaquet> paquet;
    for (int i = 0; i < reports; ++i) {
        const bool afegit = data[0] & (8 << i);
        const QString cami = i == 2 ? QStringLiteral("plantilles/p%1.rpt").arg(i) : QStringLiteral("rpt/r%1.rpt").arg(i);
        paquet.append({cami, afegit ? std::nullopt : std::optional<QByteArray>(QByteArray("old ") + char('0' + i)),
                       QByteArray("new ") + char('0' + i)});
    }
    paquet.append({kExecutable, QByteArray("old program"), QByteArray("new program")});
    Diari diari;
    if (reports == 3)
        diari.moviments.append({MovimentDiari::Tipus::Carpeta, QStringLiteral("plantilles")});
    for (const FitxerPaquet& f : paquet) {
        const MovimentDiari::Tipus tipus = f.cami == kExecutable ? MovimentDiari::Tipus::Executable
                                           : f.vell              ? MovimentDiari::Tipus::Substitueix
                                                                 : MovimentDiari::Tipus::Afegeix;
        diari.moviments.append({tipus, f.cami});
        if (f.vell)
            escriure(carpeta + QLatin1Char('/') + f.cami, *f.vell);
        escriure(nou + f.cami, f.nou);
    }

    // The moves done, in order: the old file set aside (a second name), then the new one renamed over.
    const int fets = data[1] % (paquet.size() + 1);
    const bool apartatSol = data[1] & 0x80; // the next file only set aside
    for (int i = 0; i < paquet.size() && i <= fets; ++i) {
        const FitxerPaquet& f = paquet[i];
        const QString lloc = carpeta + QLatin1Char('/') + f.cami;
        const QString apartat = apartatDe(carpeta, antic, f);
        if (i == fets && !apartatSol)
            break;
        if (f.vell) {
            QDir().mkpath(apartat.section(QLatin1Char('/'), 0, -2));
            // A second name for the same file, as the update makes it (a copy where the file system
            // has no links).
            if (::link(QFile::encodeName(lloc).constData(), QFile::encodeName(apartat).constData()) != 0 &&
                !QFile::copy(lloc, apartat))
                std::abort();
        }
        if (i == fets)
            break;
        QDir().mkpath(lloc.section(QLatin1Char('/'), 0, -2));
        QFile::remove(lloc);
        if (!QFile::rename(nou + f.cami, lloc))
            std::abort();
    }
    // A roll-back of the last moves done, newest first: the old file back, an added one removed.
    const int desfets = (data[2] & 0x0F) % (fets + 1);
    const int estat = (data[2] >> 4) % 3;
    diari.estat = estat == 0 ? Diari::Estat::Endavant : estat == 1 ? Diari::Estat::Enrere : Diari::Estat::Acabat;
    if (diari.estat != Diari::Estat::Endavant) {
        for (int i = fets - 1; i >= fets - desfets; --i) {
            const FitxerPaquet& f = paquet[i];
            const QString lloc = carpeta + QLatin1Char('/') + f.cami;
            const QString apartat = apartatDe(carpeta, antic, f);
            if (f.vell) {
                QFile::remove(lloc);
                if (!QFile::rename(apartat, lloc))
                    std::abort();
            } else {
                QFile::remove(lloc);
            }
        }
    }
    // The cleaning once settled: the old files set aside, then what is left of the package.
    if (diari.estat == Diari::Estat::Acabat) {
        if (data[3] & 1)
            QDir(antic).removeRecursively();
        if (data[3] & 2)
            QDir(nou).removeRecursively();
    }

    // The journal as written, then edited.
    const QByteArray escrit = TextDiari(diari);
    QByteArray text = escrit;
    for (size_t i = 4; i + 2 < size; i += 3) {
        const qsizetype lloc = text.isEmpty() ? 0 : qsizetype(data[i + 1] * 7 + data[i + 2]) % (text.size() + 1);
        switch (data[i] % 3) {
        case 0:
            if (lloc < text.size())
                text[lloc] = char(data[i + 2]);
            break;
        case 1:
            text.insert(lloc, char(data[i + 2]));
            break;
        default:
            if (lloc < text.size())
                text.remove(lloc, 1);
            break;
        }
    }
    escriure(actualitzacio + QStringLiteral("/diari"), text);

    const std::optional<Diari> llegit = LlegirDiari(text);
    if (llegit && (text != escrit || !(*llegit == diari)))
        falla("a changed journal was read", {}, text);
    if (!llegit && text == escrit)
        falla("the journal written was not read", {}, text);
    const QueTeLaCarpeta ambDiari = JutjarCarpeta(carpeta, llegit);
    if (!esCert(ambDiari, carpeta, paquet))
        falla("untrue with the journal read", ambDiari, text);
    const QueTeLaCarpeta senseDiari = JutjarCarpeta(carpeta, std::nullopt);
    if (!esCert(senseDiari, carpeta, paquet))
        falla("untrue without a journal", senseDiari, text);
    return 0;
}
