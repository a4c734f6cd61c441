// Writes pictures of the ITE-7 hub, for looking at them: the hub of a new
// certificate, pages 1 to 4 filled, the hub with every page complete and the
// hub of the stored certificate.
// Usage: siete_screens <output folder>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "certificates/ite7/gui/frmSiete.h"
#include "certificates/ite7/gui/frmSiete1.h"
#include "certificates/ite7/gui/frmSiete2.h"
#include "certificates/ite7/gui/frmSiete3.h"
#include "certificates/ite7/gui/frmSiete4.h"
#include "certificates/ite7/HubSiete.h"
#include "core/CertificateTypes.h"
#include "core/mVariables.h"
#include "masterdata/Registros.h"
#include "masterdata/Cargar.h"
#include "tests/support/HubScreens.h"

// Runs one certificate from creation to storage without an event loop, calling the accept handlers
// directly. The order matters: each page is opened from the same hub, pictured and then accepted,
// and the later hub pictures depend on what those pages handed over.
int main(int argc, char** argv)
{
    using namespace vorlu;
    // Qt needs the application object before any widget is created.
    QApplication app(argc, argv);
    // Takes the output folder from the arguments. If it reports a failure, that value becomes the
    // exit code and no window is opened.
    const test::ScreensRun run(argc, argv);
    if (run.failure())
        return run.failure();
    test::addRamblaClient();
    test::addInstallerCompany();

    // The same hub serves all four pages and two pictures, and it is deleted by hand before the
    // stored certificate is shown.
    auto* hub = test::openHub<frmSiete>(accio::Crear, tipus::Siete);
    run.save(hub, QStringLiteral("hub_create"));

    auto* page = test::openPage<frmSiete1>(hub);
    test::fillPage1(page, QStringLiteral("administracio@rambla14.cat"),
                    QStringLiteral("/home/instal·lador/projectes/rambla14/croquis.jpg"));
    // Pictured before accepting, while the page is still open with its contents; the other three
    // pages follow the same order.
    run.save(page, QStringLiteral("page1_client"));
    page->cmdAceptar_Click();

    auto* p2 = test::openPage<frmSiete2>(hub);
    p2->chkEsInstalador->setChecked(true);
    run.save(p2, QStringLiteral("page2_company"));
    p2->cmdAceptar_Click();

    // Both rows of the equipment are filled so no field stays blank in the picture. Row 0
    // describes an atmospheric propane boiler and row 1 the condensing one on natural gas, which
    // agrees with the two change ticks and with the observations on page 4.
    auto* p3 = test::openPage<frmSiete3>(hub);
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
    run.save(p3, QStringLiteral("page3_characteristics"));
    p3->cmdAceptar_Click();

    auto* p4 = test::openPage<frmSiete4>(hub);
    p4->txtObs->setPlainText(QStringLiteral("Es retira el dipòsit de propà.\nXemeneia adaptada a condensació."));
    run.save(p4, QStringLiteral("page4_observations"));
    p4->cmdAceptar_Click();
    run.save(hub, QStringLiteral("hub_after_pages"));
    // Has to precede the save to be stored with the certificate. Being fixed, it does not vary
    // with the day the program is run.
    gProyecto.Fecha = QStringLiteral("05/03/2024");
    certificatSiete().grabar(gConexion, 1);
    delete hub;

    // Opens the certificate through its number, so it must be the 1 used in the save above.
    test::saveModifyHub<frmSiete>(run, tipus::Siete, 1);
    return 0;
}
