#include "reports/signing/FirmarPDF.h"

#include <QFile>
#include <QFontDatabase>
#include <QHash>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/error/ErrorScope.h"
#include "platform/files/PathKind.h"
#include "platform/files/ProgramFolder.h"
#include "platform/files/ReplaceFile.h"
#include "platform/pdf/PdfMerge.h"
#include "platform/pdf/PdfSignature.h"
#include "platform/pdf/PdfStamp.h"
#include "platform/vb/VbText.h"
#include "reports/signing/Segell.h"

namespace vorlu {

QString gCertIdentificador;
QString gCertSubjecte;
QString gFirmaEmpresa;
QString gFirmaPoblacio;

namespace {

// The program folder's Tahoma.ttf, loaded once per path; when the file is missing,
// whatever sans-serif the system has for that name.
QFont lletraSegell()
{
    static QHash<QString, QString> families;
    const QString path = inProgramFolder(QStringLiteral("\\Tahoma.ttf"));
    if (!families.contains(path)) {
        const int id = QFile::exists(path) ? QFontDatabase::addApplicationFont(path) : -1;
        families.insert(path, id < 0 ? QString() : QFontDatabase::applicationFontFamilies(id).value(0));
    }
    const QString family = families.value(path);
    QFont font(family.isEmpty() ? QStringLiteral("Tahoma") : family);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

// A plain file (not a link) that some user may write and this user may.
bool esborrable(const QString& ruta)
{
    struct stat info;
    const QByteArray nom = QFile::encodeName(ruta);
    return ::lstat(nom.constData(), &info) == 0 && S_ISREG(info.st_mode) && (info.st_mode & 0222) != 0 &&
           ::access(nom.constData(), W_OK) == 0;
}

} // namespace

QString RutaPDFSignat(const QString& RutaPDF)
{
    static const QString ending = QStringLiteral(".pdf");
    if (!RutaPDF.endsWith(ending))
        return {};
    return RutaPDF.left(RutaPDF.size() - ending.size()) + QStringLiteral("-Signat.pdf");
}

QString TextSegell(const QString& CertSubjecte, const QString& FirmaEmpresa, const QString& FirmaPoblacio,
                   const QDateTime& moment)
{
    // The line feed parts the stamp's lines: inside a text, a run of line or
    // paragraph separators (CR, LF, VT, FF, NEL, U+2028, U+2029), with the white
    // space beside them, is a single blank. White space typed between words on
    // one line stays as it is.
    static const QRegularExpression salts(QStringLiteral("\\s*\\R\\s*"),
                                          QRegularExpression::UseUnicodePropertiesOption);
    const auto pla = [](QString text) { return vb::Trim(text.replace(salts, QStringLiteral(" "))); };
    return QStringLiteral("Signat Digitalment per ") + pla(CertSubjecte) + QChar(10) + QStringLiteral("Empresa: ") +
           pla(FirmaEmpresa) + QChar(10) + QStringLiteral("Població: ") + pla(FirmaPoblacio) + QChar(10) +
           QStringLiteral("Data: ") + moment.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
}

qint16 FirmarPDF(const QString& CertIdentificador, const QString& CertSubjecte, const QString& FirmaEmpresa,
                 const QString& FirmaPoblacio, const QString& RutaPDF)
{
    const QString signat = RutaPDFSignat(RutaPDF);
    if (signat.isEmpty()) {
        raiseError(err::InvalidCall, QStringLiteral("El nom %1 no acaba en .pdf").arg(RutaPDF));
        return 1;
    }
    QFile::remove(signat);
    // Only a file is read: a pipe would hold the signing for good.
    if (const PathState estat = pathState(RutaPDF);
        estat.kind != PathKind::File && estat.kind != PathKind::Missing) {
        raiseError(
            err::PathFileAccess,
            QStringLiteral("No s'ha pogut signar el document %1: %2.").arg(RutaPDF, pathKindWords(estat)));
        return 1;
    }
    // Refused as merging refuses it: a file that reads only with mending or with
    // a warning is a damaged one.
    if (pdf::soundPageCount(RutaPDF) < 0)
        return 1;
    // A second stamp and signature would break the first.
    if (pdf::holdsSignature(RutaPDF)) {
        raiseError(err::InvalidCall,
                   QStringLiteral("El document %1 ja està signat: no es torna a segellar ni a signar").arg(RutaPDF));
        return 1;
    }

    // Stamped first, signed last: anything written after the signature would break
    // it. On page 1 the signature's own box is the stamp.
    QTemporaryDir temporal;
    const QString segellat = temporal.filePath(QStringLiteral("segellat.pdf"));
    const QFont lletra = lletraSegell();
    const auto dibuix = [&](QPainter& painter, int) {
        DibuixarSegell(painter, TextSegell(CertSubjecte, FirmaEmpresa, FirmaPoblacio, QDateTime::currentDateTime()),
                       lletra);
    };
    if (!temporal.isValid() || !pdf::stampPages(RutaPDF, segellat, kRectSegell, dibuix, 1))
        return 1;

    pdf::SignatureRequest firma;
    firma.nickname = CertIdentificador;
    firma.signerName = CertSubjecte;
    firma.reason = FirmaEmpresa;
    firma.location = FirmaPoblacio;
    firma.page = 0;
    firma.box = kRectSegell;
    firma.appearance = [&](QPainter& painter) { dibuix(painter, 0); };
    if (!pdf::signPdf(segellat, signat, firma))
        return 1;
    if (pdf::signedWhole(signat))
        return 0;
    raiseError(err::InvalidCall, QStringLiteral("La signatura del document %1 no és vàlida").arg(signat));
    return 1;
}

bool PosarSignat(const QString& RutaPDF, qint16 resultat)
{
    const QString signat = RutaPDFSignat(RutaPDF);
    bool ok = false;
    if (resultat == 0 && !signat.isEmpty()) {
        // Written whole over the document, never through what is not a file.
        QFile llegit(signat);
        ReplaceFault fallada;
        ok = llegit.open(QIODevice::ReadOnly) && replaceFile(RutaPDF, llegit.readAll(), &fallada);
        if (!ok && fallada.step != FileStep::None)
            raiseError(err::PathFileAccess, QStringLiteral("No s'ha pogut desar el document signat %1: %2")
                                                .arg(RutaPDF, replaceFaultWords(fallada, RutaPDF)));
    }
    if (!signat.isEmpty())
        QFile::remove(signat);
    // The document unsigned does not stay to pass for a signed one; one marked
    // read-only, or that this user may not write, is the user's and stays.
    if (!ok && esborrable(RutaPDF))
        removePlainFile(RutaPDF);
    return ok;
}

bool FirmarEnLloc(const QString& RutaPDF)
{
    return PosarSignat(RutaPDF, FirmarPDF(gCertIdentificador, gCertSubjecte, gFirmaEmpresa, gFirmaPoblacio, RutaPDF));
}

} // namespace vorlu
