// Writes pictures of the project list over the main window, for looking at it:
// modify on ITE projects, print on maintenance projects with two chosen, copy on
// petroleum projects (and the list half way through forty copies) and view on refrigeration projects. The database holds a
// few dozen made-up projects of each kind. Then the signed bundle of ITE project
// 5 with both pictures, with the test certificates, copied into <output>/bundle.
// Usage: projects_screens <output folder>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

#include "core/CertificateTypes.h"
#include "core/mVariables.h"
#include "ite/wizard/gui/frmRiteES.h"
#include "masterdata/gui/frmTecnicos.h"
#include "projects/gui/frmListaProyectos.h"
#include "projects/LotesFirmats.h"
#include "projects/PlanDocumentos.h"
#include "projects/SalidaProyectos.h"
#include "reports/gui/frmRpt.h"
#include "reports/signing/FirmarPDF.h"
#include "shell/gui/frmPrincipal.h"
#include "shell/gui/MDIfrmMain.h"
#include "tests/support/CertificatsProva.h"
#include "tests/support/Screens.h"
#include "tests/support/ScriptedDialogs.h"
#include "widgets/Windows.h"

namespace {

using vorlu::gConexion;

// The names are taken by i % 12, so the divisor in addProjects has to match the size of this
// table. Index 0 falls to projects 12, 24 and 36.
const char* const kNoms[] = {"ANNA PUIG VIDAL",        "JORDI FERRER ROCA",      "COMUNITAT GRAN VIA 5",
                             "MONTSERRAT SOLER CASAS",  "HOTEL MIRADOR SA",       "NÚRIA MARTÍ FONT",
                             "ESCOLA BRESSOL L'ESQUIROL", "PERE BOSCH RIERA",    "XAVIER COMAS SALA",
                             "MERCÈ CORTÈS VILÀ",       "CALEFACCIONS DEL VALLÈS SL", "LAIA PUJOL SERRA"};
const char* const kCarrers[] = {"Major", "de la Riera", "Sant Antoni", "Diagonal", "del Mar", "de Gràcia"};
const char* const kPobles[] = {"BARCELONA", "GIRONA", "SALT", "LLEIDA", "REUS", "SABADELL"};

// Writes projects 1 to 40 with the same number and client in the ITE, maintenance, petroleum and
// refrigeration tables, all in one transaction. Project 5, for example, gets NÚRIA MARTÍ FONT,
// street "de Gràcia", number 6, floor "0", door "3a" and SABADELL.
void addProjects()
{
    gConexion.BeginTrans();
    for (int i = 1; i <= 40; ++i) {
        const QString nom = QString::fromUtf8(kNoms[i % 12]);
        // The values stand in the order of the INSERT's columns. Floors are empty for multiples of
        // 3 and doors for multiples of 4, so the lists also show incomplete addresses; project 12
        // has neither.
        const QVariantList comuns = {i,
                                     nom,
                                     QString::fromUtf8(kCarrers[i % 6]),
                                     QString::number(i % 90 + 1),
                                     i % 3 ? QString::number(i % 5) : QString(),
                                     i % 4 ? QStringLiteral("%1a").arg(i % 3 + 1) : QString(),
                                     QString::fromUtf8(kPobles[i % 6])};
        // A table name cannot be a bound parameter, so it goes into the text while the values stay
        // bound.
        for (const char* t : {"RiteES", "Mante", "Petroleos"})
            gConexion.execute(QStringLiteral("INSERT INTO %1 (IdProyecto, Cliente, Direccion, Num, Piso, Puerta, "
                                             "Poblacion) VALUES (?, ?, ?, ?, ?, ?, ?)")
                                  .arg(QLatin1String(t)),
                              comuns);
        gConexion.execute(QStringLiteral("INSERT INTO RiteES3 (IdProyecto, GeneradorCaptador) VALUES (?, ?)"),
                          {i, i % 3 != 0});
        // The Frigo row takes its street, number and town from comuns by position (2, 3 and 6), so
        // a change to the order of that list has to be followed here.
        gConexion.execute(QStringLiteral("INSERT INTO Frigo (IdProyecto, NombreCliente, CalleCliente, NumCliente, "
                                         "PobCliente) VALUES (?, ?, ?, ?, ?)"),
                          {i, nom, comuns[2], comuns[3], comuns[6]});
    }
    gConexion.CommitTrans();
}

// The list as the panel opens it for the operation and the type.
vorlu::frmListaProyectos* openList(qint16 accion, qint16 tipo)
{
    // The click passes just the type, so the operation must already be in the global when it
    // happens.
    vorlu::gTipoAccion = accion;
    auto* panel = new frmPrincipal;
    panel->clickType(tipo);
    // Gives null if no window of that name is open or it is of another class; the callers test for
    // it.
    return dynamic_cast<vorlu::frmListaProyectos*>(vorlu::findOpenWindow(vorlu::kProjectList));
}

// A made-up picture of that size: a frame, a diagonal and its name.
QString picture(const QString& path, int w, int h, const QString& name)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(QColor(235, 242, 250));
    QPainter p(&img);
    p.setPen(QPen(QColor(30, 60, 120), 6));
    // The pen is 6 pixels wide and centred on the line, so the inset keeps the whole stroke
    // inside. At 1200 pixels wide the sides are centred on x = 3 and x = 1196.
    p.drawRect(img.rect().adjusted(3, 3, -4, -4));
    p.drawLine(0, h, w, 0);
    QFont f = p.font();
    // The letters follow the height: 100 pixels on the 800 high picture, 175 on the 1400 high one.
    f.setPixelSize(h / 8);
    p.setFont(f);
    p.drawText(img.rect(), Qt::AlignCenter, name);
    // The painter has to let go of the image before it is saved.
    p.end();
    // The extension of the path chooses the format. A failed save gives an empty path, which
    // bundle() would then store as the project's picture.
    return img.save(path) ? path : QString();
}

