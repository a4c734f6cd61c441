/*
 * Empties the ITE record and the calculation flags, globals that outlive a test, before the base
 * set-up runs.
 */
#include "tests/ite/wizard/WizardFixture.h"

#include "ite/store/Registros.h"
#include "ite/wizard/CalculsITE.h"

namespace vorlu::test {

void WizardTest::SetUp()
{
    gITE = {};
    gCalculGeneradores = gCalculACSSolar = gCalculCalefaccion = 0;
    CertificateTest::SetUp();
}

} // namespace vorlu::test
