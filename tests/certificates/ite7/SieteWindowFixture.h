#pragma once

#include "certificates/ite7/gui/frmSiete.h"
#include "tests/support/CertificateFixture.h"
#include "tests/support/HubWindowFixture.h"

#include <QPointer>

namespace vorlu::test {

// The ITE-7 hub's window tests: the hub steps over the certificate fixture, with
// one client in the register and a company whose identity number passes.
class SieteWindowTest : public HubWindowTest<CertificateTest>
{
protected:
    void SetUp() override;

    // The hub as its opener shows it, for that operation (modify: gIdProyecto).
    frmSiete* openHub(qint16 accio);
    // Page 1 accepted with the register's first client.
    void acceptPage1(HubWindow* hub);
    // Page n (2 to 4) accepted as it opens.
    void acceptAsItOpens(HubWindow* hub, int n);
    // Whether the hub is still open, deferred deletions done.
    bool isOpen(const QPointer<frmSiete>& hub);
};

// The hub's buttons: each page's colour and lock ("G+", "F-"), then Acceptar's.
QString botons(const HubWindow* hub);

} // namespace vorlu::test
