#pragma once

#include "ite/wizard/CalculsITE.h"
#include "ite/wizard/gui/frmRiteES.h"
#include "tests/ite/wizard/WizardFixture.h"
#include "tests/support/HubWindowFixture.h"

namespace vorlu::test {

// The ITE wizard's window tests: the hub steps over the wizard fixture.
class WizardWindowTest : public HubWindowTest<WizardTest>
{
protected:
    // The ITE hub as its opener shows it, for that operation and certificate kind.
    frmRiteES* openHub(qint16 accio, qint16 tipus, QList<CalculITE> calculs = calculsITE());
    // Pages 4 to 6 accepted, each with what makes it complete: the company and
    // technician, a test date, the observations.
    void acceptPages4To6(frmRiteES* hub);
};

} // namespace vorlu::test
