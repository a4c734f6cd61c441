#pragma once

#include "shell/gui/hub/HubPage.h"

class QPushButton;

namespace vorlu {

// Stand-in for a certificate page that has not landed yet: it carries the page's
// object name and caption, says the page is on its way, and behaves toward the
// hub as the page will: its Acceptar completes the page (flag, button, what it
// unlocks), its Cancel·lar closes it as the page's Cancel·lar does.
class PaginaPendent : public HubPage
{
public:
    PaginaPendent(HubWindow& hub, int page, const QString& objectName, const QString& caption);

    QPushButton* cmdAceptar = nullptr;
    QPushButton* cmdCancelar = nullptr;

    // Nothing to fill: the page keeps no fields yet.
    void Form_Load() {}
    void cmdAceptar_Click();
    void cmdCancelar_Click();
};

} // namespace vorlu
