#pragma once

#include <functional>
#include <QDialog>

class QLabel;
class QPushButton;

namespace vorlu {

// What the register's "Compartir" runs: the client sharing of the chosen client,
// whose key is in gTitular.IdCliente. owner: the register.
using CompartirClient = std::function<void(QWidget* owner)>;

// Installs the client sharing; an empty one brings the stand-in back.
void setCompartirClient(CompartirClient compartir);

// Runs the installed client sharing, or the stand-in.
void CompartirClientElegit(QWidget* owner);

// Stand-in for the client sharing dialog frmCompartir until the sharing lands:
// it carries the dialog's name and caption, names the client handed over in
// gTitular.IdCliente and says that the sharing is on its way. Shown modally.
class frmCompartirPendent : public QDialog
{
public:
    explicit frmCompartirPendent(QWidget* owner = nullptr);

    QLabel* lblClient;
    QPushButton* cmdAcceptar;
};

} // namespace vorlu
