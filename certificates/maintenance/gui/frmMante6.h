#pragma once

#include "widgets/hub/HubPage.h"

class QPlainTextEdit;
class QPushButton;

namespace vorlu {

// Page 6 of the maintenance certificate: the observations, up to 255 typed
// characters, line breaks kept.
class frmMante6 : public HubPage
{
public:
    explicit frmMante6(HubWindow& hub);

    QPlainTextEdit* txtObs;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

    void Form_Load();
    void CarregarDades();
    void cmdAceptar_Click();
    void cmdCancelar_Click();
};

} // namespace vorlu
