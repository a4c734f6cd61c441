#include "widgets/TeclesPestanyes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

namespace vorlu {

TeclesPestanyes::TeclesPestanyes(QWidget* window) : QObject(window), m_window(window)
{
    const struct
    {
        QKeySequence tecles;
        int pas;
    } kTecles[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_Tab), 1},
        {QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), -1},
        {QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1},
    };
    for (const auto& t : kTecles) {
        auto* drecera = new QShortcut(t.tecles, window);
        drecera->setContext(Qt::WindowShortcut);
        connect(drecera, &QShortcut::activated, this, [this, pas = t.pas] { canviar(pas); });
    }
}

void TeclesPestanyes::afegir(QAbstractButton* opcio)
{
    m_opcions.append(opcio);
}

void TeclesPestanyes::canviar(int pas)
{
    const qsizetype n = m_opcions.size();
    qsizetype actual = -1;
    for (qsizetype i = 0; i < n; ++i)
        if (m_opcions[i] && m_opcions[i]->isChecked())
            actual = i;
    QWidget* focus = QApplication::focusWidget();
    const bool enUnaOpcio = m_opcions.contains(focus);
    for (qsizetype k = 1; k <= n; ++k) {
        QAbstractButton* b = m_opcions[((actual < 0 ? (pas > 0 ? -1 : 0) : actual) + pas * k + n * n) % n];
        if (!b || !b->isEnabled() || !b->isVisibleTo(m_window))
            continue;
        if (b->isChecked())
            return;
        b->click();
        if (enUnaOpcio || !focus || !focus->isVisible() || focus->window() != m_window)
            b->setFocus(Qt::TabFocusReason);
        return;
    }
}

} // namespace vorlu
