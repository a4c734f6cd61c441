#include "widgets/AjustPantalla.h"

#include <algorithm>
#include <QAbstractButton>
#include <QApplication>
#include <QBoxLayout>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QList>
#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QSizePolicy>
#include <QTimer>
#include <QWidget>

#include "widgets/AjustAmplada.h"
#include "widgets/FilaEstreta.h"
#include "widgets/OrdreTabulacio.h"
#include "widgets/ScrollWheel.h"
#include "widgets/Windows.h"

namespace vorlu {

namespace {

const QString kNomArea = QStringLiteral("vorlu_ajustPantalla");
const QString kNomContingut = QStringLiteral("vorlu_contingutAjust");
const QString kNomPeu = QStringLiteral("vorlu_peuAjust");
// On a window whose controls stand where the window put them: the height of the
// closing buttons' band below the scrolled content, and each of the band's
// controls' place below its top.
const char* const kAlcadaPeu = "vorlu_alcadaPeu";
const char* const kLlocPeu = "vorlu_llocPeu";
// The band's controls' places from the window's left and widths, where the window is wide enough.
const char* const kXPeu = "vorlu_xPeu";
const char* const kAmpladaPeu = "vorlu_ampladaPeu";
// A block at a window's corner that lays out all its controls in a column.
const char* const kBlocColumna = "vorlu_blocColumna";
// One of the views that take turns in one place of a window.
const char* const kVista = "vorlu_vista";
// Room kept under a control of the band the window shows later (a progress bar).
constexpr int kMargePeu = 8;
// Room between closing buttons put in a row.
constexpr int kEntreBotons = 6;
// Room kept under the lowest control of content that stands where the window put it.
constexpr int kMargeContingut = 3;
// On such content: its height with every view's controls, which sizes the window.
const char* const kAlcadaTotes = "vorlu_alcadaTotes";

// Whether a widget was hidden by the program: it stays hidden when its window shows.
bool amagat(const QWidget* w)
{
    return w->isHidden() && w->testAttribute(Qt::WA_WState_ExplicitShowHide);
}

// Whether the widget shows with its window (the window may be showing right now,
// its widgets not yet).
bool esMostra(const QWidget* w, const QWidget* window)
{
    for (; w && w != window; w = w->parentWidget())
        if (amagat(w))
            return false;
    return true;
}

// The window's closing buttons, none of a list or sheet of its own nor of a part
// it hides; those it shows at times (on a view of its own) count.
QList<QWidget*> botonsTancament(QWidget* window)
{
    QList<QWidget*> botons;
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
        if (b->window() != window || !esMostra(b->parentWidget(), window) || !esBotoTancament(b))
            continue;
        bool enLlista = false;
        for (QWidget* p = b->parentWidget(); p && p != window; p = p->parentWidget())
            enLlista = enLlista || qobject_cast<QAbstractScrollArea*>(p);
        if (!enLlista)
            botons << b;
    }
    return botons;
}

bool conte(QLayoutItem* item, const QWidget* w)
{
    if (QWidget* iw = item->widget())
        return iw == w || iw->isAncestorOf(w);
    if (QLayout* l = item->layout())
        for (int i = 0; i < l->count(); ++i)
            if (conte(l->itemAt(i), w))
                return true;
    return false;
}

// The window's own widgets (not its windows), each with whether the program hid it.
QList<QPair<QWidget*, bool>> fills(QWidget* window)
{
    QList<QPair<QWidget*, bool>> llista;
    for (QWidget* w : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!w->isWindow())
            llista.append({w, amagat(w)});
    return llista;
}

// Moving a widget to another parent hides it: shows again what the program did
// not hide.
void tornarAMostrar(const QList<QPair<QWidget*, bool>>& llista)
{
    for (const auto& [w, eraAmagat] : llista)
        if (!eraAmagat && w->isHidden())
            w->show();
}

// Scrolls the control with the focus whole into view (not only its text cursor,
// as ensureWidgetVisible takes it); again once the content has laid out what
// showed with it (a panel shown and its first box given the focus at once).
void mostrarEnfocat(QScrollArea* area, QWidget* control)
{
    const auto mostrar = [area](const QWidget* c) {
        const QRect r(c->mapTo(area->widget(), QPoint(0, 0)), c->size());
        area->ensureVisible(r.center().x(), r.center().y(), r.width() / 2 + 8, r.height() / 2 + 8);
    };
    mostrar(control);
    QTimer::singleShot(0, area, [area, mostrar, c = QPointer<QWidget>(control)] {
        if (!c || !c->hasFocus() || !area->widget() || !area->widget()->isAncestorOf(c))
            return;
        if (QLayout* l = area->widget()->layout())
            l->activate();
        QEvent refes(QEvent::LayoutRequest);
        QApplication::sendEvent(area, &refes);
        mostrar(c);
    });
}

QScrollArea* nouArea(QWidget* window, QWidget* contingut)
{
    auto* area = new QScrollArea(window);
    area->setObjectName(kNomArea);
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus);
    area->setWidgetResizable(true);
    area->setWidget(contingut);
    RodaAlDesplacament(area);
    // The window's own background shows through, as it did under its controls.
    area->viewport()->setAutoFillBackground(false);
    contingut->setAutoFillBackground(false);
    // Made while its window shows: shown by hand, as the window shows its
    // children before it is told it shows.
    area->show();
    QObject::connect(qApp, &QApplication::focusChanged, area, [area](QWidget*, QWidget* ara) {
        if (ara && area->widget() && area->widget()->isAncestorOf(ara))
            mostrarEnfocat(area, ara);
    });
    return area;
}

