#include "widgets/DisposicioPlecs.h"

#include <algorithm>
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLayoutItem>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>

#include "widgets/FilaEstreta.h"
#include "widgets/OrdreTabulacio.h"

namespace vorlu {

namespace {

// Room a band that folds keeps under its lowest control shown, where it gives
// the room under that too: a layout's margin.
constexpr int kMargeSota = 12;
// Room kept at the right of a band's controls moved left to fit a narrower band.
constexpr int kMargeDreta = 8;

// Whether the control shows in its band: shown, or hidden while keeping its
// room (a view the window shows at times).
bool ocupa(const QWidget* w)
{
    return !(w->isHidden() && w->testAttribute(Qt::WA_WState_ExplicitShowHide)) ||
           w->sizePolicy().retainSizeWhenHidden();
}

// A band of a widget's controls, each kept where it stood but for what the
// band's plecs give. It moves its controls by what changed since it placed them
// last, so a control the program moves or sizes later keeps what it was given.
class FranjaPlecs final : public QLayout
{
public:
    // A band that folds, once its plecs gave all, gives the room under its
    // lowest control shown too (the room of controls the window hides), down to
    // its bottom margin under that control.
    FranjaPlecs(const QRect& disseny, QList<Plec> plecs)
        : m_disseny(disseny), m_plecs(std::move(plecs)), m_lloc(disseny.topLeft()), m_cedit(m_plecs.size(), 0)
    {
        setContentsMargins(0, 0, 0, m_plecs.isEmpty() ? 0 : kMargeSota);
    }

    ~FranjaPlecs() override
    {
        while (QLayoutItem* item = takeAt(0))
            delete item;
    }

    void addItem(QLayoutItem* item) override
    {
        const QWidget* w = item->widget();
        m_controls.append({item, w ? w->geometry() : QRect()});
    }
    int count() const override { return int(m_controls.size()); }
    QLayoutItem* itemAt(int index) const override
    {
        return index >= 0 && index < count() ? m_controls[index].item : nullptr;
    }
    QLayoutItem* takeAt(int index) override
    {
        return index >= 0 && index < count() ? m_controls.takeAt(index).item : nullptr;
    }

    QSize sizeHint() const override { return m_disseny.size(); }
    QSize minimumSize() const override
    {
        return {m_disseny.width(), m_plecs.isEmpty() ? m_disseny.height()
                                                     : std::min(m_disseny.height() - cedible(),
                                                                baixPlegat() + contentsMargins().bottom())};
    }
    QSize maximumSize() const override
    {
        return {QLAYOUTSIZE_MAX, m_plecs.isEmpty() ? m_disseny.height() : QLAYOUTSIZE_MAX};
    }
    Qt::Orientations expandingDirections() const override
    {
        return m_plecs.isEmpty() ? Qt::Orientations() : Qt::Vertical;
    }
    // Its controls keep their room while hidden: a view shows them later.
    bool isEmpty() const override { return false; }

    void setGeometry(const QRect& rect) override
    {
        QLayout::setGeometry(rect);
        const QList<int> cedit = repartir(m_disseny.height() - rect.height());
        const QPoint desplacament = rect.topLeft() - m_lloc;
        // Narrower than its controls reach: they move left together, none
        // past its left side nor over another.
        QList<PecaFila> peces;
        for (const Control& c : m_controls) {
            const QWidget* w = c.item->widget();
            peces.append({c.disseny.translated(-m_disseny.left(), 0), w && ocupa(w),
                          w && !qobject_cast<const QAbstractButton*>(w) && !qobject_cast<const QLabel*>(w)});
        }
        const QList<QPair<int, int>> llocs = estrenyerFila(peces, rect.width(), kMargeDreta);
        for (qsizetype i = 0; i < m_controls.size(); ++i) {
            Control& c = m_controls[i];
            QWidget* w = c.item->widget();
            if (!w)
                continue;
            const int dalt = pujada(c.disseny.top(), true, cedit) - pujada(c.disseny.top(), true, m_cedit);
            const int baix = pujada(c.disseny.top() + c.disseny.height(), false, cedit) -
                             pujada(c.disseny.top() + c.disseny.height(), false, m_cedit);
            const int mogut = peces[i].lloc.x() - llocs[i].first;
            const int retallat = c.disseny.width() - llocs[i].second;
            const int dx = c.mogut - mogut;
            const int dw = c.retallat - retallat;
            c.mogut = mogut;
            c.retallat = retallat;
            if (desplacament.isNull() && dalt == 0 && baix == 0 && dx == 0 && dw == 0)
                continue;
            w->setGeometry(w->x() + desplacament.x() + dx, w->y() + desplacament.y() - dalt, w->width() + dw,
                           w->height() - (baix - dalt));
        }
        m_lloc = rect.topLeft();
        m_cedit = cedit;
    }

private:
    struct Control
    {
        QLayoutItem* item;
        QRect disseny;
        // How far left it was moved and how much narrower it was made to fit the band's width.
        int mogut = 0;
        int retallat = 0;
    };

