/*
 * On top of the hub tests' own set-up, adds the client and the company the window tests start
 * from.
 */
#include "tests/certificates/maintenance/ManteWindowFixture.h"

namespace vorlu::test {

void ManteWindowTest::SetUp()
{
    CertificateHubTest::SetUp();
    addClientAndCompany();
}

} // namespace vorlu::test