// The widget whose layout lays the window out: the window, or the block marked
// with marcarBlocColumna; nullptr for neither.
QWidget* titularColumna(QWidget* window)
{
    if (window->layout())
        return window;
    for (QWidget* w : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!w->isWindow() && w->property(kBlocColumna).toBool() && w->layout())
            return w;
    return nullptr;
}

// The titular's layout, when it is a column, stays in the content (moved to it
// unless the content is the titular) but for the items that hold closing
// buttons: those go to a foot below the content, with the layout's margins. The
// foot; nullptr, moving nothing, for another layout or buttons it does not hold.
QWidget* separarColumna(QWidget* window, QWidget* titular, QWidget* contingut, const QList<QWidget*>& botons)
{
    auto* columna = qobject_cast<QBoxLayout*>(titular->layout());
    if (!columna || columna->direction() != QBoxLayout::TopToBottom || botons.isEmpty())
        return nullptr;
    for (const QWidget* b : botons) {
        bool hiEs = false;
        for (int i = 0; i < columna->count() && !hiEs; ++i)
            hiEs = conte(columna->itemAt(i), b);
        if (!hiEs)
            return nullptr;
    }
    columna->activate();
    const QMargins marges = columna->contentsMargins();
    const int espai = std::max(0, columna->spacing());
    QList<QLayoutItem*> alPeu;
    for (int i = 0; i < columna->count();) {
        QLayoutItem* item = columna->itemAt(i);
        if (std::any_of(botons.begin(), botons.end(), [item](const QWidget* b) { return conte(item, b); })) {
            alPeu << columna->takeAt(i);
        } else {
            ++i;
        }
    }
    // The room that kept the buttons apart from the content leaves with them.
    for (int i = columna->count() - 1; i >= 0 && columna->itemAt(i)->spacerItem(); --i)
        if (!(columna->itemAt(i)->expandingDirections() & Qt::Vertical))
            delete columna->takeAt(i);
    if (contingut != titular)
        contingut->setLayout(columna);
    contingut->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // As short as the column allows: the room a larger window gave it would only scroll.
    contingut->setMinimumSize(titular->width(), 0);

    auto* peu = new QWidget(window);
    peu->setObjectName(kNomPeu);
    auto* files = new QVBoxLayout(peu);
    files->setContentsMargins(marges.left(), 0, marges.right(), marges.bottom());
    files->setSpacing(espai);
    for (QLayoutItem* item : alPeu) {
        if (QLayout* l = item->layout()) {
            files->addLayout(l);
        } else if (QWidget* w = item->widget()) {
            files->addWidget(w, 0, item->alignment());
            delete item;
        } else {
            files->addItem(item);
        }
    }
    return peu;
}

