// Writes pictures of the ITE wizard, for looking at them: the hub of a new
// certificate, page 1 filled from a client, the hub with pages complete and the
// hub of a stored certificate.
// Usage: ite_screens <output folder>

#include <QApplication>

#include "core/CertificateTypes.h"
#include "core/mVariables.h"
#include "ite/store/Registros.h"
#include "ite/wizard/gui/frmRiteES.h"
#include "ite/wizard/gui/frmRiteESP1.h"
#include "ite/wizard/ProyectoITE.h"
#include "tests/support/HubScreens.h"
#include "widgets/Windows.h"

int main(int argc, char** argv)
{
    using namespace vorlu;
    QApplication app(argc, argv);
    const test::ScreensRun run(argc, argv);
    if (run.failure())
        return run.failure();
    test::addRamblaClient();

    auto* hub = test::openHub<frmRiteES>(accio::Crear, tipus::ITE);
    run.save(hub, QStringLiteral("hub_create"));

    auto* page = test::openPage<frmRiteESP1>(hub);
    test::fillPage1(page, QStringLiteral("administracio@rambla14.cat"),
                    QStringLiteral("/home/instal·lador/projectes/rambla14/croquis.jpg"));
    run.save(page, QStringLiteral("page1_client"));
    page->cmdAceptar_Click();
    hub->pageAccepted(2);
    hub->pageAccepted(3);
    hub->pageAccepted(4);
    run.save(hub, QStringLiteral("hub_after_pages"));
    gProyecto.Fecha = QStringLiteral("05/03/2024");
    GrabarProyectoITE(gConexion, 1, tipus::ITE, calculsITE());
    delete hub;

    test::saveModifyHub<frmRiteES>(run, tipus::ITE, 1);
    return 0;
}
