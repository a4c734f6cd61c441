/*
 * Builds the observations page and carries its text between the box and the maintenance record.
 * Form_Load and CarregarDades both fill txtObs from CarregarPagina6Mante and differ only in how
 * the load is chosen. Accepting writes the text back before telling the hub, while cancelling
 * calls cancelPage alone. Each handler opens an ErrorScope first and ends with MostrarError, so a
 * failure raised in between is still pending when the box is due.
 */
#include "certificates/maintenance/gui/frmMante6.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "certificates/maintenance/HubMante.h"
#include "certificates/maintenance/PaginesMante.h"
#include "certificates/maintenance/Registros.h"
#include "core/mVariables.h"
#include "platform/error/ErrorScope.h"
#include "platform/error/MostrarError.h"
#include "widgets/hub/ControlsPagina.h"
#include "widgets/QuitarBotonCerrar.h"
#include "widgets/Windows.h"
#include "widgets/WindowStyle.h"

namespace vorlu {

frmMante6::frmMante6(HubWindow& hub) : HubPage(hub, 6)
{
    setObjectName(QStringLiteral("frmMante6"));
    setWindowTitle(kTitolMante);

    auto* titol = new QLabel(QStringLiteral("OBSERVACIONS"), this);
    titol->setObjectName(QStringLiteral("Label1"));
    titol->setFont(tahoma(9.75, true));
    titol->setGeometry(twRect(480, 330, 1560, 270));
    pagina::marc(this)->setGeometry(twRect(270, 630, 12285, 1455));

    txtObs = new QPlainTextEdit(this);
    txtObs->setObjectName(QStringLiteral("txtObs"));
    txtObs->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtObs->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Without this a QPlainTextEdit takes Tab as text, and the keyboard could not leave the box
    // for the buttons.
    txtObs->setTabChangesFocus(true);
    txtObs->setGeometry(twRect(360, 945, 12120, 1050));
    pagina::limitarLongitud(txtObs, kLimitObservacionsMante);

    cmdAceptar = pagina::botoAcceptar(this);
    cmdCancelar = pagina::botoCancelar(this);
    cmdAceptar->setFixedSize(tw(2025), tw(840));
    cmdCancelar->setFixedSize(tw(2025), tw(840));
    cmdAceptar->move(tw(8385), tw(2295));
    cmdCancelar->move(tw(10560), tw(2280));
    connect(cmdAceptar, &QPushButton::clicked, this, [this] { cmdAceptar_Click(); });
    connect(cmdCancelar, &QPushButton::clicked, this, [this] { cmdCancelar_Click(); });

    setFixedSize(tw(12855), tw(3255));
    centreOnScreen(this);
    QuitarBotonCerrar(this);
}

void frmMante6::Form_Load()
{
    ErrorScope scope;
    // The load depends on the action in progress and on this page's flag.
    pagina::posarText(txtObs, CarregarPagina6Mante(carregaPagina(gTipoAccion, gMante.Pagina6)));
    MostrarError(Wording::Catalan, kTitolMante);
}

void frmMante6::CarregarDades()
{
    ErrorScope scope;
    // Omplir is fixed here, so the record's text is asked for whatever the action or the flag.
    pagina::posarText(txtObs, CarregarPagina6Mante(CarregaPagina::Omplir));
    MostrarError(Wording::Catalan, kTitolMante);
}

void frmMante6::cmdAceptar_Click()
{
    ErrorScope scope;
    // The record must hold the new text before acceptPage passes control to the hub.
    EscriurePagina6Mante(txtObs->toPlainText());
    acceptPage();
    MostrarError(Wording::Catalan, kTitolMante);
}

void frmMante6::cmdCancelar_Click()
{
    ErrorScope scope;
    cancelPage();
    MostrarError(Wording::Catalan, kTitolMante);
}

} // namespace vorlu
