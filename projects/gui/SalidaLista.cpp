// Impressora, PDF and Firmar Digital of the project list: stand-ins until the
// printing, PDF export and signed bundles land. Each will walk
// proyectosSeleccionados() through RecorrerPlan (UsoDocumentos::Imprimir or
// UsoDocumentos::Firmar) and hand each document to its report window's
// ImprimirReport.
#include "projects/gui/frmListaProyectos.h"

#include "platform/dialogs/DialogService.h"

namespace vorlu {

namespace {

// STAND-IN: tells the user that the command is not available yet.
void ordenPendiente(const QString& orden)
{
    MsgBox(orden + QStringLiteral(" encara no està disponible en aquesta versió del programa."), MsgButtons::OK,
           MsgIcon::Information, QStringLiteral("Info"));
}

} // namespace

void frmListaProyectos::cmdImprimir_Click()
{
    ordenPendiente(QStringLiteral("La impressió de projectes"));
}

void frmListaProyectos::cmdPDF_Click()
{
    ordenPendiente(QStringLiteral("L'exportació a PDF de projectes"));
}

void frmListaProyectos::cmdFirmar_Click()
{
    ordenPendiente(QStringLiteral("La firma digital de projectes"));
}

} // namespace vorlu
