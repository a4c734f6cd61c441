#pragma once

#include <array>

#include "ite/wizard/Pagina5.h"
#include "widgets/hub/HubPage.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace vorlu {

// Page 5 of the ITE certificate ("PROVES"): the dates of the ten tests and a
// remark on them, free texts that nothing checks.
class frmRiteESP5 : public HubPage
{
public:
    explicit frmRiteESP5(HubWindow& hub);

    QLabel* Label1;
    std::array<QLineEdit*, kNumProves> txtProva; // txtProva1 ... txtProva10
    QLineEdit* txtObsProves;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

    void Form_Load();
    void CarregarDades();
    void cmdAceptar_Click();
    void cmdCancelar_Click();

    DadesPagina5 dades() const;
    void mostrar(const DadesPagina5& d);
};

} // namespace vorlu
