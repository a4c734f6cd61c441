#include "widgets/hub/SelectorSubpagines.h"

#include <QButtonGroup>
#include <QPushButton>
#include <QWidget>

#include "widgets/OrdreTabulacio.h"
#include "widgets/TeclesPestanyes.h"
#include "widgets/Windows.h"

namespace vorlu {

SelectorSubpagines::SelectorSubpagines(QWidget* page)
    : QObject(page), m_page(page), m_grup(new QButtonGroup(this)), m_tecles(new TeclesPestanyes(page))
{
    m_grup->setExclusive(true);
}

QPushButton* SelectorSubpagines::afegir(const QString& caption, const QList<QWidget*>& mostra)
{
    auto* b = new QPushButton(caption, m_page);
    b->setObjectName(QStringLiteral("optPag%1").arg(m_opcions.size() + 1));
    afegir(b, mostra);
    return b;
}

void SelectorSubpagines::afegir(QPushButton* b, const QList<QWidget*>& mostra)
{
    const int n = int(m_opcions.size()) + 1;
    b->setCheckable(true);
    b->setAutoDefault(false);
    m_grup->addButton(b, n);
    m_opcions.append(b);
    m_mostra.append(mostra);
    // A sub-page is read whole; on a small screen the window is sized for the tallest.
    for (QWidget* w : mostra) {
        marcarPanell(w);
        marcarVista(w);
    }
    // Shown first, then the focus goes into it.
    connect(b, &QPushButton::clicked, this, [this, n] { seleccionar(n); });
    m_tecles->afegir(b, mostra);
}

void SelectorSubpagines::seleccionar(int n)
{
    m_actual = n;
    const QList<QWidget*>& mostra = m_mostra.at(n - 1);
    for (const QList<QWidget*>& altres : m_mostra)
        for (QWidget* w : altres)
            if (!mostra.contains(w))
                w->hide();
    for (QWidget* w : mostra)
        w->show();
    m_opcions.at(n - 1)->setChecked(true);
    // Tab goes through the sub-page shown.
    refrescarTabulacio(m_page);
}

} // namespace vorlu
