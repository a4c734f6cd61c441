/*
 * Turns pages that keep their completion in a qint16 flag, -1 when complete, into entries of a
 * hub's configuration.
 */
#include "widgets/hub/PaginesAmbFlag.h"

namespace vorlu {

void afegirPaginesAmbFlag(HubConfig& config, const QList<PaginaAmbFlag>& pagines,
                          const QList<hub::PageRule>& regles)
{
    int i = 0;
    for (const PaginaAmbFlag& pagina : pagines) {
        HubPageConfig p;
        p.caption = pagina.caption;
        // The lambdas copy the pointer, not the list's entry, so the flag itself must outlive the
        // hub's configuration.
        qint16* flag = pagina.flag;
        p.complete = [flag] { return *flag == -1; };
        p.markComplete = [flag] { *flag = -1; };
        // Rules are matched by position, so regles needs one for each page.
        p.rule = regles.at(i++);
        p.open = pagina.open;
        config.pages.append(p);
    }
}

} // namespace vorlu
