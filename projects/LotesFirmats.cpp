/*
 * Fills one folder per project with signed PDFs and reports what did not get there. FirmarLotes
 * goes over the projects twice: the first pass empties each folder, exports the planned documents
 * through the caller and adds the pictures; the second compares the expected files with those
 * found and merges the ITE declaration. Success is judged by the files on disk, which is why
 * emptying comes first. The current project, folder and pictures are shared through globals that
 * both passes set again for each project.
 */
#include "projects/LotesFirmats.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>

#include "core/CertificateTypes.h"
#include "core/mSystem.h"
#include "core/mVariables.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/error/ErrorScope.h"
#include "platform/files/NewInFolder.h"
#include "platform/files/ProgramFolder.h"
#include "platform/vb/VbText.h"
#include "projects/PaginaImatge.h"
#include "projects/PlanDocumentos.h"
#include "projects/SalidaProyectos.h"
#include "reports/CatalogoInformes.h"
#include "reports/signing/FirmarPDF.h"
#include "reports/signing/UnirPDFs.h"

namespace vorlu {

namespace {

// The replacement installed by setCarpetesLote; null selects the real folder work.
CarpetesLote* g_carpetes = nullptr;

// One project of the run, between the two passes.
struct Lote
{
    qint16 numero = 0;
    QString carpeta;
    bool buidada = false; // emptied for this run: whatever it holds now, this run wrote
};

// Gives the path without its trailing blanks, or an empty text when it is blank or names no
// existing file.
QString imatge(const QString& valor)
{
    const QString ruta = vb::RTrim(valor);
    return !ruta.trimmed().isEmpty() && ExisteixFitxer(ruta) ? ruta : QString();
}

// The picture as a signed one-page PDF; no file when it is no picture or its
// signature failed. A picture that cannot be read goes into illegibles.
void imatgeFirmada(const QString& imatge, const QString& pdf, QStringList& illegibles)
{
    if (!QImageReader(imatge).canRead()) {
        illegibles.append(imatge);
        return;
    }
    // Neither failure is returned: the second pass finds out by looking for the PDF.
    if (PDFDeImatge(imatge, pdf))
        FirmarEnLloc(pdf);
}

QString perMostrar(const QString& ruta)
{
    // A relative path that climbs out with ".." lies outside the program folder and is shown
    // whole. With the program in C:/p, C:/p/a/7.pdf is shown as a/7.pdf, in the platform's
    // separators.
    const QString relativa = QDir(programFolder()).relativeFilePath(ruta);
    return QDir::toNativeSeparators(relativa.startsWith(QLatin1String("..")) ? ruta : relativa);
}

} // namespace

bool CarpetesLote::crear(const QString& carpeta)
{
    // In the program folder with its access, whatever this user's umask.
    const QString programa = programFolder();
    // The slash in the test keeps C:/p2 from passing as inside C:/p. For C:/p/a/7 the part handed
    // on is a/7.
    if (carpeta.startsWith(programa + QLatin1Char('/')))
        return makeFoldersInside(programa, carpeta.mid(programa.size() + 1));
    return QDir().mkpath(carpeta);
}

bool CarpetesLote::buidar(const QString& carpeta)
{
    QDir dir(carpeta);
    // Hidden and system files must be asked for by name, or they would stay behind unnoticed.
    const QStringList fitxers = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& f : fitxers)
        dir.remove(f);
    // Single removals are not checked; this second listing decides. A folder that does not exist
    // would also list as empty, hence the exists test.
    return dir.exists() && dir.entryList(QDir::Files | QDir::Hidden | QDir::System).isEmpty();
}

CarpetesLote& carpetesLote()
{
    static CarpetesLote real;
    return g_carpetes ? *g_carpetes : real;
}

void setCarpetesLote(CarpetesLote* carpetes)
{
    // Only the pointer is kept, so the object must outlive its use or be replaced with nullptr
    // first.
    g_carpetes = carpetes;
}

ImatgesProjecte LeerImagenes(db::Connection& cn, const QString& tabla, qint16 numero)
{
    ErrorScope scope;
    db::Recordset rs;
    // Both columns must be set: a Null in one drops the other picture too.
    if (!rs.open(cn, QStringLiteral("SELECT RutaCroquis, RutaEmplaza FROM %1 WHERE IdProyecto = ?").arg(tabla),
                 {numero}) ||
        rs.RecordCount() != 1 || rs.IsNull("RutaCroquis") || rs.IsNull("RutaEmplaza"))
        return {};
    return {imatge(rs.asString("RutaCroquis")), imatge(rs.asString("RutaEmplaza"))};
}