// The closing buttons alone, in a row at the foot, in their reading order, the
// row ending where the rightmost of them ended; the band's height.
int botonsEnFila(QList<QWidget*> botons)
{
    std::sort(botons.begin(), botons.end(), [](const QWidget* a, const QWidget* b) {
        return a->y() != b->y() ? a->y() < b->y() : a->x() < b->x();
    });
    int dreta = 0;
    int amplada = -kEntreBotons;
    int alcada = 0;
    for (const QWidget* b : botons) {
        dreta = std::max(dreta, b->geometry().right() + 1);
        amplada += b->width() + kEntreBotons;
        alcada = std::max(alcada, b->height());
    }
    int x = std::max(kMargePeu, dreta - amplada);
    for (QWidget* b : botons) {
        b->setProperty(kLlocPeu, kMargePeu);
        b->setProperty(kXPeu, x);
        b->setProperty(kAmpladaPeu, b->width());
        x += b->width() + kEntreBotons;
    }
    return kMargePeu + alcada + kMargePeu;
}

// A window whose controls stand where it put them: those lying wholly in the band
// of its closing buttons, at its foot, stay; the rest go to the content. A short
// band rises over the controls that stand beside the buttons where the window
// would not fit room otherwise; where the band would be more than a quarter of
// the window, there is none, and the buttons alone go to a row at the foot.
void separarBanda(QWidget* window, QWidget* contingut, const QList<QWidget*>& botons, QSize room)
{
    int dalt = window->height();
    for (const QWidget* b : botons)
        dalt = std::min(dalt, b->mapTo(window, QPoint(0, 0)).y());
    QList<QWidget*> controls;
    for (QWidget* w : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!w->isWindow())
            controls << w;
    const auto travessa = [&controls](int y, bool amagats) {
        return std::find_if(controls.begin(), controls.end(), [y, amagats](const QWidget* w) {
            return amagat(w) == amagats && w->geometry().top() < y && w->geometry().bottom() >= y;
        });
    };
    // One the window hides now, shown on another view, that starts no higher
    // above the band than the band is tall (a caption over a control of the
    // band) stands in the band; one shown across the band's top raises it.
    for (auto w = travessa(dalt, true); w != controls.end(); w = travessa(dalt, true)) {
        if (dalt - (*w)->geometry().top() > window->height() - dalt)
            break;
        dalt = (*w)->geometry().top();
    }
    bool banda = true;
    if (travessa(dalt, false) != controls.end()) {
        // Where the window, ending under its lowest control, fits the room, it
        // scrolls nothing: all stays in the content, the buttons in their places.
        int sencera = 0;
        for (const QWidget* w : controls)
            if (!amagat(w))
                sencera = std::max(sencera, w->geometry().bottom() + 1 + kMargeContingut);
        if (sencera <= room.height() && window->width() <= room.width()) {
            dalt = window->height();
        } else {
            for (auto w = travessa(dalt, false); w != controls.end() && banda; w = travessa(dalt, false)) {
                dalt = (*w)->geometry().top();
                banda = window->height() - dalt <= window->height() / 4;
            }
        }
    }
    QList<QWidget*> enBanda;
    int alcadaPeu = 0;
    if (banda) {
        for (QWidget* w : controls)
            if (w->geometry().top() >= dalt)
                enBanda << w;
        for (QWidget* w : enBanda) {
            w->setProperty(kLlocPeu, w->geometry().top() - dalt);
            w->setProperty(kXPeu, w->x());
            w->setProperty(kAmpladaPeu, w->width());
        }
        alcadaPeu = window->height() - dalt;
    } else {
        for (QWidget* b : botons)
            enBanda << b;
        alcadaPeu = botonsEnFila(botons);
    }
    // The content ends a little below its lowest control, whatever room the
    // window left under it: that room would only scroll.
    int baix = 0;
    for (QWidget* w : controls) {
        if (enBanda.contains(w))
            continue;
        const QRect lloc = w->geometry();
        baix = std::max(baix, lloc.bottom() + 1);
        w->setParent(contingut);
        w->setGeometry(lloc);
    }
    const int totes = std::min(banda ? dalt : window->height(), baix + kMargeContingut);
    contingut->setMinimumSize(window->width(), totes);
    contingut->setProperty(kAlcadaTotes, totes);
    window->setProperty(kAlcadaPeu, alcadaPeu);
}

