// Tab through the ITE hub and its six pages: reading order on every sub-page,
// page 3's collectors in their given order.
#include "core/CertificateTypes.h"
#include "ite/wizard/gui/frmRiteES.h"
#include "ite/wizard/gui/frmRiteESP3.h"
#include "tests/ite/wizard/WizardWindowFixture.h"
#include "tests/support/CadenaFocus.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>

namespace vorlu::test {
namespace {

using OrdreTabulacioITE = WizardWindowTest;

// Page 3's order: the three object boxes, the collectors row by row from left to
// right, Acceptar and Cancel·lar.
QList<QWidget*> ordrePagina3(QWidget* page)
{
    auto* p = dynamic_cast<frmRiteESP3*>(page);
    if (!p)
        return {};
    return {p->chkRefrigera,
            p->chkCalefaccio,
            p->chkAcs,
            p->txtMarcaCaptador,
            p->txtModelCaptador,
            p->txtSuperficieObertura,
            p->txtPotEquivalent,
            p->txtNumCaptadors,
            p->txtMarcaCaptador2,
            p->txtModelCaptador2,
            p->txtSuperficieObertura2,
            p->txtPotEquivalent2,
            p->txtNumCaptadors2,
            p->txtMarcaCaptador3,
            p->txtModelCaptador3,
            p->txtSuperficieObertura3,
            p->txtPotEquivalent3,
            p->txtNumCaptadors3,
            p->cmdAceptar,
            p->cmdCancelar};
}

TEST_F(OrdreTabulacioITE, HubAndEveryPageInReadingOrder)
{
    for (const qint16 tipus : {tipus::ITE, tipus::ITESenseSolar}) {
        frmRiteES* hub = openHub(accio::Crear, tipus);
        EXPECT_TRUE(enOrdreLectura(hub)) << "tipus " << tipus;
        for (int n = 1; n <= 6; ++n) {
            if (n == 3 && tipus != tipus::ITE)
                continue;
            onPage<QWidget>(hub, n, [n, tipus](QWidget* page) {
                EXPECT_TRUE(subpaginesEnOrdreLectura(page, n == 3 ? ordrePagina3(page) : QList<QWidget*>{}))
                    << "page " << n << ", tipus " << tipus;
            });
        }
    }
}

// Page 3 (sub-page 1): the object line, the collectors, then what follows
// them; the order given for the collectors holds with reading order.
TEST_F(OrdreTabulacioITE, Page3GoesFromTheObjectLineToTheCollectorsThenDown)
{
    frmRiteES* hub = openHub(accio::Crear, tipus::ITE);
    onPage<frmRiteESP3>(hub, 3, [](frmRiteESP3* p) {
        p->show();
        const QList<QWidget*> cadena = cadenaFocus(p);
        QStringList noms;
        for (const QWidget* w : cadena)
            noms << w->objectName();
        const QString tot = noms.join(u' ');
        EXPECT_TRUE(
            tot.startsWith(QStringLiteral("chkRefrigera chkCalefaccio chkAcs chkClimatitzacio chkPiscina "
                                          "txtMarcaCaptador txtModelCaptador txtSuperficieObertura "
                                          "txtPotEquivalent txtNumCaptadors txtMarcaCaptador2 ")))
            << tot.toStdString();
        EXPECT_LT(noms.indexOf(QStringLiteral("txtNumCaptadors3")),
                  noms.indexOf(QStringLiteral("chkCirculaNatural")));
        EXPECT_LT(noms.indexOf(QStringLiteral("chkCirculaForcada")),
                  noms.indexOf(QStringLiteral("txtDemandaAnual")));
        // The sub-page chosen is the options' one Tab stop, as on a tab bar.
        EXPECT_EQ(noms.mid(noms.size() - 3).join(u' '), QStringLiteral("optPag1 cmdAceptar cmdCancelar"));
    });
}

} // namespace
} // namespace vorlu::test
