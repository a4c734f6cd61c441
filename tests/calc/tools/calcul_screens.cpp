// Writes pictures of the calculation menu and the refrigerant-charge calculator,
// for looking at them: the menu of a project with a thermal-load calculation
// after the calculator was closed by its Close box, and the calculator with a
// result. Usage: calcul_screens <output folder>

#include <QApplication>
#include <QLineEdit>

#include "calc/thermal/Calcul.h"
#include "calc/thermal/gui/frmCalcul.h"
#include "calc/thermal/gui/frmMmax.h"
#include "core/CertificateTypes.h"
#include "core/mVariables.h"
#include "ite/wizard/CalculsITE.h"
#include "ite/wizard/gui/frmRiteES.h"
#include "ite/wizard/gui/frmRiteESP2.h"
#include "tests/support/HubScreens.h"
#include "widgets/hub/HubWindow.h"

int main(int argc, char** argv)
{
    using namespace vorlu;
    QApplication app(argc, argv);
    const test::ScreensRun run(argc, argv);
    if (run.failure())
        return run.failure();

    auto* hub = test::openHub<frmRiteES>(accio::Crear, tipus::ITE);
    auto* page = test::openPage<frmRiteESP2>(hub);
    page->show();

    gCalculGeneradores = -1;
    frmCalcul menu(page, *page);
    menu.Form_Load();
    menu.setColorBoto(BotoCalcul::cmbmmax, kBotoObert); // the calculator closed by its Close box
    menu.show();
    run.saveAlone(&menu, QStringLiteral("menu"));

    menu.show();
    frmMmax mmax(&menu, menu);
    mmax.txtMetres->setText(QStringLiteral("20"));
    mmax.txtMPared->setText(QStringLiteral("1,8"));
    mmax.cmbCalcular_Click();
    run.saveAlone(&mmax, QStringLiteral("mmax"));
    mmax.txtMetres->setText(QStringLiteral("1E300")); // refused: marked, no result
    run.saveAlone(&mmax, QStringLiteral("mmax_refused"));

    // Accepted: the menu writes the method into page 2.
    menu.cmdAceptar_Click();
    run.saveAlone(page, QStringLiteral("page2_after_menu"));
    return 0;
}
