#pragma once

#include "tests/support/CertificateFixture.h"

namespace vorlu::test {

// The ITE wizard on a certificate fixture, with the ITE record and the
// calculation flags empty too.
class WizardTest : public CertificateTest
{
protected:
    void SetUp() override;
};

} // namespace vorlu::test
