#pragma once

#include "ite/wizard/Pagina3.h"
#include "widgets/hub/HubPage.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace vorlu {

class SelectorSubpagines;

// Page 3 of the ITE certificate ("CARACTERÍSTIQUES ESPECÍFIQUES DE LA INSTAL·LACIÓ
// SOLAR"): what the solar installation serves, up to three rows of collectors and
// the solar block (installation, collection, exchange, storage, control,
// protections, backup), on two sub-pages. A page never accepted nor given a
// calculation takes what an accepted solar calculation gives when it opens.
class frmRiteESP3 : public HubPage
{
public:
    explicit frmRiteESP3(HubWindow& hub);

    QCheckBox* chkRefrigera;
    QCheckBox* chkCalefaccio;
    QCheckBox* chkAcs;
    QLineEdit* txtMarcaCaptador;
    QLineEdit* txtModelCaptador;
    QLineEdit* txtSuperficieObertura;
    QLineEdit* txtPotEquivalent;
    QLineEdit* txtNumCaptadors;
    QLineEdit* txtMarcaCaptador2;
    QLineEdit* txtModelCaptador2;
    QLineEdit* txtSuperficieObertura2;
    QLineEdit* txtPotEquivalent2;
    QLineEdit* txtNumCaptadors2;
    QLineEdit* txtMarcaCaptador3;
    QLineEdit* txtModelCaptador3;
    QLineEdit* txtSuperficieObertura3;
    QLineEdit* txtPotEquivalent3;
    QLineEdit* txtNumCaptadors3;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;
    // The solar block's controls are found by their names (campsPagina3).
    SelectorSubpagines* subpagines; // the collectors, then the rest of the block

    void Form_Load();
    void CarregarDades();
    void cmdAceptar_Click();
    void cmdCancelar_Click();

    // The page's values, one per control.
    DadesPagina3 dades() const;
    void mostrar(const DadesPagina3& d);

private:
    void buildLayout();
    QCheckBox* casella(const char* name) const;
    QLineEdit* caixa(const char* name) const;
};

} // namespace vorlu
