/*
 * Turns the error number of a failed file step into a Catalan sentence: what could not be done,
 * then why. The number is looked up among known causes first and falls back to the system's own
 * words, while a full disk is also tested for having run out of entries rather than space. For a
 * file, what stands at its path is examined before the number is used, because it can explain the
 * failure better. Callers pass errno in, so they must take it before another call changes it.
 */
#include "online/MotiuDisc.h"

#include <cerrno>
#include <QFileInfo>

#include "platform/error/ErrorWords.h"
#include "platform/files/DiskEntries.h"
#include "platform/files/PathKind.h"
#include "platform/files/ReplaceFile.h"

namespace vorlu {

QString CausaSistema(int error)
{
    const QString conegut = CausaConeguda(error);
    if (!conegut.isEmpty())
        return conegut;
    // Zero means the caller has no reason to give, as when InstallarDriverODBC's second mkdir
    // succeeds.
    return error == 0 ? QStringLiteral("motiu desconegut") : systemWords(error);
}

QString CausaConeguda(int error)
{
    switch (error) {
    case EISDIR:
        return QStringLiteral("hi ha una carpeta amb aquest nom");
    case EEXIST:
    case ENOTEMPTY:
        return QStringLiteral("ja hi ha una carpeta o un fitxer amb aquest nom");
    case ENOTDIR:
        return QStringLiteral("una part del camí és un fitxer i no una carpeta");
    case ELOOP:
        return QStringLiteral("és un enllaç");
    case EACCES:
    case EPERM:
        return QStringLiteral("no hi ha permís");
    case ENOSPC:
        return QStringLiteral("no hi ha prou espai al disc");
    case EDQUOT:
        return QStringLiteral("s'ha exhaurit la quota de disc d'aquest usuari");
    case EROFS:
        return QStringLiteral("el disc només és de lectura");
    case EBUSY:
    case ETXTBSY:
        return QStringLiteral("el fitxer està en ús");
    case ENOENT:
        return QStringLiteral("el fitxer o la seva carpeta no hi és");
    case EIO:
        return QStringLiteral("el disc no s'ha pogut llegir o escriure");
    // Empty sends CausaSistema to the system's words and MotiuExtractor on to the phrases the
    // extractor wrote.
    default:
        return {};
    }
}

namespace {

// What could not be done with the file at a step: created, read, or kept.
QString fetFitxer(FileStep pas, const QString& fitxer)
{
    // No default label, so a compiler that checks enum switches can point out a step left out
    // here.
    switch (pas) {
    case FileStep::Create:
        return QStringLiteral("crear el fitxer %1").arg(fitxer);
    case FileStep::Open:
    case FileStep::Read:
    case FileStep::Lookup:
        return QStringLiteral("llegir el fitxer %1").arg(fitxer);
    case FileStep::None:
    case FileStep::Write:
    case FileStep::Lost:
    case FileStep::Sync:
    case FileStep::Close:
    case FileStep::Refused:
        break;
    }
    return QStringLiteral("desar el fitxer %1").arg(fitxer);
}

} // namespace

QString CausaDisc(int error, const QString& carpeta)
{
    // Without a folder there is no file system to ask, and ENOSPC keeps its plain wording.
    if (error == ENOSPC && !carpeta.isEmpty() && noFreeEntries(carpeta))
        return noFreeEntriesWords();
    return CausaSistema(error);
}

QString MotiuFallada(const QString& fer, int error, const QString& carpeta)
{
    // Both values go in with one arg call, so a "%2" inside a file name in fer is not taken for a
    // placeholder.
    QString motiu = QStringLiteral("No s'ha pogut %1: %2.").arg(fer, CausaDisc(error, carpeta));
    if (error != 0)
        motiu += detailLine(systemWords(error));
    return motiu;
}

QString MotiuFitxer(FileStep pas, int error, const QString& fitxer, ReplaceRefusal refusal)
{
    // A path that leads to no file the program replaces.
    if (pas == FileStep::Refused || refusal != ReplaceRefusal::None) {
        // The path is examined afresh, and the caller's refusal counts only when nothing is wrong
        // with the path itself.
        ReplaceTarget target = replaceTarget(fitxer);
        if (target.usable())
            target.refusal = refusal;
        return QStringLiteral("No s'ha pogut %1: %2.")
            .arg(fetFitxer(pas, fitxer), replaceRefusalWords(target));
    }
    // A name that is there but is no file is the cause, whatever the step met.
    const PathState state = pathState(fitxer);
    if (state.kind == PathKind::Folder || state.kind == PathKind::DanglingLink || state.kind == PathKind::LinkLoop)
        return QStringLiteral("No s'ha pogut %1: %2.").arg(fetFitxer(pas, fitxer), pathKindWords(state));
    // A disk with room may still have no entry left for a new file.
    if (error == ENOSPC && noFreeEntries(QFileInfo(fitxer).absolutePath()))
        return QStringLiteral("No s'ha pogut %1: %2.").arg(fetFitxer(pas, fitxer), noFreeEntriesWords()) +
               detailLine(systemWords(error));
    switch (pas) {
    case FileStep::Lost: {
        QString motiu = QStringLiteral("No s'ha pogut desar el fitxer %1: ha desaparegut de la seva carpeta mentre "
                                       "s'escrivia (la carpeta s'ha mogut, esborrat o desmuntat).")
                            .arg(fitxer);
        return motiu + detailLine(systemWords(error));
    }
    default:
        // No folder is passed, as a disk without entries has already returned above. ENOSPC at
        // Create gives "No s'ha pogut crear el fitxer ...: no hi ha prou espai al disc." and the
        // detail line.
        return MotiuFallada(fetFitxer(pas, fitxer), error);
    }
}

} // namespace vorlu
