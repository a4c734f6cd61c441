// Writes pictures of the solar hot-water window, for looking at it: empty, every
// box at its most digits, with
// the worked example's system at Girona in January, and for the whole year; then
// that calculation's document as PDF. Usage: acs_screens <output folder>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

#include "calc/solar_heating/CalculoACSSolar.h"
#include "calc/solar_heating/gui/frmACSSolar.h"
#include "calc/thermal/Calcul.h"
#include "core/CertificateTypes.h"
#include "core/mVariables.h"
#include "platform/error/ErrorScope.h"
#include "reports/Informe.h"
#include "tests/reports/ProyectoCompleto.h"
#include "tests/support/Screens.h"

namespace {

class Botons : public vorlu::BotonsCalcul
{
public:
    qint64 colorBoto(vorlu::BotoCalcul) const override { return 0; }
    void setColorBoto(vorlu::BotoCalcul, qint64) override {}
};

} // namespace

int main(int argc, char** argv)
{
    using namespace vorlu;
    QApplication app(argc, argv);
    const test::ScreensRun run(argc, argv);
    if (run.failure())
        return run.failure();

    gTipoAccion = accio::Crear;
    gCalculAbierto = 2;
    Botons botons;
    {
        frmACSSolar w(run.program.main(), botons, gConexion);
        w.Form_Load();
        run.save(&w, QStringLiteral("acs_empty"));
    }
    {
        // Every box at the most digits it takes: the results at their largest.
        frmACSSolar w(run.program.main(), botons, gConexion);
        w.Form_Load();
        w.cboUbicacio->setEditText(QStringLiteral("Girona"));
        w.cboMarca->setEditText(w.cboMarca->itemText(0));
        w.cboModel->setEditText(w.cboModel->itemText(0));
        for (QLineEdit* e :
             {w.txtTempAmbient, w.txtUnitats, w.txtConsumACS, w.txtTempACS, w.txtAcumSolar, w.txtCaptadors,
              w.txtSuperficie, w.txtRadiacio, w.txtFactorGuany, w.txtFactorEficiencia})
            e->setText(QStringLiteral("999999999"));
        run.save(&w, QStringLiteral("acs_maxim"));
    }
    frmACSSolar w(run.program.main(), botons, gConexion);
    w.Form_Load();
    w.cboUbicacio->setEditText(QStringLiteral("Girona"));
    w.cboInclinacio->setEditText(QStringLiteral("45"));
    w.cboMarca->setEditText(w.cboMarca->itemText(0));
    w.cboModel->setEditText(w.cboModel->itemText(0));
    w.txtUnitats->setText(QStringLiteral("10"));
    w.txtConsumACS->setText(QStringLiteral("30"));
    w.txtCaptadors->setText(QStringLiteral("2"));
    w.txtSuperficie->setText(QStringLiteral("2"));
    w.txtFactorGuany->setText(QStringLiteral("0,78"));
    w.txtFactorEficiencia->setText(QStringLiteral("4,53"));
    w.txtAcumSolar->setText(QStringLiteral("200"));
    run.save(&w, QStringLiteral("acs_example"));
    // A refused consumption: its box marked, the results empty.
    w.txtConsumACS->setText(QStringLiteral("1.5"));
    run.save(&w, QStringLiteral("acs_refused"));
    w.txtConsumACS->setText(QStringLiteral("30"));
    w.cboMes->setCurrentText(QStringLiteral("Anual"));
    w.cboMes_Click();
    run.save(&w, QStringLiteral("acs_anual"));
    // An azimuth without rows of its own: the message, no results.
    w.cboOrientacio->setEditText(QStringLiteral("45"));
    run.save(&w, QStringLiteral("acs_falten"));
    w.cboOrientacio->setEditText(QStringLiteral("-30"));
    run.save(&w, QStringLiteral("acs_sudest"));
    w.cmdAceptar_Click();

    // The document of that calculation under project 12, kind 2.
    test::omplirProyectoITE();
    test::guardarRiteES(gConexion, 12);
    GrabarACSSolar(gConexion, 12, tipus::ITE);
    EntornoInforme entorno;
    entorno.cadenaConexion = gConexion.path();
    entorno.carpetaPlantillas = QStringLiteral(VORLU_RPT_SOURCE);
    ErrorScope scope;
    const VentanaInforme* v = ventanaInforme(QStringLiteral("frmRptACSSolar"));
    auto doc = CargarDocumento(*v, 12, tipus::ITE, entorno);
    if (doc)
        EscribirPDF(*doc, run.out + QStringLiteral("/rptACSSolar.pdf"), v->titulo);
    const bool fet = !scope.pending() && doc;

    // Reference data taken away: Saragossa's July ambient temperature, then
    // Tarragona's plane at 0º/45º; what stands on it empty, and the message.
    gConexion.execute(QStringLiteral("UPDATE Temperaturas SET TM_Julio = NULL WHERE IdUbicacion = "
                                     "(SELECT Id FROM Ubicaciones WHERE Ubicacion = 'Saragossa')"));
    gConexion.execute(QStringLiteral("DELETE FROM RadiacionSolar WHERE Orientacion = 0 AND Inclinacion = 45 AND "
                                     "IdUbicacion = (SELECT Id FROM Ubicaciones WHERE Ubicacion = 'Tarragona')"));
    frmACSSolar f(run.program.main(), botons, gConexion);
    f.Form_Load();
    f.cboMes->setCurrentText(QStringLiteral("Juliol"));
    f.cboMes_Click();
    f.cboOrientacio->setEditText(QStringLiteral("0"));
    f.cboUbicacio->setEditText(QStringLiteral("Saragossa"));
    run.save(&f, QStringLiteral("acs_sense_ambient"));
    f.cboUbicacio->setEditText(QStringLiteral("Tarragona"));
    run.save(&f, QStringLiteral("acs_sense_radiacio"));
    return fet ? 0 : 1;
}
