#pragma once

#include "shell/gui/hub/HubPage.h"

class QPushButton;

namespace vorlu {

// Stand-in for ITE pages 3 to 6 (frmRiteESP3 ... frmRiteESP6) until their issues
// land: it carries the page's name, says the page is on its way, and closes as a
// page does. Its Acceptar writes nothing but marks the page complete, so a
// certificate can be gone through and saved.
class PaginaPendentITE : public HubPage
{
public:
    PaginaPendentITE(HubWindow& hub, int page);

    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

    void cmdAceptar_Click();
    void cmdCancelar_Click();
};

} // namespace vorlu
