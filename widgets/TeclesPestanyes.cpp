/*
 * Turns key presses into clicks on a row of checkable options, or into index changes on a tab bar,
 * and then settles the focus. The window's shortcuts go to canviar, which clicks the option it
 * lands on; that click, like one by mouse, runs entrar, which moves the focus into the option's
 * view. Arrow keys come through eventFilter instead, which raises m_perFletxa around its click so
 * that entrar leaves the focus alone. Options and views are two parallel lists sharing one index,
 * and a tab bar, once given, takes the shortcuts over from them.
 */
#include "widgets/TeclesPestanyes.h"

#include <algorithm>

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QShortcut>
#include <QTabBar>
#include <QWidget>

#include "widgets/OrdreTabulacio.h"

namespace vorlu {

namespace {

// The first control Tab stops at in the window's chain that lies in the view.
QWidget* primerDeVista(QWidget* window, const QList<QPointer<QWidget>>& vista)
{
    // The focus chain is a ring, so coming back to the window itself ends the walk.
    for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
        if (w->window() != window || !w->isVisible() || !w->isEnabled() || w->focusProxy() ||
            (w->focusPolicy() & Qt::TabFocus) != Qt::TabFocus)
            continue;
        if (std::any_of(vista.begin(), vista.end(),
                        [w](const QPointer<QWidget>& v) { return v && (v == w || v->isAncestorOf(w)); }))
            return w;
    }
    return nullptr;
}

} // namespace

TeclesPestanyes::TeclesPestanyes(QWidget* window) : QObject(window), m_window(window)
{
    // X hands the shortcuts Ctrl+Shift+Tab as Tab with Shift (its key without
    // Shift); a key event made by hand comes as Backtab.
    const struct
    {
        QList<QKeySequence> tecles;
        int pas;
    } kTecles[] = {
        {{QKeySequence(Qt::CTRL | Qt::Key_Tab)}, 1},
        {{QKeySequence(Qt::CTRL | Qt::Key_PageDown)}, 1},
        {{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab)},
         -1},
        {{QKeySequence(Qt::CTRL | Qt::Key_PageUp)}, -1},
    };
    for (const auto& t : kTecles) {
        auto* drecera = new QShortcut(window);
        drecera->setKeys(t.tecles);
        drecera->setContext(Qt::WindowShortcut);
        connect(drecera, &QShortcut::activated, this, [this, pas = t.pas] { canviar(pas); });
    }
}

void TeclesPestanyes::afegir(QAbstractButton* opcio, const QList<QWidget*>& vista)
{
    // The click handler keeps this index for good, so entries of both lists must stay in place; a
    // destroyed option just leaves a null pointer there.
    const qsizetype i = m_opcions.size();
    m_opcions.append(opcio);
    QList<QPointer<QWidget>> v;
    for (QWidget* w : vista)
        v.append(w);
    m_vistes.append(v);
    opcio->installEventFilter(this);
    connect(opcio, &QAbstractButton::clicked, this, [this, i] { entrar(i); });
}

void TeclesPestanyes::afegir(QTabBar* barra)
{
    m_barra = barra;
}

void TeclesPestanyes::canviar(int pas)
{
    if (m_barra) {
        const int n = m_barra->count();
        for (int k = 1; k < n; ++k) {
            // Adding n * n keeps the left side of % from going negative: with 4 tabs, from tab 0 a
            // step of -1 gives (0 - 1 + 16) % 4 = 3, the last.
            const int i = (m_barra->currentIndex() + pas * k + n * n) % n;
            if (m_barra->isTabEnabled(i) && m_barra->isTabVisible(i)) {
                m_barra->setCurrentIndex(i);
                break;
            }
        }
        if (QWidget* focus = QApplication::focusWidget(); !focus || focus->window() != m_window)
            m_barra->setFocus(Qt::TabFocusReason);
        return;
    }
    const qsizetype n = m_opcions.size();
    qsizetype actual = -1;
    for (qsizetype i = 0; i < n; ++i)
        if (m_opcions[i] && m_opcions[i]->isChecked())
            actual = i;
    for (qsizetype k = 1; k <= n; ++k) {
        // With none checked the count starts just outside the row: of 3 options, a step of 1 gives
        // (-1 + 1 + 9) % 3 = 0 and a step of -1 gives (0 - 1 + 9) % 3 = 2. At k = n it is back at
        // the checked one, which is not clicked again.
        QAbstractButton* b = m_opcions[((actual < 0 ? (pas > 0 ? -1 : 0) : actual) + pas * k + n * n) % n];
        if (!b || !b->isEnabled() || !b->isVisibleTo(m_window))
            continue;
        if (!b->isChecked())
            b->click();
        return;
    }
}

void TeclesPestanyes::entrar(qsizetype i)
{
    QAbstractButton* opcio = m_opcions.at(i);
    if (!opcio)
        return;
    if (m_perFletxa)
        return;
    // The chain as the view now stands.
    refrescarTabulacio(m_window);
    if (QWidget* primer = primerDeVista(m_window, m_vistes.at(i))) {
        primer->setFocus(Qt::TabFocusReason);
        return;
    }
    // A view with nothing to type in: on its option, unless the focus stands
    // on something still shown elsewhere in the window.
    QWidget* focus = QApplication::focusWidget();
    const bool enUnaOpcio =
        std::any_of(m_opcions.begin(), m_opcions.end(), [focus](const QPointer<QAbstractButton>& o) { return o == focus; });
    if (enUnaOpcio || !focus || !focus->isVisible() || focus->window() != m_window)
        opcio->setFocus(Qt::TabFocusReason);
}

bool TeclesPestanyes::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* tecla = static_cast<QKeyEvent*>(event);
    const int pas = pasDeFletxa(tecla);
    if (pas == 0)
        return false;
    const qsizetype des = m_opcions.indexOf(qobject_cast<QAbstractButton*>(watched));
    if (des < 0)
        return false;
    // The option beside it that can be chosen, without going round.
    for (qsizetype j = des + pas; j >= 0 && j < m_opcions.size(); j += pas) {
        QAbstractButton* b = m_opcions.at(j);
        if (!b || !b->isEnabled() || !b->isVisibleTo(m_window))
            continue;
        // click() emits clicked before it returns, so entrar runs while the flag is up.
        m_perFletxa = true;
        if (!b->isChecked())
            b->click();
        m_perFletxa = false;
        b->setFocus(Qt::TabFocusReason);
        break;
    }
    // The arrow is used up even at the end of the row, so the button never handles it itself.
    return true;
}

} // namespace vorlu
