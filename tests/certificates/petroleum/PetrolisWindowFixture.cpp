#include "tests/certificates/petroleum/PetrolisWindowFixture.h"

#include "certificates/petroleum/gui/frmPetro1.h"
#include "certificates/petroleum/gui/frmPetro2.h"
#include "certificates/petroleum/gui/frmPetro3.h"
#include "certificates/petroleum/gui/frmPetro4.h"
#include "certificates/petroleum/gui/frmPetro5.h"
#include "certificates/petroleum/gui/frmPetro6.h"
#include "certificates/petroleum/Registros.h"
#include "masterdata/gui/picker/ClientPicker.h"

#include <QComboBox>
#include <QPushButton>

namespace vorlu::test {

void PetrolisWindowTest::SetUp()
{
    gPetroleos = {};
    HubWindowTest<CertificateTest>::SetUp();
    addClient(1, QStringLiteral("Anna Puig"), QStringLiteral("11111111H"), QStringLiteral("2"),
              QStringLiteral("Major"), QStringLiteral("Terrassa"), QStringLiteral("08221"));
    addClient(2, QStringLiteral("Pere Vila"), QStringLiteral("22222222J"), QVariant(), QStringLiteral("Sol"),
              QStringLiteral("St. Cugat"), QStringLiteral("08195"));
    exec(QStringLiteral("INSERT INTO Empresa (IdEmpresa, nombre, Dni, calle, numero, codigopostal, poblacion, "
                        "email, registro) VALUES (1, 'Clima Vall SL', 'B12345674', 'Major', '5', '08500', 'Vic', "
                        "'info@vall.cat', '77')"));
}

frmPetrolis* PetrolisWindowTest::openHub(qint16 accio)
{
    return hubs.openHub<frmPetrolis>(accio, [] { return new frmPetrolis; });
}

namespace {

template <class P> std::function<void(P*)> editant(std::function<void(QWidget*)> edit)
{
    return [edit](P* page) {
        if (edit)
            edit(page);
    };
}

} // namespace

void PetrolisWindowTest::acceptAsItOpens(HubWindow* hub, int n, std::function<void(QWidget*)> edit)
{
    switch (n) {
    case 1:
        return acceptPage<frmPetro1>(hub, n, [edit](frmPetro1* page) {
            if (page->cboTitular->currentIndex() < 0) {
                page->cboTitular->setCurrentIndex(0);
                page->picker->cboTitular_Click();
            }
            if (edit)
                edit(page);
        });
    case 2:
        return acceptPage<frmPetro2>(hub, n, editant<frmPetro2>(edit));
    case 3:
        return acceptPage<frmPetro3>(hub, n, editant<frmPetro3>(edit));
    case 4:
        return acceptPage<frmPetro4>(hub, n, editant<frmPetro4>(edit));
    case 5:
        return acceptPage<frmPetro5>(hub, n, editant<frmPetro5>(edit));
    case 6:
        return acceptPage<frmPetro6>(hub, n, editant<frmPetro6>(edit));
    }
    ADD_FAILURE() << "no page " << n;
}

bool PetrolisWindowTest::isOpen(const QPointer<frmPetrolis>& hub)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return hub && hub->isVisible();
}

} // namespace vorlu::test
