#pragma once

#include <array>

#include "certificates/refrigeration/Pagina3Frigo.h"
#include "widgets/hub/HubPage.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace vorlu {

// Page 3 of the refrigeration certificate: the tests carried out and, per
// system, the design and test pressures. The columns' states live in its model;
// the window maps the boxes onto it and colours the columns.
class frmFrigo3 : public HubPage
{
public:
    explicit frmFrigo3(HubWindow& hub);

    using Caixes = std::array<QLineEdit*, kSistemesFrigo>;
    Caixes txtAltaPre1PP, txtAltaPre2PP, txtAltaPre3PP, txtBaixaPre1PP, txtBaixaPre2PP, txtBaixaPre3PP;
    Caixes txtAltaPre1PR, txtAltaPre2PR, txtAltaPre3PR, txtBaixaPre1PR, txtBaixaPre2PR, txtBaixaPre3PR;
    QCheckBox* chkProva1;
    QCheckBox* chkProva2;
    QCheckBox* chkProva3;
    QCheckBox* chkProva4;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

    // The twelve arrays in the page's order (Camp1 .. Camp12).
    Caixes& caixes(int camp) { return *m_caixes[camp]; }

    void Form_Load();
    void CarregarDades();
    void cmdAceptar_Click();
    void cmdCancelar_Click();

private:
    void canviat(int camp, int sistema);
    void pintar();

    ModelPagina3Frigo m_model;
    std::array<Caixes*, kCampsFrigo> m_caixes;
};

} // namespace vorlu
