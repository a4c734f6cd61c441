#pragma once

#include "certificates/maintenance/gui/frmMante1.h"
#include "certificates/maintenance/gui/frmMante2.h"
#include "certificates/maintenance/gui/frmMante3.h"
#include "certificates/maintenance/gui/frmMante4.h"
#include "certificates/maintenance/gui/frmMante5.h"
#include "certificates/maintenance/gui/frmMante6.h"
#include "certificates/maintenance/gui/frmManteniment.h"
#include "tests/certificates/maintenance/ManteFixture.h"
#include "tests/support/CertificateHubFixture.h"

namespace vorlu::test {

// The maintenance hub's window tests: the hub steps over the maintenance fixture,
// with one client in the register and a company whose identity number passes.
class ManteWindowTest : public CertificateHubTest<ManteTest, frmManteniment, frmMante1, frmMante2, frmMante3,
                                                  frmMante4, frmMante5, frmMante6>
{
protected:
    void SetUp() override;
};

} // namespace vorlu::test
