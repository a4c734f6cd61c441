#include "widgets/OrdreTabulacio.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include <QEvent>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QtGlobal>
#include <QTimer>
#include <QWidget>

namespace vorlu {

namespace {

// A control Tab can stop at, wherever it stands.
bool paradaTabulacio(const QWidget* w, const QWidget* window)
{
    return w->window() == window && (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !w->focusProxy();
}

struct LlocControl
{
    QWidget* control;
    QRect rect; // in the window
};

// Whether two controls share a row: their middles lie within half the shorter
// height of each other, or their tops within a quarter of it (counted in half
// and quarter pixels, so no rounding).
bool mateixaFila(const QRect& a, const QRect& b)
{
    const int menor = qMin(a.height(), b.height());
    const int dobleMitjaA = 2 * a.top() + a.height();
    const int dobleMitjaB = 2 * b.top() + b.height();
    return qAbs(dobleMitjaA - dobleMitjaB) <= menor || 4 * qAbs(a.top() - b.top()) <= menor;
}

// The controls' order with the given ones in their own order, in the places the
// order gave them.
QList<QWidget*> ambFixos(QList<QWidget*> ordre, const QList<QPointer<QWidget>>& fixos)
{
    QList<QWidget*> presents;
    for (const QPointer<QWidget>& f : fixos)
        if (f && ordre.contains(f.data()))
            presents.append(f.data());
    int seguent = 0;
    for (QWidget*& w : ordre)
        if (presents.contains(w))
            w = presents.at(seguent++);
    return ordre;
}

// Keeps its window's focus chain in reading order; found on the window by name.
class GuardaTabulacio final : public QObject
{
public:
    static constexpr const char* kName = "vorlu_ordre_tabulacio";

    explicit GuardaTabulacio(QWidget* window) : QObject(window), m_window(window)
    {
        setObjectName(QLatin1String(kName));
        window->installEventFilter(this);
    }

    void setFixos(const QList<QWidget*>& fixos)
    {
        m_fixos.clear();
        for (QWidget* w : fixos)
            m_fixos.append(w);
    }

    // Sets the chain now, while the window is shown: the controls not hidden in
    // reading order, then the hidden ones.
    void aplicar()
    {
        m_demanat = false;
        if (!m_window->isVisible())
            return;
        const QList<QWidget*> ordre = ambFixos(controlsEnOrdreLectura(m_window), m_fixos);
        QList<QWidget*> cadena = ordre;
        // The hidden ones in the order they had, from the window on.
        for (QWidget* w = m_window->nextInFocusChain(); w && w != m_window; w = w->nextInFocusChain())
            if (paradaTabulacio(w, m_window) && !ordre.contains(w))
                cadena.append(w);
        // setTabOrder(a, b) does nothing when b already takes the focus after a
        // counting round past the window, which would leave the window before a
        // later control. A widget taking the focus, made now, ends the chain
        // meanwhile; gone, it leaves the first control first after the window.
        {
            QWidget tancament(m_window);
            tancament.setFocusPolicy(Qt::TabFocus);
            for (qsizetype i = 1; i < cadena.size(); ++i)
                QWidget::setTabOrder(cadena.at(i - 1), cadena.at(i));
        }
        // A control shown or hidden later sets it again (installing twice keeps one filter).
        for (QWidget* w : std::as_const(cadena))
            w->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Show:
            if (watched == m_window)
                aplicar();
            else
                demanar();
            break;
        case QEvent::Hide:
            if (watched != m_window)
                demanar();
            break;
        case QEvent::LayoutRequest:
            demanar();
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // Once the layouts have placed what changed.
    void demanar()
    {
        if (m_demanat)
            return;
        m_demanat = true;
        QTimer::singleShot(0, this, [this] {
            if (m_demanat)
                aplicar();
        });
    }

    QWidget* m_window;
    QList<QPointer<QWidget>> m_fixos;
    bool m_demanat = false;
};

GuardaTabulacio* guarda(QWidget* window)
{
    // By name: the class has no meta-object of its own.
    return static_cast<GuardaTabulacio*>(
        window->findChild<QObject*>(QLatin1String(GuardaTabulacio::kName), Qt::FindDirectChildrenOnly));
}

} // namespace

QList<QWidget*> controlsEnOrdreLectura(QWidget* window)
{
    std::vector<LlocControl> llocs;
    for (QWidget* w : window->findChildren<QWidget*>())
        if (paradaTabulacio(w, window) && w->isVisibleTo(window))
            llocs.push_back({w, QRect(w->mapTo(window, QPoint(0, 0)), w->size())});
    std::stable_sort(llocs.begin(), llocs.end(), [](const LlocControl& a, const LlocControl& b) {
        return a.rect.top() != b.rect.top() ? a.rect.top() < b.rect.top() : a.rect.left() < b.rect.left();
    });
    QList<QWidget*> ordre;
    ordre.reserve(qsizetype(llocs.size()));
    auto inici = llocs.begin();
    while (inici != llocs.end()) {
        // A row: the topmost control left and those that share its row.
        auto fi = std::next(inici);
        while (fi != llocs.end() && mateixaFila(inici->rect, fi->rect))
            ++fi;
        std::stable_sort(inici, fi, [](const LlocControl& a, const LlocControl& b) {
            return a.rect.left() != b.rect.left() ? a.rect.left() < b.rect.left()
                                                  : a.rect.top() < b.rect.top();
        });
        for (auto it = inici; it != fi; ++it)
            ordre.append(it->control);
        inici = fi;
    }
    return ordre;
}

void ordenarTabulacio(QWidget* window, const QList<QWidget*>& fixos)
{
    if (!window)
        return;
    GuardaTabulacio* g = guarda(window);
    if (!g)
        g = new GuardaTabulacio(window);
    g->setFixos(fixos);
    g->aplicar();
}

void refrescarTabulacio(QWidget* window)
{
    if (window)
        if (GuardaTabulacio* g = guarda(window))
            g->aplicar();
}

} // namespace vorlu
