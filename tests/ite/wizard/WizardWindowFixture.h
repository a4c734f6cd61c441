#pragma once

#include "tests/ite/wizard/WizardFixture.h"

#include <QWidget>

namespace vorlu::test {

// WizardTest with a stand-in main window, which the hub and the register disable
// and enable; windows left open are discarded afterwards.
class WizardWindowTest : public WizardTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    QWidget mainWindow;
};

} // namespace vorlu::test
