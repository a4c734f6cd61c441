#include "widgets/PixelsSencers.h"

#include <cmath>
#include <QAbstractScrollArea>
#include <QEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QStyle>
#include <QStyleOption>
#include <QWidget>

namespace vorlu {

namespace {

// Drawn over a framed view, the size of its box: the box's panel on whole device
// pixels, at a fractional scale only. Lets every mouse event through.
class MarcSobreVista final : public QWidget
{
public:
    explicit MarcSobreVista(QAbstractScrollArea* area) : QWidget(area), m_area(area)
    {
        setObjectName(QStringLiteral("marcVista"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(area->rect());
        area->installEventFilter(this);
        for (QObject* fill : area->children())
            if (fill->isWidgetType() && fill != this)
                fill->installEventFilter(this);
        // Made while its box is polished, as the box is shown.
        show();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The box raises its scroll bars as it lays them out, after its own resize.
        if (watched != m_area) {
            if (event->type() == QEvent::ZOrderChange && watched->parent() == m_area)
                tornarDalt();
            return false;
        }
        switch (event->type()) {
        case QEvent::Resize:
            setGeometry(m_area->rect());
            break;
        case QEvent::ChildAdded:
            if (auto* fill = static_cast<QChildEvent*>(event)->child(); fill->isWidgetType() && fill != this)
                fill->installEventFilter(this);
            tornarDalt();
            break;
        // The box lays out its view and scroll bars over what it holds.
        case QEvent::ChildPolished:
        case QEvent::LayoutRequest:
        case QEvent::Show:
            tornarDalt();
            break;
        default:
            break;
        }
        return false;
    }

    void paintEvent(QPaintEvent*) override
    {
        tornarDalt();
        if (!escalaFraccionaria(this) || m_area->frameShape() != QFrame::StyledPanel || m_area->frameWidth() <= 0)
            return;
        QStyleOptionFrame opt;
        opt.initFrom(m_area);
        opt.rect = pixelsSencers(m_area);
        opt.frameShape = m_area->frameShape();
        opt.lineWidth = m_area->lineWidth();
        opt.midLineWidth = m_area->midLineWidth();
        if (m_area->frameShadow() == QFrame::Sunken)
            opt.state |= QStyle::State_Sunken;
        else if (m_area->frameShadow() == QFrame::Raised)
            opt.state |= QStyle::State_Raised;
        QPainter p(this);
        pintarEnPixels(p, this);
        m_area->style()->drawPrimitive(QStyle::PE_Frame, &opt, &p, m_area);
    }

private:
    // Puts the panel back above the box's other children once the box has done
    // what it is doing; raised, it is painted again there.
    void tornarDalt()
    {
        const QObjectList& fills = m_area->children();
        for (auto fill = fills.crbegin(); fill != fills.crend(); ++fill)
            if ((*fill)->isWidgetType()) {
                if (*fill != this)
                    QMetaObject::invokeMethod(this, &QWidget::raise, Qt::QueuedConnection);
                return;
            }
    }

    QAbstractScrollArea* m_area;
};

// The panel drawn over the area's view, null when none.
const MarcSobreVista* marcDe(const QAbstractScrollArea* area)
{
    for (const QObject* fill : area->children())
        if (const auto* marc = dynamic_cast<const MarcSobreVista*>(fill))
            return marc;
    return nullptr;
}

} // namespace

bool escalaFraccionaria(const QWidget* w)
{
    const qreal dpr = w->devicePixelRatioF();
    return dpr != std::floor(dpr);
}

QRect pixelsSencers(const QWidget* w)
{
    const qreal dpr = w->devicePixelRatioF();
    const QPoint origen = w->mapTo(w->window(), QPoint(0, 0));
    const int x0 = int(std::ceil(origen.x() * dpr));
    const int x1 = int(std::floor((origen.x() + w->width()) * dpr));
    const int y0 = int(std::ceil(origen.y() * dpr));
    const int y1 = int(std::floor((origen.y() + w->height()) * dpr));
    return QRect(x0, y0, x1 - x0, y1 - y0);
}

void pintarEnPixels(QPainter& p, const QWidget* w)
{
    const qreal dpr = w->devicePixelRatioF();
    p.translate(-w->mapTo(w->window(), QPoint(0, 0)));
    p.scale(1 / dpr, 1 / dpr);
}

void marcVistaSencer(QAbstractScrollArea* area)
{
    if (marcDe(area))
        return;
    new MarcSobreVista(area);
}

bool marcVistaDibuixatAmunt(const QWidget* widget, const QPaintDevice* device)
{
    const auto* area = qobject_cast<const QAbstractScrollArea*>(widget);
    if (!area || !escalaFraccionaria(area) || dynamic_cast<const MarcSobreVista*>(device))
        return false;
    return marcDe(area) != nullptr;
}

} // namespace vorlu
