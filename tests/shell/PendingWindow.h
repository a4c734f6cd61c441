#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;

namespace vorlu {

// How a stand-in behaves toward the main window, as the real window will.
enum class PendingRole
{
    // A certificate hub: its load disables the main window; its Acceptar and
    // Cancel·lar enable it and close; any other closing leaves it alone. No Close.
    Hub,
    // The project list, the company window, the client register: the load disables
    // the main window, the closing enables it.
    DisablesMain,
    // The technician chooser: disables the hub of gTipoCertificado; Acceptar
    // enables the hub and closes; Cancel·lar enables the main window, enables and
    // closes the hub (which may refuse) and closes. No Close.
    Chooser,
};

// Stand-in for a window the main window opens, for the main window's tests: it
// carries the real window's object name and caption and behaves as that window
// does toward the main window and the hubs.
class PendingWindow : public QWidget
{
    Q_OBJECT
public:
    PendingWindow(const QString& objectName, const QString& caption, PendingRole role);

    PendingRole role() const { return m_role; }

    QPushButton* cmdAceptar = nullptr;
    QPushButton* cmdCancelar = nullptr;

    void cmdAceptar_Click();
    void cmdCancelar_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    PendingRole m_role;
};

// Lays out a stand-in window or dialog: the information icon beside its lines (the
// heading, when there is one, above the text, which wraps and is at least
// textWidth pixels wide), its buttons right-aligned below; the window then keeps
// the size that needs.
void layoutPending(QWidget* window, QLabel* heading, const QString& text, int textWidth,
                   const QList<QPushButton*>& buttons);

// The stand-in for a window of that object name (frmEmpresa, frmClientes, three
// hubs, frmTecnicos, frmListaProyectos), or nullptr.
QWidget* makePendingWindow(const QString& objectName);

// Installs the stand-ins as the factories of their windows; an empty installation
// removes them.
void installPendingWindows(bool install = true);

} // namespace vorlu
