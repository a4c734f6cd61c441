#include "tests/certificates/ite7/SieteWindowFixture.h"

#include "certificates/common/Equipos.h"
#include "certificates/ite7/gui/frmSiete1.h"
#include "certificates/ite7/gui/frmSiete2.h"
#include "certificates/ite7/gui/frmSiete3.h"
#include "certificates/ite7/gui/frmSiete4.h"
#include "certificates/ite7/Registros.h"
#include "masterdata/gui/picker/ClientPicker.h"

#include <QComboBox>
#include <QPushButton>

namespace vorlu::test {

void SieteWindowTest::SetUp()
{
    gSiete = {};
    gEquipos = {};
    HubWindowTest<CertificateTest>::SetUp();
    addClient(1, QStringLiteral("Anna Puig"), QStringLiteral("11111111H"), QStringLiteral("2"),
              QStringLiteral("Major"), QStringLiteral("Terrassa"), QStringLiteral("08221"));
    exec(QStringLiteral("INSERT INTO Empresa (IdEmpresa, nombre, Dni, calle, numero, codigopostal, poblacion) "
                        "VALUES (1, 'Clima Vall SL', 'B12345674', 'Major', '5', '08500', 'Vic')"));
}

frmSiete* SieteWindowTest::openHub(qint16 accio)
{
    return hubs.openHub<frmSiete>(accio, [] { return new frmSiete; });
}

void SieteWindowTest::acceptPage1(HubWindow* hub)
{
    acceptPage<frmSiete1>(hub, 1, [](frmSiete1* page) {
        page->cboTitular->setCurrentIndex(0);
        page->picker->cboTitular_Click();
    });
}

void SieteWindowTest::acceptAsItOpens(HubWindow* hub, int n)
{
    switch (n) {
    case 2:
        return acceptPage<frmSiete2>(hub, n);
    case 3:
        return acceptPage<frmSiete3>(hub, n);
    case 4:
        return acceptPage<frmSiete4>(hub, n);
    }
    ADD_FAILURE() << "no page " << n;
}

bool SieteWindowTest::isOpen(const QPointer<frmSiete>& hub)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return hub && hub->isVisible();
}

QString botons(const HubWindow* hub)
{
    QStringList t;
    for (int n = 1; n <= hub->pageCount(); ++n)
        t << pageButton(hub, n);
    t << QStringLiteral("A") + (hub->cmdAceptar->isEnabled() ? QStringLiteral("+") : QStringLiteral("-"));
    return t.join(QLatin1Char(' '));
}

} // namespace vorlu::test
