// Writes pictures of the project list over the main window, for looking at it:
// modify on ITE projects, print on maintenance projects with two chosen, copy on
// petroleum projects and view on refrigeration projects. The database holds a
// few dozen made-up projects of each kind.
// Usage: projects_screens <output folder>

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTreeWidget>

#include "ite/wizard/gui/frmRiteES.h"
#include "masterdata/gui/frmTecnicos.h"
#include "projects/gui/frmListaProyectos.h"
#include "shell/CertificateTypes.h"
#include "shell/gui/frmPrincipal.h"
#include "shell/gui/MDIfrmMain.h"
#include "shell/gui/Windows.h"
#include "shell/mVariables.h"
#include "tests/support/Screens.h"

namespace {

using vorlu::gConexion;

const char* const kNoms[] = {"ANNA PUIG VIDAL",        "JORDI FERRER ROCA",      "COMUNITAT GRAN VIA 5",
                             "MONTSERRAT SOLER CASAS",  "HOTEL MIRADOR SA",       "NÚRIA MARTÍ FONT",
                             "ESCOLA BRESSOL L'ESQUIROL", "PERE BOSCH RIERA",    "XAVIER COMAS SALA",
                             "MERCÈ CORTÈS VILÀ",       "CALEFACCIONS DEL VALLÈS SL", "LAIA PUJOL SERRA"};
const char* const kCarrers[] = {"Major", "de la Riera", "Sant Antoni", "Diagonal", "del Mar", "de Gràcia"};
const char* const kPobles[] = {"BARCELONA", "GIRONA", "SALT", "LLEIDA", "REUS", "SABADELL"};

void addProjects()
{
    gConexion.BeginTrans();
    for (int i = 1; i <= 40; ++i) {
        const QString nom = QString::fromUtf8(kNoms[i % 12]);
        const QVariantList comuns = {i,
                                     nom,
                                     QString::fromUtf8(kCarrers[i % 6]),
                                     QString::number(i % 90 + 1),
                                     i % 3 ? QString::number(i % 5) : QString(),
                                     i % 4 ? QStringLiteral("%1a").arg(i % 3 + 1) : QString(),
                                     QString::fromUtf8(kPobles[i % 6])};
        for (const char* t : {"RiteES", "Mante", "Petroleos"})
            gConexion.execute(QStringLiteral("INSERT INTO %1 (IdProyecto, Cliente, Direccion, Num, Piso, Puerta, "
                                             "Poblacion) VALUES (?, ?, ?, ?, ?, ?, ?)")
                                  .arg(QLatin1String(t)),
                              comuns);
        gConexion.execute(QStringLiteral("INSERT INTO RiteES3 (IdProyecto, GeneradorCaptador) VALUES (?, ?)"),
                          {i, i % 3 != 0});
        gConexion.execute(QStringLiteral("INSERT INTO Frigo (IdProyecto, NombreCliente, CalleCliente, NumCliente, "
                                         "PobCliente) VALUES (?, ?, ?, ?, ?)"),
                          {i, nom, comuns[2], comuns[3], comuns[6]});
    }
    gConexion.CommitTrans();
}

// The list as the panel opens it for the operation and the type.
vorlu::frmListaProyectos* openList(qint16 accion, qint16 tipo)
{
    vorlu::gTipoAccion = accion;
    auto* panel = new frmPrincipal;
    panel->clickType(tipo);
    return dynamic_cast<vorlu::frmListaProyectos*>(vorlu::findOpenWindow(vorlu::kProjectList));
}

} // namespace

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
    w->txtBusqueda->setText(QStringLiteral("puig"));
    saveWindow(w, out, QStringLiteral("lista_modificar_ite_puig"));
    vorlu::test::saveScreen(w, out, QStringLiteral("screen_lista_modificar"));
    w->close();

    w = openList(vorlu::accio::Imprimir, vorlu::tipus::Manteniment);
    if (!w)
        return 1;
    w->ListView1->topLevelItem(1)->setSelected(true);
    w->ListView1->topLevelItem(3)->setSelected(true);
    saveWindow(w, out, QStringLiteral("lista_imprimir_mante"));
    w->close();

    w = openList(vorlu::accio::Copiar, vorlu::tipus::Petrolis);
    if (!w)
        return 1;
    w->OptAscendent->click();
    w->ListView1->topLevelItem(2)->setSelected(true);
    saveWindow(w, out, QStringLiteral("lista_copiar_petro"));
    w->close();

    w = openList(vorlu::accio::Visualitzar, vorlu::tipus::Frigo);
    if (!w)
        return 1;
    saveWindow(w, out, QStringLiteral("lista_visualitzar_frigo"));
    w->close();
    return 0;
}
