#pragma once

#include <QDialog>
#include <QIcon>
#include <QList>

#include "masterdata/Registros.h"

class QListWidget;
class QPushButton;

namespace vorlu {

// The sharing dialog: lists the maker's other programs installed on the computer
// and exports the client it holds to them. The work is in online/mCompartir.h.
class frmCompartir : public QDialog
{
public:
    explicit frmCompartir(QWidget* owner = nullptr);

    // "Exportar tots": chooses every program, then exports.
    void cmdTots_Click();
    // "Acceptar": exports to the programs the user chose.
    void cmdAcceptar_Click();
    // Exports the client to every chosen program in list order, then closes.
    void ExportarClients();

    // The client to export (CarregarClientCompartir fills it).
    DatosTitular client;

    QListWidget* ListView1;
    QPushButton* cmdTots;
    QPushButton* cmdAcceptar;
    QList<QIcon> ImgL; // the five product icons, image n at n - 1
};

// Lists the installed programs in list (the dialog's ListView1) and gives -1;
// with none, tells the user, closes the dialog and gives 0.
qint16 CarregarProgramesInstalats(QListWidget* list, frmCompartir* dialog);

// Reads the register's chosen client (gTitular.IdCliente) into the dialog's
// client and gives -1; when it cannot, tells the user, closes the dialog and
// gives 0.
qint16 CarregarClientCompartir(frmCompartir* dialog);

// The register's "Compartir": a new dialog, the scan, the client's load (both
// always, in that order) and the dialog shown modally when both succeeded.
void CompartirDesDelRegistre(QWidget* owner);

} // namespace vorlu
