#include "widgets/OrdreTabulacio.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QButtonGroup>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <QTimer>
#include <QVariant>
#include <QWidget>

namespace vorlu {

namespace {

constexpr const char* kPanell = "vorlu_panell";
// The focus policy a read-only box had before it stopped being a Tab stop.
constexpr const char* kPoliticaPropia = "vorlu_politica_focus";

// A checkable button of an exclusive group: Tab stops only at the checked one,
// so each keeps its place in the chain for when it is checked.
bool botoExclusiu(const QWidget* w)
{
    const auto* b = qobject_cast<const QAbstractButton*>(w);
    return b && b->isCheckable() && (b->autoExclusive() || (b->group() && b->group()->exclusive()));
}

// The buttons of b's exclusive group: its button group, or its auto-exclusive
// siblings.
QList<QAbstractButton*> grupDe(QAbstractButton* b)
{
    if (b->group())
        return b->group()->buttons();
    QList<QAbstractButton*> grup;
    for (QAbstractButton* s : b->parentWidget()->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
        if (s->isCheckable() && s->autoExclusive())
            grup.append(s);
    return grup;
}

// Tab stops at the checked button of an exclusive group, as at a tab bar (with
// none checked, at each); the arrows move between them.
void ajustarBotoExclusiu(QAbstractButton* b)
{
    const int politica = b->focusPolicy();
    if (politica == Qt::NoFocus)
        return;
    const QList<QAbstractButton*> grup = grupDe(b);
    const bool ambMarcat =
        std::any_of(grup.begin(), grup.end(), [](const QAbstractButton* g) { return g->isChecked(); });
    const bool parada = b->isChecked() || !ambMarcat;
    b->setFocusPolicy(Qt::FocusPolicy(parada ? (politica | Qt::TabFocus) : (politica & ~Qt::TabFocus)));
}

// An arrow on a button of an exclusive button group chooses the one beside it in
// reading order (never round) and moves the focus there, as on radio buttons:
// Qt's own arrows pass over the buttons that are no Tab stops.
bool fletxaEnGrup(QAbstractButton* b, const QKeyEvent* tecla)
{
    const int pas = pasDeFletxa(tecla);
    if (pas == 0)
        return false;
    QWidget* window = b->window();
    const QList<QAbstractButton*> deGrup = b->group()->buttons();
    QList<QAbstractButton*> grup;
    for (QWidget* w : controlsEnOrdreLectura(window))
        if (auto* g = qobject_cast<QAbstractButton*>(w); g && deGrup.contains(g) && g->isEnabled())
            grup.append(g);
    const qsizetype j = grup.indexOf(b) + pas;
    if (grup.contains(b) && j >= 0 && j < grup.size()) {
        QAbstractButton* c = grup.at(j);
        if (!c->isChecked())
            c->click();
        c->setFocus(Qt::TabFocusReason);
    }
    return true;
}

// A control Tab can stop at, wherever it stands.
bool paradaTabulacio(const QWidget* w, const QWidget* window)
{
    return w->window() == window && !w->focusProxy() &&
           ((w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus || botoExclusiu(w));
}

// A read-only box is no Tab stop; made editable again, it takes back its policy.
void ajustarCaixaLectura(QLineEdit* e)
{
    const QVariant propia = e->property(kPoliticaPropia);
    if (e->isReadOnly() && !propia.isValid() && (e->focusPolicy() & Qt::TabFocus) == Qt::TabFocus &&
        !e->focusProxy()) {
        e->setProperty(kPoliticaPropia, int(e->focusPolicy()));
        e->setFocusPolicy(Qt::ClickFocus);
    } else if (!e->isReadOnly() && propia.isValid()) {
        e->setFocusPolicy(Qt::FocusPolicy(propia.toInt()));
        e->setProperty(kPoliticaPropia, QVariant());
    }
}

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
        // Tab leaves a list or grid; the arrows move inside it.
        for (QAbstractItemView* v : m_window->findChildren<QAbstractItemView*>())
            if (v->window() == m_window)
                v->setTabKeyNavigation(false);
        for (QLineEdit* e : m_window->findChildren<QLineEdit*>())
            if (e->window() == m_window) {
                ajustarCaixaLectura(e);
                e->installEventFilter(this);
            }
        for (QAbstractButton* b : m_window->findChildren<QAbstractButton*>())
            if (b->window() == m_window && botoExclusiu(b))
                connect(b, &QAbstractButton::toggled, this, &GuardaTabulacio::botoMarcat, Qt::UniqueConnection);
        botoMarcat();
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
        case QEvent::KeyPress:
            if (auto* b = qobject_cast<QAbstractButton*>(watched); b && b->group() && b->group()->exclusive() &&
                                                                     b->isCheckable())
                return fletxaEnGrup(b, static_cast<QKeyEvent*>(event));
            break;
        case QEvent::ReadOnlyChange:
            if (auto* e = qobject_cast<QLineEdit*>(watched)) {
                ajustarCaixaLectura(e);
                demanar();
            }
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // The exclusive groups' Tab stops on their checked buttons.
    void botoMarcat()
    {
        for (QAbstractButton* b : m_window->findChildren<QAbstractButton*>())
            if (b->window() == m_window && botoExclusiu(b))
                ajustarBotoExclusiu(b);
    }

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

bool esPanell(const QWidget* w)
{
    if (w->property(kPanell).toBool() || qobject_cast<const QGroupBox*>(w))
        return true;
    const auto* f = qobject_cast<const QFrame*>(w);
    return f && f->frameShape() != QFrame::NoFrame && !qobject_cast<const QLabel*>(w) &&
           !qobject_cast<const QAbstractScrollArea*>(w);
}

void marcarPanell(QWidget* w)
{
    w->setProperty(kPanell, true);
}

bool esBotoTancament(const QWidget* w)
{
    const auto* b = qobject_cast<const QAbstractButton*>(w);
    if (!b)
        return false;
    static const QStringList kTancament = {QStringLiteral("acceptar"), QStringLiteral("cancel·lar"),
                                           QStringLiteral("tancar"),   QStringLiteral("sortir"),
                                           QStringLiteral("aceptar"),  QStringLiteral("cancelar"),
                                           QStringLiteral("cerrar"),   QStringLiteral("salir")};
    QString text = b->text();
    text.remove(u'&');
    return kTancament.contains(text.trimmed().toLower());
}

namespace {

// What stands side by side in a window or a panel: a control, or a panel whose
// controls are read together.
struct Element
{
    QWidget* widget;
    QRect rect; // in the window
};

QRect llocEnFinestra(const QWidget* w, const QWidget* window)
{
    return QRect(w->mapTo(window, QPoint(0, 0)), w->size());
}

// The elements in reading order: rows of elements that all share a row, taken by
// their top edges; an element joins a row only when none passed over before it
// must come first.
std::vector<Element> enFiles(std::vector<Element> elements)
{
    std::stable_sort(elements.begin(), elements.end(), [](const Element& a, const Element& b) {
        return a.rect.top() != b.rect.top() ? a.rect.top() < b.rect.top() : a.rect.left() < b.rect.left();
    });
    std::vector<Element> ordre;
    ordre.reserve(elements.size());
    std::vector<bool> pres(elements.size(), false);
    for (size_t i = 0; i < elements.size(); ++i) {
        if (pres[i])
            continue;
        std::vector<size_t> fila{i};
        std::vector<size_t> saltats;
        for (size_t k = i + 1; k < elements.size() && elements[k].rect.top() <= elements[i].rect.bottom(); ++k) {
            if (pres[k])
                continue;
            const QRect& r = elements[k].rect;
            const bool entra =
                std::all_of(fila.begin(), fila.end(),
                            [&](size_t f) { return mateixaFila(elements[f].rect, r); }) &&
                std::all_of(saltats.begin(), saltats.end(), [&](size_t s) {
                    return mateixaFila(elements[s].rect, r) && r.left() < elements[s].rect.left();
                });
            (entra ? fila : saltats).push_back(k);
        }
        std::stable_sort(fila.begin(), fila.end(), [&](size_t a, size_t b) {
            const QRect& ra = elements[a].rect;
            const QRect& rb = elements[b].rect;
            return ra.left() != rb.left() ? ra.left() < rb.left() : ra.top() < rb.top();
        });
        for (size_t f : fila) {
            pres[f] = true;
            ordre.push_back(elements[f]);
        }
    }
    return ordre;
}

// The controls inside `dins` (the window or a panel) in reading order, each panel
// right inside it read whole in its place.
void llegir(QWidget* dins, const QList<QWidget*>& controls, QWidget* window, QList<QWidget*>& ordre)
{
    std::vector<Element> elements;
    for (QWidget* c : controls) {
        // The outermost panel under `dins` that holds the control, or the control.
        QWidget* element = c;
        for (QWidget* p = c->parentWidget(); p && p != dins; p = p->parentWidget())
            if (esPanell(p))
                element = p;
        if (std::none_of(elements.begin(), elements.end(), [element](const Element& e) { return e.widget == element; }))
            elements.push_back({element, llocEnFinestra(element, window)});
    }
    for (const Element& e : enFiles(std::move(elements))) {
        if (controls.contains(e.widget)) {
            ordre.append(e.widget);
            continue;
        }
        QList<QWidget*> dinsPanell;
        for (QWidget* c : controls)
            if (e.widget->isAncestorOf(c))
                dinsPanell.append(c);
        llegir(e.widget, dinsPanell, window, ordre);
    }
}

} // namespace

QList<QWidget*> controlsEnOrdreLectura(QWidget* window)
{
    QList<QWidget*> controls;
    for (QWidget* w : window->findChildren<QWidget*>())
        if (paradaTabulacio(w, window) && w->isVisibleTo(window))
            controls.append(w);
    QList<QWidget*> ordre;
    ordre.reserve(controls.size());
    llegir(window, controls, window, ordre);
    // The closing buttons after what they close.
    std::stable_partition(ordre.begin(), ordre.end(), [](const QWidget* w) { return !esBotoTancament(w); });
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

int pasDeFletxa(const QKeyEvent* tecla)
{
    if ((tecla->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return 0;
    switch (tecla->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        return -1;
    case Qt::Key_Right:
    case Qt::Key_Down:
        return 1;
    default:
        return 0;
    }
}

} // namespace vorlu
