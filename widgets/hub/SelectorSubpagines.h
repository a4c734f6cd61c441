#pragma once

#include <QList>
#include <QObject>

class QButtonGroup;
class QPushButton;
class QWidget;

namespace vorlu {

class TeclesPestanyes;

// The sub-pages of a page whose controls do not fit one window: frames laid over
// one another, one shown at a time, chosen by a row of option buttons drawn as
// push buttons that stay pressed while selected. Choosing an option shows the
// widgets of its sub-page and hides those of the others, nothing else, so every
// control keeps what it holds until the page closes. Ctrl+Tab, Ctrl+Shift+Tab,
// Ctrl+PgDown and Ctrl+PgUp switch sub-pages as on a tab bar, the arrows on the
// options too; Tab stops at the chosen option only, and after a switch the focus
// is on the sub-page's first control. Each sub-page is read whole by Tab.
class SelectorSubpagines : public QObject
{
public:
    explicit SelectorSubpagines(QWidget* page);

    // Adds the next option: its button, named optPagN with that caption, and the
    // widgets its sub-page shows (its frame and any headings of its own).
    QPushButton* afegir(const QString& caption, const QList<QWidget*>& mostra);
    // Adds the next option on a button the window made (its name, caption and
    // look stay); a handler the window connected to its click runs first.
    void afegir(QPushButton* boto, const QList<QWidget*>& mostra);

    QPushButton* opcio(int n) const { return m_opcions.at(n - 1); }
    int count() const { return int(m_opcions.size()); }
    // The sub-page shown, from 1.
    int actual() const { return m_actual; }
    // Shows sub-page n (from 1) and presses its option.
    void seleccionar(int n);

private:
    QWidget* m_page;
    QButtonGroup* m_grup;
    TeclesPestanyes* m_tecles;
    QList<QPushButton*> m_opcions;
    QList<QList<QWidget*>> m_mostra;
    int m_actual = 0;
};

} // namespace vorlu
