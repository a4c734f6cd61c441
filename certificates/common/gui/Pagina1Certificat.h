#pragma once

#include <QSize>
#include <QString>

#include "masterdata/gui/picker/BlocTitular.h"
#include "platform/error/MostrarError.h"
#include "widgets/hub/HubPage.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vorlu {

class CaixesImatges;
class ClientPicker;

// What differs between the certificates' first pages beyond their own boxes.
struct ConfigPagina1
{
    QString objectName;
    // The page's caption, and the title of its boxes and of the picker's.
    QString titol;
    Wording wording;
    // The page's least size; the block may need more.
    QSize minim;
    // The stored client is chosen by the name the certificate stores, with its
    // number as IdTitular; else by its number.
    bool clientPerNom = false;
};

// A certificate's first page ("DADES DE LA INSTAL·LACIÓ"): the titular, chosen
// in the client register, the installation's address and contact data and the
// sketch and site-plan pictures, over Acceptar and Cancel·lar. A certificate's
// page derives from it: its constructor makes the page's own boxes, then lays
// the page out with muntar(); its own values load after the block's and are
// written at Acceptar by escriure().
class Pagina1Certificat : public HubPage
{
public:
    QComboBox* cboTitular;
    QComboBox* cboIdTitular;
    QPushButton* cmdAddTitular;
    QLineEdit* txtDni;
    QComboBox* cboVia;
    QLineEdit* txtDireccionInstalacion;
    QLineEdit* txtNumeroInstalacion;
    QLineEdit* txtPisoInstalacion;
    QLineEdit* txtPuertaInstalacion;
    QLineEdit* txtCPostal;
    QLineEdit* txtPoblacion;
    QLineEdit* txtProvincia;
    QLineEdit* txtTelefono;
    QLineEdit* txtEmail;
    QLabel* lblFax;
    QLineEdit* txtFax; // filled and stored all the same when hidden
    QLineEdit* txtCroquis;
    QPushButton* cmdCroquis;
    QPushButton* cmdLimpia;
    QLineEdit* txtEmplaza;
    QPushButton* cmdEmplaza;
    QPushButton* cmdLimpia2;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

    // The titular block; its picker (the titular list, its "+" and the postcode
    // lookup) keeps IdTitular (mIdTitular).
    BlocTitular* bloc;
    ClientPicker* picker;
    // The sketch and site-plan boxes with their buttons.
    CaixesImatges* imatges;

    void Form_Load();
    void CarregarDades();
    void cmdAceptar_Click();
    void cmdCancelar_Click();

protected:
    Pagina1Certificat(HubWindow& hub, ConfigPagina1 config);

    // The block (its picker titled and worded as the page), Acceptar and
    // Cancel·lar, and the page laid out; Close removed.
    void muntar(ConfigBlocTitular bloc);

    // The page's own values, shown over the block's when it fills itself.
    virtual void mostrarPropis() {}
    // Acceptar's writing once the checks pass: the titular block.
    virtual void escriure();

private:
    ConfigPagina1 m_config;
};

} // namespace vorlu