// A plain framed box: only its line is its own.
bool esContorn(const QWidget* w)
{
    const auto* f = qobject_cast<const QFrame*>(w);
    return f && w->metaObject() == &QFrame::staticMetaObject && f->frameShape() != QFrame::NoFrame;
}

// A widget that only holds others: a plain widget or an unframed plain frame.
bool esContenidor(const QWidget* w)
{
    if (w->metaObject() == &QWidget::staticMetaObject)
        return true;
    const auto* f = qobject_cast<const QFrame*>(w);
    return f && w->metaObject() == &QFrame::staticMetaObject && f->frameShape() == QFrame::NoFrame;
}

int baixMostrat(const QWidget* w, const QWidget* contingut, bool totes = false);

// Where a framed box of the content may end at the highest: a margin under the
// controls it shows; 0 for a box holding none.
int baixContorn(const QWidget* c, const QWidget* contingut, bool totes = false)
{
    const int baix = baixMostrat(c, contingut, totes);
    return baix > 0 ? baix + kMargeContingut : 0;
}

// The bottom, in contingut, of the lowest control w shows (or holds, with
// totes): a holder by the controls it holds, within its own room; the content's
// own framed boxes too, as their lines follow the content's end.
int baixMostrat(const QWidget* w, const QWidget* contingut, bool totes)
{
    int baix = 0;
    for (const QWidget* c : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (c->isWindow() || (!totes && amagat(c)))
            continue;
        const int peu = c->mapTo(contingut, QPoint(0, c->height())).y();
        if (w == contingut && esContorn(c))
            baix = std::max(baix, baixContorn(c, contingut, totes));
        else
            baix = std::max(baix, esContenidor(c) ? std::min(peu, baixMostrat(c, contingut, totes)) : peu);
    }
    return baix;
}

// The height of content whose lowest control shown ends at baix: a margin under
// that control, which gives way where the view shows the control whole without
// it (scrolling would uncover only the margin).
int ambMargeSota(const QScrollArea* area, int baix)
{
    const int vista = area->viewport()->height();
    return vista >= baix && vista < baix + kMargeContingut ? vista : baix + kMargeContingut;
}

// Content whose controls stand where the window put them scrolls as far as the
// view shown needs: its height follows what shows as views take turns, and the
// outlines that reached its end end at the area's foot or the content's end.
class SeguirVista final : public QObject
{
public:
    SeguirVista(QScrollArea* area, QWidget* contingut)
        : QObject(contingut), m_area(area), m_contingut(contingut), m_amplada(contingut->minimumWidth())
    {
        // The framed boxes under every control: each keeps its distance to the end.
        const int totes = contingut->property(kAlcadaTotes).toInt();
        const int controls = baixMostrat(contingut, contingut, true);
        for (QWidget* c : contingut->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (esContorn(c) && c->geometry().bottom() + 1 >= controls)
                m_contorns.append({c, totes - c->geometry().bottom() - 1});
        contingut->installEventFilter(this);
        for (QWidget* c : contingut->findChildren<QWidget*>())
            c->installEventFilter(this);
        area->viewport()->installEventFilter(this);
        recomptar();
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::ShowToParent || e->type() == QEvent::HideToParent)
            recomptar();
        else if (o == m_contingut && e->type() == QEvent::Resize)
            allargar();
        else if (o == m_area->viewport() && e->type() == QEvent::Resize && !m_reckoning)
            recomptar();
        return false;
    }

private:
    void recomptar()
    {
        m_reckoning = true;
        const int totes = m_contingut->property(kAlcadaTotes).toInt();
        m_contingut->setMinimumHeight(
            std::min(totes, ambMargeSota(m_area, baixMostrat(m_contingut, m_contingut))));
        // Its width too: as wide as what shows reaches, no wider than all views.
        int dreta = 0;
        for (const QWidget* c : m_contingut->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!c->isWindow() && c->isVisibleTo(m_contingut))
                dreta = std::max(dreta, c->geometry().right() + 1);
        m_contingut->setMinimumWidth(std::min(m_amplada, dreta));
        QEvent refes(QEvent::LayoutRequest);
        QApplication::sendEvent(m_area, &refes);
        allargar();
        m_reckoning = false;
    }

