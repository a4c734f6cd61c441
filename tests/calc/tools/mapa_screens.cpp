// Writes pictures of the location map picker, for looking at them: at rest,
// with "Lisboa" hovered and with "Girona" selected. Run it with QT_SCALE_FACTOR=2
// for the double pixel density. Usage: mapa_screens <output folder>

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>

#include "calc/thermal/gui/frmSelecProv.h"
#include "tests/support/Screens.h"

namespace {

void mou(QWidget* w)
{
    const QPointF p(2, 2);
    QMouseEvent e(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

} // namespace

int main(int argc, char** argv)
{
    using namespace vorlu;
    QApplication app(argc, argv);
    const test::ScreensRun run(argc, argv);
    if (run.failure())
        return run.failure();

    frmSelecProv picker(run.program.main());
    run.save(&picker, QStringLiteral("rest"));
    mou(picker.Label1[61]);
    run.save(&picker, QStringLiteral("lisboa_hovered"));
    mou(picker.Image1);
    mou(picker.Label1[2]);
    picker.Label1_Click(2);
    run.save(&picker, QStringLiteral("girona_selected"));
    return 0;
}
