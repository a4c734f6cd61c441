/*
 * Opens the ITE hub for the window tests and fills its pages 4 to 6, each through a lambda that
 * acceptPage() applies to the page.
 */
#include "tests/ite/wizard/WizardWindowFixture.h"

#include "core/mVariables.h"
#include "ite/wizard/gui/frmRiteESP4.h"
#include "ite/wizard/gui/frmRiteESP5.h"
#include "ite/wizard/gui/frmRiteESP6.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace vorlu::test {

frmRiteES* WizardWindowTest::openHub(qint16 accio, qint16 tipus, QList<CalculITE> calculs)
{
    // The kind is a global, not an argument of the hub, so it is set before the hub is built.
    gTipoCertificado = tipus;
    // The lambda moves from the captured list, so it may run only once and during this call.
    return hubs.openHub<frmRiteES>(accio, [&calculs] { return new frmRiteES(std::move(calculs)); });
}

void WizardWindowTest::acceptPages4To6(frmRiteES* hub)
{
    acceptPage<frmRiteESP4>(hub, 4, [](frmRiteESP4* p) {
        p->txtNombre1->setText(QStringLiteral("Instal·lacions Vall"));
        p->txtCPostal1->setText(QStringLiteral("08221"));
        p->txtDni->setText(QStringLiteral("B12345674"));
        p->txtNifTecnico->setText(QStringLiteral("12345678Z"));
    });
    acceptPage<frmRiteESP5>(hub, 5,
                            [](frmRiteESP5* p) { p->txtProva.at(0)->setText(QStringLiteral("01/02/2024")); });
    acceptPage<frmRiteESP6>(hub, 6, [](frmRiteESP6* p) { p->txtObs->setPlainText(QStringLiteral("Cap")); });
}

} // namespace vorlu::test
