// Impressora, PDF and Firmar Digital of the project list: every document of
// each selected project through its report window's ImprimirReport, printed,
// written into a folder, or signed into the project's bundle.
#include "projects/gui/frmListaProyectos.h"

#include <QApplication>
#include <QCheckBox>

#include "core/DialogAPI.h"
#include "core/mVariables.h"
#include "platform/dialogs/DialogService.h"
#include "platform/error/ErrorScope.h"
#include "platform/error/MostrarError.h"
#include "projects/CopiasProyecto.h"
#include "projects/gui/frmSelecCertificado.h"
#include "projects/LotesFirmats.h"
#include "projects/PlanDocumentos.h"
#include "projects/SalidaProyectos.h"
#include "reports/CatalogoInformes.h"
#include "reports/gui/frmRpt.h"
#include "reports/gui/ImpresoraQt.h"
#include "reports/Informe.h"
#include "reports/signing/FirmarPDF.h"

namespace vorlu {

namespace {

void capSeleccionat()
{
    MsgBox(QStringLiteral("No ha seleccionat cap Projecte"), MsgButtons::OK, MsgIcon::Critical, QStringLiteral("Info"));
}

} // namespace

// Takes kind, copies and folder from the globals, so the command must have set them before the
// first document. The false result covers both a window that could not be had and a report that
// was not produced.
bool frmListaProyectos::imprimirDocumento(qint16 numero, const DocumentoPlan& document)
{
    frmRpt* finestra = frmRpt::instancia(document.nombre());
    if (!finestra)
        return false;
    if (document.conTipo)
        return finestra->ImprimirReport(numero, gTipoCertificado, gNumCopias, gCarpetaPDF);
    return finestra->ImprimirReport(numero, gNumCopias, gCarpetaPDF);
}

// Every document of each selected project, in list order; a document that cannot
// be produced is left out and the run goes on, but for a print that found no
// printer: the order stops there, told once by that document's box.
void frmListaProyectos::produirSeleccionats(const QList<qint16>& numeros)
{
    // A blank folder is the only mark of a printing run; with a folder the same code exports PDF
    // files.
    const bool imprimir = gCarpetaPDF.trimmed().isEmpty();
    // The steps below capture this flag by reference, and RecorrerPlan calls them before it
    // returns, so it outlives them. It is shared by all the projects of the run.
    bool aturat = false;
    for (qint16 numero : numeros) {
        if (aturat)
            break;
        gIdProyecto = numero;
        EntradaPlan entrada;
        entrada.tipo = gTipoCertificado;
        entrada.certificadoMante = chkCerti->isChecked();
        entrada.contratoMante = chkMante->isChecked();
        PasosPlan passos;
        // Once the run has stopped the question is not shown and counts as No; the rest of the
        // current plan then passes through producir without effect.
        passos.preguntar = [&aturat] { return !aturat && PreguntarDeclaracion(UsoDocumentos::Imprimir); };
        passos.calculos = [numero] {
            // A failed query leaves its error in this scope instead of the command's.
            ErrorScope scope;
            return LeerCalculosPresentes(gConexion, numero, gTipoCertificado);
        };
        passos.producir = [numero, imprimir, &aturat](const DocumentoPlan& d) {
            if (aturat)
                return;
            // The order of the tests matters: the printer is looked at only after a document
            // failed, and only when printing. A document that fails with the printer still
            // available does not stop the run.
            if (!imprimirDocumento(numero, d) && imprimir && !impresoraInformes().disponible(nullptr))
                aturat = true;
        };
        RecorrerPlan(UsoDocumentos::Imprimir, entrada, gEsBal, passos);
    }
}

// No value comes back both for a refused answer, which is explained in a box, and for one without
// a stated reason, which passes in silence.
std::optional<qint16> frmListaProyectos::preguntarCopies(const QString& pregunta, const QString& proposta)
{
    const QString titol = QStringLiteral("Número de copies");
    const QString resposta = dialogs().inputBox(pregunta, titol, proposta);
    const std::optional<qint16> copies = LeerNumeroCopias(resposta);
    if (const QString motiu = MotivoNumeroCopias(resposta); !copies && !motiu.isEmpty())
        MsgBox(motiu, MsgButtons::OK, MsgIcon::Exclamation, titol);
    return copies;
}

void frmListaProyectos::cmdImprimir_Click()
{
    gNumCopias = 0;
    const QList<qint16> numeros = proyectosSeleccionados();
    if (numeros.isEmpty()) {
        capSeleccionat();
        return;
    }
    // Both globals may still hold the choices of an earlier export or signing; a folder left here
    // would turn this print into an export.
    gCarpetaPDF.clear();
    gCertIdentificador.clear();
    // No printer to reach: the order is told so once, before anything is asked.
    if (QString motiu; !impresoraInformes().disponible(&motiu)) {
        ErrorScope scope;
        raiseError(errInforme::Impresion, QStringLiteral("No s'ha pogut imprimir cap document: %1").arg(motiu));
        MostrarError(Wording::Catalan, windowTitle());
        return;
    }
    // An answer without a usable number becomes 0, and the window stays open with its selection.
    gNumCopias = preguntarCopies(
                     QStringLiteral("Indiqui el número de copies que vol imprimir del/s Certificat/s seleccionat/s"),
                     QStringLiteral("3"))
                     .value_or(0);
    if (gNumCopias == 0)
        return;
    produirSeleccionats(numeros);
    close();
}

void frmListaProyectos::cmdPDF_Click()
{
    gNumCopias = 0;
    const QList<qint16> numeros = proyectosSeleccionados();
    if (numeros.isEmpty()) {
        capSeleccionat();
        return;
    }
    gCarpetaPDF = SeleccionarCarpeta(QStringLiteral("Seleccioni la carpeta on desar els documents ..."));
    // Nothing may run with a blank folder, since produirSeleccionats would take it as an order to
    // print.
    if (gCarpetaPDF.trimmed().isEmpty())
        return;
    gNumCopias = 1;
    gCertIdentificador.clear();
    produirSeleccionats(numeros);
    close();
}

void frmListaProyectos::cmdFirmar_Click()
{
    gNumCopias = 0;
    const QList<qint16> numeros = proyectosSeleccionados();
    if (numeros.isEmpty()) {
        capSeleccionat();
        return;
    }
    gNumCopias = 1;
    // Emptied before the chooser opens, because the chooser answers through this global: still
    // empty afterwards means that no certificate was chosen.
    gCertIdentificador.clear();
    frmSelecCertificado::mostrar();
    if (gCertIdentificador.isEmpty())
        return;

    PasosFirma passos;
    passos.preguntar = [] { return PreguntarDeclaracion(UsoDocumentos::Firmar); };
    // The result of each export is dropped here; what is missing is told at the end from
    // resultat.falten.
    passos.exportar = [](qint16 numero, const DocumentoPlan& d) { imprimirDocumento(numero, d); };
    // Qt stacks override cursors, so this call needs its matching restore, made before the closing
    // box appears.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const ResultatLotes resultat = FirmarLotes(gConexion, gTipoCertificado, numeros, passos);
    QApplication::restoreOverrideCursor();
    if (resultat.falten.isEmpty())
        MsgBox(QStringLiteral("Documentació generada correctament en carpeta BUTLLETINS"), MsgButtons::OK,
               MsgIcon::Information, QStringLiteral("Info"));
    else
        MsgBox(MissatgeErrorsLotes(resultat), MsgButtons::OK, MsgIcon::Critical, QStringLiteral("Errors"));
    close();
}

} // namespace vorlu
