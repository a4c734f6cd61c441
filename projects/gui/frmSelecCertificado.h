#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace vorlu {

// The signing certificate chooser: lists the certificates of the user's store
// and leaves the chosen one, the signer's name and the company and place texts
// of the signature in the signing choices (gCertIdentificador and the others).
class frmSelecCertificado : public QDialog
{
public:
    explicit frmSelecCertificado(QWidget* parent = nullptr);

    // Creates the window, loads it and shows it modally; when the load fails its
    // box has been shown and the window is not shown at all.
    static void mostrar();

    // Fills the list and the two texts; false after the box "Atenció, error en
    // components Certificat Digital" when the store or the company cannot be read.
    bool Form_Load();
    void cmdEnviar_Click();
    void cmdCancelar_Click();

    QLabel* Label1;
    QTreeWidget* ListView1;
    QLabel* Label2;
    QLineEdit* txtAssumpte;
    QLabel* Label3;
    QLineEdit* txtLloc;
    QPushButton* cmdEnviar;
    QPushButton* cmdCancelar;
};

} // namespace vorlu