    void allargar()
    {
        for (const auto& [c, distancia] : m_contorns) {
            if (c)
                c->resize(c->width(), std::max(0, std::max(m_contingut->height() - distancia,
                                                           baixContorn(c, m_contingut)) - c->y()));
        }
    }

    QScrollArea* m_area;
    QWidget* m_contingut;
    // The content's least width with every view's controls.
    int m_amplada;
    QList<QPair<QPointer<QWidget>, int>> m_contorns;
    bool m_reckoning = false;
};

// The size of the content whole, with every view's controls.
QSize midaContingut(const QWidget* contingut)
{
    QSize mida = contingut->minimumSize().expandedTo(contingut->minimumSizeHint());
    if (contingut->property(kAlcadaTotes).isValid())
        mida.setHeight(std::max(mida.height(), contingut->property(kAlcadaTotes).toInt()));
    return mida;
}

// The size the window needs whole: its content's and its foot's.
QSize midaSencera(QWidget* window, const QScrollArea* area)
{
    const QSize contingut = midaContingut(area->widget());
    if (const QWidget* peu = window->findChild<QWidget*>(kNomPeu, Qt::FindDirectChildrenOnly))
        return {std::max(contingut.width(), peu->minimumSizeHint().width()),
                contingut.height() + peu->sizeHint().height()};
    int peu = window->property(kAlcadaPeu).toInt();
    for (const QWidget* w : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->property(kLlocPeu).isValid() && !amagat(w))
            peu = std::max(peu, w->property(kLlocPeu).toInt() + w->height() + kMargePeu);
    return {contingut.width(), contingut.height() + peu};
}

// The layouts whose bottom margins stand one inside the other at the foot of
// l: l, then the layout of the item that alone ends lowest in it (a framed box
// and its rows), and so on.
QList<QLayout*> margesAlPeu(QLayout* l)
{
    QList<QLayout*> cadena;
    while (l && !cadena.contains(l)) {
        cadena << l;
        QLayoutItem* baix = nullptr;
        bool sol = false;
        for (int i = 0; i < l->count(); ++i) {
            QLayoutItem* item = l->itemAt(i);
            if (item->isEmpty() || item->spacerItem())
                continue;
            if (!baix || item->geometry().bottom() > baix->geometry().bottom()) {
                baix = item;
                sol = true;
            } else if (item->geometry().bottom() == baix->geometry().bottom()) {
                sol = false;
            }
        }
        l = !sol             ? nullptr
            : baix->layout() ? baix->layout()
            : baix->widget() ? baix->widget()->layout()
                             : nullptr;
    }
    return cadena;
}

// The bottom margins at the foot of scrolled content laid out by layouts give
// way, the outer first, where the view shown would scroll by no more than they
// add up to: scrolling would uncover only them. Reckoned again as the content's
// height or the view changes; a margin no longer at the foot is as it was.
class CedirMarges final : public QObject
{
public:
    explicit CedirMarges(QScrollArea* area) : QObject(area), m_area(area)
    {
        connect(area->verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] { recomptar(); });
        area->viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o == m_area->viewport() && e->type() == QEvent::Resize)
            recomptar();
        return false;
    }

