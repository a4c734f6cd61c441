#pragma once

#include "ite/wizard/Pagina3.h"
#include "widgets/hub/HubPage.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace vorlu {

// Page 3 of the ITE certificate ("CARACTERÍSTIQUES ESPECÍFIQUES DE LA INSTAL·LACIÓ
// SOLAR"): what the solar installation serves and up to three rows of collectors.
// The rest of the solar fields are held unseen and carried through to the record.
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

    void Form_Load();
    void CarregarDades();
    void cmdAceptar_Click();
    void cmdCancelar_Click();

    // The page's values: the shown controls over the unseen ones held.
    DadesPagina3 dades() const;
    void mostrar(const DadesPagina3& d);

private:
    void buildLayout();

    DadesPagina3 m_valors; // the unseen fields, as the load left them
};

} // namespace vorlu
