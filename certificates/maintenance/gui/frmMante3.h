#pragma once

#include <array>

#include "certificates/maintenance/PaginesMante.h"
#include "widgets/hub/HubPage.h"

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace vorlu {

// Page 3 of the maintenance certificate ("CARACTERÍSTIQUES DE LA INSTAL·LACIÓ"):
// what the installation serves, its year, powers, seven rows of production
// equipment and its solar collectors; nothing checked, every text as typed.
class frmMante3 : public HubPage
{
public:
    explicit frmMante3(HubWindow& hub);

    QCheckBox* chkClimatitzacio;
    QCheckBox* chkCalefaccio;
    QCheckBox* chkRefrigera;
    QCheckBox* chkAcs;
    QLineEdit* txtAnyInstala;
    QLineEdit* txtPotNomCalor;
    QLineEdit* txtPotNomFred;
    QLineEdit* txtPotNomSolar;
    QLineEdit* txtSupCapta;
    QLineEdit* txtNumCapta;
    // The equipment rows: index r is row r (top row 0).
    std::array<QLineEdit*, 7> txtUnitats;
    std::array<QLineEdit*, 7> txtTipus;
    std::array<QLineEdit*, 7> txtMarcaModel;
    std::array<QLineEdit*, 7> txtPotCalor;
    std::array<QLineEdit*, 7> txtPotFred;
    std::array<QLineEdit*, 7> txtFontEnerg;
    std::array<QLineEdit*, 7> txtRefrigerant;
    QPlainTextEdit* Text1; // the notes, read-only
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

    void Form_Load();
    void CarregarDades();
    void cmdAceptar_Click();
    void cmdCancelar_Click();

    DadesPagina3Mante dades() const;
    void mostrar(const DadesPagina3Mante& d);
};

} // namespace vorlu