private:
    // The content's height as its layout needs it at the area's width.
    int alcada() const
    {
        QWidget* contingut = m_area->widget();
        int alcada = midaContingut(contingut).height();
        // Wrapped lines make it as tall as the area's width asks.
        if (contingut->layout()->hasHeightForWidth())
            alcada = std::max(alcada, contingut->heightForWidth(m_area->viewport()->width()));
        return alcada;
    }

    void recomptar()
    {
        QWidget* contingut = m_area->widget();
        if (m_reckoning || !contingut || !contingut->layout())
            return;
        m_reckoning = true;
        const QList<QLayout*> cadena = margesAlPeu(contingut->layout());
        for (QLayout* l : cadena)
            if (std::none_of(m_originals.begin(), m_originals.end(),
                             [l](const auto& o) { return o.first == l; }))
                m_originals.append({l, l->contentsMargins().bottom()});
        int cedit = 0;
        int cedible = 0;
        for (const auto& [l, original] : m_originals) {
            if (!l)
                continue;
            if (cadena.contains(l.data())) {
                cedit += original - l->contentsMargins().bottom();
                cedible += original;
            } else {
                posar(l, original);
            }
        }
        const int sobra = alcada() + cedit - m_area->viewport()->height();
        const auto originalDe = [this](const QLayout* l) {
            return std::find_if(m_originals.begin(), m_originals.end(),
                                [l](const auto& o) { return o.first == l; })
                ->second;
        };
        int dona = sobra > 0 && sobra <= cedible ? sobra : 0;
        for (QLayout* l : cadena) {
            const int cedeix = std::min(originalDe(l), dona);
            dona -= cedeix;
            posar(l, originalDe(l) - cedeix);
        }
        // A margin that is not all that holds the content's height (a box
        // as tall as another's text) gives nothing: as they were.
        if (sobra > 0 && sobra <= cedible && alcada() > m_area->viewport()->height())
            for (QLayout* l : cadena)
                posar(l, originalDe(l));
        // Reckoned now, not a few turns of the event loop later: the scroll
        // bar shows what the view needs as soon as it shows.
        contingut->layout()->activate();
        QEvent refes(QEvent::LayoutRequest);
        QApplication::sendEvent(m_area, &refes);
        m_reckoning = false;
    }

    void posar(QLayout* l, int baix)
    {
        QMargins marges = l->contentsMargins();
        if (marges.bottom() == baix)
            return;
        marges.setBottom(baix);
        l->setContentsMargins(marges);
        // The widgets holding it and every layout of the content reckon their sizes again.
        for (QWidget* w = l->parentWidget(); w && w != m_area->widget(); w = w->parentWidget())
            w->updateGeometry();
        for (QLayout* altre : m_area->widget()->findChildren<QLayout*>())
            altre->invalidate();
    }

    QScrollArea* m_area;
    QList<QPair<QPointer<QLayout>, int>> m_originals;
    bool m_reckoning = false;
};

// The band's controls in their places below the content's area (its foot at
// dalt); moved left together where the window is narrower than they reach,
// none past its left side nor over another (estrenyerFila).
void situarBanda(QWidget* window, int amplada, int dalt)
{
    QList<QWidget*> banda;
    QList<PecaFila> peces;
    for (QWidget* w : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!w->property(kLlocPeu).isValid())
            continue;
        banda << w;
        peces.append({QRect(w->property(kXPeu).toInt(), w->property(kLlocPeu).toInt(),
                            w->property(kAmpladaPeu).toInt(), w->height()),
                      !amagat(w), !qobject_cast<QAbstractButton*>(w) && !qobject_cast<QLabel*>(w)});
    }
    const QList<QPair<int, int>> llocs = estrenyerFila(peces, amplada, kMargePeu);
    for (qsizetype i = 0; i < banda.size(); ++i)
        banda[i]->setGeometry(llocs[i].first, dalt + peces[i].lloc.y(), llocs[i].second, banda[i]->height());
}

