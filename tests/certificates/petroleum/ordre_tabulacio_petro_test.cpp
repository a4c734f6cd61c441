// Tab through the petroleum-products hub and its six pages in reading order,
// every sub-page included.
#include "core/CertificateTypes.h"
#include "tests/certificates/petroleum/PetrolisWindowFixture.h"
#include "tests/support/CadenaFocus.h"

#include <QWidget>

namespace vorlu::test {
namespace {

using OrdreTabulacioPetro = PetrolisWindowTest;

TEST_F(OrdreTabulacioPetro, HubAndEveryPageInReadingOrder)
{
    frmPetrolis* hub = openHub(accio::Crear);
    EXPECT_TRUE(enOrdreLectura(hub));
    for (int n = 1; n <= 6; ++n)
        onPage<QWidget>(hub, n,
                        [n](QWidget* page) { EXPECT_TRUE(subpaginesEnOrdreLectura(page)) << "page " << n; });
}

} // namespace
} // namespace vorlu::test
