// Writes pictures of ITE page 2, for looking at them: the page of a new
// certificate, the page of a filled certificate with a calculation, the same
// with a refused power, the sub-class window, the hub once the page is accepted
// and the page of an earlier-format certificate. Usage: pagina2_screens
// <output folder>

#include <QApplication>

#include "core/CertificateTypes.h"
#include "core/mVariables.h"
#include "ite/store/Registros.h"
#include "ite/wizard/CalculsITE.h"
#include "ite/wizard/gui/frmInfo.h"
#include "ite/wizard/gui/frmRiteES.h"
#include "ite/wizard/gui/frmRiteESP2.h"
#include "tests/support/HubScreens.h"
#include "widgets/hub/SelectorSubpagines.h"
#include "widgets/Windows.h"

namespace {

// A stored certificate of a block of flats with a boiler room and two chillers.
void omplir()
{
    using namespace vorlu;
    gITE.Pagina2 = -1;
    gITE.Subclase2 = -1;
    gProyecto.ObjCalefaccion = -1;
    gProyecto.ObjAcs = -1;
    gITE.TipusPlanol = -1;
    gITE.Eco = -1;
    gITE.Procediment = QStringLiteral("Mètode Estandard Acondicionament Aire / Mètode Estandard Calefacció");
    gITE.FontGas = -1;
    gITE.FontElec = -1;
    gITE.UtilHabitatge = -1;
    gITE.TipusCentralizada = -1;
    gITE.Caldera = -1;
    gITE.BombaCalor = -1;
    gITE.GeneradorPlanta = -1;
    gITE.TipusEnergiaCalor = QStringLiteral("Gas natural");
    gITE.Identificacio = QStringLiteral("Viessmann");
    gITE.Model = QStringLiteral("Vitocrossal 200 CM2");
    gITE.Calor = 187.5;
    gITE.NombreCentrals = 2;
    gITE.Identificacio2 = QStringLiteral("Saunier Duval");
    gITE.Model2 = QStringLiteral("ThemaFast Condens 25");
    gITE.Calor2 = 24.7;
    gITE.NombreCentrals2 = 1;
    gITE.TipusEnergiaFred = QStringLiteral("Electricitat");
    gITE.Identificacio6 = QStringLiteral("Daikin");
    gITE.Model6 = QStringLiteral("EWAT-B-XS 085");
    gITE.Fred = 85.3;
    gITE.NombreCentrals6 = 2;
    gITE.Refrigerant1 = 12.5;
    gITE.Identificacio7 = QStringLiteral("Mitsubishi Electric");
    gITE.Model7 = QStringLiteral("PUHZ-ZRP100");
    gITE.Fred2 = 10;
    gITE.NombreCentrals7 = 4;
    gITE.Refrigerant2 = 4.1;
    gITE.TxtFontsAltres = QStringLiteral("Geotèrmia");
    gITE.UtilAltres = -1;
    gITE.TxtUtilsAltres = QStringLiteral("Local comercial a la planta baixa");
    gITE.Nova = -1;
    gITE.NombreIndividuals = 24;
    gITE.Sub12 = -1;
    gITE.TipusRefAltres = -1;
    gITE.TxtRefAltres = QStringLiteral("Substitució de cremadors");
    gITE.ComplimentItRite = -1;
    gITE.EdificiInclos = -1;
    gITE.NumIdentificacio = QStringLiteral("R-410A");
    gITE.Carrega = 16.6;
    gCalculGeneradores = -1;
    gCalculCalefaccion = -1;
}

} // namespace

int main(int argc, char** argv)
{
    using namespace vorlu;
    QApplication app(argc, argv);
    const test::ScreensRun run(argc, argv);
    if (run.failure())
        return run.failure();

    auto* hub = test::openHub<frmRiteES>(accio::Crear, tipus::ITE);

    auto* nova = test::openPage<frmRiteESP2>(hub);
    run.saveAlone(nova, QStringLiteral("page2_new"));
    delete nova;

    omplir();
    auto* plena = test::openPage<frmRiteESP2>(hub);
    run.saveAlone(plena, QStringLiteral("page2_filled"));
    plena->subpagines->seleccionar(2);
    run.saveAlone(plena, QStringLiteral("page2_filled_sub2"));
    plena->subpagines->seleccionar(1);

    // A power typed with a point the reader refuses: its box is marked.
    plena->txtCalor[1]->setText(QStringLiteral("24.7"));
    run.saveAlone(plena, QStringLiteral("page2_refused"));
    plena->txtCalor[1]->setText(QStringLiteral("24,7"));

    frmInfo info(plena);
    plena->show();
    run.saveAlone(&info, QStringLiteral("info"));

    // Accepted without solar collectors: the hub's caption and buttons follow.
    plena->cmdAceptar_Click();
    run.saveAlone(hub, QStringLiteral("hub_after_page2"));

    // An earlier-format certificate: the sub-class boxes are shown.
    gTipoCertificado = tipus::ITEAntic;
    auto* antiga = test::openPage<frmRiteESP2>(hub);
    run.saveAlone(antiga, QStringLiteral("page2_earlier"));
    return 0;
}
