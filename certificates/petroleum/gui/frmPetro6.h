#pragma once

#include "widgets/hub/HubPage.h"

class QPlainTextEdit;
class QPushButton;

namespace vorlu {

// Page 6 of the petroleum-products certificate: the observations, a free text.
class frmPetro6 : public HubPage
{
public:
    explicit frmPetro6(HubWindow& hub);

    QPlainTextEdit* txtObs;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

    void Form_Load();
    void CarregarDades();
    void cmdAceptar_Click();
    void cmdCancelar_Click();
};

} // namespace vorlu
