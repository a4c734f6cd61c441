#include "tests/ite/wizard/WizardWindowFixture.h"

#include "shell/gui/Windows.h"
#include "shell/mVariables.h"

#include <QApplication>

namespace vorlu::test {

void WizardWindowTest::SetUp()
{
    WizardTest::SetUp();
    setMainWindow(&mainWindow);
    mainWindow.setEnabled(true);
}

void WizardWindowTest::TearDown()
{
    const QWidgetList all = QApplication::topLevelWidgets();
    for (QWidget* w : all)
        if (w != &mainWindow && !w->parentWidget())
            w->deleteLater();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    setMainWindow(nullptr);
    WizardTest::TearDown();
}

frmRiteES* WizardWindowTest::openHub(qint16 accio, qint16 tipus, QList<CalculITE> calculs)
{
    gTipoAccion = accio;
    gTipoCertificado = tipus;
    auto* hub = new frmRiteES(std::move(calculs));
    hub->Form_Load();
    hub->show();
    return hub;
}

QString pageColour(const HubWindow* hub, int n)
{
    const qint64 c = hub->pageButton(n)->BackColor();
    return c == hub::kComplete ? QStringLiteral("G")
           : c == hub::kOpen   ? QStringLiteral("R")
                               : QStringLiteral("F");
}

QString pageButton(const HubWindow* hub, int n)
{
    return pageColour(hub, n) + (hub->pageButton(n)->isEnabled() ? QStringLiteral("+") : QStringLiteral("-"));
}

} // namespace vorlu::test
