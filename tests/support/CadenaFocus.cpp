/*
 * Checks that Tab visits a window's controls in reading order, and records where Tab really goes.
 * The Tab stops are taken from Qt's focus chain; a caller's fixed order is checked on them first,
 * then each remaining pair is compared by position, with closing buttons last. Position is judged
 * panel by panel, so a control is compared through the panel around it when the other lies
 * outside. The sub-page check repeats this after clicking each page button, while the recorded
 * walk sends key events instead of trusting the chain.
 */
#include "tests/support/CadenaFocus.h"

#include <algorithm>
#include <cmath>

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <utility>

#include "widgets/OrdreTabulacio.h"

namespace vorlu::test {

namespace {

// Window coordinates make controls with different parents comparable.
QRect llocFinestra(const QWidget* w, const QWidget* window)
{
    return QRect(w->mapTo(window, QPoint(0, 0)), w->size());
}

QString descripcio(const QWidget* w, const QWidget* window)
{
    const QRect r = llocFinestra(w, window);
    const QString nom =
        w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    return QStringLiteral("%1 (x %2, y %3, h %4)").arg(nom).arg(r.x()).arg(r.y()).arg(r.height());
}

// Whether a reads before b.
bool llegeixAbans(const QRect& a, const QRect& b)
{
    const double mitjaA = a.y() + a.height() / 2.0;
    const double mitjaB = b.y() + b.height() / 2.0;
    const double menor = std::min(a.height(), b.height());
    // Two controls share a row when their middles or their tops nearly agree, and then x decides.
    // With heights 20 and 30 at y 100 and 98, the middles 110 and 113 differ by 3, within 10. The
    // tops serve a small control beside a tall one: heights 20 and 200 at y 100 and 103 have
    // middles 93 apart, but tops only 3 apart, within 5.
    if (std::abs(mitjaA - mitjaB) <= menor / 2 || std::abs(a.y() - b.y()) <= menor / 4)
        return a.x() < b.x() || (a.x() == b.x() && a.y() < b.y());
    return a.y() < b.y() || (a.y() == b.y() && a.x() < b.x());
}

// The panels that hold w, from the window in.
QList<const QWidget*> panellsDe(const QWidget* w, const QWidget* window)
{
    QList<const QWidget*> panells;
    // Walking up meets the innermost panel first; prepending puts the outermost first, which
    // comparats needs to match common panels from the front.
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (esPanell(p))
            panells.prepend(p);
    return panells;
}

// What reading order compares for two controls: inside the innermost panel that
// holds both, the outermost panel holding only one of them, or the control.
std::pair<const QWidget*, const QWidget*> comparats(const QWidget* a, const QWidget* b, const QWidget* window)
{
    const QList<const QWidget*> pa = panellsDe(a, window);
    const QList<const QWidget*> pb = panellsDe(b, window);
    // Skips the panels both share. With a in P then Q and b in P then R, k stops at 1 and Q is
    // compared with R; with b directly in P, Q is compared with b itself.
    qsizetype k = 0;
    while (k < pa.size() && k < pb.size() && pa[k] == pb[k])
        ++k;
    return {k < pa.size() ? pa[k] : a, k < pb.size() ? pb[k] : b};
}

} // namespace

QList<QWidget*> cadenaFocus(QWidget* window)
{
    QList<QWidget*> cadena;
    // The focus chain is a ring, so coming back to the window ends the loop.
    for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
        // The chain can also hold widgets of other windows, and a widget with a focus proxy passes
        // its focus on, so neither counts as a stop of its own.
        if (w->window() != window || (w->focusPolicy() & Qt::TabFocus) != Qt::TabFocus || w->focusProxy())
            continue;
        if (w->isVisible() && w->isEnabled())
            cadena.append(w);
    }
    return cadena;
}