// The signed bundle of ITE project 5 with its two pictures, copied into out/bundle.
bool bundle(const QString& home, const QString& out)
{
    QDir().mkpath(home + QStringLiteral("/rpt"));
    const QDir plantilles(QStringLiteral(VORLU_SOURCE_RPT));
    for (const QString& f : plantilles.entryList({QStringLiteral("*.rpt")}, QDir::Files))
        QFile::copy(plantilles.filePath(f), home + QStringLiteral("/rpt/") + f);
    // One picture is wide and PNG, the other tall and JPEG, so the bundle shows both shapes and
    // both formats.
    const QString croquis = picture(home + QStringLiteral("/croquis.png"), 1200, 800, QStringLiteral("Croquis"));
    const QString plano = picture(home + QStringLiteral("/plano.jpg"), 900, 1400, QStringLiteral("Emplaçament"));
    // addProjects writes no RiteES2 row, so project 5 gets its own here.
    gConexion.execute(QStringLiteral("INSERT INTO RiteES2 (IdProyecto) VALUES (5)"));
    gConexion.execute(QStringLiteral("UPDATE RiteES SET RutaCroquis = ?, RutaEmplaza = ? WHERE IdProyecto = 5"),
                      {croquis, plano});
    if (!vorlu::test::CertificatsProva::base().ok())
        return false;
    // The signer's identity is put straight into the globals, so no certificate chooser has to be
    // answered; "anna" must be one of the test certificates.
    vorlu::gCertIdentificador = QStringLiteral("anna");
    vorlu::gCertSubjecte = QStringLiteral("Anna Puig Soler");
    vorlu::gFirmaEmpresa = QStringLiteral("Calefaccions del Vallès SL");
    vorlu::gFirmaPoblacio = QStringLiteral("Sabadell");
    vorlu::PasosFirma passos;
    // These steps stand in for the user: each question is answered yes, and each document of the
    // plan is exported through the report window of its name.
    passos.preguntar = [] { return true; };
    passos.exportar = [](qint16 numero, const vorlu::DocumentoPlan& d) {
        vorlu::frmRpt* w = vorlu::frmRpt::instancia(d.nombre());
        // Two overloads of ImprimirReport are used: the project type is passed just for the
        // documents that ask for it.
        if (d.conTipo)
            w->ImprimirReport(numero, vorlu::tipus::ITE, 1, vorlu::gCarpetaPDF);
        else
            w->ImprimirReport(numero, 1, vorlu::gCarpetaPDF);
    };
    // The run counts as complete when no document is listed as missing. The copying below goes on
    // either way, so an incomplete bundle can still be looked at.
    const bool complet = vorlu::FirmarLotes(gConexion, vorlu::tipus::ITE, {5}, passos).falten.isEmpty();
    const QDir lote(home + QStringLiteral("/Butlletins/RiteES_5"));
    QDir().mkpath(out + QStringLiteral("/bundle"));
    for (const QString& f : lote.entryList(QDir::Files))
        QFile::copy(lote.filePath(f), out + QStringLiteral("/bundle/") + f);
    return complet;
}

} // namespace

