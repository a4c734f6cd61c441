#pragma once

#include "widgets/hub/HubWindow.h"

namespace vorlu {

// The refrigeration hub: creates or modifies a refrigeration certificate through
// its five pages and saves it in tables Frigo and FrigoProves. The hub component
// configured for this certificate; it keeps its Close box, and any closing but
// the technician chooser's and its own after a save asks while unsaved.
class frmFrigorifica : public HubWindow
{
public:
    explicit frmFrigorifica(QWidget* parent = nullptr);

    QLabel* lblNum; // the project number
    PageButton* cmd1;
    PageButton* cmd2;
    PageButton* cmd3;
    PageButton* cmd4;
    PageButton* cmd5;
};

// Installs the refrigeration hub as the shell's "frmFrigorifica" window.
void registrarFrmFrigorifica();

} // namespace vorlu
