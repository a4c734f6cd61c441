// A location change in the air-conditioning load window, shown on the offscreen
// platform, against the same change on the model alone (no window), both loaded
// the same way and with the same fields filled, on the program's base database
// with its reference rows. The change reruns the location's lookups and the whole
// recalculation; the window mirrors each field that changes. Goal: the window at
// most 3 times the model alone (catches controls refreshed wholesale on each
// change); the last line printed gives the ratio (thread processor time, best of
// alternating runs).
#include "bench/support/BenchSupport.h"
#include "calc/thermal/ConsultesGeneradors.h"
#include "calc/thermal/gui/frmGeneradors.h"
#include "calc/thermal/ModelGeneradors.h"
#include "calc/thermal_store/CalculoGeneradores.h"
#include "core/mVariables.h"
#include "database/BaseDatabase.h"
#include "database/modBDvorlu.h"
#include "platform/db/Connection.h"
#include "platform/error/ErrorScope.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>
#include <QApplication>
#include <QTemporaryDir>

using namespace vorlu;
using namespace vorlu::calc::camp;
using bench::CountingDialogs;
using bench::cpuMilliseconds;

namespace {

constexpr int kCanvis = 40;

struct Botons final : BotonsCalcul
{
    qint64 colorBoto(BotoCalcul) const override { return 0; }
    void setColorBoto(BotoCalcul, qint64) override {}
};

// Every page with something in it, as a user would have typed it.
void omple(calc::ModelGeneradors& m)
{
    ErrorScope scope;
    m.triaItem(cboMes, 6);
    m.triaItem(cboIDA, 1);
    m.triaItem(cboHSolar, 3);
    m.setText(txtPersones, QStringLiteral("8"));
    m.selecciona(optEstiu);
    for (int i = 0; i < kFiles; ++i) {
        m.triaItem(cboRSTVidre + i, i % 3);
        m.setText(txtRSSupF + i, QStringLiteral("2,5"));
        m.triaItem(cboRTDEPa + i, 1);
        m.setText(txtRTSupPa + i, QStringLiteral("12"));
        m.setText(txtRTSupPo + i, QStringLiteral("2"));
    }
    for (int f = 0; f < kTransmissio; ++f) {
        m.triaItem(cboTVidre + f, 0);
        m.setText(txtTRSup + f, QStringLiteral("10"));
    }
    for (int i = 0; i < kGrups; ++i) {
        m.triaItem(cboCIPer + i, i + 1);
        m.setText(txtCIPersones + i, QStringLiteral("2"));
    }
}

struct Fixture
{
    QTemporaryDir dir;
    CountingDialogs dialogs;
    Botons botons;
    std::unique_ptr<calc::ConsultesGeneradorsSql> consultes;
    std::unique_ptr<calc::ModelGeneradors> model;
    std::unique_ptr<frmGeneradors> finestra;

    Fixture()
    {
        const QString path = dir.filePath(QStringLiteral("vorlu.mdb"));
        createBaseDatabase(path);
        gConexion.open(path);
        ActualizarBaseDatos(gConexion);
        setDialogService(&dialogs);
        gTipoAccion = 1;

        consultes = std::make_unique<calc::ConsultesGeneradorsSql>(gConexion);
        model = std::make_unique<calc::ModelGeneradors>(*consultes);
        {
            ErrorScope scope;
            model->carregaLlistes();
        }
        omple(*model);

        finestra = std::make_unique<frmGeneradors>(nullptr, botons, gConexion);
        finestra->Form_Load();
        omple(finestra->model());
        finestra->show();
        QCoreApplication::processEvents();
    }
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

// Location changes alternating the first two of the list.
void canvis(calc::ModelGeneradors& m)
{
    for (int k = 0; k < kCanvis; ++k) {
        ErrorScope scope;
        m.triaItem(cboUbicacio, k % 2);
    }
}

void BM_CanviUbicacioModel(benchmark::State& state)
{
    for (auto _ : state)
        canvis(*fixture().model);
    state.SetItemsProcessed(state.iterations() * kCanvis);
}
void BM_CanviUbicacioFinestra(benchmark::State& state)
{
    for (auto _ : state)
        canvis(fixture().finestra->model());
    state.SetItemsProcessed(state.iterations() * kCanvis);
}
BENCHMARK(BM_CanviUbicacioModel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CanviUbicacioFinestra)->Unit(benchmark::kMillisecond);

double milliseconds(calc::ModelGeneradors& m)
{
    const double start = cpuMilliseconds();
    canvis(m);
    return cpuMilliseconds() - start;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (!bench::runBenchmarks(argc, argv))
        return 1;

    Fixture& f = fixture();
    const bench::BestTimes best = bench::bestOfAlternating(
        5, [&] { return milliseconds(f.finestra->model()); }, [&] { return milliseconds(*f.model); });
    std::printf("location change: window %.1f ms, model alone %.1f ms for %d changes, ratio %.2f (goal <= 3)\n",
                best.ours, best.baseline, kCanvis, best.ratio());
    f.finestra.reset();
    return 0;
}
