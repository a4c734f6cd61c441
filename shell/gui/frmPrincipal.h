#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

// The certificate-type panel: between an operation (gTipoAccion) and a type.
// A type button sets gTipoCertificado and opens the type's hub with the
// technician chooser (create) or the project list (every other operation), then
// closes the panel. Its constructor is the load: it disables the main window.
// Each use makes a new panel, which deletes itself when closed.
class frmPrincipal : public QWidget
{
    Q_OBJECT
public:
    explicit frmPrincipal(QWidget* parent = nullptr);

    QPushButton* cmdRiteES = nullptr;
    QPushButton* cmdManteniment = nullptr;
    QPushButton* cmdPetrolis = nullptr;
    QPushButton* cmdFrigorifica = nullptr;
    QPushButton* cmdSiete = nullptr;
    QPushButton* cmdCancelar = nullptr;
    QLabel* imgCreModEliCop = nullptr;
    QLabel* imgVis = nullptr;
    QLabel* imgImp = nullptr;

    void cmdRiteES_Click();
    void cmdManteniment_Click();
    void cmdPetrolis_Click();
    void cmdSiete_Click();
    void cmdFrigorifica_Click();
    void cmdCancelar_Click();
    // The button procedure of a certificate type 2 to 6 (the main window's items).
    void clickType(qint16 tipoCertificado);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load();
    void Form_Unload();
    void typeButton(qint16 tipoCertificado);
};
