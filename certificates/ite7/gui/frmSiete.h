#pragma once

#include "certificates/common/gui/HubCertificatWindow.h"

namespace vorlu {

// The ITE-7 hub: creates or modifies an installation-changes certificate through
// its four pages and saves it in table Siete. The hub component configured for
// this certificate.
class frmSiete : public HubCertificatWindow
{
public:
    explicit frmSiete(QWidget* parent = nullptr);

    PageButton* cmd1;
    PageButton* cmd2;
    PageButton* cmd3;
    PageButton* cmd4;
};

// Installs the ITE-7 hub as the shell's "frmSiete" window.
void registrarFrmSiete();

} // namespace vorlu
