#pragma once

#include "ite/wizard/Pagina6.h"
#include "widgets/hub/HubPage.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace vorlu {

// Page 6 of the ITE certificate ("OBSERVACIONS"): the certificate's remarks, one
// text of several lines.
class frmRiteESP6 : public HubPage
{
public:
    explicit frmRiteESP6(HubWindow& hub);

    QLabel* Label1;
    QPlainTextEdit* txtObs;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

    void Form_Load();
    void CarregarDades();
    void cmdAceptar_Click();
    void cmdCancelar_Click();
};

} // namespace vorlu
