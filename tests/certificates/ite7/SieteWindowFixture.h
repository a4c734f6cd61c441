#pragma once

#include "certificates/ite7/gui/frmSiete.h"
#include "certificates/ite7/gui/frmSiete1.h"
#include "certificates/ite7/gui/frmSiete2.h"
#include "certificates/ite7/gui/frmSiete3.h"
#include "certificates/ite7/gui/frmSiete4.h"
#include "tests/support/CertificateFixture.h"
#include "tests/support/CertificateHubFixture.h"

namespace vorlu::test {

// The ITE-7 hub's window tests: the hub steps over the certificate fixture, with
// one client in the register and a company whose identity number passes.
class SieteWindowTest
    : public CertificateHubTest<CertificateTest, frmSiete, frmSiete1, frmSiete2, frmSiete3, frmSiete4>
{
protected:
    void SetUp() override;
};

} // namespace vorlu::test
