// Writes pictures of the maintenance hub, for looking at them: the hub of a new
// certificate, page 1 filled from a client, pages 2 to 6 filled (each sub-page of
// pages 4 and 5), the hub with every page complete and the hub of a stored
// certificate.
// Usage: mante_screens <output folder>

#include <QApplication>
#include <QComboBox>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "certificates/maintenance/gui/frmMante1.h"
#include "certificates/maintenance/gui/frmMante2.h"
#include "certificates/maintenance/gui/frmMante3.h"
#include "certificates/maintenance/gui/frmMante4.h"
#include "certificates/maintenance/gui/frmMante5.h"
#include "certificates/maintenance/gui/frmMante6.h"
#include "certificates/maintenance/gui/frmManteniment.h"
#include "certificates/maintenance/HubMante.h"
#include "certificates/maintenance/Registros.h"
#include "ite/store/Registros.h"
#include "masterdata/Cargar.h"
#include "masterdata/gui/picker/ClientPicker.h"
#include "shell/CertificateTypes.h"
#include "shell/gui/hub/SelectorSubpagines.h"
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

    gConexion.execute(QStringLiteral(
        "INSERT INTO Empresa (IdEmpresa, nombre, Dni, registro, calle, numero, codigopostal, poblacion, "
        "Telefono, Fax, Email, especialidad, categoria) VALUES (1, 'Clima Vallès SL', 'B12345674', '4521', "
        "'Major', '12', '08173', 'Sant Cugat del Vallès', '935890011', '935890012', 'info@clima.cat', "
        "'Calefacció i climatització', 'IMCA')"));
    CargarDatosEmpresa();
    auto* p2 = new frmMante2(*hub);
    p2->Form_Load();
    p2->chkEsInstalador->setChecked(true);
    p2->chkEsTecnic->setChecked(true);
    p2->chkEsEmpreInstal->setChecked(true);
    saveWindow(p2, out, QStringLiteral("page2_company"));
    p2->cmdAceptar_Click();

    auto* p3 = new frmMante3(*hub);
    p3->Form_Load();
    p3->chkCalefaccio->setChecked(true);
    p3->chkAcs->setChecked(true);
    p3->txtAnyInstala->setText(QStringLiteral("2009"));
    p3->txtPotNomCalor->setText(QStringLiteral("70"));
    p3->txtPotNomFred->setText(QStringLiteral("35,5"));
    p3->txtPotNomSolar->setText(QStringLiteral("12"));
    p3->txtSupCapta->setText(QStringLiteral("8,4"));
    p3->txtNumCapta->setText(QStringLiteral("4"));
    const char* files[3][7] = {{"1", "Caldera", "Vaillant ecoTEC plus 35", "35", "", "Gas natural", ""},
                               {"1", "Bomba de calor", "Daikin Altherma 16", "16", "14,5", "Electricitat",
                                "R-410A 3,4 kg"},
                               {"2", "Unitat autònoma partida", "Mitsubishi PUHZ-ZRP71", "", "7,1",
                                "Electricitat", "R-32 2,1 kg"}};
    for (int r = 0; r < 3; ++r) {
        std::array<QLineEdit*, 7>* cols[7] = {&p3->txtUnitats, &p3->txtTipus,  &p3->txtMarcaModel,
                                              &p3->txtPotCalor, &p3->txtPotFred, &p3->txtFontEnerg,
                                              &p3->txtRefrigerant};
        for (int c = 0; c < 7; ++c)
            (*cols[c])[r]->setText(QString::fromUtf8(files[r][c]));
    }
    saveWindow(p3, out, QStringLiteral("page3_characteristics"));
    p3->cmdAceptar_Click();

    auto* p4 = new frmMante4(*hub);
    p4->Form_Load();
    for (int k = 0; k < 50; k += 3)
        p4->txtProva[k]->setText(k % 2 ? QStringLiteral("Correcte") : QStringLiteral("Fet 12/03/2024"));
    for (int n = 1; n <= 5; ++n) {
        p4->subpagines->seleccionar(n);
        saveWindow(p4, out, QStringLiteral("page4_sub%1").arg(n));
    }
    p4->cmdAceptar_Click();

    auto* p5 = new frmMante5(*hub);
    p5->Form_Load();
    for (int i = 0; i < 24; ++i) {
        if (auto* e = qobject_cast<QLineEdit*>(p5->txtProva[i]))
            e->setText(QStringLiteral("%1,5").arg(i + 40));
        else
            static_cast<QPlainTextEdit*>(p5->txtProva[i])
                ->setPlainText(QStringLiteral("Rendiment correcte segons fabricant.\nRevisar d'aquí a un any."));
    }
    for (int n = 1; n <= 3; ++n) {
        p5->subpagines->seleccionar(n);
        saveWindow(p5, out, QStringLiteral("page5_sub%1").arg(n));
    }
    p5->cmdAceptar_Click();

    auto* p6 = new frmMante6(*hub);
    p6->Form_Load();
    p6->txtObs->setPlainText(QStringLiteral("Cap incidència greu.\nCal substituir el vas d'expansió abans de "
                                            "l'hivern."));
    saveWindow(p6, out, QStringLiteral("page6_observations"));
    p6->cmdAceptar_Click();
    saveWindow(hub, out, QStringLiteral("hub_after_pages"));
    GuardarCertificatMante(gConexion, 1, QStringLiteral("05/03/2024"));
    delete hub;

    gTipoAccion = accio::Modificar;
    gIdProyecto = 1;
    auto* modify = new frmManteniment;
    modify->Form_Load();
    saveWindow(modify, out, QStringLiteral("hub_modify"));
    return 0;
}