::testing::AssertionResult enOrdreLectura(QWidget* window, const QList<QWidget*>& fixos)
{
    // Pending show and layout events must run first, or the positions compared below could be
    // stale.
    QCoreApplication::processEvents();
    if (!window->isVisible())
        return ::testing::AssertionFailure() << window->objectName().toStdString() << " is not shown";
    const QList<QWidget*> cadena = cadenaFocus(window);
    QStringList tota;
    for (const QWidget* w : cadena)
        tota << descripcio(w, window);
    const std::string context = "\n  chain: " + tota.join(QStringLiteral("\n         ")).toStdString();

    // The given order first.
    QList<QWidget*> vistos;
    for (QWidget* w : cadena)
        if (fixos.contains(w))
            vistos.append(w);
    // Hidden and disabled controls are dropped here because cadenaFocus drops them too. A usable
    // control in the given order that Tab does not stop at still makes the lists differ, and
    // fails.
    QList<QWidget*> esperats;
    for (QWidget* w : fixos)
        if (w->isVisible() && w->isEnabled())
            esperats.append(w);
    if (vistos != esperats) {
        QStringList v, e;
        for (const QWidget* w : vistos)
            v << w->objectName();
        for (const QWidget* w : esperats)
            e << w->objectName();
        return ::testing::AssertionFailure()
               << window->objectName().toStdString() << ": the given order is " << e.join(u' ').toStdString()
               << ", Tab goes " << v.join(u' ').toStdString() << context;
    }

    // Every pair is compared, not just neighbours, because sharing a row is not transitive:
    // 20-high controls at y 0, 8 and 16 share a row one with the next, but the first and third do
    // not.
    for (qsizetype i = 0; i < cadena.size(); ++i)
        for (qsizetype j = i + 1; j < cadena.size(); ++j) {
            if (fixos.contains(cadena[i]) && fixos.contains(cadena[j]))
                continue;
            const bool tancaI = esBotoTancament(cadena[i]);
            const bool tancaJ = esBotoTancament(cadena[j]);
            if (tancaI && !tancaJ)
                return ::testing::AssertionFailure()
                       << window->objectName().toStdString() << ": Tab reaches the closing button "
                       << descripcio(cadena[i], window).toStdString() << " before "
                       << descripcio(cadena[j], window).toStdString() << context;
            // A closing button may follow any other control wherever it stands; two closing
            // buttons are still compared by position.
            if (tancaJ && !tancaI)
                continue;
            const auto [a, b] = comparats(cadena[i], cadena[j], window);
            // Only a strict "reads before" fails, so controls at the same position pass in either
            // order.
            if (llegeixAbans(llocFinestra(b, window), llocFinestra(a, window)))
                return ::testing::AssertionFailure()
                       << window->objectName().toStdString() << ": Tab reaches "
                       << descripcio(cadena[i], window).toStdString() << " before "
                       << descripcio(cadena[j], window).toStdString() << ", which reads before it"
                       << (a != cadena[i] || b != cadena[j]
                               ? " (" + descripcio(a, window).toStdString() + " against " +
                                     descripcio(b, window).toStdString() + ")"
                               : std::string())
                       << context;
        }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult subpaginesEnOrdreLectura(QWidget* window, const QList<QWidget*>& fixos)
{
    window->show();
    ::testing::AssertionResult r = enOrdreLectura(window, fixos);
    if (!r)
        return r;
    // Page buttons are numbered from 1 without gaps: the first missing number ends the check, and
    // a window without optPag1 is checked once, as shown.
    for (int n = 1;; ++n) {
        auto* opcio = window->findChild<QAbstractButton*>(QStringLiteral("optPag%1").arg(n));
        if (!opcio)
            return ::testing::AssertionSuccess();
        opcio->click();
        r = enOrdreLectura(window, fixos);
        if (!r)
            return ::testing::AssertionFailure() << "sub-page " << n << ": " << r.message();
    }
}

QList<QWidget*> recorregutTab(QWidget* window)
{
    window->show();
    window->activateWindow();
    // The focus widget belongs to the active window, so without activation there would be none to
    // send Tab to.
    QApplication::setActiveWindow(window);
    QCoreApplication::processEvents();
    const QList<QWidget*> cadena = cadenaFocus(window);
    QList<QWidget*> recorregut;
    if (cadena.isEmpty())
        return recorregut;
    cadena.first()->setFocus(Qt::TabFocusReason);
    recorregut.append(QApplication::focusWidget());
    // The bound stops a walk that never returns to its first control: a chain of 3 gets at most 4
    // presses. A later control that keeps Tab for itself is recorded again on each press until
    // then.
    for (qsizetype n = 0; n <= cadena.size(); ++n) {
        QWidget* focus = QApplication::focusWidget();
        if (!focus)
            break;
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QApplication::sendEvent(focus, &tab);
        QWidget* seguent = QApplication::focusWidget();
        // Back at the start, the round is complete, and the first control is not recorded twice.
        if (seguent == recorregut.first() || !seguent)
            break;
        recorregut.append(seguent);
    }
    return recorregut;
}

} // namespace vorlu::test
