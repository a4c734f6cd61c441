// Tab through the refrigeration hub and its five pages in reading order.
#include "certificates/refrigeration/gui/frmFrigorifica.h"
#include "core/CertificateTypes.h"
#include "core/mVariables.h"
#include "tests/support/CadenaFocus.h"
#include "tests/support/CertificateFixture.h"
#include "tests/support/HubWindowFixture.h"

#include <QWidget>

namespace vorlu::test {
namespace {

// Opens the hub with the certificate type set to Frigo, checks its own reading order, then visits
// pages 1 to 5 through the hub and checks the subpages of each.
class OrdreTabulacioFrigo : public HubWindowTest<CertificateTest>
{
protected:
    void SetUp() override
    {
        // The base fixture goes first, so the type assigned after it is the one in force when the
        // hub opens.
        HubWindowTest<CertificateTest>::SetUp();
        gTipoCertificado = tipus::Frigo;
    }
};

TEST_F(OrdreTabulacioFrigo, HubAndEveryPageInReadingOrder)
{
    auto* hub = hubs.openHub<frmFrigorifica>(accio::Crear, [] { return new frmFrigorifica; });
    EXPECT_TRUE(enOrdreLectura(hub));
    for (int n = 1; n <= 5; ++n)
        onPage<QWidget>(hub, n,
                        [n](QWidget* page) { EXPECT_TRUE(subpaginesEnOrdreLectura(page)) << "page " << n; });
}

} // namespace
} // namespace vorlu::test
