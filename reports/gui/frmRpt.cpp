/*
 * Keeps one live window per catalogue name in a shared table and gives each two routes to a
 * document. Cargar_Report loads into the viewer and leaves the window hidden until mostrar, after
 * which the toolbar commands print or export what the viewer holds. ImprimirReport loads and
 * outputs without touching the viewer, then closes the window. Each operation opens an ErrorScope
 * first and ends by calling MostrarError when something failed.
 */
#include "reports/gui/frmRpt.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHash>
#include <QKeySequence>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QShortcut>
#include <QVBoxLayout>

#include "core/mVariables.h"
#include "platform/dialogs/DialogService.h"
#include "platform/error/ErrorScope.h"
#include "platform/files/ProgramFolder.h"
#include "reports/DocumentoInforme.h"
#include "reports/gui/ImpresoraQt.h"
#include "reports/gui/VisorInforme.h"
#include "reports/signing/FirmarPDF.h"
#include "widgets/OrdreTabulacio.h"
#include "widgets/Windows.h"
#include "widgets/WindowStyle.h"

namespace vorlu {

namespace {

QHash<QString, QPointer<frmRpt>>& ventanas()
{
    // The QPointer turns null when its window is destroyed, so a leftover entry reads as no window
    // instead of dangling.
    static QHash<QString, QPointer<frmRpt>> tabla;
    return tabla;
}

// The hourglass for the length of a load.
class CursorEspera
{
public:
    CursorEspera() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CursorEspera() { QGuiApplication::restoreOverrideCursor(); }
    // Override cursors form a stack: a copy would restore once more than was set.
    CursorEspera(const CursorEspera&) = delete;
    CursorEspera& operator=(const CursorEspera&) = delete;
};

const QString kTituloCarpeta = QStringLiteral("Seleccioni la carpeta on desar el document ...");

} // namespace

EntornoInforme entornoPrograma()
{
    // The globals are read on each call, so a certificate chosen while a window is open counts
    // from its next ImprimirReport.
    EntornoInforme e;
    e.cadenaConexion = gCadenaConexion;
    e.carpetaPlantillas = inProgramFolder(QStringLiteral("\\rpt"));
    e.impresora = &impresoraInformes();
    e.firmador = FirmarPDF;
    e.certIdentificador = gCertIdentificador;
    e.certSubjecte = gCertSubjecte;
    e.firmaEmpresa = gFirmaEmpresa;
    e.firmaPoblacio = gFirmaPoblacio;
    return e;
}

frmRpt* frmRpt::instancia(const QString& nombre)
{
    if (frmRpt* w = existente(nombre))
        return w;
    const VentanaInforme* v = ventanaInforme(nombre);
    if (!v)
        return nullptr;
    auto* w = new frmRpt(*v);
    // Overwrites a null entry left under this name. closeEvent removes by the catalogue entry's
    // nombre, so both must be the same text.
    ventanas().insert(nombre, w);
    return w;
}

frmRpt* frmRpt::existente(const QString& nombre)
{
    return ventanas().value(nombre).data();
}

// Holds a reference to the catalogue entry, not a copy, so the entry must outlive the window.
frmRpt::frmRpt(const VentanaInforme& ventana)
    : QWidget(nullptr, ventana.aspectoFrigo
                           ? Qt::Dialog | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint
                           : Qt::Window),
      m_ventana(ventana)
{
    setObjectName(ventana.nombre);
    setWindowTitle(ventana.titulo);
    // close() only schedules the deletion for the event loop, which is why the load and print
    // methods can still use members after it. Callers must not keep the pointer beyond that.
    setAttribute(Qt::WA_DeleteOnClose);
    if (ventana.aspectoFrigo)
        setFont(tahoma(8.25));
    resize(960, 720);

    CRViewer1 = new VisorInforme(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(CRViewer1);
    connect(CRViewer1->cmdImprimir, &QAction::triggered, this, &frmRpt::cmdImprimir_Click);
    connect(CRViewer1->cmdExportar, &QAction::triggered, this, &frmRpt::cmdExportar_Click);
    // No Cancel·lar to press: Escape closes the preview itself.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    ordenarTabulacio(this);
}

bool frmRpt::Cargar_Report(qint16 numero, qint16 tipo)
{
    ErrorScope scope;
    std::shared_ptr<DocumentoInforme> documento;
    {
        // The inner block ends before the error box opens, so the box does not appear under the
        // hourglass.
        CursorEspera espera;
        documento = CargarDocumento(m_ventana, numero, tipo, entornoPrograma());
    }
    if (!documento) {
        // Never a blank or an earlier project's document.
        close();
        MostrarError(m_ventana.redaccion, m_ventana.titulo);
        return false;
    }
    // Set only after a successful load, so the number and kind always belong to the document in
    // the viewer; the export names its file from them.
    m_numero = numero;
    m_tipo = tipo;
    CRViewer1->setDocumento(std::move(documento));
    return true;
}

bool frmRpt::ImprimirReport(qint16 numero, qint16 copias, const QString& carpeta)
{
    return ImprimirReport(numero, 0, copias, carpeta);
}

bool frmRpt::ImprimirReport(qint16 numero, qint16 tipo, qint16 copias, const QString& carpeta)
{
    ErrorScope scope;
    bool ok = false;
    {
        CursorEspera espera;
        // One snapshot serves both loading and output, so the two work with the same signing
        // choices.
        const EntornoInforme entorno = entornoPrograma();
        if (std::shared_ptr<DocumentoInforme> documento = CargarDocumento(m_ventana, numero, tipo, entorno))
            ok = SacarDocumento(m_ventana, *documento, numero, tipo, copias, carpeta, entorno);
    }
    close();
    if (!ok)
        MostrarError(m_ventana.redaccion, m_ventana.titulo);
    return ok;
}

void frmRpt::mostrar()
{
    keepAboveMain(this);
    showMaximized();
    raise();
    activateWindow();
}

std::shared_ptr<const DocumentoInforme> frmRpt::documento() const
{
    return CRViewer1->documento();
}

void frmRpt::cmdImprimir_Click()
{
    // This shared pointer keeps the document alive while the modal dialog runs its event loop,
    // whatever happens to the viewer meanwhile.
    const std::shared_ptr<const DocumentoInforme> doc = documento();
    if (!doc)
        return;
    ErrorScope scope;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(m_ventana.titulo);
    // Puts the painter's origin at the paper's corner instead of the printable area's.
    printer.setFullPage(true);
    QPrintDialog dialogo(&printer, this);
    if (dialogs().runModal(&dialogo) != QDialog::Accepted)
        return;
    QString motivo;
    if (!doc->pintar(printer, &motivo))
        raiseError(errInforme::Impresion,
                   QStringLiteral("No s'ha pogut imprimir el document: %1").arg(motivo));
    MostrarError(m_ventana.redaccion, m_ventana.titulo);
}

void frmRpt::cmdExportar_Click()
{
    const std::shared_ptr<const DocumentoInforme> doc = documento();
    if (!doc)
        return;
    ErrorScope scope;
    const QString carpeta = dialogs().browseFolder(kTituloCarpeta, QString());
    // A blank folder ends the command with nothing written and no message.
    if (carpeta.trimmed().isEmpty())
        return;
    EscribirPDF(*doc, rutaPDF(carpeta, m_numero, sufijoPDF(m_ventana, m_tipo)), m_ventana.titulo);
    MostrarError(m_ventana.redaccion, m_ventana.titulo);
}

void frmRpt::resizeEvent(QResizeEvent* event)
{
    ErrorScope scope;
    QWidget::resizeEvent(event);
    MostrarError(m_ventana.redaccion, m_ventana.titulo);
}

// The entry goes at once, ahead of the deferred deletion: an instancia call straight after close()
// builds a new window instead of returning the dying one.
void frmRpt::closeEvent(QCloseEvent* event)
{
    // The window's document goes with it; other previews keep their own.
    ventanas().remove(m_ventana.nombre);
    event->accept();
}

} // namespace vorlu
