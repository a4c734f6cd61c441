#pragma once

#include "certificates/petroleum/gui/frmPetrolis.h"
#include "tests/support/CertificateFixture.h"
#include "tests/support/HubWindowFixture.h"

#include <QPointer>

namespace vorlu::test {

// The petroleum-products hub's window tests: the hub steps with two clients in
// the register, three street types and a company whose identity number passes.
class PetrolisWindowTest : public HubWindowTest<CertificateTest>
{
protected:
    void SetUp() override;

    // The hub as its opener shows it, for that operation (modify: gIdProyecto).
    frmPetrolis* openHub(qint16 accio);
    // Page n accepted: page 1 with the register's first client, the others as
    // they open after the edit.
    void acceptAsItOpens(HubWindow* hub, int n, std::function<void(QWidget*)> edit = {});
    // Whether the hub is still open, deferred deletions done.
    bool isOpen(const QPointer<frmPetrolis>& hub);
};

} // namespace vorlu::test
