/*
 * Merges PDF files into one, signs the result when a certificate is named, and deletes the inputs
 * as its last step.
 */
#include "projects/UnirPDFs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/error/ErrorScope.h"
#include "platform/pdf/PdfMerge.h"
#include "projects/FirmarPDF.h"

namespace vorlu {

void UnirPDFs(const QStringList& Fitxers, const QString& Carpeta, const QString& RutaPDF,
              const QString& CertIdentificador)
{
    ErrorScope scope;
    QStringList entrades;
    for (const QString& fitxer : Fitxers) {
        const QString nom = fitxer.trimmed();
        if (nom.isEmpty())
            continue;
        // An absolute name is used as it stands, without Carpeta.
        entrades.append(QFileInfo(nom).isRelative() ? QDir(Carpeta).filePath(nom) : nom);
    }
    // An earlier file of that name must not pass for this merge.
    QFile::remove(RutaPDF);
    if (!pdf::mergePdfs(entrades, RutaPDF))
        return;
    // A blank identifier skips signing; a failed signature returns before the loop that deletes
    // the inputs.
    if (!CertIdentificador.trimmed().isEmpty() && !FirmarEnLloc(RutaPDF))
        return;
    for (const QString& entrada : entrades)
        QFile::remove(entrada);
}

} // namespace vorlu
