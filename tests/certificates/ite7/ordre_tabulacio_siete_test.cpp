// Tab through the ITE-7 hub and its four pages in reading order.
#include "core/CertificateTypes.h"
#include "tests/certificates/ite7/SieteWindowFixture.h"
#include "tests/support/CadenaFocus.h"

#include <QLineEdit>
#include <QPushButton>
#include <QStringList>

namespace vorlu::test {
namespace {

using OrdreTabulacioSiete = SieteWindowTest;

TEST_F(OrdreTabulacioSiete, HubAndEveryPageInReadingOrder)
{
    frmSiete* hub = openHub(accio::Crear);
    EXPECT_TRUE(enOrdreLectura(hub));
    for (int n = 1; n <= 4; ++n)
        onPage<QWidget>(hub, n,
                        [n](QWidget* page) { EXPECT_TRUE(subpaginesEnOrdreLectura(page)) << "page " << n; });
}

// The shared first page: each picture's Neteja, on its frame's heading line,
// before the chooser under it; the locked path box between them is no Tab stop.
TEST_F(OrdreTabulacioSiete, Page1TakesEachNetejaBeforeItsPath)
{
    frmSiete* hub = openHub(accio::Crear);
    onPage<frmSiete1>(hub, 1, [](frmSiete1* p) {
        p->show();
        QStringList noms;
        for (const QWidget* w : cadenaFocus(p))
            noms << w->objectName();
        const auto abans = [&noms](const char* a, const char* b) {
            return noms.indexOf(QLatin1String(a)) >= 0 &&
                   noms.indexOf(QLatin1String(a)) < noms.indexOf(QLatin1String(b));
        };
        EXPECT_TRUE(abans("cmdLimpia", "cmdCroquis") && abans("cmdLimpia2", "cmdEmplaza"))
            << noms.join(u' ').toStdString();
        EXPECT_FALSE(noms.contains(QStringLiteral("txtCroquis")) || noms.contains(QStringLiteral("txtEmplaza")))
            << noms.join(u' ').toStdString();
    });
}

} // namespace
} // namespace vorlu::test
