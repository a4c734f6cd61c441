/*
 * Edits the free observations text of the shared record gFrigo in a plain text box. Form_Load asks
 * carregaPagina whether to fill the box, and CarregarDades then copies gFrigo.Obs into it. The
 * text returns to the record only through cmdAceptar_Click, before the page is accepted;
 * cancelling skips that write.
 */
#include "certificates/refrigeration/gui/frmFrigo5.h"

#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "certificates/refrigeration/HubFrigo.h"
#include "certificates/refrigeration/PaginesFrigo.h"
#include "core/mVariables.h"
#include "platform/error/ErrorScope.h"
#include "platform/error/MostrarError.h"
#include "widgets/hub/CarregaPagina.h"
#include "widgets/hub/ControlsPagina.h"
#include "widgets/WindowStyle.h"

namespace vorlu {

frmFrigo5::frmFrigo5(HubWindow& hub) : HubPage(hub, 5)
{
    setObjectName(QStringLiteral("frmFrigo5"));
    setWindowTitle(kTitolPaginesFrigo);

    QFrame* marc = pagina::marc(this);
    txtObs = new QPlainTextEdit(this);
    txtObs->setObjectName(QStringLiteral("txtObs"));
    txtObs->setFont(tahoma(8.25));
    // Tab moves the focus on to the next control instead of typing a tab character into the text.
    txtObs->setTabChangesFocus(true);
    txtObs->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtObs->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The box keeps this size when the window is resized. With both scroll bars off, text beyond
    // it is reached by moving the cursor.
    txtObs->setFixedSize(tw(10200), tw(1500));
    pagina::limitarLongitud(txtObs, kLimitObservacionsFrigo, 2);
    auto* dins = new QVBoxLayout(marc);
    dins->setContentsMargins(8, 8, 8, 8);
    dins->addWidget(txtObs);

    pagina::botonsPagina(this);

    auto* layout = new QVBoxLayout;
    layout->setContentsMargins(16, 12, 16, 12);
    layout->setSpacing(6);
    layout->addWidget(pagina::etiqueta(QStringLiteral("OBSERVACIONS"), this, 9.75, true));
    layout->addWidget(marc);
    layout->addSpacing(6);
    layout->addLayout(pagina::filaBotons(cmdAceptar, cmdCancelar));
    pagina::marcRedimensionable(this, layout);
}

void frmFrigo5::Form_Load()
{
    ErrorScope scope;
    if (carregaPagina(gTipoAccion, gFrigo.Pagina5) == CarregaPagina::Omplir)
        CarregarDades();
    MostrarError(Wording::Catalan, kTitolPaginesFrigo);
}

void frmFrigo5::CarregarDades()
{
    pagina::posarText(txtObs, gFrigo.Obs);
}

void frmFrigo5::cmdAceptar_Click()
{
    // toPlainText separates the lines with a single line feed, whatever the platform.
    EscriurePagina5Frigo(txtObs->toPlainText(), gFrigo);
    acceptPage();
}

void frmFrigo5::cmdCancelar_Click()
{
    cancelPage();
}

} // namespace vorlu
