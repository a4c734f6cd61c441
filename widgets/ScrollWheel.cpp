#include "widgets/ScrollWheel.h"

#include <QAbstractScrollArea>
#include <QPointer>
#include <QScrollBar>
#include <QWheelEvent>

namespace vorlu {

namespace {

// Turns each wheel message over the hooked control into one line of scrolling.
// The wheel message itself goes no further: the control's own handling would
// scroll several lines more.
class ProcRoda final : public QObject
{
public:
    explicit ProcRoda(QAbstractScrollArea* area) : QObject(area), m_area(area) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Wheel && m_area) {
            const int delta = static_cast<QWheelEvent*>(event)->angleDelta().y();
            if (delta != 0) {
                m_area->verticalScrollBar()->triggerAction(delta < 0 ? QAbstractSlider::SliderSingleStepAdd
                                                                     : QAbstractSlider::SliderSingleStepSub);
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QAbstractScrollArea> m_area;
};

// The hooked control's filter, kept between the two calls.
QPointer<ProcRoda> gHook;
QPointer<QWidget> gHooked;

QAbstractScrollArea* scrollAreaOf(QWidget* control)
{
    for (QWidget* w = control; w; w = w->parentWidget())
        if (auto* area = qobject_cast<QAbstractScrollArea*>(w))
            return area;
    return nullptr;
}

} // namespace

void ActivarRoda(QWidget* control)
{
    QAbstractScrollArea* area = scrollAreaOf(control);
    if (!area)
        return;
    auto* hook = new ProcRoda(area);
    // Wheel events reach a scroll area through its viewport.
    area->viewport()->installEventFilter(hook);
    area->installEventFilter(hook);
    gHook = hook;
    gHooked = control;
}

void DesactivarRoda(QWidget* control)
{
    if (!gHook || gHooked != control)
        return;
    delete gHook.data();
}

} // namespace vorlu
