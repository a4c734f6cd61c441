// Writes pictures of the ITE wizard, for looking at them: the hub of a new
// certificate, page 1 filled from a client, the hub with pages complete and the
// hub of a stored certificate.
// Usage: ite_screens <output folder>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFontDatabase>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>

#include "database/modBDvorlu.h"
#include "ite/store/Registros.h"
#include "ite/wizard/gui/frmRiteES.h"
#include "ite/wizard/gui/frmRiteESP1.h"
#include "ite/wizard/ProyectoITE.h"
#include "masterdata/gui/picker/ClientPicker.h"
#include "platform/dialogs/qt/QtDialogService.h"
#include "shell/CertificateTypes.h"
#include "shell/gui/Windows.h"
#include "shell/mVariables.h"

namespace {

void save(QWidget* w, const QString& folder, const QString& name)
{
    w->show();
    w->raise();
    QElapsedTimer shown;
    shown.start();
    while (shown.elapsed() < 400)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    const QString file = folder + QLatin1Char('/') + name + QStringLiteral(".png");
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        const QRect frame = w->frameGeometry();
        w->screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height()).save(file);
    } else {
        w->grab().save(file);
    }
}

} // namespace

int main(int argc, char** argv)
{
    using namespace vorlu;
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);

    QTemporaryDir home;
    for (const char* f : {"vorlu.mdb", "Tahoma.ttf", "Poblacions.txt", "TipusVia.txt"})
        QFile::copy(QStringLiteral(VORLU_PROGRAM_DIR "/") + QLatin1String(f),
                    home.filePath(QLatin1String(f)));
    QFile::setPermissions(home.filePath(QStringLiteral("vorlu.mdb")), QFile::ReadOwner | QFile::WriteOwner);
    qputenv("VORLU_HOME", home.path().toLocal8Bit());
    QDir::setCurrent(home.path());
    QFontDatabase::addApplicationFont(home.filePath(QStringLiteral("Tahoma.ttf")));
    QtDialogService dialogService;
    setDefaultDialogService(&dialogService);
    if (!gConexion.open(home.filePath(QStringLiteral("vorlu.mdb"))))
        return 1;
    ActualizarBaseDatos(gConexion);
    gConexion.execute(QStringLiteral("INSERT INTO Clientes (IdCliente, titular, dni, tipusvia, direccion, "
                                     "numero, piso, puerta, poblacion, "
                                     "codigopostal, provincia, telefono, fax) VALUES (1, 'Comunitat de "
                                     "Propietaris Rambla 14', 'H08123456', "
                                     "NULL, 'Rambla de Catalunya', '14', '2n', '1a', 'Barcelona', '08007', "
                                     "'Barcelona', '93 215 40 12', NULL)"));

    QWidget main;
    setMainWindow(&main);

    gTipoAccion = accio::Crear;
    gTipoCertificado = tipus::ITE;
    auto* hub = new frmRiteES;
    hub->Form_Load();
    save(hub, out, QStringLiteral("hub_create"));

    auto* page = new frmRiteESP1(*hub);
    page->Form_Load();
    page->cboTitular->setCurrentIndex(0);
    page->picker->cboTitular_Click();
    page->txtEmail->setText(QStringLiteral("administracio@rambla14.cat"));
    page->txtCroquis->setText(QStringLiteral("/home/instal·lador/projectes/rambla14/croquis.jpg"));
    save(page, out, QStringLiteral("page1_client"));
    page->cmdAceptar_Click();
    hub->pageAccepted(2);
    hub->pageAccepted(3);
    hub->pageAccepted(4);
    save(hub, out, QStringLiteral("hub_after_pages"));
    gProyecto.Fecha = QStringLiteral("05/03/2024");
    GrabarProyectoITE(gConexion, 1, tipus::ITE, calculsITE());
    delete hub;

    gTipoAccion = accio::Modificar;
    gIdProyecto = 1;
    auto* modify = new frmRiteES;
    modify->Form_Load();
    save(modify, out, QStringLiteral("hub_modify"));
    return 0;
}
