#pragma once

#include <optional>
#include <QList>
#include <QObject>
#include <QSize>
#include <QString>

#include "masterdata/gui/picker/ClientPicker.h"
#include "masterdata/gui/picker/ControlsTitular.h"
#include "masterdata/gui/picker/Pagina1Titular.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace vorlu {

class CaixesImatges;

// A box of the page's own that the block lays out with its label.
struct CaixaAfegida
{
    QString etiqueta;
    QLineEdit* caixa;
};

// What differs between the first pages' titular blocks.
struct ConfigBlocTitular
{
    // The page's picker settings (wording, title, the boxes only the empty choice
    // clears, the postcode lookup...); the block adds the boxes a choice fills and
    // the postcode and town boxes.
    ClientPickerConfig picker;
    // Telephone, fax and e-mail boxes; without them the block has none.
    bool contacte = true;
    // A hidden fax box is filled and stored all the same.
    bool faxVisible = true;
    // Hidden floor and door boxes are also disabled.
    bool pisPortaVisibles = true;
    // The label of txtProvincia, and whether a chosen client fills it (else only
    // the empty choice clears it).
    QString etiquetaProvincia = QStringLiteral("Provincia");
    bool provinciaDelClient = true;
    // The page's boxes at the end of the address row and of the contact row (with
    // the contact boxes).
    QList<CaixaAfegida> afegitsAdreca;
    QList<CaixaAfegida> afegitsContacte;
    // The sketch and site-plan boxes under the block; the sketch button's name.
    bool imatges = true;
    QString nomBotoCroquis = QStringLiteral("cmdCroquis");
};

// The titular block of a certificate's first page: the heading "DADES DE LA
// INSTAL·LACIÓ", the framed titular, address, town and contact rows with the
// client picker over them, and the picture boxes below. Each control bears the
// name the pages give it. The page owns the controls (their parent) and the block.
class BlocTitular : public QObject
{
public:
    BlocTitular(QWidget* page, ConfigBlocTitular config);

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
    // Null without the contact boxes.
    QLineEdit* txtTelefono = nullptr;
    QLabel* lblFax = nullptr;
    QLineEdit* txtFax = nullptr;
    QLineEdit* txtEmail = nullptr;
    // Null without the pictures.
    CaixesImatges* imatges = nullptr;

    // The titular list, its "+" and the postcode lookup; IdTitular is its.
    ClientPicker* picker;

    // The heading, the frame and the pictures, one under the other.
    QVBoxLayout* layout() const { return m_layout; }
    // The whole page: the block over Acceptar and Cancel·lar, sized to fit and
    // at least minim, centred on the screen.
    void muntarPagina(QWidget* page, QPushButton* acceptar, QPushButton* cancelar, QSize minim);

    // The opening's lists: the clients and the street types, no client chosen.
    void carregarLlistes();
    // The block's values (empty for the boxes it lacks), and the block set from
    // values: the street type by name (the last match), the town before the postcode.
    DadesTitular dades() const;
    void mostrar(const DadesTitular& d);
    // Acceptar's checks (ComprovarPagina1) over the block's controls.
    std::optional<QString> comprovar() const;

private:
    void buildLayout(QWidget* page);

    ConfigBlocTitular m_config;
    QVBoxLayout* m_layout = nullptr;
};

// Points a page's members at the block's controls of the same names: the
// titular, address and town controls and the picker always, the contact and
// picture controls where the page declares them.
template <class Pagina> void exposarControls(Pagina& p, const BlocTitular& b)
{
    p.cboTitular = b.cboTitular;
    p.cboIdTitular = b.cboIdTitular;
    p.cmdAddTitular = b.cmdAddTitular;
    p.txtDni = b.txtDni;
    p.cboVia = b.cboVia;
    p.txtDireccionInstalacion = b.txtDireccionInstalacion;
    p.txtNumeroInstalacion = b.txtNumeroInstalacion;
    p.txtPisoInstalacion = b.txtPisoInstalacion;
    p.txtPuertaInstalacion = b.txtPuertaInstalacion;
    p.txtCPostal = b.txtCPostal;
    p.txtPoblacion = b.txtPoblacion;
    p.txtProvincia = b.txtProvincia;
    p.picker = b.picker;
    if constexpr (requires { p.txtTelefono; }) {
        p.txtTelefono = b.txtTelefono;
        p.txtFax = b.txtFax;
        p.txtEmail = b.txtEmail;
    }
    if constexpr (requires { p.lblFax; })
        p.lblFax = b.lblFax;
    if constexpr (requires { p.imatges; }) {
        p.imatges = b.imatges;
        p.txtCroquis = b.imatges->txtCroquis;
        p.cmdCroquis = b.imatges->cmdCroquis;
        p.cmdLimpia = b.imatges->cmdLimpia;
        p.txtEmplaza = b.imatges->txtEmplaza;
        p.cmdEmplaza = b.imatges->cmdEmplaza;
        p.cmdLimpia2 = b.imatges->cmdLimpia2;
    }
}

} // namespace vorlu
