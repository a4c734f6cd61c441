#include "tests/certificates/maintenance/ManteWindowFixture.h"

#include "certificates/maintenance/gui/frmMante1.h"
#include "masterdata/gui/picker/ClientPicker.h"
#include "certificates/maintenance/gui/frmMante2.h"
#include "certificates/maintenance/gui/frmMante3.h"
#include "certificates/maintenance/gui/frmMante4.h"
#include "certificates/maintenance/gui/frmMante5.h"
#include "certificates/maintenance/gui/frmMante6.h"

#include <QComboBox>
#include <QPushButton>

namespace vorlu::test {

void ManteWindowTest::SetUp()
{
    HubWindowTest<ManteTest>::SetUp();
    addClient(1, QStringLiteral("Anna Puig"), QStringLiteral("11111111H"), QStringLiteral("2"),
              QStringLiteral("Major"), QStringLiteral("Terrassa"), QStringLiteral("08221"));
    exec(QStringLiteral("INSERT INTO Empresa (IdEmpresa, nombre, Dni, calle, numero, codigopostal, poblacion) "
                        "VALUES (1, 'Clima Vall SL', 'B12345674', 'Major', '5', '08500', 'Vic')"));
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

void ManteWindowTest::acceptAsItOpens(HubWindow* hub, int n)
{
    switch (n) {
    case 2:
        return acceptPage<frmMante2>(hub, n);
    case 3:
        return acceptPage<frmMante3>(hub, n);
    case 4:
        return acceptPage<frmMante4>(hub, n);
    case 5:
        return acceptPage<frmMante5>(hub, n);
    case 6:
        return acceptPage<frmMante6>(hub, n);
    }
    ADD_FAILURE() << "no page " << n;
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
