/*
 * Shows and edits the certificate's remarks in one multi-line box. Form_Load fills it through
 * CarregarPagina6, which gets the action and both shared records, while CarregarDades shows
 * gProyecto.ObservacionsRite directly. Accepting stores the text in gProyecto, not in gITE, and
 * then calls acceptPage; cancelling stores nothing.
 */
#include "ite/wizard/gui/frmRiteESP6.h"

#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "core/mVariables.h"
#include "ite/store/Registros.h"
#include "ite/wizard/gui/TitolPaginesITE.h"
#include "ite/wizard/ProyectoITE.h"
#include "platform/error/ErrorScope.h"
#include "platform/error/MostrarError.h"
#include "widgets/hub/ControlsPagina.h"
#include "widgets/QuitarBotonCerrar.h"
#include "widgets/Windows.h"
#include "widgets/WindowStyle.h"

namespace vorlu {

namespace {

const QString kCaptionP6 = QStringLiteral("OBSERVACIONS");

} // namespace

frmRiteESP6::frmRiteESP6(HubWindow& hub) : HubPage(hub, 6)
{
    setObjectName(QStringLiteral("frmRiteESP6"));
    setWindowTitle(kCaptionP6);

    Label1 = pagina::titol(kTitolPaginesITE, this);
    txtObs = new QPlainTextEdit(this);
    txtObs->setObjectName(QStringLiteral("txtObs"));
    txtObs->setFont(tahoma(8.25));
    txtObs->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Tab moves on to the buttons instead of adding a tab character to the remarks.
    txtObs->setTabChangesFocus(true);
    // Room for five lines plus 12 pixels for the edges: a line spacing of 13 gives 77. The font
    // must be set before this, because the metrics come from it.
    txtObs->setFixedHeight(txtObs->fontMetrics().lineSpacing() * 5 + 12);
    // QPlainTextEdit has no maximum length property as QLineEdit does, so the limit is attached
    // separately.
    pagina::limitarLongitud(txtObs, kLimitObservacionsRite);
    pagina::botonsPagina(this);

    QFrame* marc = pagina::marc(this);
    auto* dins = new QVBoxLayout(marc);
    dins->setContentsMargins(10, 6, 10, 10);
    dins->addWidget(pagina::etiqueta(kCaptionP6, this, 8.25, true));
    dins->addWidget(txtObs);

    QHBoxLayout* botons = pagina::filaBotons(cmdAceptar, cmdCancelar);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 12);
    layout->setSpacing(8);
    layout->addWidget(Label1);
    layout->addWidget(marc);
    layout->addLayout(botons);
    layout->activate();
    setFixedSize(qMax(sizeHint().width(), 857), sizeHint().height());
    centreOnScreen(this);
    QuitarBotonCerrar(this);
}

void frmRiteESP6::Form_Load()
{
    ErrorScope scope;
    Label1->setText(TitolITE(gTipoCertificado));
    txtObs->setPlainText(CarregarPagina6(gTipoAccion, gProyecto, gITE));
    MostrarError(Wording::Catalan, kCaptionP6);
}

void frmRiteESP6::CarregarDades()
{
    ErrorScope scope;
    // Reads the stored remarks as they are, with no regard to the action that Form_Load passes on.
    txtObs->setPlainText(gProyecto.ObservacionsRite);
    MostrarError(Wording::Catalan, kCaptionP6);
}

void frmRiteESP6::cmdAceptar_Click()
{
    ErrorScope scope;
    // Stored before acceptPage, so the accepted page's text is already in gProyecto when that call
    // runs.
    EscriurePagina6(txtObs->toPlainText(), gProyecto);
    acceptPage();
    MostrarError(Wording::Catalan, kCaptionP6);
}

void frmRiteESP6::cmdCancelar_Click()
{
    ErrorScope scope;
    cancelPage();
    MostrarError(Wording::Catalan, kCaptionP6);
}

} // namespace vorlu
