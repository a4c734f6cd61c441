/*
 * Blanks gSiete and gEquipos before the base setup, then adds the client and company.
 */
#include "tests/certificates/ite7/SieteWindowFixture.h"

#include "certificates/common/Equipos.h"
#include "certificates/ite7/Registros.h"

namespace vorlu::test {

void SieteWindowTest::SetUp()
{
    gSiete = {};
    gEquipos = {};
    CertificateHubTest::SetUp();
    addClientAndCompany();
}

} // namespace vorlu::test
