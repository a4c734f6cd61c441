#pragma once

#include "widgets/hub/HubPage.h"

class QPlainTextEdit;
class QPushButton;

namespace vorlu {

// Page 4 of the ITE-7 certificate: its observations, at most 100 characters,
// line breaks kept.
class frmSiete4 : public HubPage
{
public:
    explicit frmSiete4(HubWindow& hub);

    QPlainTextEdit* txtObs;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

    void Form_Load();
    void CarregarDades();
    void cmdAceptar_Click();
    void cmdCancelar_Click();
};

} // namespace vorlu
