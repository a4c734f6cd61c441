/*
 * Shows two tick boxes for the documents given to the user and carries their state to and from the
 * shared record gFrigo. The constructor only builds the controls; Form_Load decides whether
 * CarregarDades fills them from gFrigo. Nothing goes back into the record until cmdAceptar_Click,
 * which writes both boxes together and then accepts the page.
 */
#include "certificates/refrigeration/gui/frmFrigo4.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "certificates/refrigeration/HubFrigo.h"
#include "certificates/refrigeration/PaginesFrigo.h"
#include "core/mVariables.h"
#include "platform/error/ErrorScope.h"
#include "platform/error/MostrarError.h"
#include "widgets/hub/CarregaPagina.h"
#include "widgets/hub/ControlsPagina.h"

namespace vorlu {

frmFrigo4::frmFrigo4(HubWindow& hub) : HubPage(hub, 4)
{
    setObjectName(QStringLiteral("frmFrigo4"));
    setWindowTitle(kTitolPaginesFrigo);

    chDoc1 = pagina::casella(QStringLiteral("chDoc1"),
                             QStringLiteral("Ha estat lliurat a la persona usuària el Manual d’instruccions de la "
                                            "instal·lació frigorífica, d’acord amb l’apartat 2.2 de la ITC IF-10"),
                             this);
    chDoc2 = pagina::casella(QStringLiteral("chDoc2"),
                             QStringLiteral("Ha estat lliurat a la persona usuària el Llibre registre de la "
                                            "instal·lació frigorífica, d’acord amb l’apartat 2.5 de la ITC IF-10"),
                             this);
    QFrame* marc = pagina::marc(this);
    auto* dins = new QVBoxLayout(marc);
    dins->setContentsMargins(10, 10, 10, 10);
    dins->setSpacing(8);
    dins->addWidget(chDoc1);
    dins->addWidget(chDoc2);

    // Has to come before filaBotons below, which is handed cmdAceptar and cmdCancelar: the
    // constructor itself assigns neither pointer.
    pagina::botonsPagina(this);

    auto* layout = new QVBoxLayout;
    layout->setContentsMargins(16, 12, 16, 12);
    layout->setSpacing(6);
    layout->addWidget(pagina::etiqueta(QStringLiteral("Documentació complementària"), this, 11.25, true));
    layout->addWidget(marc);
    layout->addSpacing(6);
    layout->addLayout(pagina::filaBotons(cmdAceptar, cmdCancelar));
    pagina::marcRedimensionable(this, layout);
}

void frmFrigo4::Form_Load()
{
    ErrorScope scope;
    // For any answer but Omplir the boxes stay as the constructor left them.
    if (carregaPagina(gTipoAccion, gFrigo.Pagina4) == CarregaPagina::Omplir)
        CarregarDades();
    MostrarError(Wording::Spanish, kTitolPaginesFrigo);
}

void frmFrigo4::CarregarDades()
{
    ErrorScope scope;
    // Only -1 ticks a box: a stored 0, or even 1, leaves it clear.
    chDoc1->setChecked(gFrigo.Doc1 == -1);
    chDoc2->setChecked(gFrigo.Doc2 == -1);
    MostrarError(Wording::Spanish, kTitolPaginesFrigo);
}

void frmFrigo4::cmdAceptar_Click()
{
    ErrorScope scope;
    // The record is written before acceptPage, so whatever accepting sets off already finds the
    // new values in gFrigo.
    EscriurePagina4Frigo(chDoc1->isChecked(), chDoc2->isChecked(), gFrigo);
    acceptPage();
    MostrarError(Wording::Catalan, kTitolPaginesFrigo);
}

void frmFrigo4::cmdCancelar_Click()
{
    // Leaves gFrigo alone here, so changed ticks are not written to it.
    cancelPage();
}

} // namespace vorlu
