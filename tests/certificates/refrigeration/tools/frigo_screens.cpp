// Writes pictures of the refrigeration hub, for looking at them: the hub of a new
// certificate, the same with pages 1 to 3 complete, and the hub of a stored
// certificate whose page 3 is complete but page 2 is not.
// Usage: frigo_screens <output folder>

#include <QApplication>

#include "certificates/refrigeration/CertificatFrigo.h"
#include "certificates/refrigeration/gui/frmFrigorifica.h"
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

    gTipoAccion = accio::Crear;
    gTipoCertificado = tipus::Frigo;
    auto* hub = new frmFrigorifica;
    hub->Form_Load();
    saveWindow(hub, out, QStringLiteral("hub_create"));
    for (int n = 1; n <= 3; ++n) {
        qint16* flags[] = {&gFrigo.Pagina1, &gFrigo.Pagina2, &gFrigo.Pagina3};
        *flags[n - 1] = -1;
        hub->pageAccepted(n);
    }
    saveWindow(hub, out, QStringLiteral("hub_create_pages"));
    hub->closeHub();

    gConexion.execute(QStringLiteral("INSERT INTO Frigo (IdProyecto, Fecha, NombreCliente, Prova1, Doc2) "
                                     "VALUES (12, '07/03/2019', 'Cambres Osona', -1, -1)"));
    gTipoAccion = accio::Modificar;
    gIdProyecto = 12;
    auto* stored = new frmFrigorifica;
    stored->Form_Load();
    saveWindow(stored, out, QStringLiteral("hub_modify"));
    stored->closeHub();
    return 0;
}
