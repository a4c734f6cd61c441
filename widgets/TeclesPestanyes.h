#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QAbstractButton;
class QWidget;

namespace vorlu {

// The keys a tab bar answers, for a row of option buttons that each choose a
// sub-page or view: Ctrl+Tab and Ctrl+PgDown choose the next, Ctrl+Shift+Tab and
// Ctrl+PgUp the previous (going round, past disabled or hidden ones), from
// anywhere in the window. The option is clicked as the mouse would; the focus
// goes to it when it stood on an option or on a control the switch hid.
class TeclesPestanyes : public QObject
{
public:
    explicit TeclesPestanyes(QWidget* window);

    // Adds the next option, in the order the keys go through them.
    void afegir(QAbstractButton* opcio);

private:
    void canviar(int pas);

    QWidget* m_window;
    QList<QPointer<QAbstractButton>> m_opcions;
};

} // namespace vorlu
