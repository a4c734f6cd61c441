/*
 * Blanks the global petroleum record, runs the base setup, then adds a second client. Company 1
 * must exist before its UPDATE, which would otherwise change no row and raise no error.
 */
#include "tests/certificates/petroleum/PetrolisWindowFixture.h"

#include "certificates/petroleum/Registros.h"

namespace vorlu::test {

void PetrolisWindowTest::SetUp()
{
    gPetroleos = {};
    CertificateHubTest::SetUp();
    addClientAndCompany();
    addClient(2, QStringLiteral("Pere Vila"), QStringLiteral("22222222J"), QVariant(), QStringLiteral("Sol"),
              QStringLiteral("St. Cugat"), QStringLiteral("08195"));
    exec(QStringLiteral("UPDATE Empresa SET email = 'info@vall.cat', registro = '77' WHERE IdEmpresa = 1"));
}

} // namespace vorlu::test
