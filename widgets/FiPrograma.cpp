/*
 * Shuts the program's windows in order, the others before the main one, and then leaves the event
 * loop, unless a substitute function is set, which takes over the whole ending.
 */
#include "widgets/FiPrograma.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPointer>
#include <QWidget>
#include <utility>

#include "widgets/QuitarBotonCerrar.h"
#include "widgets/Windows.h"

namespace vorlu {

namespace {

std::function<void(int)>& fiSubstituida()
{
    static std::function<void(int)> fi;
    return fi;
}

} // namespace

bool TancarAltresFinestres()
{
    const QList<QWidget*> altres = otherOpenWindows();
    for (QWidget* finestra : altres) {
        // An earlier window's closing may have closed or deleted this one.
        QPointer<QWidget> guard(finestra);
        if (guard && guard->isVisible())
            TancarFinestra(guard);
    }
    // Listed afresh, since a window may have refused to close.
    return otherOpenWindows().isEmpty();
}

void AcabarPrograma(int codi)
{
    if (fiSubstituida()) {
        fiSubstituida()(codi);
        return;
    }
    TancarAltresFinestres();
    if (QWidget* principal = mainWindow(); principal && principal->isVisible())
        TancarFinestra(principal);
    // Hiding sends no closeEvent, so a window cannot refuse it.
    const QWidgetList finestres = QApplication::topLevelWidgets();
    for (QWidget* w : finestres)
        if (w->isVisible())
            w->hide();
    // Only tells the loops to stop: control still returns to the caller.
    QCoreApplication::exit(codi);
}

void setFiPrograma(std::function<void(int codi)> fi)
{
    fiSubstituida() = std::move(fi);
}

} // namespace vorlu
