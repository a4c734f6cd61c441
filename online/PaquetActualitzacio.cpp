#include "online/PaquetActualitzacio.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <sys/stat.h>

#include "core/mSystem.h"
#include "online/BuscarCami.h"
#include "online/DiariActualitzacio.h"
#include "online/mActualitzar.h"
#include "online/MotiuDisc.h"
#include "platform/error/ErrorWords.h"
#include "platform/files/DiskSync.h"
#include "platform/files/FolderTree.h"
#include "platform/files/HeldFolder.h"
#include "platform/files/NativeExecutable.h"
#include "platform/files/NewInFolder.h"
#include "platform/files/ProgramFolder.h"
#include "platform/process/Process.h"

namespace vorlu {

namespace {

// The parent folders of a relative path, nearest last ("a/b/c" gives "a", "a/b").
QStringList carpetesPare(const QString& relatiu)
{
    QStringList carpetes;
    qsizetype barra = relatiu.indexOf(QLatin1Char('/'));
    while (barra > 0) {
        carpetes << relatiu.left(barra);
        barra = relatiu.indexOf(QLatin1Char('/'), barra + 1);
    }
    return carpetes;
}

// The last few lines of what a program wrote, on one line as it can be shown.
QString darreresLinies(const QByteArray& text)
{
    QStringList linies;
    for (const QString& linia : QString::fromUtf8(text).split(QLatin1Char('\n'))) {
        const QString net = linia.trimmed();
        if (!net.isEmpty() && !net.startsWith(QLatin1String("Enter password")))
            linies << net;
    }
    return NomVisible(linies.mid(qMax(0, linies.size() - 3)).join(QLatin1Char(' ')));
}

// A detail line with what a program wrote, or nothing when it wrote nothing.
QString liniaDetall(const QByteArray& text)
{
    return detailLine(darreresLinies(text));
}

// A control character, a format one, a line or paragraph separator, or the
// mark of a character that could not be decoded.
bool esControl(char32_t u)
{
    const QChar::Category categoria = QChar::category(u);
    return u < 0x20 || (u >= 0x7F && u <= 0x9F) || u == QChar::ReplacementCharacter ||
           categoria == QChar::Other_Format || categoria == QChar::Separator_Line ||
           categoria == QChar::Separator_Paragraph;
}

// True when a step of the path is one of the names, without regard to case.
bool passaPerNom(const QString& cami, const QStringList& noms)
{
    const QStringList passos = cami.split(QLatin1Char('/'));
    return std::any_of(passos.cbegin(), passos.cend(),
                       [&](const QString& pas) { return noms.contains(pas, Qt::CaseInsensitive); });
}

// The files and folders of the package, split; false when an entry may not be
// unpacked: outside the program folder, a link, a control character, one of the
// update's own names, or the executable other than a file at the top.
bool entradesAdmeses(const QString& sExe, const QString& sPaquet, QList<EntradaPaquet>& entrades,
                     QString& error)
{
    const QStringList reservats = {sPaquet, sPaquet + kExtensioSignatura};
    bool executable = false;
    for (EntradaPaquet& e : entrades) {
        const QString nom = e.cami;
        bool admesa = CamiDinsCarpeta(e.cami) && !e.enllac && !e.especial;
        if (admesa) {
            e.cami = QDir::cleanPath(e.cami);
            const QString primer = e.cami.section(QLatin1Char('/'), 0, 0);
            admesa = CamiDeProgramaAdmes(e.cami) && !passaPerNom(e.cami, reservats) &&
                     !(e.cami == sExe && e.carpeta) && !(primer == sExe && e.cami != sExe);
        }
        if (!admesa) {
            error = QStringLiteral("El paquet conté una entrada que no es pot instal·lar: «%1».").arg(NomVisible(nom));
            return false;
        }
        executable = executable || (e.cami == sExe && !e.carpeta);
    }
    if (!executable) {
        error = QStringLiteral("El paquet no conté el programa «%1».").arg(sExe);
        return false;
    }
    return true;
}

// The journal of the replacement: new folders first, parents before their
// children; the files by name; the executable last. False when an
// entry does not fit the program folder (a file where a folder is, or the
// reverse), or when the disk does not tell what the folder holds at a path
// (looked up through fitxer).
bool ferDiari(const QString& carpeta, const QString& sExe, const QList<EntradaPaquet>& entrades, Diari& diari,
              QString& error, const FileCalls& fitxer)
{
    using Tipus = MovimentDiari::Tipus;
    QStringList carpetes;
    for (const EntradaPaquet& e : entrades) {
        for (const QString& c : carpetesPare(e.cami) + (e.carpeta ? QStringList{e.cami} : QStringList{}))
            if (!carpetes.contains(c))
                carpetes << c;
    }
    carpetes.sort();
    std::stable_sort(carpetes.begin(), carpetes.end(), [](const QString& a, const QString& b) {
        return a.count(QLatin1Char('/')) < b.count(QLatin1Char('/'));
    });
    // What the program folder holds at cami (status info) where the package has a
    // folder, or a file, and why it does not take it.
    const auto noEncaixa = [&](const QString& cami, const struct stat& info, bool carpetaAlPaquet) {
        QString perque;
        if (S_ISLNK(info.st_mode))
            perque = carpetaAlPaquet
                         ? QStringLiteral("és un enllaç simbòlic, i el paquet no hi escriu a través d'ell")
                         : QStringLiteral("és un enllaç simbòlic, i no se substitueix a través d'ell");
        else if (S_ISDIR(info.st_mode))
            perque = QStringLiteral("és una carpeta, i el paquet hi porta un fitxer");
        else
            perque = QStringLiteral("no és una carpeta, i el paquet hi porta una carpeta");
        error =
            QStringLiteral("El paquet no encaixa amb la carpeta del programa: «%1» %2.").arg(cami, perque);
        return false;
    };
    // What the program folder holds at cami: 0 (with info) or ENOENT; else the
    // error, told, and the journal is not made.
    struct stat info;
    const auto mirar = [&](const QString& cami) {
        const QString ruta = unirRuta(carpeta, cami);
        const int cerca = BuscarCami(fitxer, ruta, info);
        if (cerca != 0 && cerca != ENOENT)
            error = MotiuFitxer(FileStep::Lookup, cerca, ruta);
        return cerca;
    };
    for (const QString& c : std::as_const(carpetes)) {
        const int cerca = mirar(c);
        if (cerca != 0 && cerca != ENOENT)
            return false;
        if (cerca == 0 && !S_ISDIR(info.st_mode))
            return noEncaixa(c, info, true);
        if (cerca == ENOENT)
            diari.moviments.append({Tipus::Carpeta, c});
    }
    QStringList fitxers;
    for (const EntradaPaquet& e : entrades) {
        if (!e.carpeta && e.cami != sExe)
            fitxers << e.cami;
    }
    fitxers.sort();
    fitxers << sExe;
    // A file replaced is kept to be put back: a link there would be put back too.
    for (const QString& cami : std::as_const(fitxers)) {
        const int cerca = mirar(cami);
        if (cerca != 0 && cerca != ENOENT)
            return false;
        if (cerca == 0 && (S_ISLNK(info.st_mode) || S_ISDIR(info.st_mode)))
            return noEncaixa(cami, info, false);
        const Tipus substitueix = cami == sExe ? Tipus::Executable : Tipus::Substitueix;
        diari.moviments.append({cerca == 0 ? substitueix : Tipus::Afegeix, cami});
    }
    return true;
}

// Flushes every file and folder under carpeta to the disk, the folder last;
// false at the first that fails, with errno.
bool sincronitzarArbre(const QString& carpeta, const FileCalls& fitxer)
{
    const bool fet = walkFolderTree(carpeta, [&](const TreeEntry& e) {
        return !(S_ISREG(e.mode) || S_ISDIR(e.mode)) || syncToDisk(QFile::decodeName(e.path), fitxer);
    });
    return fet && syncToDisk(carpeta, fitxer);
}

// Starts the unpacked program with the check argument: "" when it ended at once
// with status 0, else the reason, with the end of what it wrote. continuar is
// asked while it runs.
QString comprovarInici(const QString& sExe, const QString& programa, const std::function<bool()>& continuar,
                       bool& cancellada)
{
    constexpr qint64 kLimitMs = 30000;
    QElapsedTimer rellotge;
    rellotge.start();
    bool tard = false;
    QByteArray sortida;
    QByteArray errors;
    RunOptions opcions;
    opcions.output = &sortida;
    opcions.errors = &errors;
    opcions.keepLast = 2048; // the last lines; a program that writes without end costs nothing
    opcions.keepGoing = [&] {
        cancellada = cancellada || (continuar && !continuar());
        tard = rellotge.elapsed() > kLimitMs;
        return !cancellada && !tard;
    };
    const int estat = runProgramAndWait(programa, {QString::fromLatin1(kArgumentComprovacio)}, opcions);
    const QString programaPaquet = QStringLiteral("El programa «%1» del paquet ").arg(sExe);
    if (cancellada || estat == 0)
        return {};
    const QString detall = liniaDetall(errors.trimmed().isEmpty() ? sortida : errors);
    if (tard)
        return programaPaquet +
               QStringLiteral("no ha acabat la comprovació d'inici en %1 s.").arg(kLimitMs / 1000) + detall;
    switch (estat) {
    case kNotStarted:
        return programaPaquet + QStringLiteral("no es pot iniciar en aquest ordinador.");
    case kCrashed:
        return programaPaquet + QStringLiteral("s'ha aturat en iniciar-se en aquest ordinador.") + detall;
    default:
        return programaPaquet +
               QStringLiteral("ha acabat amb l'estat %1 en la comprovació d'inici.").arg(estat) + detall;
    }
}

} // namespace

QString MotiuExtractor(int estat, const QByteArray& errors, const QString& paquet, const StartFailure& inici)
{
    static const QRegularExpression numeroSistema(QStringLiteral("errno=(\\d+)"));
    const QString text = QString::fromUtf8(errors);
    const auto diu = [&](const char* frase) { return text.contains(QLatin1String(frase), Qt::CaseInsensitive); };
    // 7z's own words for a failure of the system, before what it makes of it
    // ("Wrong password?" after a read error of the archive's headers).
    const int error = numeroSistema.match(text).captured(1).toInt();
    const QString causa = CausaConeguda(error);
    // Its opening of the package, or the read of the archive's headers there.
    const bool enObrir = diu(": opening :") || diu("Cannot open the file as") || diu("Cannot open encrypted archive") ||
                         diu("Can't open as archive");
    QString motiu;
    if (estat == kNotStarted) {
        // The program folder unmounted or moved after the download: neither the
        // package nor the extractor is there any more.
        if (!QFileInfo::exists(paquet))
            return PaquetDesaparegut(paquet);
        const CausaInici causa = CausaNoInicia(inici);
        if (causa.text.isEmpty())
            return QStringLiteral("No s'ha pogut iniciar l'extractor %1.").arg(kExtractor);
        return QStringLiteral("No s'ha pogut iniciar l'extractor %1: ").arg(kExtractor) + causa.text;
    }
    // The shell that runs the extractor did not find 7z.
    if (estat == 127 && (diu("7z: not found") || diu("7z: command not found")))
        return QStringLiteral("No s'ha pogut desempaquetar el paquet: el programa 7z, que fa servir l'extractor %1, no "
                              "està instal·lat en aquest ordinador (cal el paquet p7zip-full).")
            .arg(kExtractor);
    if (estat == kCrashed)
        motiu = QStringLiteral("L'extractor s'ha aturat abans d'acabar.");
    else if (diu("No space left") || diu("not enough space") || diu("disk is full") || diu("Disk full"))
        // The extractor writes in the program folder, its current folder.
        motiu = QStringLiteral("No s'ha pogut desempaquetar el paquet: %1.")
                    .arg(CausaDisc(ENOSPC, QFileInfo(paquet).absolutePath()));
    else if (!causa.isEmpty() && enObrir)
        motiu = QStringLiteral("No s'ha pogut llegir el paquet %1: %2.").arg(paquet, causa);
    else if (!causa.isEmpty())
        motiu = QStringLiteral("No s'ha pogut desempaquetar el paquet: %1.").arg(causa);
    else if (diu("Cannot open encrypted archive"))
        motiu = QStringLiteral("La contrasenya del paquet (ClaveArchivo) no és la correcta.");
    else if (diu("Wrong password"))
        // Data that do not check once deciphered: the extractor cannot tell which
        // of the two it is.
        motiu = QStringLiteral("El paquet està malmès, o la contrasenya del paquet (ClaveArchivo) no és la correcta.");
    else if (diu("Unexpected end of archive") || diu("Headers Error") || diu("Data Error") || diu("CRC Failed") ||
             diu("Unexpected end of data"))
        motiu = QStringLiteral("El paquet és incomplet o està malmès.");
    else if (diu("Is not archive") || diu("Cannot open the file as") || diu("Can't open as archive"))
        motiu = QStringLiteral("El paquet no és un arxiu que l'extractor sàpiga obrir.");
    else
        motiu = QStringLiteral("L'extractor ha acabat amb l'estat %1.").arg(estat);
    return motiu + liniaDetall(errors);
}

QString PaquetDesaparegut(const QString& paquet)
{
    return QStringLiteral("No s'ha pogut desempaquetar el paquet %1: ha desaparegut de la seva carpeta (la carpeta "
                          "s'ha mogut, esborrat o desmuntat).")
        .arg(paquet);
}

QString CarpetaDesapareguda(const QString& carpeta)
{
    return QStringLiteral("No s'ha pogut acabar l'actualització de la carpeta del programa %1: ha desaparegut (la "
                          "carpeta s'ha mogut, esborrat o desmuntat). El programa d'aquesta carpeta, on sigui ara, "
                          "l'acabarà en tornar-se a iniciar.")
        .arg(carpeta);
}

QStringList ArgumentsLlistar(const QString& paquet)
{
    return {QStringLiteral("l"), QStringLiteral("-slt"), QStringLiteral("-ba"), QStringLiteral("-t7z"),
            QStringLiteral("--"), paquet};
}

QStringList ArgumentsExtreure(const QString& paquet, const QString& carpeta)
{
    return {QStringLiteral("x"),  QStringLiteral("-y"), QStringLiteral("-t7z"), QStringLiteral("-o") + carpeta,
            QStringLiteral("--"), paquet};
}

QByteArray EntradaClau(const QString& clau)
{
    return clau.toUtf8() + '\n';
}

QList<EntradaPaquet> LlegirLlistaPaquet(const QByteArray& sortida)
{
    QList<EntradaPaquet> entrades;
    const QStringList linies = QString::fromUtf8(sortida).split(QLatin1Char('\n'));
    for (QString linia : linies) {
        if (linia.endsWith(QLatin1Char('\r')))
            linia.chop(1);
        const qsizetype igual = linia.indexOf(QLatin1String(" = "));
        if (igual < 0)
            continue;
        const QString clau = linia.left(igual);
        const QString valor = linia.mid(igual + 3);
        if (clau == QLatin1String("Path")) {
            entrades.append({valor, false, false, false});
        } else if (entrades.isEmpty()) {
            continue;
        } else if (clau == QLatin1String("Folder")) {
            entrades.last().carpeta = entrades.last().carpeta || valor == QLatin1String("+");
        } else if (clau == QLatin1String("Attributes")) {
            // "A -rw-r--r--", "D drwxr-xr-x", "A lrwxrwxrwx": the archive's
            // attributes, then the Unix mode when the archive keeps one.
            const QStringList parts = valor.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (!parts.isEmpty() && parts.first().contains(QLatin1Char('D')))
                entrades.last().carpeta = true;
            if (parts.size() > 1) {
                if (parts.at(1).startsWith(QLatin1Char('d')))
                    entrades.last().carpeta = true;
                if (parts.at(1).startsWith(QLatin1Char('l')))
                    entrades.last().enllac = true;
                if (QStringLiteral("pcbs").contains(parts.at(1).front()))
                    entrades.last().especial = true;
            }
        }
    }
    return entrades;
}

bool CamiDinsCarpeta(const QString& cami)
{
    if (cami.isEmpty() || cami.startsWith(QLatin1Char('/')) || cami.contains(QLatin1Char('\\')))
        return false;
    const QStringList passos = cami.split(QLatin1Char('/'));
    return !passos.contains(QStringLiteral(".."));
}

bool CamiDeProgramaAdmes(const QString& cami)
{
    // Longer than the system takes a path: it could never be made, and a walk over
    // its steps would cost by the square of its length.
    if (!CamiDinsCarpeta(cami) || cami.toUtf8().size() >= PATH_MAX || TeCaracterControl(cami) ||
        QDir::cleanPath(cami) != cami || cami == QLatin1String("."))
        return false;
    QStringList propis = {kCopiaExecutable};
    for (const QString& edicio : {QStringLiteral("0"), QStringLiteral("1")})
        propis << paquetEdicio(edicio).paquet << paquetEdicio(edicio).paquet + kExtensioSignatura;
    const QStringList passos = cami.split(QLatin1Char('/'));
    return !passaPerNom(cami, propis) && std::none_of(passos.cbegin(), passos.cend(), [](const QString& pas) {
        return pas.startsWith(kCarpetaActualitzacio, Qt::CaseInsensitive);
    });
}

bool TeCaracterControl(const QString& nom)
{
    const QList<uint> caracters = nom.toUcs4();
    return std::any_of(caracters.cbegin(), caracters.cend(), [](uint u) { return esControl(u); });
}

QString NomVisible(const QString& nom)
{
    QString visible;
    for (const uint u : nom.toUcs4()) {
        if (esControl(u))
            visible += QLatin1Char('?');
        else
            visible += QStringView(QChar::fromUcs4(u));
    }
    return visible;
}

bool ContingutCoincideix(const QString& carpeta, const QList<EntradaPaquet>& entrades, QString& diferent)
{
    QSet<QString> fitxers;
    QSet<QString> carpetes;
    for (const EntradaPaquet& e : entrades) {
        for (const QString& c : carpetesPare(e.cami))
            carpetes.insert(c);
        (e.carpeta ? carpetes : fitxers).insert(e.cami);
    }
    QSet<QString> trobats;
    QString primer;
    const bool llegit = walkFolderTree(carpeta, [&](const TreeEntry& e) {
        const bool esCarpeta = S_ISDIR(e.mode);
        if (TeCaracterControl(e.relative) || !(esCarpeta ? carpetes : fitxers).contains(e.relative) ||
            (!esCarpeta && !S_ISREG(e.mode))) {
            primer = e.relative;
            return false;
        }
        trobats.insert(e.relative);
        return true;
    });
    if (!primer.isEmpty() || !llegit) {
        diferent = primer.isEmpty() ? QStringLiteral(".") : primer;
        return false;
    }
    for (const QSet<QString>* esperats : {&fitxers, &carpetes}) {
        for (const QString& cami : *esperats) {
            if (!trobats.contains(cami)) {
                diferent = cami;
                return false;
            }
        }
    }
    return true;
}

FiInstallacio InstallarPaquet(const QString& sExe, const QString& sPaquet, const QString& sClau,
                              const std::function<bool()>& continuar, QString& error, const FileCalls& fitxer)
{
    Substitucio substitucio(programFolder(), fitxer);
    const QString carpeta = substitucio.carpeta();
    // The program folder as it is now. The extractor runs in it and writes where
    // it is told relative to it, so a folder whose path stops leading to it
    // (unmounted lazily, moved) keeps what it wrote; that is removed through
    // this hold and the folder told gone.
    const HeldFolder retinguda(carpeta);
    const QString paquet = QFileInfo(sPaquet).isAbsolute() ? sPaquet : unirRuta(carpeta, sPaquet);
    const auto desapareguda = [&] {
        struct stat info;
        return !retinguda.atItsPath() || ::lstat(QFile::encodeName(paquet).constData(), &info) != 0;
    };
    const auto perduda = [&] {
        if (retinguda.held())
            Substitucio(retinguda.throughHandle(), fitxer).netejar();
        error = PaquetDesaparegut(paquet);
        return FiInstallacio::Error;
    };
    if (const int cerca = substitucio.buscarDiari(); cerca == 0) {
        error = QStringLiteral("Una actualització anterior no s'ha pogut acabar ni desfer (%1).")
                    .arg(substitucio.fitxerDiari());
        return FiInstallacio::Error;
    } else if (cerca != ENOENT) {
        // A disk that does not tell is not taken to hold no journal.
        error = MotiuFitxer(FileStep::Lookup, cerca, substitucio.fitxerDiari());
        return FiInstallacio::Error;
    }
    // What an update stopped before its journal left, and the executable an
    // earlier update set aside, go first.
    const QString copia = unirRuta(carpeta, kCopiaExecutable);
    // Nothing is unpacked over what could not go: the extractor's output would not be the package's alone.
    if (!substitucio.netejar()) {
        error = substitucio.fallada();
        return FiInstallacio::Error;
    }
    // The executable set aside must be this one: one the disk does not tell of is not taken as gone.
    struct stat infoCopia;
    if (const int cerca = BuscarCami(fitxer, copia, infoCopia); cerca != 0 && cerca != ENOENT) {
        error = MotiuFitxer(FileStep::Lookup, cerca, copia);
        return FiInstallacio::Error;
    } else if (cerca == 0 && !QFile::remove(copia)) {
        error = QStringLiteral("No s'ha pogut esborrar %1 d'una actualització anterior.").arg(kCopiaExecutable);
        return FiInstallacio::Error;
    }
    // A step that failed on a folder gone from its path failed for that.
    const auto abandonar = [&](FiInstallacio fi, const QString& text) {
        if (fi == FiInstallacio::Error && desapareguda())
            return perduda();
        substitucio.netejar();
        error = text;
        return fi;
    };
    // From the journal on, the folder gone keeps it: the program there finishes
    // the update at its next start, as after a stop.
    substitucio.vigilarCarpeta([&retinguda] { return retinguda.atItsPath(); });
    const auto perdudaAmbDiari = [&] {
        error = CarpetaDesapareguda(carpeta);
        return FiInstallacio::Error;
    };
    bool cancellada = false;
    RunOptions opcions;
    opcions.input = EntradaClau(sClau);
    opcions.keepGoing = [&] {
        cancellada = cancellada || (continuar && !continuar());
        return !cancellada;
    };
    const QString cancellacio = QStringLiteral("Actualització cancel·lada.");

    QByteArray llista;
    QByteArray errors;
    StartFailure inici;
    opcions.output = &llista;
    opcions.errors = &errors;
    opcions.whyNotStarted = &inici;
    const int estatLlista = runProgramAndWait(kExtractor, ArgumentsLlistar(sPaquet), opcions);
    if (cancellada)
        return abandonar(FiInstallacio::Cancellada, cancellacio);
    if (desapareguda())
        return perduda();
    if (estatLlista != 0)
        return abandonar(FiInstallacio::Error, MotiuExtractor(estatLlista, errors, sPaquet, inici));
    QList<EntradaPaquet> entrades = LlegirLlistaPaquet(llista);
    if (!entradesAdmeses(sExe, sPaquet, entrades, error))
        return abandonar(FiInstallacio::Error, error);
    puntDeControlActualitzacio(QStringLiteral("llistat"));

    // Made in the folder held, as the extractor writes there.
    // With the program folder's access: its set-group-ID bit and group above all,
    // which what the extractor writes in them takes.
    if (!makeFoldersInside(retinguda.throughHandle(), unirRuta(kCarpetaActualitzacio, kSubcarpetaNou))) {
        const int perque = errno;
        return abandonar(FiInstallacio::Error,
                         MotiuFallada(QStringLiteral("crear la carpeta %1").arg(substitucio.carpetaNou()),
                                      perque, carpeta));
    }
    QByteArray informe; // the extractor's report, not shown
    opcions.output = &informe;
    const int estat = runProgramAndWait(
        kExtractor, ArgumentsExtreure(sPaquet, unirRuta(kCarpetaActualitzacio, kSubcarpetaNou)), opcions);
    if (cancellada)
        return abandonar(FiInstallacio::Cancellada, cancellacio);
    if (desapareguda())
        return perduda();
    if (estat != 0)
        return abandonar(FiInstallacio::Error, MotiuExtractor(estat, errors, sPaquet, inici));
    puntDeControlActualitzacio(QStringLiteral("extret"));
    if (desapareguda())
        return perduda();

    QString diferent;
    if (!ContingutCoincideix(substitucio.carpetaNou(), entrades, diferent))
        return abandonar(FiInstallacio::Error,
                         QStringLiteral("El que ha escrit l'extractor no coincideix amb la llista del paquet: «%1».")
                             .arg(NomVisible(diferent)));
    // The extractor made its folders and files with this user's umask: each takes
    // the access it has in the program folder, so that every user of the folder
    // can tell what this update left there.
    const bool accessible = walkFolderTree(substitucio.carpetaNou(), [&](const TreeEntry& e) {
        const QString cami = unirRuta(substitucio.carpetaNou(), e.relative);
        return S_ISDIR(e.mode) ? giveParentAccess(cami)
                               : giveFolderAccess(cami, unirRuta(carpeta, e.relative), carpeta);
    });
    if (!accessible)
        return abandonar(
            FiInstallacio::Error,
            MotiuFallada(QStringLiteral("donar els permisos de la carpeta del programa al paquet "
                                        "desempaquetat"),
                         errno));
    if (!isNativeExecutable(unirRuta(substitucio.carpetaNou(), sExe)))
        return abandonar(FiInstallacio::Error,
                         QStringLiteral("El programa «%1» del paquet no és un executable d'aquest ordinador amb "
                                        "permís d'execució.")
                             .arg(sExe));
    const QString comprovacio =
        comprovarInici(sExe, unirRuta(substitucio.carpetaNou(), sExe), continuar, cancellada);
    if (cancellada)
        return abandonar(FiInstallacio::Cancellada, cancellacio);
    if (!comprovacio.isEmpty())
        return abandonar(FiInstallacio::Error, comprovacio);
    Diari diari;
    if (!ferDiari(carpeta, sExe, entrades, diari, error, fitxer))
        return abandonar(FiInstallacio::Error, error);
    // What moves must be on the disk before the journal says it may move.
    if (!sincronitzarArbre(substitucio.carpetaNou(), fitxer) || !syncToDisk(carpeta, fitxer))
        return abandonar(FiInstallacio::Error,
                         MotiuFallada(QStringLiteral("desar al disc el paquet desempaquetat"), errno));
    puntDeControlActualitzacio(QStringLiteral("comprovat"));
    if (continuar && !continuar())
        return abandonar(FiInstallacio::Cancellada, cancellacio);
    if (desapareguda())
        return perduda();

    if (!substitucio.escriureDiari(diari)) {
        const QString perque = substitucio.fallada();
        if (!desapareguda())
            QFile::remove(substitucio.fitxerDiari());
        return abandonar(FiInstallacio::Error, perque);
    }
    puntDeControlActualitzacio(QStringLiteral("diari"));
    if (substitucio.completar(diari)) {
        // A journal left is finished at the next start; once it is gone, the
        // update has wholly finished wherever the folder went.
        if (!substitucio.acabar(diari))
            return substitucio.desapareguda() || !retinguda.atItsPath() ? perdudaAmbDiari() : FiInstallacio::Feta;
        substitucio.esborrarApartats();
        return FiInstallacio::Feta;
    }
    // Nothing is undone at a path that no longer leads to the folder.
    if (substitucio.desapareguda() || !retinguda.atItsPath())
        return perdudaAmbDiari();
    const QString perque = substitucio.fallada();
    // Nor on a guess: a file the disk did not tell of waits, with every other, for a start whose disk tells.
    if (substitucio.discNoDiu()) {
        error = QStringLiteral("No s'han pogut substituir tots els fitxers del programa, i no s'ha desfet res perquè el "
                               "disc no diu què hi ha a la carpeta; l'actualització s'acabarà en tornar a iniciar el "
                               "programa.\n") +
                perque;
        return FiInstallacio::Error;
    }
    if (substitucio.desfer(diari) && substitucio.acabar(diari)) {
        error = QStringLiteral("No s'han pogut substituir els fitxers del programa; s'ha desfet l'actualització.\n") +
                perque;
    } else {
        error = QStringLiteral("No s'han pogut substituir els fitxers del programa ni desfer-ho del tot; es farà en "
                               "tornar a iniciar el programa.\n") +
                perque;
        if (substitucio.fallada() != perque)
            error += QLatin1Char('\n') + substitucio.fallada();
    }
    return FiInstallacio::Error;
}

} // namespace vorlu