// Sizes a fitted window to room: its content's area as large as it may be, a
// vertical scroll bar's width more where its content scrolls up and down.
bool dimensionar(QWidget* window, QScrollArea* area, QSize room)
{
    const QSize sencera = midaSencera(window, area);
    QSize mida = sencera.boundedTo(room);
    if (mida.height() < sencera.height())
        mida.setWidth(std::min(room.width(), mida.width() + area->verticalScrollBar()->sizeHint().width()));
    // Where the width is whole, no horizontal bar: the area would show one while
    // it makes room for the vertical one.
    const bool ampladaSencera = mida.width() >= sencera.width() + (mida.height() < sencera.height()
                                                                     ? area->verticalScrollBar()->sizeHint().width()
                                                                     : 0);
    area->setHorizontalScrollBarPolicy(ampladaSencera ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    // A horizontal bar takes its height from the view, not from the content's height.
    if (!ampladaSencera && mida.height() == sencera.height())
        mida.setHeight(
            std::min(room.height(), mida.height() + area->horizontalScrollBar()->sizeHint().height()));
    const int peu = sencera.height() - midaContingut(area->widget()).height();
    const bool fixa = window->minimumSize() == window->maximumSize();
    window->setMinimumSize(0, 0);
    window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (!window->layout()) {
        // The band's controls below the content's area, in their places.
        area->setGeometry(0, 0, mida.width(), mida.height() - peu);
        situarBanda(window, mida.width(), area->height());
    }
    const bool canvia = mida != window->size();
    if (fixa)
        window->setFixedSize(mida);
    else
        window->resize(mida);
    return canvia;
}

// Content wider than the room narrowed to end inside its view, a vertical
// scroll bar's width left beside it (a caption that wraps makes the content
// taller: it may come to scroll up and down); true when something narrowed.
bool estrenyerContingut(QWidget* window, const QScrollArea* area, QSize room)
{
    const int amplada = room.width() - area->verticalScrollBar()->sizeHint().width();
    const QSize sencera = midaSencera(window, area);
    QWidget* contingut = area->widget();
    const int baixAbans = baixMostrat(contingut, contingut, true);
    if (sencera.width() + (sencera.height() > room.height() ? room.width() - amplada : 0) <= room.width() ||
        !estrenyerAAmplada(contingut, amplada))
        return false;
    // Content that stands where the window put it: taller with every view by
    // what the captions that wrapped pushed down.
    if (contingut->property(kAlcadaTotes).isValid()) {
        if (const int creix = baixMostrat(contingut, contingut, true) - baixAbans; creix > 0) {
            const int totes = contingut->property(kAlcadaTotes).toInt() + creix;
            contingut->setProperty(kAlcadaTotes, totes);
            contingut->setMinimumHeight(totes);
        }
    }
    return true;
}

// The height of the content's view in a window sized to room: room less the
// foot below it and a horizontal bar.
int alcadaVista(QWidget* window, const QScrollArea* area, QSize room)
{
    const QSize sencera = midaSencera(window, area);
    const int peu = sencera.height() - midaContingut(area->widget()).height();
    const int barra = area->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff
                          ? 0
                          : area->horizontalScrollBar()->sizeHint().height();
    return std::min(sencera.height(), room.height()) - peu - barra;
}

// Whether some control of the window other than the fitting's area takes the Tab.
bool hiHaParades(const QWidget* window, const QScrollArea* area)
{
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        if (w->window() != window ||
            (w != area->widget() && area->isAncestorOf(w) && !area->widget()->isAncestorOf(w)))
            continue;
        if (w != area && (w->focusPolicy() & Qt::TabFocus) && esMostra(w, window))
            return true;
    }
    return false;
}

// In a window where no control takes the Tab (a page of text), the content's
// area takes it while the content scrolls, so the keys scroll it.
void focusSenseParades(QWidget* window, QScrollArea* area)
{
    if (hiHaParades(window, area))
        return;
    const auto seguir = [area] {
        area->setFocusPolicy(area->verticalScrollBar()->maximum() > 0 ? Qt::StrongFocus : Qt::NoFocus);
    };
    QObject::connect(area->verticalScrollBar(), &QScrollBar::rangeChanged, area, seguir);
    seguir();
}

} // namespace

void marcarBlocColumna(QWidget* bloc)
{
    bloc->setProperty(kBlocColumna, true);
}

void marcarVista(QWidget* vista)
{
    vista->setProperty(kVista, true);
}

namespace {

// A layout keeps its sizes until told: every layout of the window reckons again,
// those nested in others too.
void refer(QWidget* window)
{
    for (QLayout* l : window->findChildren<QLayout*>())
        l->invalidate();
}

// In scrolled content a hidden view's room would only scroll: a view that keeps
// its room while hidden (a panel the window shows at times) lets it go, and
// takes it again as it shows.
void soltarLlocs(QWidget* window)
{
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->property(kVista).toBool() || !w->sizePolicy().retainSizeWhenHidden())
            continue;
        QSizePolicy p = w->sizePolicy();
        p.setRetainSizeWhenHidden(false);
        w->setSizePolicy(p);
    }
    refer(window);
}

} // namespace

VistesReservades::VistesReservades(QWidget* window) : m_window(window)
{
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->property(kVista).toBool() || !w->isHidden() || w->sizePolicy().retainSizeWhenHidden())
            continue;
        QSizePolicy p = w->sizePolicy();
        p.setRetainSizeWhenHidden(true);
        w->setSizePolicy(p);
        m_reservades << w;
    }
    if (!m_reservades.isEmpty())
        refer(window);
}

