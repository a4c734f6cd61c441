#pragma once

#include "widgets/hub/HubPage.h"

class QPlainTextEdit;
class QPushButton;

namespace vorlu {

// Page 5 of the refrigeration certificate: the observations, a free text.
class frmFrigo5 : public HubPage
{
public:
    explicit frmFrigo5(HubWindow& hub);

    QPlainTextEdit* txtObs;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

    void Form_Load();
    void CarregarDades();
    void cmdAceptar_Click();
    void cmdCancelar_Click();
};

} // namespace vorlu
