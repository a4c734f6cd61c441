// Writes pictures of the ITE-7 hub, for looking at them: the hub of a new
// certificate, pages 1 to 4 filled, the hub with every page complete and the
// hub of the stored certificate.
// Usage: siete_screens <output folder>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "certificates/ite7/gui/frmSiete.h"
#include "certificates/ite7/gui/frmSiete1.h"
#include "certificates/ite7/gui/frmSiete2.h"
#include "certificates/ite7/gui/frmSiete3.h"
#include "certificates/ite7/gui/frmSiete4.h"
#include "certificates/ite7/HubSiete.h"
#include "masterdata/Cargar.h"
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
    gConexion.execute(QStringLiteral(
        "INSERT INTO Empresa (IdEmpresa, nombre, Dni, registro, calle, numero, codigopostal, poblacion, "
        "Telefono, Fax, Email, especialidad, categoria) VALUES (1, 'Clima Vallès SL', 'B12345674', '4521', "
        "'Major', '12', '08173', 'Sant Cugat del Vallès', '935890011', '935890012', 'info@clima.cat', "
        "'Calefacció i climatització', 'IMCA')"));

    gTipoAccion = accio::Crear;
    gTipoCertificado = tipus::Siete;
    auto* hub = new frmSiete;
    hub->Form_Load();
    saveWindow(hub, out, QStringLiteral("hub_create"));

    auto* page = new frmSiete1(*hub);
    page->Form_Load();
    page->cboTitular->setCurrentIndex(0);
    page->picker->cboTitular_Click();
    page->txtEmail->setText(QStringLiteral("administracio@rambla14.cat"));
    page->txtCroquis->setText(QStringLiteral("/home/instal·lador/projectes/rambla14/croquis.jpg"));
    saveWindow(page, out, QStringLiteral("page1_client"));
    page->cmdAceptar_Click();

    auto* p2 = new frmSiete2(*hub);
    p2->Form_Load();
    p2->chkEsInstalador->setChecked(true);
    saveWindow(p2, out, QStringLiteral("page2_company"));
    p2->cmdAceptar_Click();

    auto* p3 = new frmSiete3(*hub);
    p3->Form_Load();
    p3->chkCalefaccio->setChecked(true);
    p3->chkAcs->setChecked(true);
    p3->txtAnyInstala->setText(QStringLiteral("1998"));
    p3->txtNumRite->setText(QStringLiteral("RITE-08-004512"));
    p3->txtPotNomCalor->setText(QStringLiteral("28"));
    p3->txtPotNomSolar->setText(QStringLiteral("4,2"));
    p3->chkCanviCaldera->setChecked(true);
    p3->chkCanviCombustible->setChecked(true);
    p3->txtTipus[0]->setText(QStringLiteral("Atmosfèrica"));
    p3->txtTipus[1]->setText(QStringLiteral("Condensació"));
    p3->txtMarcaModel[0]->setText(QStringLiteral("Roca Laura 30/30"));
    p3->txtMarcaModel[1]->setText(QStringLiteral("Vaillant ecoTEC plus 306"));
    p3->txtPotCalor[0]->setText(QStringLiteral("29,1"));
    p3->txtPotCalor[1]->setText(QStringLiteral("25,5"));
    p3->txtFontEnerg[0]->setText(QStringLiteral("Gas propà"));
    p3->txtFontEnerg[1]->setText(QStringLiteral("Gas natural"));
    p3->txtFamilia[0]->setText(QStringLiteral("3a família"));
    p3->txtFamilia[1]->setText(QStringLiteral("2a família"));
    p3->txtForma[0]->setText(QStringLiteral("Envasat"));
    p3->txtForma[1]->setText(QStringLiteral("Canalitzat"));
    saveWindow(p3, out, QStringLiteral("page3_characteristics"));
    p3->cmdAceptar_Click();

    auto* p4 = new frmSiete4(*hub);
    p4->Form_Load();
    p4->txtObs->setPlainText(QStringLiteral("Es retira el dipòsit de propà.\nXemeneia adaptada a condensació."));
    saveWindow(p4, out, QStringLiteral("page4_observations"));
    p4->cmdAceptar_Click();
    saveWindow(hub, out, QStringLiteral("hub_after_pages"));
    GuardarCertificatSiete(gConexion, 1, QStringLiteral("05/03/2024"));
    delete hub;

    gTipoAccion = accio::Modificar;
    gIdProyecto = 1;
    auto* modify = new frmSiete;
    modify->Form_Load();
    saveWindow(modify, out, QStringLiteral("hub_modify"));
    return 0;
}