VistesReservades::~VistesReservades()
{
    for (QWidget* w : m_reservades) {
        QSizePolicy p = w->sizePolicy();
        p.setRetainSizeWhenHidden(false);
        w->setSizePolicy(p);
    }
    if (!m_reservades.isEmpty())
        refer(m_window);
}

QScrollArea* fittingScrollArea(const QWidget* window)
{
    return window ? window->findChild<QScrollArea*>(kNomArea, Qt::FindDirectChildrenOnly) : nullptr;
}

bool ajustarAEspai(QWidget* window, QSize room)
{
    if (!window || window->isMaximized() || window->isFullScreen())
        return false;
    // Sized for its tallest view; once fitted, the scrolled content follows the one shown.
    if (QScrollArea* area = fittingScrollArea(window)) {
        const VistesReservades totes(window);
        return dimensionar(window, area, room);
    }
    if (window->width() <= room.width() && window->height() <= room.height())
        return false;
    const VistesReservades totes(window);
    // Larger than its layout needs: smaller first, down to that.
    if (QLayout* l = window->layout()) {
        const QSize minim = l->totalMinimumSize();
        const QSize mida = window->size().boundedTo(room).expandedTo(minim);
        if (mida.width() <= room.width() && mida.height() <= room.height()) {
            if (window->minimumSize() == window->maximumSize())
                window->setFixedSize(mida);
            else
                window->resize(mida);
            return true;
        }
    }
    const QList<QPair<QWidget*, bool>> abans = fills(window);
    const QList<QWidget*> botons = botonsTancament(window);
    QWidget* titular = titularColumna(window);
    // A block holding the window's column is the content itself.
    const bool bloc = titular && titular != window;
    QWidget* contingut = bloc ? titular : new QWidget;
    QScrollArea* area = nullptr;
    // A layout of another kind (a page of tabs, a table of captions) scrolls sideways as it is.
    bool estrenyer = true;
    if (QWidget* peu = titular ? separarColumna(window, titular, contingut, botons) : nullptr) {
        // What the layout did not place moves with the content, where it stood.
        for (const auto& [w, eraAmagat] : abans) {
            if (w->parentWidget() == window && w != peu && w != contingut) {
                const QRect lloc = w->geometry();
                w->setParent(contingut);
                w->setGeometry(lloc);
            }
        }
        area = nouArea(window, contingut);
        auto* columna = new QVBoxLayout(window);
        columna->setContentsMargins(0, 0, 0, 0);
        columna->setSpacing(0);
        columna->addWidget(area, 1);
        columna->addWidget(peu);
        new CedirMarges(area);
    } else {
        if (bloc)
            contingut = new QWidget;
        contingut->setObjectName(kNomContingut);
        if (!window->layout()) {
            separarBanda(window, contingut, botons, room);
            area = nouArea(window, contingut);
        } else {
            // A layout of another kind: the whole window scrolls.
            estrenyer = false;
            // As short as the layout allows, with a margin under its last row: the
            // room a larger window gave it would only scroll.
            QLayout* disposicio = window->layout();
            QMargins marges = disposicio->contentsMargins();
            marges.setBottom(std::min(marges.bottom(), kMargeContingut));
            disposicio->setContentsMargins(marges);
            contingut->setMinimumWidth(window->width());
            contingut->setLayout(disposicio);
            area = nouArea(window, contingut);
            auto* columna = new QVBoxLayout(window);
            columna->setContentsMargins(0, 0, 0, 0);
            columna->addWidget(area);
            new CedirMarges(area);
        }
    }
    tornarAMostrar(abans);
    focusSenseParades(window, area);
    dimensionar(window, area, room);
    if (estrenyer && estrenyerContingut(window, area, room))
        dimensionar(window, area, room);
    if (escurcarALaVista(area->widget(), alcadaVista(window, area, room)))
        dimensionar(window, area, room);
    if (area->widget()->property(kAlcadaTotes).isValid())
        new SeguirVista(area, area->widget());
    soltarLlocs(window);
    return true;
}

} // namespace vorlu
