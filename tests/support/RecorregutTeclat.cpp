#include "tests/support/RecorregutTeclat.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QHeaderView>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSet>
#include <QString>
#include <QTest>
#include <QTextEdit>
#include <QWidget>

namespace vorlu::test {

namespace {

std::string nomDe(const QWidget* w)
{
    if (!w)
        return "nothing";
    const QString nom =
        w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    return QString(nom + QStringLiteral(" in ") + w->window()->objectName()).toStdString();
}

// A control a user can change or press.
bool canviable(const QWidget* w)
{
    if (!w->isVisible() || !w->isEnabled() || w->focusProxy())
        return false;
    if (const auto* e = qobject_cast<const QLineEdit*>(w))
        return !e->isReadOnly();
    if (const auto* t = qobject_cast<const QPlainTextEdit*>(w))
        return !t->isReadOnly();
    if (const auto* t = qobject_cast<const QTextEdit*>(w))
        return !t->isReadOnly();
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QComboBox*>(w) ||
           (qobject_cast<const QAbstractItemView*>(w) && !qobject_cast<const QHeaderView*>(w));
}

// Whether Tab reached the control: for a button of an exclusive group, one of
// its group (the arrows go on from there).
bool vist(const QWidget* w, const QSet<QWidget*>& vistos)
{
    const auto* b = qobject_cast<const QAbstractButton*>(w);
    if (!b || !b->isCheckable() || !(b->autoExclusive() || (b->group() && b->group()->exclusive())))
        return vistos.contains(const_cast<QWidget*>(w));
    for (QWidget* v : vistos) {
        const auto* altre = qobject_cast<const QAbstractButton*>(v);
        if (altre && (b->group() ? altre->group() == b->group()
                                 : altre->autoExclusive() && altre->parentWidget() == b->parentWidget()))
            return true;
    }
    return false;
}

// Where the focus stands after a key: in the window, which is the active one.
::testing::AssertionResult alLloc(const QWidget* window, const char* despres)
{
    QWidget* focus = QApplication::focusWidget();
    if (QApplication::activeWindow() != window)
        return ::testing::AssertionFailure() << "after " << despres << " the active window is "
                                             << nomDe(QApplication::activeWindow()) << ", not "
                                             << window->objectName().toStdString();
    if (!focus || focus->window() != window)
        return ::testing::AssertionFailure() << "after " << despres << " the focus is on " << nomDe(focus);
    return ::testing::AssertionSuccess();
}

} // namespace

::testing::AssertionResult activar(QWidget* window)
{
    window->show();
    window->activateWindow();
    QCoreApplication::processEvents();
    if (QApplication::activeWindow() != window)
        return ::testing::AssertionFailure() << window->objectName().toStdString() << " did not become active";
    if (!QApplication::focusWidget() || QApplication::focusWidget()->window() != window)
        for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain())
            if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus) {
                w->setFocus(Qt::TabFocusReason);
                break;
            }
    return alLloc(window, "showing it");
}

::testing::AssertionResult recorregutAmbTab(QWidget* window)
{
    QCoreApplication::processEvents();
    if (::testing::AssertionResult r = alLloc(window, "the walk's start"); !r)
        return r;
    QWidget* const inici = QApplication::focusWidget();
    QSet<QWidget*> vistos{inici};
    const qsizetype maxim = window->findChildren<QWidget*>().size() + 2;
    QWidget* focus = inici;
    bool tornat = false;
    for (qsizetype n = 0; n < maxim && !tornat; ++n) {
        QTest::keyClick(focus, Qt::Key_Tab);
        if (::testing::AssertionResult r = alLloc(window, ("Tab from " + nomDe(focus)).c_str()); !r)
            return r;
        QWidget* seguent = QApplication::focusWidget();
        if (seguent == focus)
            return ::testing::AssertionFailure() << "Tab stays on " << nomDe(focus);
        if (const auto* e = qobject_cast<const QLineEdit*>(seguent); e && e->isReadOnly())
            return ::testing::AssertionFailure() << "Tab stops at the read-only box " << nomDe(seguent);
        if (qobject_cast<QAbstractItemView*>(seguent)) {
            QTest::keyClick(seguent, Qt::Key_Backtab, Qt::ShiftModifier);
            if (QApplication::focusWidget() == seguent)
                return ::testing::AssertionFailure() << "Shift+Tab stays in " << nomDe(seguent);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            if (QApplication::focusWidget() != seguent)
                return ::testing::AssertionFailure() << "Shift+Tab then Tab do not come back to " << nomDe(seguent);
        }
        tornat = seguent == inici;
        vistos.insert(seguent);
        focus = seguent;
    }
    if (!tornat)
        return ::testing::AssertionFailure() << "Tab never came back to " << nomDe(inici);
    for (QWidget* w : window->findChildren<QWidget*>())
        if (w->window() == window && canviable(w) && !vist(w, vistos))
            return ::testing::AssertionFailure() << "Tab never reaches " << nomDe(w);
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult tabFins(QWidget* control)
{
    QWidget* window = control->window();
    const qsizetype maxim = window->findChildren<QWidget*>().size() + 2;
    for (qsizetype n = 0; n < maxim && QApplication::focusWidget() != control; ++n) {
        QWidget* focus = QApplication::focusWidget();
        if (!focus || focus->window() != window)
            return ::testing::AssertionFailure() << "the focus is on " << nomDe(focus);
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    if (QApplication::focusWidget() != control)
        return ::testing::AssertionFailure() << "Tab never reaches " << nomDe(control);
    return ::testing::AssertionSuccess();
}

} // namespace vorlu::test
