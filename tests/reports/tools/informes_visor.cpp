// Writes pictures of a report window previewing a filled ITE certificate: the
// first sheet fitted to the width, and the second sheet at 100 %.
// Usage: informes_visor <output folder>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QScreen>
#include <QTemporaryDir>

#include "core/mVariables.h"
#include "platform/dialogs/qt/QtDialogService.h"
#include "reports/gui/frmRpt.h"
#include "reports/gui/VisorInforme.h"
#include "tests/reports/ProyectoCompleto.h"
#include "tests/support/UpgradedDatabase.h"

using namespace vorlu;

namespace {

// Runs the event loop for about 400 ms before grabbing, so that pending layout, paint and timer
// work can be done. Grabbing straight after show or setZoom could catch the window before its new
// state is drawn.
void guardar(QWidget* w, const QString& archivo)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 400)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    w->grab().save(archivo);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);
    // Registered by address, so it has to live as long as any window may ask for a dialog; as a
    // local of main it does.
    QtDialogService dialogos;
    setDefaultDialogService(&dialogos);

    QTemporaryDir home;
    // The temporary folder stands in as the program's home, with templates in rpt and the database
    // beside them. It is set up before the report window is created.
    qputenv("VORLU_HOME", home.path().toLocal8Bit());
    QDir(home.path()).mkpath(QStringLiteral("rpt"));
    const QDir fuente(QStringLiteral(VORLU_RPT_SOURCE));
    for (const QString& f : fuente.entryList({QStringLiteral("*.rpt")}, QDir::Files))
        QFile::copy(fuente.filePath(f), home.filePath(QStringLiteral("rpt/") + f));
    const QString base = home.filePath(QStringLiteral("vorlu.mdb"));
    if (!test::copyUpgradedDatabase(base))
        return 1;
    gCadenaConexion = QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + base;
    gConexion.open(gCadenaConexion);
    test::omplirProyectoITE();
    test::guardarRiteES(gConexion, 12);

    frmRpt* w = frmRpt::instancia(QStringLiteral("frmRptRiteES"));
    // A report that cannot be loaded ends the run with 1, before any picture is written.
    if (!w->Cargar_Report(12))
        return 1;
    w->resize(1280, 1000);
    w->show();
    // Taken before any setZoom call, so it shows the zoom the viewer starts with.
    guardar(w, out + QStringLiteral("/visor-amplada.png"));
    w->CRViewer1->setZoom(-1);
    guardar(w, out + QStringLiteral("/visor-pagina.png"));
    w->CRViewer1->setZoom(100);
    guardar(w, out + QStringLiteral("/visor-100.png"));
    w->close();
    return 0;
}
