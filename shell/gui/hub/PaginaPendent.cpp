/*
 * Lays out a notice with two buttons in place of a certificate page, and passes each click on to
 * HubPage: Acceptar to acceptPage, Cancel·lar to cancelPage.
 */
#include "shell/gui/hub/PaginaPendent.h"

#include <QLabel>
#include <QPushButton>

#include "shell/gui/hub/ControlsPagina.h"
#include "shell/gui/PendingWindow.h"
#include "shell/gui/QuitarBotonCerrar.h"
#include "shell/gui/Windows.h"

namespace vorlu {

PaginaPendent::PaginaPendent(HubWindow& hub, int page, const QString& objectName, const QString& caption)
    : HubPage(hub, page)
{
    setObjectName(objectName);
    setWindowTitle(caption);
    // Both button pointers start null, so this comes before layoutPending, which is handed them.
    pagina::botonsPagina(this);
    auto* heading = new QLabel(caption, this);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    layoutPending(this, heading,
                  QStringLiteral("Aquesta pàgina encara no està disponible en aquesta versió del programa. "
                                 "Acceptar la dona per completa."),
                  360, {cmdAceptar, cmdCancelar});
    centreOnScreen(this);
    QuitarBotonCerrar(this);
}

void PaginaPendent::cmdAceptar_Click()
{
    acceptPage();
}

void PaginaPendent::cmdCancelar_Click()
{
    cancelPage();
}

} // namespace vorlu
