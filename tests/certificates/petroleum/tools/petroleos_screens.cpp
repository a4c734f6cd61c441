// Writes pictures of the petroleum-products hub, for looking at them: the hub of
// a new certificate, its six pages filled, the hub with every page complete and
// the hub of a stored certificate.
// Usage: petroleos_screens <output folder>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "certificates/petroleum/CertificatPetroleos.h"
#include "certificates/petroleum/gui/frmPetro1.h"
#include "certificates/petroleum/gui/frmPetro2.h"
#include "certificates/petroleum/gui/frmPetro3.h"
#include "certificates/petroleum/gui/frmPetro4.h"
#include "certificates/petroleum/gui/frmPetro5.h"
#include "certificates/petroleum/gui/frmPetro6.h"
#include "certificates/petroleum/gui/frmPetrolis.h"
#include "certificates/petroleum/HubPetroleos.h"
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
                       "fax) VALUES (1, 'Granja Can Puig SL', 'B08123456', NULL, "
                       "'Camí de la Serra', '3', '', '', 'Vic', '08500', "
                       "'Barcelona', '93 889 40 12', '93 889 40 13')"));
    gConexion.execute(QStringLiteral(
        "INSERT INTO Empresa (IdEmpresa, nombre, Dni, registro, calle, numero, codigopostal, poblacion, "
        "Telefono, Fax, Email, especialidad, categoria) VALUES (1, 'Gasoils i Clima SL', 'B12345674', '4521', "
        "'Major', '12', '08173', 'Sant Cugat del Vallès', '935890011', '935890012', 'info@clima.cat', "
        "'Productes petrolífers', 'IMCA')"));

    gTipoAccion = accio::Crear;
    gTipoCertificado = tipus::Petrolis;
    auto* hub = new frmPetrolis;
    hub->Form_Load();
    saveWindow(hub, out, QStringLiteral("hub_create"));

    auto* p1 = new frmPetro1(*hub);
    p1->Form_Load();
    p1->cboTitular->setCurrentIndex(0);
    p1->picker->cboTitular_Click();
    p1->txtEmail->setText(QStringLiteral("granja@canpuig.cat"));
    p1->txtCroquis->setText(QStringLiteral("/home/instal·lador/projectes/canpuig/croquis.jpg"));
    saveWindow(p1, out, QStringLiteral("page1_titular"));
    p1->cmdAceptar_Click();

    auto* p2 = new frmPetro2(*hub);
    p2->Form_Load();
    saveWindow(p2, out, QStringLiteral("page2_company"));
    p2->cmdAceptar_Click();

    auto* p3 = new frmPetro3(*hub);
    p3->Form_Load();
    p3->chk[0]->setChecked(true);
    p3->chk[2]->setChecked(true);
    saveWindow(p3, out, QStringLiteral("page3_destination"));
    p3->cmdAceptar_Click();

    auto* p4 = new frmPetro4(*hub);
    p4->Form_Load();
    p4->txtLitresDiposit->setText(QStringLiteral("1500"));
    p4->txtDiposits->setText(QStringLiteral("3"));
    p4->txtMaterial->setText(QStringLiteral("Acer"));
    p4->txtUNE->setText(QStringLiteral("62350"));
    p4->txtFabricant->setText(QStringLiteral("Roca SA"));
    p4->chk[1]->setChecked(true);
    p4->chkDobleParetSi->setChecked(true);
    p4->chk[5]->setChecked(true);
    p4->chk[10]->setChecked(true);
    saveWindow(p4, out, QStringLiteral("page4_characteristics"));
    p4->cmdAceptar_Click();

    auto* p5 = new frmPetro5(*hub);
    p5->Form_Load();
    p5->chkProves->setChecked(true);
    p5->chkCertiA->setChecked(true);
    saveWindow(p5, out, QStringLiteral("page5_tests"));
    p5->cmdAceptar_Click();

    auto* p6 = new frmPetro6(*hub);
    p6->Form_Load();
    p6->txtObs->setPlainText(QStringLiteral("Dipòsit aeri a l'exterior del magatzem."));
    saveWindow(p6, out, QStringLiteral("page6_observations"));
    p6->cmdAceptar_Click();
    saveWindow(hub, out, QStringLiteral("hub_after_pages"));
    GuardarCertificatPetroleos(gConexion, 1, QStringLiteral("05/03/2024"));
    delete hub;

    gTipoAccion = accio::Modificar;
    gIdProyecto = 1;
    auto* modify = new frmPetrolis;
    modify->Form_Load();
    saveWindow(modify, out, QStringLiteral("hub_modify"));
    return 0;
}
