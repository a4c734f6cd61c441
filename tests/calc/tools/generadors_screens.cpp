// Writes pictures of the air-conditioning load window's five pages, new and
// filled with a realistic calculation, for looking at them.
// Usage: generadors_screens <output folder>

#include <QApplication>

#include "calc/thermal/gui/frmGeneradors.h"
#include "calc/thermal/ModelGeneradors.h"
#include "calc/thermal_store/CalculoGeneradores.h"
#include "core/CertificateTypes.h"
#include "core/mVariables.h"
#include "platform/error/ErrorScope.h"
#include "tests/support/Screens.h"

namespace {

using namespace vorlu;
using namespace vorlu::calc::camp;

// Keeps no state: a colour set on a button is dropped and every button reads back 0. One object
// can therefore serve all the windows in main without carrying anything from one to the next.
struct Botons final : BotonsCalcul
{
    qint64 colorBoto(BotoCalcul) const override { return 0; }
    void setColorBoto(BotoCalcul, qint64) override {}
};

// Gives the position of the entry equal to the whole text, or -1 when the list has none. Except
// for the location, omple hands that -1 on to triaItem as it is.
int item(const calc::ModelGeneradors& m, int id, const char* text)
{
    return int(m.items(id).indexOf(QString::fromUtf8(text)));
}

// An office of 80 m² in Girona in July, typed as a user would.
void omple(calc::ModelGeneradors& m)
{
    ErrorScope scope;
    // A list without "Girona" gives -1, which max raises to 0, so the first location is chosen
    // instead.
    m.triaItem(cboUbicacio, std::max(0, item(m, cboUbicacio, "Girona")));
    m.triaItem(cboMes, item(m, cboMes, "Juliol"));
    m.triaItem(cboIDA, item(m, cboIDA, "IDA 2"));
    m.triaItem(cboHSolar, item(m, cboHSolar, "15"));
    m.setText(txtSuperficie, QStringLiteral("80"));
    m.setText(txtVolumen, QStringLiteral("216"));
    m.setText(txtPersones, QStringLiteral("8"));
    m.selecciona(optEstiu);
    m.triaItem(cboTInterior, item(m, cboTInterior, "24"));
    m.triaItem(cboHRInt, 3);
    // One surface for each row, used by index, so kFiles must not exceed the seven values here. A
    // 0 skips the row: rows 4 and 6 get neither glass nor wall.
    const double finestres[] = {2.5, 4, 1.8, 3.2, 0, 1.2, 0};
    for (int i = 0; i < kFiles; ++i) {
        if (finestres[i] == 0)
            continue;
        // The ids of a column are consecutive, so the first row's id plus i reaches row i.
        m.triaItem(cboRSTVidre + i, item(m, cboRSTVidre + i, "Vidre doble ordinari"));
        // QString::number writes a decimal point, but the box is typed with a comma: 2.5 goes in
        // as "2,5".
        m.setText(txtRSSupF + i, QString::number(finestres[i]).replace(QLatin1Char('.'), QLatin1Char(',')));
        m.triaItem(cboRTDEPa + i, 1);
        m.setText(txtRTSupPa + i, QStringLiteral("14"));
        if (i == 1)
            m.setText(txtRTSupPo + i, QStringLiteral("2"));
    }
    // Row 2 is the one given 1.8 above, so the mark falls on a row that is filled.
    m.setEstat(chkRSMetalicF + 2, 1);
    m.triaItem(cboRTDES, 2);
    m.setText(txtRTSupS, QStringLiteral("80"));
    for (int f = 0; f < kTransmissio; ++f) {
        m.triaItem(cboTVidre + f, 0);
        m.setText(txtTRSup + f, QStringLiteral("12"));
    }
    m.triaItem(cboCIPer, item(m, cboCIPer, "Oficinista amb activitat moderada"));
    m.setText(txtCIPersones, QStringLiteral("8"));
    m.setText(txtCILlums, QStringLiteral("1200"));
    m.setText(txtCIForca, QStringLiteral("2,5"));
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const test::ScreensRun run(argc, argv);
    if (run.failure())
        return run.failure();

    gTipoAccion = accio::Crear;
    gCalculGeneradores = 0;
    Botons botons;
    // Two passes, each on a window of its own: the first leaves it as Form_Load does and saves
    // nou_pagina0 to nou_pagina4, the second fills it and saves ple_pagina0 to ple_pagina4.
    for (const bool ple : {false, true}) {
        frmGeneradors w(nullptr, botons, gConexion);
        w.Form_Load();
        if (ple)
            omple(w.model());
        for (int k = 0; k < 5; ++k) {
            w.mostraPagina(k);
            run.save(&w, QStringLiteral("%1_pagina%2").arg(ple ? "ple" : "nou").arg(k));
        }
        w.hide();
    }
    // The same office at a location the database has no row for.
    {
        frmGeneradors w(nullptr, botons, gConexion);
        w.Form_Load();
        omple(w.model());
        // Must follow omple, which would otherwise choose its own location over this one.
        w.model().setText(cboUbicacio, QStringLiteral("Setúbal"));
        w.comprovaDades();
        for (const int k : {1, 4}) {
            w.mostraPagina(k);
            run.save(&w, QStringLiteral("falten_pagina%1").arg(k));
        }
        w.hide();
    }
    // A refused window surface: its box marked, its row and the totals empty.
    {
        frmGeneradors w(nullptr, botons, gConexion);
        w.Form_Load();
        omple(w.model());
        // Replaces the "4" omple typed in row 1; the decimal point is what gets it refused.
        w.model().setText(txtRSSupF + 1, QStringLiteral("1.5"));
        w.mostraPagina(0);
        run.save(&w, QStringLiteral("refusat_pagina0"));
        w.hide();
    }
    // A solar hour off its list: marked, every result empty.
    {
        frmGeneradors w(nullptr, botons, gConexion);
        w.Form_Load();
        omple(w.model());
        w.model().setText(cboHSolar, QStringLiteral("25"));
        for (const int k : {0, 4}) {
            w.mostraPagina(k);
            run.save(&w, QStringLiteral("hora_refusada_pagina%1").arg(k));
        }
        w.hide();
    }
    return 0;
}
