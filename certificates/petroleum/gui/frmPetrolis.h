#pragma once

#include "certificates/common/gui/HubCertificatWindow.h"

namespace vorlu {

// The petroleum-products hub: creates or modifies a petroleum-products
// certificate through its six pages and saves it in table Petroleos. The hub
// component configured for this certificate.
class frmPetrolis : public HubCertificatWindow
{
public:
    explicit frmPetrolis(QWidget* parent = nullptr);

    PageButton* cmd1;
    PageButton* cmd2;
    PageButton* cmd3;
    PageButton* cmd4;
    PageButton* cmd5;
    PageButton* cmd6;
};

// Installs the petroleum-products hub as the shell's "frmPetrolis" window.
void registrarFrmPetrolis();

} // namespace vorlu
