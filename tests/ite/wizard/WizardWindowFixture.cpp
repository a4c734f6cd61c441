#include "tests/ite/wizard/WizardWindowFixture.h"

#include "shell/gui/Windows.h"

#include <QApplication>

namespace vorlu::test {

void WizardWindowTest::SetUp()
{
    WizardTest::SetUp();
    setMainWindow(&mainWindow);
    mainWindow.setEnabled(true);
}

void WizardWindowTest::TearDown()
{
    const QWidgetList all = QApplication::topLevelWidgets();
    for (QWidget* w : all)
        if (w != &mainWindow && !w->parentWidget())
            w->deleteLater();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    setMainWindow(nullptr);
    WizardTest::TearDown();
}

} // namespace vorlu::test
