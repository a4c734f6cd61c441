#pragma once

#include "certificates/petroleum/gui/frmPetro1.h"
#include "certificates/petroleum/gui/frmPetro2.h"
#include "certificates/petroleum/gui/frmPetro3.h"
#include "certificates/petroleum/gui/frmPetro4.h"
#include "certificates/petroleum/gui/frmPetro5.h"
#include "certificates/petroleum/gui/frmPetro6.h"
#include "certificates/petroleum/gui/frmPetrolis.h"
#include "tests/support/CertificateFixture.h"
#include "tests/support/CertificateHubFixture.h"

namespace vorlu::test {

// The petroleum-products hub's window tests: the hub steps with two clients in
// the register, three street types and a company whose identity number passes.
class PetrolisWindowTest : public CertificateHubTest<CertificateTest, frmPetrolis, frmPetro1, frmPetro2, frmPetro3,
                                                     frmPetro4, frmPetro5, frmPetro6>
{
protected:
    void SetUp() override;
};

} // namespace vorlu::test