    // The bottom of its lowest control shown, in the band, with every plec given.
    int baixPlegat() const
    {
        QList<int> tot;
        for (const Plec& p : m_plecs)
            tot << p.cedeix;
        int baix = 0;
        for (const Control& c : m_controls) {
            const QWidget* w = c.item->widget();
            if (!w || !ocupa(w))
                continue;
            const int peu = c.disseny.top() + c.disseny.height();
            baix = std::max(baix, peu - pujada(peu, false, tot) - m_disseny.top());
        }
        return baix;
    }

    int cedible() const
    {
        int total = 0;
        for (const Plec& p : m_plecs)
            total += p.cedeix;
        return total;
    }

    // What each plec gives of falta (pixels), shared out by what each may give.
    QList<int> repartir(int falta) const
    {
        QList<int> cedit(m_plecs.size(), 0);
        const int total = cedible();
        if (total <= 0)
            return cedit;
        falta = std::clamp(falta, 0, total);
        int acumulat = 0;
        int donat = 0;
        for (qsizetype i = 0; i < m_plecs.size(); ++i) {
            acumulat += m_plecs[i].cedeix;
            const int fins = int((qint64(falta) * acumulat + total / 2) / total);
            cedit[i] = fins - donat;
            donat = fins;
        }
        return cedit;
    }

    // How far up the plecs above a line of the design move it: those on the line
    // too for a control's top (it moves whole), not for its foot (it gets shorter).
    int pujada(int y, bool ambLaLinia, const QList<int>& cedit) const
    {
        int amunt = 0;
        for (qsizetype i = 0; i < m_plecs.size(); ++i)
            if (m_plecs[i].y < y || (ambLaLinia && m_plecs[i].y == y))
                amunt += cedit[i];
        return amunt;
    }

    const QRect m_disseny;
    const QList<Plec> m_plecs;
    QList<Control> m_controls;
    // Where the band stood and what each plec gave when it placed its controls last.
    QPoint m_lloc;
    QList<int> m_cedit;
};

// The widget's own control that holds w.
QWidget* controlPropi(QWidget* w, const QWidget* widget)
{
    while (w->parentWidget() && w->parentWidget() != widget)
        w = w->parentWidget();
    return w;
}

// The top of the window's closing buttons (none of a list or sheet of its own):
// its band stands from there down; the window's height without them.
int dalBotonsTancament(QWidget* window)
{
    int dalt = window->height();
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
        if (b->window() != window || !esBotoTancament(b))
            continue;
        bool enLlista = false;
        for (QWidget* p = b->parentWidget(); p && p != window; p = p->parentWidget())
            enLlista = enLlista || qobject_cast<QAbstractScrollArea*>(p);
        if (!enLlista)
            dalt = std::min(dalt, controlPropi(b, window)->y());
    }
    return dalt;
}

} // namespace

void disposarAmbPlecs(QWidget* widget, const QList<Plec>& plecs)
{
    // The controls stand on the whole widget, a frame's title and border included.
    widget->setAttribute(Qt::WA_LayoutOnEntireRect);
    const int amplada = widget->width();
    const int alcada = widget->height();
    const int linia = widget->isWindow() ? dalBotonsTancament(widget) : alcada;
    QList<Plec> plecsCos;
    for (const Plec& p : plecs)
        if (p.y < linia && p.cedeix > 0)
            plecsCos.append(p);
    auto* cos = new FranjaPlecs(QRect(0, 0, amplada, linia), plecsCos);
    FranjaPlecs* peu = linia < alcada ? new FranjaPlecs(QRect(0, linia, amplada, alcada - linia), {}) : nullptr;
    for (QWidget* c : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (c->isWindow())
            continue;
        (peu && c->y() >= linia ? peu : cos)->addWidget(c);
    }
    auto* columna = new QVBoxLayout(widget);
    columna->setContentsMargins(0, 0, 0, 0);
    columna->setSpacing(0);
    columna->addLayout(cos);
    if (peu)
        columna->addLayout(peu);
}

} // namespace vorlu
