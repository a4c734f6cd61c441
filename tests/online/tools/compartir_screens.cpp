// Writes pictures of the client sharing opened from the client register, for
// looking at them: the dialog listing the four products, then with two chosen.
// Usage: compartir_screens <output folder>   (on a display: xvfb-run)

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

#include "core/mVariables.h"
#include "masterdata/gui/CompartirClient.h"
#include "masterdata/gui/frmClientes.h"
#include "online/gui/frmCompartir.h"
#include "shell/gui/MDIfrmMain.h"
#include "tests/support/Screens.h"
#include "widgets/Windows.h"

namespace {

// Writes one uninstall entry as an ini file named after its key, in a folder tree that mirrors the
// registry path under root. The values go under [REG_SZ], the type under which the product scan
// looks for them.
void entrada(const QString& root, const QString& clau, const QString& nom, const QString& carpeta)
{
    const QString dir =
        root +
        QStringLiteral("/HKEY_LOCAL_MACHINE/SOFTWARE/WOW6432Node/Microsoft/Windows/CurrentVersion/Uninstall");
    // mkpath also succeeds when the folder already exists, so each call can repeat it.
    QDir().mkpath(dir);
    QFile f(dir + QLatin1Char('/') + clau + QStringLiteral(".ini"));
    if (f.open(QIODevice::WriteOnly))
        f.write(
            QStringLiteral("[REG_SZ]\r\nPublisher=Kemo Grup S.L.\r\nDisplayName=%1\r\nInstallLocation=%2\r\n")
                .arg(nom, carpeta)
                .toUtf8());
}

} // namespace

int main(int argc, char** argv)
{
    using vorlu::test::saveWindow;
    QApplication app(argc, argv);
    const QString out = vorlu::test::screensFolder(argc, argv);
    if (out.isEmpty())
        return 2;
    // Declared before the program, so the folder is removed only after the program object has been
    // destroyed. The variable and the entries are set before the start, ahead of any read of the
    // registry.
    QTemporaryDir registry;
    qputenv("VORLU_REGISTRY", registry.path().toLocal8Bit());
    entrada(registry.path(), QStringLiteral("{1B2E-MIRBO}"), QStringLiteral("MirboPro"),
            QStringLiteral("/opt/kemo/mirbo/"));
    entrada(registry.path(), QStringLiteral("{3C4A-ORVO}"), QStringLiteral("Orvo+"),
            QStringLiteral("/opt/kemo/orvo/"));
    entrada(registry.path(), QStringLiteral("{5D6F-TUNDO}"), QStringLiteral("Tundo"),
            QStringLiteral("/opt/kemo/tundo/"));
    entrada(registry.path(), QStringLiteral("{7E8B-VORLUCAT}"), QStringLiteral("VorluCat"),
            QStringLiteral("/opt/kemo/vorlucat/"));

    vorlu::test::LocalProgram program;
    vorlu::registrarFrmClientes();
    vorlu::setCompartirClient(vorlu::CompartirDesDelRegistre);
    if (!program.start(QSize(1100, 760)))
        return 1;
    // Runs after the program has started, because it uses its connection, and before the register
    // opens, so that the client is there to be listed.
    vorlu::gConexion.execute(QStringLiteral(
        "INSERT INTO Clientes (IdCliente, titular, dni, tipusvia, direccion, numero, poblacion, "
        "codigopostal, provincia, telefono) VALUES (1, 'ANNA PUIG FERRER', '12345678Z', 'Avinguda', "
        "'Diagonal', '640', 'BARCELONA', '08019', 'BARCELONA', '931112233')"));
    program.main()->Clientes_Click();
    auto* w = dynamic_cast<vorlu::frmClientes*>(vorlu::findOpenWindow(QStringLiteral("frmClientes")));
    if (!w)
        return 1;
    w->MSHFlexGrid1->setCurrentCell(0, 0);
    // Setting the current cell is not a click, so the handler is called directly to choose the
    // client.
    w->MSHFlexGrid1_Click();
    // Must be queued before the click on cmdCompartir. That click doesn't return while the modal
    // dialog is open, and the timer fires inside the dialog's own event loop.
    QTimer::singleShot(600, [&] {
        auto* d = dynamic_cast<vorlu::frmCompartir*>(QApplication::activeModalWidget());
        if (!d)
            return;
        saveWindow(d, out, QStringLiteral("compartir"));
        // Rows count from 0, so these are the second and the fourth. All four entries written
        // above must be listed, since item(3) would otherwise be null.
        d->ListView1->item(1)->setSelected(true);
        d->ListView1->item(3)->setSelected(true);
        saveWindow(d, out, QStringLiteral("compartir_elegits"));
        vorlu::test::saveScreen(d, out, QStringLiteral("screen_with_compartir"));
        // Closes the dialog, which lets the click below return and the program end.
        d->reject();
    });
    w->cmdCompartir->click();
    w->cmdCancelar->click();
    return 0;
}
