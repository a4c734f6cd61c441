// Writes pictures of the maintenance hub, for looking at them: the hub of a new
// certificate, page 1 filled from a client, pages 2 to 6 filled (each sub-page of
// pages 4 and 5, page 5's results also as free texts), the hub with every page
// complete and the hub of a stored certificate.
// Usage: mante_screens <output folder>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "certificates/maintenance/gui/frmMante1.h"
#include "certificates/maintenance/gui/frmMante2.h"
#include "certificates/maintenance/gui/frmMante3.h"
#include "certificates/maintenance/gui/frmMante4.h"
#include "certificates/maintenance/gui/frmMante5.h"
#include "certificates/maintenance/gui/frmMante6.h"
#include "certificates/maintenance/gui/frmManteniment.h"
#include "certificates/maintenance/HubMante.h"
#include "certificates/maintenance/Registros.h"
#include "core/CertificateTypes.h"
#include "core/mVariables.h"
#include "ite/store/Registros.h"
#include "masterdata/Registros.h"
#include "masterdata/Cargar.h"
#include "tests/support/HubScreens.h"
#include "widgets/hub/SelectorSubpagines.h"

// Plays one certificate through from creation to storage on a single hub. Each page is opened from
// that hub, filled through its widgets, pictured, and accepted with cmdAceptar_Click before the
// next one opens, so the order of the blocks is the order of the job. The client and the company
// are added before the pages that show them. At the end the certificate is stored through the
// shared gProyecto and gConexion, the hub is deleted, and a second hub is opened on the stored
// certificate.
int main(int argc, char** argv)
{
    using namespace vorlu;
    // Qt needs the application object before the first widget is made; declared first, it also
    // outlives the rest of main.
    QApplication app(argc, argv);
    const test::ScreensRun run(argc, argv);
    // A nonzero failure() doubles as the exit code, and the run stops here before a client is
    // added or a window opened.
    if (run.failure())
        return run.failure();
    test::addRamblaClient();

    auto* hub = test::openHub<frmManteniment>(accio::Crear, tipus::Manteniment);
    run.save(hub, QStringLiteral("hub_create"));

    auto* page = test::openPage<frmMante1>(hub);
    test::fillPage1(page, QStringLiteral("administracio@rambla14.cat"),
                    QStringLiteral("/home/instal·lador/projectes/rambla14/croquis.jpg"));
    page->txtNumRegRite->setText(QStringLiteral("RITE-08-012345"));
    run.save(page, QStringLiteral("page1_client"));
    page->cmdAceptar_Click();

    // The company has to be added before CargarDatosEmpresa loads it, and both come before page 2
    // opens. Only the three boxes below are ticked by hand.
    test::addInstallerCompany();
    CargarDatosEmpresa();
    auto* p2 = test::openPage<frmMante2>(hub);
    p2->chkEsInstalador->setChecked(true);
    p2->chkEsTecnic->setChecked(true);
    p2->chkEsEmpreInstal->setChecked(true);
    run.save(p2, QStringLiteral("page2_company"));
    p2->cmdAceptar_Click();

    auto* p3 = test::openPage<frmMante3>(hub);
    p3->chkCalefaccio->setChecked(true);
    p3->chkAcs->setChecked(true);
    p3->txtAnyInstala->setText(QStringLiteral("2009"));
    p3->txtPotNomCalor->setText(QStringLiteral("70"));
    p3->txtPotNomFred->setText(QStringLiteral("35,5"));
    p3->txtPotNomSolar->setText(QStringLiteral("12"));
    p3->txtSupCapta->setText(QStringLiteral("8,4"));
    p3->txtNumCapta->setText(QStringLiteral("4"));
    // One line per grid row, its seven values in the column order of cols below; the two must be
    // changed together.
    const char* files[3][7] = {{"1", "Caldera", "Vaillant ecoTEC plus 35", "35", "", "Gas natural", ""},
                               {"1", "Bomba de calor", "Daikin Altherma 16", "16", "14,5", "Electricitat",
                                "R-410A 3,4 kg"},
                               {"2", "Unitat autònoma partida", "Mitsubishi PUHZ-ZRP71", "", "7,1",
                                "Electricitat", "R-32 2,1 kg"}};
    for (int r = 0; r < 3; ++r) {
        // Pointers to the page's column arrays, so the column is picked first and the row second:
        // files[1][4], "14,5", goes to txtPotFred[1]. Rows 3 to 6 are not touched.
        std::array<QLineEdit*, 7>* cols[7] = {&p3->txtUnitats, &p3->txtTipus,  &p3->txtMarcaModel,
                                              &p3->txtPotCalor, &p3->txtPotFred, &p3->txtFontEnerg,
                                              &p3->txtRefrigerant};
        for (int c = 0; c < 7; ++c)
            (*cols[c])[r]->setText(QString::fromUtf8(files[r][c]));
    }
    run.save(p3, QStringLiteral("page3_characteristics"));
    p3->cmdAceptar_Click();

    auto* p4 = test::openPage<frmMante4>(hub);
    // Fills boxes 0, 3, 6 and so on to 48, 17 in all. The step is odd, so k alternates between
    // even and odd and the two texts take turns: 0 gets the date, 3 gets "Correcte".
    for (int k = 0; k < 50; k += 3)
        p4->txtProva[k]->setText(k % 2 ? QStringLiteral("Correcte") : QStringLiteral("Fet 12/03/2024"));
    // Sub-pages count from 1, and the number also ends the picture's name.
    for (int n = 1; n <= 5; ++n) {
        p4->subpagines->seleccionar(n);
        run.save(p4, QStringLiteral("page4_sub%1").arg(n));
    }
    p4->cmdAceptar_Click();

    auto* p5 = test::openPage<frmMante5>(hub);
    for (int i = 0; i < 24; ++i) {
        // The boxes are of two classes, told apart at run time: a one-line box gets a number, such
        // as "40,5" for element 0 and "41,5" for element 1, and the others get two lines of text.
        if (auto* e = qobject_cast<QLineEdit*>(p5->txtProva[i]))
            e->setText(QStringLiteral("%1,5").arg(i + 40));
        else
            static_cast<QPlainTextEdit*>(p5->txtProva[i])
                ->setPlainText(QStringLiteral("Rendiment correcte segons fabricant.\nRevisar d'aquí a un any."));
    }
    for (int n = 1; n <= 3; ++n) {
        p5->subpagines->seleccionar(n);
        run.save(p5, QStringLiteral("page5_sub%1").arg(n));
    }
    // Results typed as installers write them: units, "<5", "N/A", "-".
    const struct
    {
        // Index into txtProva, counted from 0. It must name a one-line box, because the loop below
        // casts without checking.
        int element;
        const char* text;
    } lliures[] = {{1, "22 ºC"}, {2, "180 ºC"}, {5, "<5"}, {9, "22.5"}, {10, "N/A"},
                   {13, "5 kW"}, {14, "-"}, {15, "Sortida 180 ºC; CO <5 ppm; N/A"}};
    for (const auto& l : lliures)
        static_cast<QLineEdit*>(p5->txtProva[size_t(l.element)])->setText(QString::fromUtf8(l.text));
    // The elements replaced run from 1 to 15, which lie on sub-pages 1 and 2, so sub-page 3 would
    // look the same as before.
    for (int n = 1; n <= 2; ++n) {
        p5->subpagines->seleccionar(n);
        run.save(p5, QStringLiteral("page5_free_text_sub%1").arg(n));
    }
    // Accepted only now, so the page closes with the free texts in place of the eight numbers they
    // replaced.
    p5->cmdAceptar_Click();

    auto* p6 = test::openPage<frmMante6>(hub);
    p6->txtObs->setPlainText(QStringLiteral("Cap incidència greu.\nCal substituir el vas d'expansió abans de "
                                            "l'hivern."));
    run.save(p6, QStringLiteral("page6_observations"));
    p6->cmdAceptar_Click();
    run.save(hub, QStringLiteral("hub_after_pages"));
    // Set before grabar is called; a date assigned afterwards would come too late for that save.
    gProyecto.Fecha = QStringLiteral("05/03/2024");
    certificatMante().grabar(gConexion, 1);
    delete hub;

    // The 1 is the same number that was given to grabar above, so this hub shows the certificate
    // just stored.
    test::saveModifyHub<frmManteniment>(run, tipus::Manteniment, 1);
    return 0;
}
