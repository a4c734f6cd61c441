// The solar and heating windows opened over the calculation menu, as its buttons
// open them (the menu their parent, shown modal through the program's dialog
// service), under a real window manager.
#include <functional>
#include <memory>
#include <utility>

#include <QApplication>
#include <QDialog>
#include <QPoint>
#include <QTimer>

#include "calc/solar_heating/CalculoACSSolar.h"
#include "calc/solar_heating/CalculoCalefaccion.h"
#include "calc/solar_heating/gui/frmACSSolar.h"
#include "calc/solar_heating/gui/frmCalefaccio.h"
#include "calc/thermal/Calcul.h"
#include "core/CertificateTypes.h"
#include "core/mVariables.h"
#include "platform/dialogs/qt/QtDialogService.h"
#include "tests/calc/BotonsProva.h"
#include "tests/calc/solar_heating/SolarFixture.h"
#include "tests/support/x11/EventsX.h"

namespace vorlu::test {
namespace {

class FinestresCalculX : public SolarFixture
{
protected:
    void SetUp() override
    {
        SolarFixture::SetUp();
        senseCalculs();
        gTipoAccion = accio::Crear;
        // The menu, wider than the windows it opens, so that its corner lies outside them.
        menu.setObjectName(QStringLiteral("frmCalcul"));
        menu.setGeometry(10, 40, 1340, 700);
        menu.show();
        ASSERT_TRUE(activarX(&menu));
    }
    void TearDown() override
    {
        senseCalculs();
        gTipoAccion = 0;
    }

    // No solar or heating calculation in the shared records.
    static void senseCalculs()
    {
        gACSSolar = {};
        gCalefaccion = {};
        gCalculACSSolar = 0;
        gCalculCalefaccion = 0;
    }

    // The window as the menu makes it: over the menu, loaded.
    template <class Finestra> std::unique_ptr<QDialog> obrir()
    {
        auto w = std::make_unique<Finestra>(&menu, botons, cn());
        w->Form_Load();
        return w;
    }

    BotonsProva botons;
    QDialog menu;
    QtDialogService servei;
};

// Seen: the solar and heating windows carried no transient-for mark: they stayed
// above the menu only as modal windows. Each is transient for the menu, and a
// click on the menu leaves it above and active.
TEST_F(FinestresCalculX, TheSolarAndHeatingWindowsAreTransientForTheMenu)
{
    const std::pair<const char*, std::function<std::unique_ptr<QDialog>()>> casos[] = {
        {"solar", [&] { return obrir<frmACSSolar>(); }},
        {"heating", [&] { return obrir<frmCalefaccio>(); }},
    };
    for (const auto& [nom, fer] : casos) {
        std::unique_ptr<QDialog> finestra = fer();
        bool fet = false;
        QTimer::singleShot(0, finestra.get(), [&, nom = nom] {
            fet = true;
            QDialog* w = finestra.get();
            EXPECT_TRUE(esperarX([&] { return QApplication::activeWindow() == w; }, "the window active")) << nom;
            EXPECT_EQ(transitoriaX(w), idX(&menu)) << nom;
            const QPoint canto = menu.mapToGlobal(QPoint(8, 8));
            EXPECT_FALSE(w->frameGeometry().contains(canto)) << nom;
            EXPECT_TRUE(clicX(canto)) << nom;
            EXPECT_TRUE(damuntX(w, &menu)) << nom << " " << estatX();
            EXPECT_TRUE(esperarX([&] { return QApplication::activeWindow() == w; }, "the window active again"))
                << nom << " " << estatX();
            w->reject();
        });
        // The program's own service, as the menu's buttons run it.
        setDialogService(&servei);
        servei.runModal(finestra.get());
        setDialogService(&dialogs);
        EXPECT_TRUE(fet) << nom;
    }
}

} // namespace
} // namespace vorlu::test
