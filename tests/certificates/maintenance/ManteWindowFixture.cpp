#include "tests/certificates/maintenance/ManteWindowFixture.h"

#include "certificates/maintenance/gui/frmMante1.h"
#include "masterdata/gui/picker/ClientPicker.h"
#include "shell/gui/hub/PaginaPendent.h"

#include <QComboBox>
#include <QPushButton>

namespace vorlu::test {

void ManteWindowTest::SetUp()
{
    HubWindowTest<ManteTest>::SetUp();
    addClient(1, QStringLiteral("Anna Puig"), QStringLiteral("11111111H"), QStringLiteral("2"),
              QStringLiteral("Major"), QStringLiteral("Terrassa"), QStringLiteral("08221"));
}

frmManteniment* ManteWindowTest::openHub(qint16 accio)
{
    return hubs.openHub<frmManteniment>(accio, [] { return new frmManteniment; });
}

void ManteWindowTest::acceptPage1(HubWindow* hub)
{
    acceptPage<frmMante1>(hub, 1, [](frmMante1* page) {
        page->cboTitular->setCurrentIndex(0);
        page->picker->cboTitular_Click();
    });
}

void ManteWindowTest::acceptStandIn(HubWindow* hub, int n, std::function<void()> edit)
{
    acceptPage<PaginaPendent>(hub, n, [edit](PaginaPendent*) {
        if (edit)
            edit();
    });
}

bool ManteWindowTest::isOpen(const QPointer<frmManteniment>& hub)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return hub && hub->isVisible();
}

QString buttons(const HubWindow* hub)
{
    QStringList t;
    for (int n = 1; n <= hub->pageCount(); ++n)
        t << pageButton(hub, n);
    t << QStringLiteral("A") + (hub->cmdAceptar->isEnabled() ? QStringLiteral("+") : QStringLiteral("-"));
    return t.join(QLatin1Char(' '));
}

} // namespace vorlu::test
