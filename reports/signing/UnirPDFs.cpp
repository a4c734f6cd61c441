#include "reports/signing/UnirPDFs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/error/ErrorScope.h"
#include "platform/files/ReplaceFile.h"
#include "platform/pdf/PdfMerge.h"
#include "reports/signing/FirmarPDF.h"

namespace vorlu {

void UnirPDFs(const QStringList& Fitxers, const QString& Carpeta, const QString& RutaPDF,
              const QString& CertIdentificador)
{
    QStringList entrades;
    for (const QString& fitxer : Fitxers) {
        const QString nom = fitxer.trimmed();
        if (nom.isEmpty())
            continue;
        entrades.append(QFileInfo(nom).isRelative() ? QDir(Carpeta).filePath(nom) : nom);
    }
    // An earlier file of that name must not pass for this merge (what is no
    // plain file of its own stays, and the merge refuses to write over it).
    removePlainFile(RutaPDF);
    int pagines = 0;
    for (const QString& entrada : entrades) {
        const int n = pdf::soundPageCount(entrada);
        if (n < 0)
            return;
        pagines += n;
    }
    if (!pdf::mergePdfs(entrades, RutaPDF))
        return;
    if (!CertIdentificador.trimmed().isEmpty() && !FirmarEnLloc(RutaPDF))
        return;
    // The inputs go only once what stands in their place is whole.
    const int unides = pdf::soundPageCount(RutaPDF);
    if (unides != pagines) {
        removePlainFile(RutaPDF);
        if (unides >= 0)
            raiseError(err::InvalidCall, QStringLiteral("El document unit %1 té %2 pàgines en lloc de %3")
                                             .arg(RutaPDF)
                                             .arg(unides)
                                             .arg(pagines));
        return;
    }
    for (const QString& entrada : entrades)
        QFile::remove(entrada);
}

} // namespace vorlu
