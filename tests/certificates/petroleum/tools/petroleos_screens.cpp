// Writes pictures of the petroleum-products hub, for looking at them: the hub of
// a new certificate, its six pages filled (the fourth also at its largest total), the hub with every page
// complete and the hub of a stored certificate. Usage: petroleos_screens <output folder>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "certificates/petroleum/CertificatPetroleos.h"
#include "certificates/petroleum/gui/frmPetro1.h"
#include "certificates/petroleum/gui/frmPetro2.h"
#include "certificates/petroleum/gui/frmPetro3.h"
#include "certificates/petroleum/gui/frmPetro4.h"
#include "certificates/petroleum/gui/frmPetro5.h"
#include "certificates/petroleum/gui/frmPetro6.h"
#include "certificates/petroleum/gui/frmPetrolis.h"
#include "certificates/petroleum/HubPetroleos.h"
#include "core/CertificateTypes.h"
#include "core/mVariables.h"
#include "masterdata/Registros.h"
#include "tests/support/HubScreens.h"

// Walks through one certificate from start to finish and saves a picture at each stage. The client
// and the company go into the database first, then the pages are opened from the hub in order,
// filled, pictured and accepted, so that each picture of the hub shows the pages accepted so far.
// At the end the record is stored directly as number 1 and opened again for the picture of a
// stored certificate. It returns 0, or the failure code of the run's set-up.
int main(int argc, char** argv)
{
    using namespace vorlu;
    QApplication app(argc, argv);
    const test::ScreensRun run(argc, argv);
    // Leaves before the database or a window is touched if the run could not be set up from the
    // arguments.
    if (run.failure())
        return run.failure();
    // The client has to be stored before the pages are opened. The type of street is Null and
    // floor and door are empty, so the picture also shows a titular with gaps.
    gConexion.execute(
        QStringLiteral("INSERT INTO Clientes (IdCliente, titular, dni, tipusvia, direccion, "
                       "numero, piso, puerta, poblacion, codigopostal, provincia, telefono, "
                       "fax) VALUES (1, 'Granja Can Puig SL', 'B08123456', NULL, "
                       "'Camí de la Serra', '3', '', '', 'Vic', '08500', "
                       "'Barcelona', '93 889 40 12', '93 889 40 13')"));
    test::addInstallerCompany(QStringLiteral("Gasoils i Clima SL"), QStringLiteral("Productes petrolífers"));

    auto* hub = test::openHub<frmPetrolis>(accio::Crear, tipus::Petrolis);
    run.save(hub, QStringLiteral("hub_create"));

    auto* p1 = test::openPage<frmPetro1>(hub);
    test::fillPage1(p1, QStringLiteral("granja@canpuig.cat"),
                    QStringLiteral("/home/instal·lador/projectes/canpuig/croquis.jpg"));
    run.save(p1, QStringLiteral("page1_titular"));
    // The handler is called directly instead of clicking the button. The picture is taken before
    // it, while the page is still open with its data.
    p1->cmdAceptar_Click();

    auto* p2 = test::openPage<frmPetro2>(hub);
    run.save(p2, QStringLiteral("page2_company"));
    p2->cmdAceptar_Click();

    auto* p3 = test::openPage<frmPetro3>(hub);
    p3->chk[0]->setChecked(true);
    p3->chk[2]->setChecked(true);
    run.save(p3, QStringLiteral("page3_destination"));
    p3->cmdAceptar_Click();

    auto* p4 = test::openPage<frmPetro4>(hub);
    p4->txtLitresDiposit->setText(QStringLiteral("1500"));
    p4->txtDiposits->setText(QStringLiteral("3"));
    p4->txtMaterial->setText(QStringLiteral("Acer"));
    p4->txtUNE->setText(QStringLiteral("62350"));
    p4->txtFabricant->setText(QStringLiteral("Roca SA"));
    p4->chk[1]->setChecked(true);
    p4->chkDobleParetSi->setChecked(true);
    p4->chk[5]->setChecked(true);
    p4->chk[10]->setChecked(true);
    p4->txtLitresDiposit->setText(QStringLiteral("-1500")); // refused: marked, no total
    run.save(p4, QStringLiteral("page4_refused"));
    // Valid figures again after the refused ones, so that this picture shows the page with its
    // total.
    p4->txtLitresDiposit->setText(QStringLiteral("50.000"));
    p4->txtDiposits->setText(QStringLiteral("20"));
    run.save(p4, QStringLiteral("page4_characteristics"));
    // The most digits each box takes: the total at its largest.
    p4->txtLitresDiposit->setText(QStringLiteral("9999999999"));
    p4->txtDiposits->setText(QStringLiteral("9999999999"));
    run.save(p4, QStringLiteral("page4_maxim"));
    // Puts the ordinary figures back before accepting; otherwise the certificate stored below
    // would carry the largest ones.
    p4->txtLitresDiposit->setText(QStringLiteral("50.000"));
    p4->txtDiposits->setText(QStringLiteral("20"));
    p4->cmdAceptar_Click();

    auto* p5 = test::openPage<frmPetro5>(hub);
    p5->chkProves->setChecked(true);
    p5->chkCertiA->setChecked(true);
    run.save(p5, QStringLiteral("page5_tests"));
    p5->cmdAceptar_Click();

    auto* p6 = test::openPage<frmPetro6>(hub);
    p6->txtObs->setPlainText(QStringLiteral("Dipòsit aeri a l'exterior del magatzem."));
    run.save(p6, QStringLiteral("page6_observations"));
    p6->cmdAceptar_Click();
    run.save(hub, QStringLiteral("hub_after_pages"));
    // The hub's own Acceptar is not clicked, so the date is put straight into the record and the
    // certificate is saved without questions, under the number saveModifyHub opens below.
    gProyecto.Fecha = QStringLiteral("05/03/2024");
    certificatPetroleos().grabar(gConexion, 1);
    // The first hub goes before another is opened on the same global records.
    delete hub;

    test::saveModifyHub<frmPetrolis>(run, tipus::Petrolis, 1);
    return 0;
}
