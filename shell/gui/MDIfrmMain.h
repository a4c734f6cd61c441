#pragma once

#include <QHash>
#include <QMainWindow>

class QAction;
class QMenu;
class QToolBar;

namespace vorlu {
class BackdropPicture;
}

// The program's main window: the edition's backdrop under the menu bar and the
// toolbar, from which everything the user does starts; closing it is the exit,
// refused while another window of the program greys it.
// Its constructor is the load: edition look, schema upgrade, component
// registration, working folders, caption. It holds no child windows.
class MDIfrmMain : public QMainWindow
{
    Q_OBJECT
public:
    explicit MDIfrmMain(QWidget* parent = nullptr);
    ~MDIfrmMain() override;

    QToolBar* Toolbar1 = nullptr;
    vorlu::BackdropPicture* pctCat = nullptr;
    vorlu::BackdropPicture* pctBal = nullptr;
    QMenu* gestion = nullptr;
    QMenu* proyectos = nullptr;

    // The toolbar button of a key ("CrearProjecte"), or nullptr.
    QAction* toolbarButton(const QString& key) const;
    // A menu item or menu title by name ("Empresa", "RiteESCre", "CrearProyecto", "Version"), or nullptr.
    QAction* menuItem(const QString& name) const;

    // Handlers of the menus and the toolbar.
    void Empresa_Click();
    void Clientes_Click();
    // The thirty certificate items: operation tipoAccion on certificate type tipoCertificado.
    void CertificateItem_Click(qint16 tipoAccion, qint16 tipoCertificado);
    void Croquis_Click();
    void Version_Click();
    void Info_Click();
    void Sortir_Click();
    // Runs the command of the first button with that key; an unknown key does nothing.
    void Toolbar1_ButtonClick(const QString& key);

    // The online notice's marks: a newer version; a compulsory update.
    void MarcarActualitzacio();
    void NomesActualitzar();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void MDIForm_Load();
    // The exit: closes every other window; false when one stays open.
    bool TancarPrograma();
    void buildMenus();
    void buildToolbar();
    void showPanel(qint16 tipoAccion);
    void remota();
    void actualitzar();
    void canalEmpresa();
    void tramitGremis();

    QHash<QString, QAction*> m_toolbar;
    QHash<QString, QAction*> m_menu;
};
