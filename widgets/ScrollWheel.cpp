#include "widgets/ScrollWheel.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QList>
#include <QPair>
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

// Sends the wheel over a list box or spin box without the focus to the scroll
// area around it instead: the control's own handling would change its value.
class RodaAlArea final : public QObject
{
public:
    explicit RodaAlArea(QAbstractScrollArea* area) : QObject(area), m_area(area) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Wheel || !watched->isWidgetType())
            return QObject::eventFilter(watched, event);
        const auto* control = static_cast<QWidget*>(watched);
        const QWidget* focus = QApplication::focusWidget();
        if (focus && (focus == control || control->isAncestorOf(focus)))
            return false;
        // A window fitted whole scrolls nothing: its controls take the wheel as elsewhere.
        if (m_area->verticalScrollBar()->maximum() == 0 && m_area->horizontalScrollBar()->maximum() == 0)
            return false;
        const auto* roda = static_cast<QWheelEvent*>(event);
        QWidget* viewport = m_area->viewport();
        QWheelEvent perArea(viewport->mapFromGlobal(roda->globalPosition()), roda->globalPosition(),
                            roda->pixelDelta(), roda->angleDelta(), roda->buttons(), roda->modifiers(),
                            roda->phase(), roda->inverted(), roda->source(), roda->pointingDevice());
        QCoreApplication::sendEvent(viewport, &perArea);
        return true;
    }

private:
    QAbstractScrollArea* m_area;
};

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

void RodaAlDesplacament(QAbstractScrollArea* area)
{
    auto* filtre = new RodaAlArea(area);
    QList<QPair<QPointer<QWidget>, Qt::FocusPolicy>> controls;
    for (QComboBox* c : area->findChildren<QComboBox*>())
        controls.append({c, c->focusPolicy()});
    for (QAbstractSpinBox* c : area->findChildren<QAbstractSpinBox*>())
        controls.append({c, c->focusPolicy()});
    for (const auto& [c, politica] : controls)
        c->installEventFilter(filtre);
    // The wheel over a control would first give it the focus, and with it the
    // wheel: while the area scrolls, the wheel gives no focus; while it has
    // nothing to scroll, each control has its own policy back.
    const auto seguir = [area, controls] {
        const bool desplaca =
            area->verticalScrollBar()->maximum() > 0 || area->horizontalScrollBar()->maximum() > 0;
        for (const auto& [c, politica] : controls) {
            if (!c)
                continue;
            const bool roda = (politica & Qt::WheelFocus) == Qt::WheelFocus;
            c->setFocusPolicy(desplaca && roda ? Qt::StrongFocus : politica);
        }
    };
    QObject::connect(area->verticalScrollBar(), &QScrollBar::rangeChanged, area, seguir);
    QObject::connect(area->horizontalScrollBar(), &QScrollBar::rangeChanged, area, seguir);
    seguir();
}

} // namespace vorlu
