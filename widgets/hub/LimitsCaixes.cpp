#include "widgets/hub/LimitsCaixes.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QWidget>

#include "widgets/EntradaText.h"

namespace vorlu {

void aplicarLimits(QWidget* finestra, LimitsCaixes limits)
{
    if (!finestra)
        return;
    const QString nom = finestra->objectName();
    for (const LimitCaixa& l : limits) {
        if (nom != QLatin1String(l.finestra))
            continue;
        const QString caixa = QString::fromLatin1(l.caixa);
        if (auto* e = finestra->findChild<QLineEdit*>(caixa))
            regularEntrada(e, l.limit);
        else if (auto* p = finestra->findChild<QPlainTextEdit*>(caixa))
            regularEntrada(p, l.limit);
    }
    regularEntrades(finestra);
}

} // namespace vorlu
