#pragma once

#include <QList>
#include <QWidget>

#include "projects/ListaProyectos.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTimer;
class QTreeWidget;

namespace vorlu::db {
class Connection;
}

namespace vorlu {

struct DocumentoPlan;

// The project list: the projects of one certificate kind, searched by client and
// ordered by number, and the commands of the operation chosen in the menu on the
// selected ones. Its constructor is the load (the certificate-type panel appends
// the kind and operation to its caption afterwards). It disables the main window
// while open and gives it back when it closes, except after Acceptar opened a hub
// for modification: the hub gives it back then.
class frmListaProyectos : public QWidget
{
    Q_OBJECT
public:
    explicit frmListaProyectos(QWidget* parent = nullptr);

    QGroupBox* FraTipus = nullptr;
    QRadioButton* OptSolar = nullptr;
    QRadioButton* OptNOSolar = nullptr;
    QRadioButton* OptAntics = nullptr;
    QGroupBox* FraOrdre = nullptr;
    QRadioButton* OptAscendent = nullptr;
    QRadioButton* OptDescendent = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* txtBusqueda = nullptr;
    QTreeWidget* ListView1 = nullptr;
    QLabel* Label1 = nullptr;
    QFrame* Shape1 = nullptr;
    QCheckBox* chkCerti = nullptr;
    QCheckBox* chkMante = nullptr;
    QPushButton* cmdFirmar = nullptr;
    QPushButton* cmdImprimir = nullptr;
    QPushButton* cmdPDF = nullptr;
    QPushButton* cmdAceptar = nullptr;
    QPushButton* cmdSalir = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label2 = nullptr;
    QProgressBar* pgbCopia = nullptr;

    // Shows the projects whose client holds the search text: the rows of the
    // kind and order, read once, searched in memory key by key; a short pause
    // after the last key checks them against the query (comprovarLlista).
    void txtBusqueda_Change();
    // Runs the search's query and, where its rows differ from those shown
    // (another copy of the program changed them), reads the rows again and
    // shows the query's.
    void comprovarLlista();
    // Fills the list from the query, each column at least as wide as its
    // widest number, the client's column keeping its width; a query that cannot run leaves the list without
    // headers and rows and its failure in the caller's scope.
    static void CargarListView(db::Connection& cn, const ConsultaLista& consulta, QTreeWidget* lista);
    void OptSolar_Click();
    void OptNOSolar_Click();
    void OptAntics_Click();
    void OptAscendent_Click();
    void OptDescendent_Click();
    void ListView1_DblClick();
    void cmdSalir_Click();
    // Modify, delete, view and copy of the chosen project.
    void cmdAceptar_Click();
    // Impressora, PDF and Firmar Digital of the selected projects.
    void cmdImprimir_Click();
    void cmdPDF_Click();
    void cmdFirmar_Click();

    // The numbers of the selected rows, in list order (the first column's text).
    QList<qint16> proyectosSeleccionados() const;

protected:
    void closeEvent(QCloseEvent* event) override; // Form_Unload
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The list's headers and rows, as CargarListView shows them.
    static void OmplirListView(QTreeWidget* lista, const QList<FilaLista>& filas,
                               const ColumnesNombre& nombres);
    // Reads the rows of the kind and order for the empty search, unless read;
    // false when the query cannot run.
    bool llegirTotes();

    // The rows of the kind and order for the empty search, and that query.
    bool m_totesLlegides = false;
    QString m_sqlTotes;
    QList<FilaLista> m_totes;
    ColumnesNombre m_nombresTotes{};
    // The rows shown, and the check after the last key.
    QList<FilaLista> m_mostrades;
    QTimer* m_comprovar = nullptr;

    void Form_Load();
    void construir();
    void aplicarControles();
    void elegirTipo(qint16 tipo);
    void modificar();
    void eliminar();
    void visualizar();
    bool copiar();
    // Asks for a number of copies ("Número de copies"); an answer that gives
    // none is said why (not an empty one, or Cancel) and gives nothing.
    static std::optional<qint16> preguntarCopies(const QString& pregunta, const QString& proposta);
    // Impressora and PDF: every document of those projects, in list order. A
    // print order stops at a document that could not print for want of a printer
    // (its box said so): nothing more is asked or sent.
    void produirSeleccionats(const QList<qint16>& numeros);
    // One document of the project by its report window, with gNumCopias and
    // gCarpetaPDF (the kind, gTipoCertificado, for the windows that take one);
    // false when it could not be printed or written.
    static bool imprimirDocumento(qint16 numero, const DocumentoPlan& document);

    // Set when the list closes behind a hub opened for modification.
    bool m_hubAbierto = false;
};

// Installs the project list as the shell's window of that name.
void registrarFrmListaProyectos();

} // namespace vorlu