// Returns 2 without an output folder, 1 when a step fails and 0 when all went well. The window
// classes are registered and the rows added before the first list is asked for.
int main(int argc, char** argv)
{
    using vorlu::test::saveWindow;
    QApplication app(argc, argv);
    const QString out = vorlu::test::screensFolder(argc, argv);
    if (out.isEmpty())
        return 2;
    vorlu::test::LocalProgram program;
    vorlu::registrarFrmRiteES();
    vorlu::registrarFrmTecnicos();
    vorlu::registrarFrmListaProyectos();
    if (!program.start(QSize(1280, 900)))
        return 1;
    addProjects();

    vorlu::frmListaProyectos* w = openList(vorlu::accio::Modificar, vorlu::tipus::ITE);
    if (!w)
        return 1;
    saveWindow(w, out, QStringLiteral("lista_modificar_ite"));
    // Entered by Tab: its first row current.
    w->ListView1->setFocus(Qt::TabFocusReason);
    saveWindow(w, out, QStringLiteral("lista_modificar_ite_tab"));
    // Of the made-up names just ANNA PUIG VIDAL holds this text, in projects 12, 24 and 36, and in
    // capitals.
    w->txtBusqueda->setText(QStringLiteral("puig"));
    saveWindow(w, out, QStringLiteral("lista_modificar_ite_puig"));
    vorlu::test::saveScreen(w, out, QStringLiteral("screen_lista_modificar"));
    w->close();

    w = openList(vorlu::accio::Imprimir, vorlu::tipus::Manteniment);
    if (!w)
        return 1;
    // Rows count from 0, so these are the second and the fourth; the gap shows a selection that is
    // not contiguous.
    w->ListView1->topLevelItem(1)->setSelected(true);
    w->ListView1->topLevelItem(3)->setSelected(true);
    saveWindow(w, out, QStringLiteral("lista_imprimir_mante"));
    w->close();

    w = openList(vorlu::accio::Copiar, vorlu::tipus::Petrolis);
    if (!w)
        return 1;
    // The order is chosen before the row, so that row 2 is counted in the order being pictured.
    w->OptAscendent->click();
    w->ListView1->topLevelItem(2)->setSelected(true);
    saveWindow(w, out, QStringLiteral("lista_copiar_petro"));
    {
        // Forty copies, the window caught half way.
        vorlu::test::ScriptedDialogs dialogs;
        // The answer must be queued before the button is clicked, because the whole copying runs
        // inside that click.
        dialogs.input(QStringLiteral("40"));
        bool caught = false;
        // The picture is taken from within the copying, when the bar reaches 20 of 40. The flag is
        // set before saving, so a repeated 20 cannot take it twice.
        QObject::connect(w->pgbCopia, &QProgressBar::valueChanged, [&](int value) {
            if (!caught && value == 20 && w->pgbCopia->maximum() == 40) {
                caught = true;
                saveWindow(w, out, QStringLiteral("lista_copiar_petro_en_curs"));
            }
        });
        w->cmdAceptar->click();
        // The click has returned, so a flag still unset means the bar did not pass through 20 of
        // 40.
        if (!caught)
            return 1;
    }

    w = openList(vorlu::accio::Visualitzar, vorlu::tipus::Frigo);
    if (!w)
        return 1;
    saveWindow(w, out, QStringLiteral("lista_visualitzar_frigo"));
    w->close();
    return bundle(program.home(), out) ? 0 : 1;
}
