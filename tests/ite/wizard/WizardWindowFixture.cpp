#include "tests/ite/wizard/WizardWindowFixture.h"

#include "shell/mVariables.h"

namespace vorlu::test {

frmRiteES* WizardWindowTest::openHub(qint16 accio, qint16 tipus, QList<CalculITE> calculs)
{
    gTipoCertificado = tipus;
    return hubs.openHub<frmRiteES>(accio, [&calculs] { return new frmRiteES(std::move(calculs)); });
}

} // namespace vorlu::test
