#pragma once

#include "ite/wizard/CalculsITE.h"
#include "widgets/hub/HubWindow.h"

namespace vorlu {

// The ITE hub: creates or modifies an ITE certificate of either format through
// its six pages, and saves it with the calculations it carries under the kind in
// force. The hub component configured for the ITE certificate.
class frmRiteES : public HubWindow
{
public:
    // calculs: the calculations the hub resets, loads and saves.
    explicit frmRiteES(QList<CalculITE> calculs = calculsITE(), QWidget* parent = nullptr);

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
    // The caption of the kind in force (page 2's Acceptar calls it).
    void actualitzar_titol() { actualitzarTitol(); }
};

// Installs the ITE hub as the shell's "frmRiteES" window.
void registrarFrmRiteES();

} // namespace vorlu
