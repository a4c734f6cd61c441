/*
 * Shows the observations in one text box, with a note on buried tanks under it, and moves the text
 * to and from the certificate. Form_Load lets the action and the page's flag choose what to show,
 * while CarregarDades asks for the filled text outright. Accepting writes the text first and then
 * accepts the page; cancelling writes nothing.
 */
#include "certificates/petroleum/gui/frmPetro6.h"

#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "certificates/petroleum/HubPetroleos.h"
#include "certificates/petroleum/PaginesPetroleos.h"
#include "core/mVariables.h"
#include "platform/error/ErrorScope.h"
#include "platform/error/MostrarError.h"
#include "widgets/hub/ControlsPagina.h"
#include "widgets/QuitarBotonCerrar.h"
#include "widgets/Windows.h"
#include "widgets/WindowStyle.h"

namespace vorlu {

namespace {

const QString kNotaDiposits = QStringLiteral(
    "En el cas d'instal·lacions existents de dipòsits enterrats sense sistema de detecció de fuites cal indicar "
    "el paràgraf previst a la disposició transitòria tercera de l'Ordre de 20 de novembre de 1998.");

} // namespace

frmPetro6::frmPetro6(HubWindow& hub) : HubPage(hub, 6)
{
    setObjectName(QStringLiteral("frmPetro6"));
    setWindowTitle(kTitolPetroleos);

    QFrame* marc = pagina::marc(this);
    txtObs = new QPlainTextEdit(this);
    txtObs->setObjectName(QStringLiteral("txtObs"));
    txtObs->setFont(tahoma(8.25));
    // In a multi-line box Tab would otherwise insert a tab character; this way it moves on to the
    // buttons, and no tab is typed into the stored text.
    txtObs->setTabChangesFocus(true);
    txtObs->setFixedSize(tw(12120), tw(1050));
    // QPlainTextEdit has no maximum length of its own, unlike QLineEdit, so the limit has to be
    // attached from outside.
    pagina::limitarLongitud(txtObs, kLimitObservacionsPetroleos);
    auto* dins = new QVBoxLayout(marc);
    dins->setContentsMargins(8, 8, 8, 8);
    dins->addWidget(txtObs);

    QLabel* nota = pagina::etiqueta(kNotaDiposits, this, 8.25);
    nota->setWordWrap(true);
    auto* peuNota = new QHBoxLayout;
    peuNota->addWidget(pagina::etiqueta(QStringLiteral("Nota:"), this, 8.25, true), 0, Qt::AlignTop);
    peuNota->addWidget(nota, 1);

    // Has to come before filaBotons below, which takes cmdAceptar and cmdCancelar: nothing else in
    // this constructor gives them a value.
    pagina::botonsPagina(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->setSpacing(6);
    layout->addWidget(pagina::etiqueta(QStringLiteral("OBSERVACIONS"), this, 9.75, true));
    layout->addWidget(marc);
    layout->addLayout(peuNota);
    layout->addSpacing(6);
    layout->addLayout(pagina::filaBotons(cmdAceptar, cmdCancelar));
    layout->activate();
    // The box has a fixed size, so the hint and the whole window do not depend on how long the
    // text is.
    setFixedSize(sizeHint());
    centreOnScreen(this);
    QuitarBotonCerrar(this);
}

void frmPetro6::Form_Load()
{
    ErrorScope scope;
    pagina::posarText(txtObs, CarregarPagina6Petroleos(carregaPagina(gTipoAccion, gPetroleos.Pagina6)));
    MostrarError(Wording::Spanish, kTitolPetroleos);
}

void frmPetro6::CarregarDades()
{
    ErrorScope scope;
    pagina::posarText(txtObs, CarregarPagina6Petroleos(CarregaPagina::Omplir));
    MostrarError(Wording::Spanish, kTitolPetroleos);
}

void frmPetro6::cmdAceptar_Click()
{
    ErrorScope scope;
    // Plain text with its line breaks, passed on untrimmed: a text of blanks alone is handed over
    // as it is.
    EscriurePagina6Petroleos(txtObs->toPlainText());
    acceptPage();
    MostrarError(Wording::Spanish, kTitolPetroleos);
}

void frmPetro6::cmdCancelar_Click()
{
    ErrorScope scope;
    cancelPage();
    MostrarError(Wording::Spanish, kTitolPetroleos);
}

} // namespace vorlu
