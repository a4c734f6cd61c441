// Writes pictures of the ITE wizard, for looking at them: the hub of a new
// certificate, page 1 filled from a client, the hub with pages complete and the
// hub of a stored certificate.
// Usage: ite_screens <output folder>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "ite/store/Registros.h"
#include "ite/wizard/gui/frmRiteES.h"
#include "ite/wizard/gui/frmRiteESP1.h"
#include "ite/wizard/ProyectoITE.h"
#include "masterdata/gui/picker/ClientPicker.h"
#include "shell/CertificateTypes.h"
#include "shell/gui/Windows.h"
#include "shell/mVariables.h"
#include "tests/support/Screens.h"

int main(int argc, char** argv)
{
    using namespace vorlu;
    using test::saveWindow;
    QApplication app(argc, argv);
    const QString out = test::screensFolder(argc, argv);
    if (out.isEmpty())
        return 2;
    test::LocalProgram program;
    if (!program.start(QSize(1200, 900)))
        return 1;
    gConexion.execute(QStringLiteral("INSERT INTO Clientes (IdCliente, titular, dni, tipusvia, direccion, "
                                     "numero, piso, puerta, poblacion, "
                                     "codigopostal, provincia, telefono, fax) VALUES (1, 'Comunitat de "
                                     "Propietaris Rambla 14', 'H08123456', "
                                     "NULL, 'Rambla de Catalunya', '14', '2n', '1a', 'Barcelona', '08007', "
                                     "'Barcelona', '93 215 40 12', NULL)"));

    gTipoAccion = accio::Crear;
    gTipoCertificado = tipus::ITE;
    auto* hub = new frmRiteES;
    hub->Form_Load();
    saveWindow(hub, out, QStringLiteral("hub_create"));

    auto* page = new frmRiteESP1(*hub);
    page->Form_Load();
    page->cboTitular->setCurrentIndex(0);
    page->picker->cboTitular_Click();
    page->txtEmail->setText(QStringLiteral("administracio@rambla14.cat"));
    page->txtCroquis->setText(QStringLiteral("/home/instal·lador/projectes/rambla14/croquis.jpg"));
    saveWindow(page, out, QStringLiteral("page1_client"));
    page->cmdAceptar_Click();
    hub->pageAccepted(2);
    hub->pageAccepted(3);
    hub->pageAccepted(4);
    saveWindow(hub, out, QStringLiteral("hub_after_pages"));
    gProyecto.Fecha = QStringLiteral("05/03/2024");
    GrabarProyectoITE(gConexion, 1, tipus::ITE, calculsITE());
    delete hub;

    gTipoAccion = accio::Modificar;
    gIdProyecto = 1;
    auto* modify = new frmRiteES;
    modify->Form_Load();
    saveWindow(modify, out, QStringLiteral("hub_modify"));
    return 0;
}
