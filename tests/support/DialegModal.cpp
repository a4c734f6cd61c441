/*
 * Reaches a modal dialog through a polling timer, whose ticks run inside the event loop the dialog
 * keeps while crida blocks.
 */
#include "tests/support/DialegModal.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

namespace vorlu::test {

bool quanEsMostri(const std::function<void()>& crida, const std::function<void(QDialog*)>& fer)
{
    bool mostrat = false;
    QTimer espera;
    espera.setInterval(20);
    QObject::connect(&espera, &QTimer::timeout, [&] {
        auto* dialeg = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialeg || !dialeg->isVisible())
            return;
        // Stopped first, so that events processed within fer cannot tick again.
        espera.stop();
        mostrat = true;
        fer(dialeg);
        dialeg->reject();
    });
    espera.start();
    crida();
    return mostrat;
}

} // namespace vorlu::test
