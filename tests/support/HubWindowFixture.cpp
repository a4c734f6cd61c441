#include "tests/support/HubWindowFixture.h"

#include "shell/gui/Windows.h"
#include "shell/mVariables.h"

#include <QApplication>
#include <QKeyEvent>

namespace vorlu::test {

void HubSteps::setUp()
{
    setMainWindow(&mainWindow);
    mainWindow.setEnabled(true);
}

void HubSteps::tearDown()
{
    const QWidgetList all = QApplication::topLevelWidgets();
    for (QWidget* w : all)
        if (w != &mainWindow && !w->parentWidget())
            w->deleteLater();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    setMainWindow(nullptr);
}

void HubSteps::setOperation(qint16 accio)
{
    gTipoAccion = accio;
}

QString pageColour(const HubWindow* hub, int n)
{
    const qint64 c = hub->pageButton(n)->BackColor();
    return c == hub::kComplete ? QStringLiteral("G")
           : c == hub::kOpen   ? QStringLiteral("R")
                               : QStringLiteral("F");
}

QString pageButton(const HubWindow* hub, int n)
{
    return pageColour(hub, n) + (hub->pageButton(n)->isEnabled() ? QStringLiteral("+") : QStringLiteral("-"));
}

void type(QWidget* w, const QString& text)
{
    for (const QChar c : text) {
        int key = c.toUpper().unicode();
        QString t(c);
        if (c == QLatin1Char('\b'))
            key = Qt::Key_Backspace;
        else if (c == QLatin1Char('\n')) {
            key = Qt::Key_Return;
            t = QStringLiteral("\r");
        }
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, t);
        QCoreApplication::sendEvent(w, &press);
    }
}

} // namespace vorlu::test
