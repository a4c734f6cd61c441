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

    // Fills the list and the two texts; a certificate that may not sign is marked
    // (greyed, a warning sign, why and its dates on hover); a single certificate
    // is chosen, among several none is. A store without one shows, inside the
    // list, that its folder holds no certificate with its private key. False after one box when the store or
    // the company cannot be read: the password's refusal, or "Atenció, error en
    // components Certificat Digital".
    bool Form_Load();
    // Leaves the chosen row in the signing choices; a row that may not sign is
    // refused with its reason and dates, an empty list with the store's folder
    // that holds none, and the window stays open.
    void cmdEnviar_Click();
    void cmdCancelar_Click();

    QLabel* Label1;
    QTreeWidget* ListView1;
    QLabel* lblSenseCertificats; // inside the list, shown while it is empty
    QLabel* Label2;
    QLineEdit* txtAssumpte;
    QLabel* Label3;
    QLineEdit* txtLloc;
    QPushButton* cmdEnviar;
    QPushButton* cmdCancelar;

private:
    QString m_senseCertificats; // what an empty list means; empty when it has rows
};

} // namespace vorlu
