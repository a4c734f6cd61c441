// Writes pictures of the refrigeration hub, for looking at them: the hub of a new
// certificate, the same with pages 1 to 3 complete, and the hub of a stored
// certificate whose page 3 is complete but page 2 is not; page 3 with SF1 and
// SF2 filled (SF3 enabled and empty), with free texts in SF2, then with SF1
// cleared; page 1 with a client, pages 2, 4 and 5.
// Usage: frigo_screens <output folder>

#include <QApplication>
#include <QLineEdit>

#include "certificates/refrigeration/CertificatFrigo.h"
#include "certificates/refrigeration/gui/frmFrigo1.h"
#include "certificates/refrigeration/gui/frmFrigo2.h"
#include "certificates/refrigeration/gui/frmFrigo3.h"
#include "certificates/refrigeration/gui/frmFrigo4.h"
#include "certificates/refrigeration/gui/frmFrigo5.h"
#include "certificates/refrigeration/gui/frmFrigorifica.h"
#include "core/CertificateTypes.h"
#include "core/mVariables.h"
#include "masterdata/Registros.h"
#include "tests/support/Screens.h"

// The steps share globals (gFrigo, gTitular, gProyecto, gConexion), so a picture shows the state
// left by the steps before it, and moving a block changes the later ones. The exit code is 2
// without an output folder, 1 when the program does not start and 0 at the end.
int main(int argc, char** argv)
{
    using namespace vorlu;
    using test::saveWindow;
    // The page again after the user has made it larger: its controls stay put.
    const auto ampliada = [](QWidget* page, const QString& out, const QString& name) {
        // The page keeps the added 200 by 120 pixels, as nothing here shrinks it back. A picture
        // at the normal size has to be taken before this call; page3_sf1_cleared comes after it.
        page->resize(page->size() + QSize(200, 120));
        saveWindow(page, out, name + QStringLiteral("_resized"));
    };
    // Built before any widget, and before screensFolder reads argv, because QApplication takes the
    // Qt options it knows out of argc and argv.
    QApplication app(argc, argv);
    const QString out = test::screensFolder(argc, argv);
    if (out.isEmpty())
        return 2;
    // Declared after app, so it is destroyed before app when main returns.
    test::LocalProgram program;
    if (!program.start(QSize(1200, 900)))
        return 1;

    // frmFrigorifica is built without arguments, so the action and the certificate type are put in
    // globals before it loads.
    gTipoAccion = accio::Crear;
    gTipoCertificado = tipus::Frigo;
    auto* hub = new frmFrigorifica;
    hub->Form_Load();
    saveWindow(hub, out, QStringLiteral("hub_create"));
    for (int n = 1; n <= 3; ++n) {
        // n counts from 1 and the array from 0: n = 2 sets gFrigo.Pagina2 to -1, the complete
        // mark, before pageAccepted(2) tells the hub.
        qint16* flags[] = {&gFrigo.Pagina1, &gFrigo.Pagina2, &gFrigo.Pagina3};
        *flags[n - 1] = -1;
        hub->pageAccepted(n);
    }
    saveWindow(hub, out, QStringLiteral("hub_create_pages"));
    hub->closeHub();

    // IdProyecto 12 has to match gIdProyecto below, which is how the second hub is told its
    // certificate.
    gConexion.execute(QStringLiteral("INSERT INTO Frigo (IdProyecto, Fecha, NombreCliente, Prova1, Doc2) "
                                     "VALUES (12, '07/03/2019', 'Cambres Osona', -1, -1)"));
    gTipoAccion = accio::Modificar;
    gIdProyecto = 12;
    auto* stored = new frmFrigorifica;
    stored->Form_Load();
    saveWindow(stored, out, QStringLiteral("hub_modify"));
    {
        auto* page = new frmFrigo3(*stored);
        page->Form_Load();
        const char* sf1[] = {"12", "16,5", "18", "4", "6", "8", "24", "18,5", "17", "9", "6,5", "5"};
        const char* sf2[] = {"10", "14", "15,5", "3", "5", "6", "21", "15", "14,5", "7,5", "5", "4"};
        // Box 0 of each field is SF1 and box 1 is SF2; SF3 is left empty. Both lists are read up
        // to kCampsFrigo, so a new field needs a value in each of them.
        for (int c = 0; c < kCampsFrigo; ++c) {
            page->caixes(c)[0]->setText(QString::fromUtf8(sf1[c]));
            page->caixes(c)[1]->setText(QString::fromUtf8(sf2[c]));
        }
        saveWindow(page, out, QStringLiteral("page3_sf1_sf2"));
        // Free text as installers write it: units, "<5", "N/A", "-".
        const char* lliures[] = {"15 bar", "N/A", "-", "22 ºC", "<5", "22.5", "<15 bar"};
        for (int c = 0; c < 7; ++c)
            page->caixes(c)[1]->setText(QString::fromUtf8(lliures[c]));
        saveWindow(page, out, QStringLiteral("page3_free_text"));
        // Puts the seven numbers back, so that the enlarged picture has the same content as
        // page3_sf1_sf2 and differs in size alone.
        for (int c = 0; c < 7; ++c)
            page->caixes(c)[1]->setText(QString::fromUtf8(sf2[c]));
        ampliada(page, out, QStringLiteral("page3_sf1_sf2"));
        for (int c = 0; c < kCampsFrigo; ++c)
            page->caixes(c)[0]->clear();
        saveWindow(page, out, QStringLiteral("page3_sf1_cleared"));
        // The page was built on *stored, so it is deleted before closeHub ends that hub; the pages
        // below follow the same order.
        delete page;
        gConexion.execute(QStringLiteral(
            "INSERT INTO Clientes (IdCliente, titular, dni, tipusvia, direccion, numero, poblacion, codigopostal) "
            "VALUES (1, 'Cambres Osona SL', 'B12345674', NULL, 'de la Indústria', '14', 'Vic', '08500')"));
        // The globals carry the client of the row above; Via is filled here although tipusvia is
        // NULL in the row.
        gTitular.IdCliente = 1;
        gTitular.Dni = QStringLiteral("B12345674");
        gTitular.Via = QStringLiteral("Carrer");
        gTitular.Direccion = QStringLiteral("de la Indústria");
        gTitular.Num = QStringLiteral("14");
        gTitular.Poblacion = QStringLiteral("Vic");
        gTitular.CPostal = QStringLiteral("08500");
        gFrigo.PoligCliente = QStringLiteral("Pol. Ind. Malloles");
        gFrigo.MuniCliente = QStringLiteral("Vic");
        gFrigo.Pagina1 = -1;
        auto* page1 = new frmFrigo1(*stored);
        page1->Form_Load();
        saveWindow(page1, out, QStringLiteral("page1"));
        delete page1;
        gProyecto.NomEmpresa = QStringLiteral("Fred Osona SL");
        gProyecto.DniEmpresa = QStringLiteral("B12345674");
        auto* page2 = new frmFrigo2(*stored);
        page2->Form_Load();
        saveWindow(page2, out, QStringLiteral("page2"));
        ampliada(page2, out, QStringLiteral("page2"));
        delete page2;
        auto* page4 = new frmFrigo4(*stored);
        page4->Form_Load();
        saveWindow(page4, out, QStringLiteral("page4"));
        ampliada(page4, out, QStringLiteral("page4"));
        delete page4;
        gFrigo.Obs = QStringLiteral("Instal·lació de dues cambres de conservació.\nCàrrega de R-449A: 12 kg.");
        auto* page5 = new frmFrigo5(*stored);
        page5->Form_Load();
        saveWindow(page5, out, QStringLiteral("page5"));
        ampliada(page5, out, QStringLiteral("page5"));
        delete page5;
    }
    stored->closeHub();
    return 0;
}
