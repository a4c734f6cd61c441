#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QAbstractButton;
class QTabBar;
class QWidget;

namespace vorlu {

// The keys a tab bar answers, for a row of option buttons that each choose a
// sub-page or view: Ctrl+Tab and Ctrl+PgDown choose the next, Ctrl+Shift+Tab and
// Ctrl+PgUp the previous (going round, past disabled or hidden ones), from
// anywhere in the window. The option is clicked as the mouse would. After a
// switch by these keys, by a click or by Space on an option, the focus goes to
// the first control of the view shown, in the window's order (to the option
// when the view has none); the arrows on an option choose the one beside it and
// keep the focus on the options.
class TeclesPestanyes : public QObject
{
public:
    explicit TeclesPestanyes(QWidget* window);

    // Adds the next option, in the order the keys go through them, and the
    // widgets its view shows (the controls in them, or they themselves). Add it
    // after connecting the option's own click, which shows the view.
    void afegir(QAbstractButton* opcio, const QList<QWidget*>& vista);
    // The keys go through the tabs of a tab bar instead (its views hold nothing
    // to type in: the focus stays on the bar).
    void afegir(QTabBar* barra);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void canviar(int pas);
    // The focus into the view of option i, just shown.
    void entrar(qsizetype i);

    QWidget* m_window;
    QList<QPointer<QAbstractButton>> m_opcions;
    QList<QList<QPointer<QWidget>>> m_vistes;
    QPointer<QTabBar> m_barra;
    // An arrow's switch keeps the focus on the options.
    bool m_perFletxa = false;
};

} // namespace vorlu
