/*
 * Shows the certificate's observations in a single text box and writes them back when the page is
 * accepted. Both loaders fill the box from CarregarPagina4Siete: Form_Load in the mode that the
 * action and the page's flag select, CarregarDades with Omplir. The controls have fixed positions,
 * so moving or resizing one means checking its neighbours by hand.
 */
#include "certificates/ite7/gui/frmSiete4.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "certificates/ite7/HubSiete.h"
#include "certificates/ite7/PaginesSiete.h"
#include "certificates/ite7/Registros.h"
#include "core/mVariables.h"
#include "platform/error/ErrorScope.h"
#include "platform/error/MostrarError.h"
#include "widgets/hub/CarregaPagina.h"
#include "widgets/hub/ControlsPagina.h"
#include "widgets/QuitarBotonCerrar.h"
#include "widgets/Windows.h"
#include "widgets/WindowStyle.h"

namespace vorlu {

frmSiete4::frmSiete4(HubWindow& hub) : HubPage(hub, 4)
{
    setObjectName(QStringLiteral("frmSiete4"));
    setWindowTitle(kTitolPaginesSiete);

    auto* titol = new QLabel(QStringLiteral("OBSERVACIONS"), this);
    titol->setObjectName(QStringLiteral("Label1"));
    titol->setFont(tahoma(9.75, true));
    titol->setGeometry(twRect(480, 180, 1800, 270));
    // Created before txtObs so that it lies behind it, as Qt stacks later siblings on top. The
    // box, from 360 to 12480 across, fits inside the frame, from 270 to 12555.
    pagina::marc(this)->setGeometry(twRect(270, 480, 12285, 1035));

    txtObs = new QPlainTextEdit(this);
    txtObs->setObjectName(QStringLiteral("txtObs"));
    txtObs->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtObs->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtObs->setTabChangesFocus(true);
    txtObs->setGeometry(twRect(360, 600, 12120, 810));
    // QPlainTextEdit has no maximum length of its own as QLineEdit has, hence the helper.
    pagina::limitarLongitud(txtObs, kLimitObservacionsSiete);

    cmdAceptar = pagina::botoAcceptar(this);
    cmdCancelar = pagina::botoCancelar(this);
    cmdAceptar->setFixedSize(tw(2025), tw(840));
    cmdCancelar->setFixedSize(tw(2025), tw(840));
    // Acceptar ends at 8385 + 2025 = 10410, which leaves 150 before Cancelar; that one ends at
    // 12585, within the page's 12855.
    cmdAceptar->move(tw(8385), tw(1800));
    cmdCancelar->move(tw(10560), tw(1800));
    connect(cmdAceptar, &QPushButton::clicked, this, [this] { cmdAceptar_Click(); });
    connect(cmdCancelar, &QPushButton::clicked, this, [this] { cmdCancelar_Click(); });

    setFixedSize(tw(12855), tw(3105));
    centreOnScreen(this);
    QuitarBotonCerrar(this);
}

void frmSiete4::Form_Load()
{
    ErrorScope scope;
    pagina::posarText(txtObs, CarregarPagina4Siete(carregaPagina(gTipoAccion, gSiete.Pagina4)));
    MostrarError(Wording::Spanish, kTitolPaginesSiete);
}

void frmSiete4::CarregarDades()
{
    ErrorScope scope;
    pagina::posarText(txtObs, CarregarPagina4Siete(CarregaPagina::Omplir));
    MostrarError(Wording::Spanish, kTitolPaginesSiete);
}

void frmSiete4::cmdAceptar_Click()
{
    ErrorScope scope;
    EscriurePagina4Siete(txtObs->toPlainText());
    acceptPage();
    MostrarError(Wording::Spanish, kTitolPaginesSiete);
}

void frmSiete4::cmdCancelar_Click()
{
    ErrorScope scope;
    cancelPage();
    MostrarError(Wording::Spanish, kTitolPaginesSiete);
}

} // namespace vorlu
