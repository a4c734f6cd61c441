#pragma once

#include <memory>
#include <QString>
#include <QWidget>

#include "reports/CatalogoInformes.h"
#include "reports/Informe.h"

namespace vorlu {

class DocumentoInforme;
class VisorInforme;

// A report window of the catalogue (frmRptRiteES and the other twenty): it loads
// its template with a project's rows and previews the document in its viewer,
// or prints it, or exports it as a PDF (signed when a certificate is chosen).
// Each window exists once: created on first use, discarded when it closes.
class frmRpt : public QWidget
{
    Q_OBJECT
public:
    // The window of that catalogue name, the open one or a new one (not shown);
    // nullptr for a name the catalogue does not have.
    static frmRpt* instancia(const QString& nombre);
    // The window of that name while it exists, else nullptr.
    static frmRpt* existente(const QString& nombre);

    const VentanaInforme& ventana() const { return m_ventana; }

    VisorInforme* CRViewer1 = nullptr;

    // Loads the project's document into the viewer; the window stays hidden and
    // the caller shows it (mostrar). The kind counts only for the windows that
    // take one. On failure the common box shows why, the window closes and the
    // result is false.
    bool Cargar_Report(qint16 numero, qint16 tipo = 0);
    // Loads the project's document and prints it in `copias` copies (a blank
    // folder) or exports it into the folder, signing it when a certificate is
    // chosen; then the window closes. On failure the common box shows why and the
    // result is false.
    bool ImprimirReport(qint16 numero, qint16 copias, const QString& carpeta);
    bool ImprimirReport(qint16 numero, qint16 tipo, qint16 copias, const QString& carpeta);

    // Shows the loaded preview maximised, beside the other windows.
    void mostrar();

    // The document the viewer holds (nullptr before a load).
    std::shared_ptr<const DocumentoInforme> documento() const;

    // The viewer's own print and export commands.
    void cmdImprimir_Click();
    void cmdExportar_Click();

protected:
    void resizeEvent(QResizeEvent* event) override; // Form_Resize
    void closeEvent(QCloseEvent* event) override;   // Form_Unload

private:
    explicit frmRpt(const VentanaInforme& ventana);
    const VentanaInforme& m_ventana;
    qint16 m_numero = 0;
    qint16 m_tipo = 0;
};

// The program's side of a report load: gCadenaConexion, the program folder's
// rpt folder, the installed printer, FirmarPDF and the signing choices.
EntornoInforme entornoPrograma();

} // namespace vorlu
