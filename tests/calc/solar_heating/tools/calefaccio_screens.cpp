// Writes pictures of the heating window, for looking at it: empty, every room
// at the most digits its boxes take, and with fifteen rooms; then that calculation's document as PDF.
// Usage: calefaccio_screens <output folder>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "calc/solar_heating/CalculoCalefaccion.h"
#include "calc/solar_heating/gui/frmCalefaccio.h"
#include "core/CertificateTypes.h"
#include "core/mVariables.h"
#include "platform/error/ErrorScope.h"
#include "reports/Informe.h"
#include "tests/reports/ProyectoCompleto.h"
#include "tests/support/Screens.h"

namespace {

// The window needs a button-colour object, but no calculation menu is shown here: each colour
// reads as 0 and changes are dropped.
class Botons : public vorlu::BotonsCalcul
{
public:
    qint64 colorBoto(vorlu::BotoCalcul) const override { return 0; }
    void setColorBoto(vorlu::BotoCalcul, qint64) override {}
};

// Chooses an entry as a user would. Qt emits activated only for a user's choice, not for
// setCurrentIndex, so it is emitted by hand for whatever the window does on it. A text not in the
// list gives index -1, which clears the selection.
void tria(QComboBox* c, const QString& text)
{
    const int i = c->findText(text);
    c->setCurrentIndex(i);
    Q_EMIT c->activated(i);
}

} // namespace

int main(int argc, char** argv)
{
    using namespace vorlu;
    QApplication app(argc, argv);
    const test::ScreensRun run(argc, argv, QSize(1300, 1000));
    if (run.failure())
        return run.failure();

    gTipoAccion = accio::Crear;
    Botons botons;
    {
        // Each of the first two windows lives in its own block, so it is destroyed before the next
        // is built.
        frmCalefaccio w(run.program.main(), botons, gConexion);
        w.Form_Load();
        run.save(&w, QStringLiteral("calefaccio_empty"));
    }
    {
        // Every room at the most digits its boxes take: the totals at their largest.
        frmCalefaccio w(run.program.main(), botons, gConexion);
        w.Form_Load();
        for (int i = 0; i < 15; ++i) {
            w.txtDescrip[size_t(i)]->setText(QStringLiteral("Estança %1").arg(i + 1));
            tria(w.cboTipus2[size_t(i)], QStringLiteral("Menjador/Estar"));
            w.txtNecess[size_t(i)]->setText(QStringLiteral("999999999"));
            w.txtSuperf[size_t(i)]->setText(QStringLiteral("999999999"));
        }
        run.save(&w, QStringLiteral("calefaccio_maxim"));
    }
    // This window stays for the rest of the program: its rooms are pictured, then accepted, and
    // become the document.
    frmCalefaccio w(run.program.main(), botons, gConexion);
    w.Form_Load();
    tria(w.cboZona, QStringLiteral("3"));
    tria(w.cboAillament, QStringLiteral("Construcció amb aïllament"));
    // Surfaces are text with a decimal comma, as typed in the boxes. Two rooms have no name, to
    // show rows with an empty description.
    const struct
    {
        const char* descripcio;
        const char* tipus;
        const char* m2;
        bool alt;
    } estances[] = {
        {"Menjador", "Menjador/Estar", "28,5", false}, {"Sala d'estar", "Menjador/Estar", "22", true},
        {"", "Dormitori", "14", false},                {"Dormitori 2", "Dormitori", "11,2", false},
        {"Dormitori 3", "Dormitori", "9,8", false},    {"Dormitori 4", "Dormitori", "9", false},
        {"", "Cuina", "12,4", false},                  {"Bany principal", "Bany", "6,5", false},
        {"Bany 2", "Bany", "4,2", false},              {"Lavabo", "Bany", "2,1", false},
        {"Rebedor", "Rebedor/Passadís", "7,5", false}, {"Passadís", "Rebedor/Passadís", "9,3", false},
        {"Despatx", "Dormitori", "8,6", false},        {"Safareig", "Altres", "5", false},
        {"Estudi a les golfes", "Menjador/Estar", "18", true},
    };
    // The table must keep at least fifteen entries, one for each row of the window; with fewer,
    // this loop would read past its end.
    for (int i = 0; i < 15; ++i) {
        const auto& e = estances[i];
        // The literals are UTF-8, and the accented names must match the list entries for tria to
        // find them.
        w.txtDescrip[size_t(i)]->setText(QString::fromUtf8(e.descripcio));
        tria(w.cboTipus2[size_t(i)], QString::fromUtf8(e.tipus));
        w.txtSuperf[size_t(i)]->setText(QString::fromUtf8(e.m2));
        w.chkAltura[size_t(i)]->setChecked(e.alt);
    }
    run.save(&w, QStringLiteral("calefaccio_rows"));
    // A refused surface: its box marked, its row and the totals empty.
    w.txtSuperf[2]->setText(QStringLiteral("1.5"));
    run.save(&w, QStringLiteral("calefaccio_refused"));
    // The valid surface is put back before accepting, so the stored calculation has all fifteen
    // rooms.
    w.txtSuperf[2]->setText(QStringLiteral("14"));
    // Accepting copies the window's rooms into gCalefaccion, which GrabarCalefaccion saves below;
    // the order cannot be swapped.
    w.cmdAceptar_Click();

    // The document of that calculation under project 12, kind 2.
    test::omplirProyectoITE();
    test::guardarRiteES(gConexion, 12);
    GrabarCalefaccion(gConexion, 12, tipus::ITE);
    EntornoInforme entorno;
    entorno.cadenaConexion = gConexion.path();
    entorno.carpetaPlantillas = QStringLiteral(VORLU_RPT_SOURCE);
    // Opened before the document is loaded, so that an error in loading it or writing the PDF is
    // still pending at the return.
    ErrorScope scope;
    const VentanaInforme* v = ventanaInforme(QStringLiteral("frmRptCalefaccio"));
    auto doc = CargarDocumento(*v, 12, tipus::ITE, entorno);
    if (doc)
        EscribirPDF(*doc, run.out + QStringLiteral("/rptCalefaccio.pdf"), v->titulo);
    // The exit code covers the document: 1 if it could not be loaded or an error is pending. The
    // pictures were saved earlier either way.
    return scope.pending() || !doc ? 1 : 0;
}
