#pragma once

#include "certificates/maintenance/gui/frmManteniment.h"
#include "tests/certificates/maintenance/ManteFixture.h"
#include "tests/support/HubWindowFixture.h"

#include <QPointer>

namespace vorlu::test {

// The maintenance hub's window tests: the hub steps over the maintenance fixture,
// with one client in the register and a company whose identity number passes.
class ManteWindowTest : public HubWindowTest<ManteTest>
{
protected:
    void SetUp() override;

    // The hub as its opener shows it, for that operation (modify: gIdProyecto).
    frmManteniment* openHub(qint16 accio);
    // Page 1 accepted with the register's first client.
    void acceptPage1(HubWindow* hub);
    // Page n (2 to 6) accepted as it opens.
    void acceptAsItOpens(HubWindow* hub, int n);
    // Whether the hub is still open, deferred deletions done.
    bool isOpen(const QPointer<frmManteniment>& hub);
};

// The hub's buttons: each page's colour and lock ("G+", "F-"), then Acceptar's.
QString buttons(const HubWindow* hub);

} // namespace vorlu::test
