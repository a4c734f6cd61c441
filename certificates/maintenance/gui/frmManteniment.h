#pragma once

#include "certificates/common/gui/HubCertificatWindow.h"

namespace vorlu {

// The maintenance hub: creates or modifies a maintenance certificate through its
// six pages and saves it in its three tables. The hub component configured for
// the maintenance certificate.
class frmManteniment : public HubCertificatWindow
{
public:
    explicit frmManteniment(QWidget* parent = nullptr);

    PageButton* cmd1;
    PageButton* cmd2;
    PageButton* cmd3;
    PageButton* cmd4;
    PageButton* cmd5;
    PageButton* cmd6;

    void cmd1_Click() { cmdPagina_Click(1); }
    void cmd2_Click() { cmdPagina_Click(2); }
    void cmd3_Click() { cmdPagina_Click(3); }
    void cmd4_Click() { cmdPagina_Click(4); }
    void cmd5_Click() { cmdPagina_Click(5); }
    void cmd6_Click() { cmdPagina_Click(6); }
};

// Installs the maintenance hub as the shell's "frmManteniment" window.
void registrarFrmManteniment();

} // namespace vorlu