ResultatLotes FirmarLotes(db::Connection& cn, qint16 tipo, const QList<qint16>& numeros,
                          const PasosFirma& pasos)
{
    ErrorScope scope;
    ResultatLotes resultat;
    const LoteFirmado* definicio = LoteDeTipo(tipo);
    // The empty result reads the same as a run with nothing missing.
    if (!definicio)
        return resultat;
    const auto calculos = [&](qint16 numero) {
        ErrorScope s;
        return LeerCalculosPresentes(cn, numero, tipo);
    };

    // First pass: every bundle emptied and refilled.
    QList<Lote> lotes;
    for (qint16 numero : numeros) {
        Lote lote;
        lote.numero = numero;
        gIdProyecto = numero;
        // Set before the plan is walked, because exportar writes into gCarpetaPDF.
        lote.carpeta = gCarpetaPDF = inProgramFolder(definicio->carpeta + QString::number(numero));
        // Emptying is tried only when the folder is there. On failure the project is still
        // processed, but the second pass then counts all its expected files as missing.
        lote.buidada = carpetesLote().crear(lote.carpeta) && carpetesLote().buidar(lote.carpeta);

        PasosPlan plan;
        plan.preguntar = pasos.preguntar;
        // These lambdas hold numero by reference, so the plan must be walked within this
        // iteration.
        plan.calculos = [&] { return calculos(numero); };
        plan.producir = [&](const DocumentoPlan& d) { pasos.exportar(numero, d); };
        EntradaPlan entrada;
        entrada.tipo = tipo;
        RecorrerPlan(UsoDocumentos::Firmar, entrada, gEsBal, plan);

        const ImatgesProjecte imatges = LeerImagenes(cn, definicio->tablaImagenes, numero);
        gRutaCroquis = imatges.croquis;
        gRutaEmplaza = imatges.emplaza;
        if (!gRutaCroquis.trimmed().isEmpty())
            imatgeFirmada(gRutaCroquis, rutaPDF(lote.carpeta, numero, definicio->sufijoCroquis),
                          resultat.illegibles);
        if (!gRutaEmplaza.trimmed().isEmpty())
            imatgeFirmada(gRutaEmplaza, rutaPDF(lote.carpeta, numero, definicio->sufijoEmplaza),
                          resultat.illegibles);
        lotes.append(lote);
    }

    // Second pass: what each bundle holds, and its declaration merged.
    for (const Lote& lote : lotes) {
        // The first pass left the globals on its last project.
        gIdProyecto = lote.numero;
        gCarpetaPDF = lote.carpeta;
        const auto hiEs = [&](const QString& sufijo) {
            // In a folder that was not emptied, a file found may come from an earlier run and
            // proves nothing.
            return lote.buidada && ExisteixFitxer(rutaPDF(lote.carpeta, lote.numero, sufijo));
        };
        const QString pagina1 = sufijoPDF(*ventanaInforme(QStringLiteral("frmRptResponsable")), tipo);
        const QString pagina2 = sufijoPDF(*ventanaInforme(QStringLiteral("frmRptResponsable2")), tipo);

        // Answered No, the declaration's two files are missing all the same.
        QStringList esperats = ArchivosLote(tipo, calculos(lote.numero));
        const ImatgesProjecte imatges = LeerImagenes(cn, definicio->tablaImagenes, lote.numero);
        gRutaCroquis = imatges.croquis;
        gRutaEmplaza = imatges.emplaza;
        // A picture that exists but could not be read is still expected here, so it appears in
        // illegibles and its PDF in falten.
        if (!gRutaCroquis.trimmed().isEmpty())
            esperats.append(definicio->sufijoCroquis);
        if (!gRutaEmplaza.trimmed().isEmpty())
            esperats.append(definicio->sufijoEmplaza);

        // Kept per project, so that a gap in one bundle does not stop the merge in another.
        QStringList propis;
        for (const QString& sufijo : std::as_const(esperats))
            if (!hiEs(sufijo))
                propis.append(rutaPDF(lote.carpeta, lote.numero, sufijo));
        if (tipus::esITE(tipo) && propis.isEmpty()) {
            ErrorScope unio;
            UnirPDFs({rutaPDF(lote.carpeta, lote.numero, pagina1), rutaPDF(lote.carpeta, lote.numero, pagina2)},
                     lote.carpeta, rutaPDF(lote.carpeta, lote.numero, kDeclaracionUnida), gCertIdentificador);
            // The merge is judged by its file, not by what UnirPDFs returns. A reason is added
            // only when a failure was raised, so falten can grow without a matching entry in
            // motius.
            if (!hiEs(kDeclaracionUnida)) {
                propis.append(rutaPDF(lote.carpeta, lote.numero, kDeclaracionUnida));
                if (unio.pending())
                    resultat.motius.append(unio.failure().description);
            }
        }
        resultat.falten += propis;
    }
    return resultat;
}

QString MissatgeErrorsLotes(const ResultatLotes& resultat)
{
    // The error line is there even for an empty result; it is the caller who decides whether there
    // is anything to tell.
    QString text = QStringLiteral("Hi ha hagut errors en el proces de la firma digital");
    const auto llista = [&](const QString& titol, const QStringList& rutes) {
        // An empty list leaves out its title as well.
        if (rutes.isEmpty())
            return;
        text += QStringLiteral("\n\n") + titol;
        for (const QString& r : rutes)
            text += QStringLiteral("\n") + perMostrar(r);
    };
    llista(QStringLiteral("Fitxers que falten:"), resultat.falten);
    llista(QStringLiteral("Imatges que no s'han pogut llegir:"), resultat.illegibles);
    if (!resultat.motius.isEmpty())
        text += QStringLiteral("\n\n") + resultat.motius.join(QLatin1Char('\n'));
    return text;
}

} // namespace vorlu
