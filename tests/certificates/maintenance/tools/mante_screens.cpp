// Writes pictures of the maintenance hub, for looking at them: the hub of a new
// certificate, page 1 filled from a client, the hub with pages 1 to 3 complete
// and the hub of a stored certificate.
// Usage: mante_screens <output folder>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

#include "certificates/maintenance/gui/frmMante1.h"
#include "certificates/maintenance/gui/frmManteniment.h"
#include "certificates/maintenance/HubMante.h"
#include "certificates/maintenance/Registros.h"
#include "ite/store/Registros.h"
#include "masterdata/gui/picker/ClientPicker.h"
#include "shell/CertificateTypes.h"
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
    gConexion.execute(
        QStringLiteral("INSERT INTO Clientes (IdCliente, titular, dni, tipusvia, direccion, "
                       "numero, piso, puerta, poblacion, codigopostal, provincia, telefono, "
                       "fax) VALUES (1, 'Comunitat de Propietaris Rambla 14', 'H08123456', NULL, "
                       "'Rambla de Catalunya', '14', '2n', '1a', 'Barcelona', '08007', "
                       "'Barcelona', '93 215 40 12', '93 215 40 13')"));

    gTipoAccion = accio::Crear;
    gTipoCertificado = tipus::Manteniment;
    auto* hub = new frmManteniment;
    hub->Form_Load();
    saveWindow(hub, out, QStringLiteral("hub_create"));

    auto* page = new frmMante1(*hub);
    page->Form_Load();
    page->cboTitular->setCurrentIndex(0);
    page->picker->cboTitular_Click();
    page->txtEmail->setText(QStringLiteral("administracio@rambla14.cat"));
    page->txtNumRegRite->setText(QStringLiteral("RITE-08-012345"));
    page->txtCroquis->setText(QStringLiteral("/home/instal·lador/projectes/rambla14/croquis.jpg"));
    saveWindow(page, out, QStringLiteral("page1_client"));
    page->cmdAceptar_Click();
    hub->pageAccepted(2);
    hub->pageAccepted(3);
    saveWindow(hub, out, QStringLiteral("hub_after_pages"));
    gProyecto.NomEmpresa = QStringLiteral("Clima Vall SL");
    gProyecto.ObjCalefaccion = -1;
    GuardarCertificatMante(gConexion, 1, QStringLiteral("05/03/2024"));
    delete hub;

    gTipoAccion = accio::Modificar;
    gIdProyecto = 1;
    auto* modify = new frmManteniment;
    modify->Form_Load();
    saveWindow(modify, out, QStringLiteral("hub_modify"));
    return 0;
}
