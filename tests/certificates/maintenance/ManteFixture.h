#pragma once

#include "tests/support/CertificateFixture.h"

namespace vorlu::test {

// The maintenance certificate on a certificate fixture, its own records empty.
class ManteTest : public CertificateTest
{
protected:
    void SetUp() override;
};

// Every member the maintenance tables store, each with a value of its own; seed
// makes the values of one certificate differ from another's. Flags follow the
// seed's parity, alternating between neighbours.
void omplirCertificat(int seed);

} // namespace vorlu::test
