/*
 * Puts the company block into a page of the hub: the constructor builds the block and copies its
 * control pointers, muntar lays everything out, and the handlers pass loading and accepting on to
 * the block. A derived page calls muntar itself, after making the controls of its foot. Each
 * handler opens an ErrorScope before it works and ends in MostrarError with the block's own title
 * and wording.
 */
#include "masterdata/gui/picker/PaginaEmpresa.h"

#include <QBoxLayout>
#include <QPushButton>

#include "core/mVariables.h"
#include "masterdata/gui/picker/ControlsEmpresa.h"
#include "platform/error/ErrorScope.h"
#include "platform/error/MostrarError.h"
#include "widgets/hub/ControlsPagina.h"
#include "widgets/QuitarBotonCerrar.h"
#include "widgets/Windows.h"
#include "widgets/WindowStyle.h"

namespace vorlu {

PaginaEmpresa::PaginaEmpresa(HubWindow& hub, int page, const QString& objectName, ConfigBlocEmpresa config,
                             const qint16* flag)
    : HubPage(hub, page), m_flag(flag)
{
    setObjectName(objectName);
    // The title is taken before config is moved into the block; from then on the settings are
    // reached through bloc->config().
    setWindowTitle(config.titol);

    bloc = new ControlsEmpresa(this, std::move(config));
    txtNombre1 = bloc->txtNombre1;
    txtDniCif = bloc->txtDniCif;
    txtTelefono = bloc->txtTelefono;
    txtDireccion1 = bloc->txtDireccion1;
    txtCPostal1 = bloc->txtCPostal1;
    txtPoblacion1 = bloc->txtPoblacion1;
    txtFax = bloc->txtFax;
    txtRegistro = bloc->txtRegistro;
    txtEspecialitat = bloc->txtEspecialitat;
    txtEmail = bloc->txtEmail;
    chkEsInstalador = bloc->chkEsInstalador;
    chkCarnetITE = bloc->chkCarnetITE;
    chkCarnetIMCA = bloc->chkCarnetIMCA;
    chkCarnetIMCL = bloc->chkCarnetIMCL;

    pagina::botonsPagina(this);
}

void PaginaEmpresa::muntar(int minHeight, QLayout* peu)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->setSpacing(10);
    layout->addLayout(bloc->layout());
    layout->addStretch(1);
    layout->addLayout(peu ? peu : pagina::filaBotons(cmdAceptar, cmdCancelar));
    layout->activate();
    // Both figures are minimums: a block whose size hint is larger makes the page larger.
    setFixedSize(qMax(sizeHint().width(), tw(12780)), qMax(sizeHint().height(), minHeight));
    centreOnScreen(this);
    QuitarBotonCerrar(this);
}

void PaginaEmpresa::Form_Load()
{
    ErrorScope scope;
    // The flag is read through the pointer at each load, so the record it lies in must outlive the
    // page.
    bloc->carregar(carregaPagina(gTipoAccion, *m_flag));
    MostrarError(bloc->config().wording, bloc->config().titol);
}

void PaginaEmpresa::CarregarDades()
{
    ErrorScope scope;
    // The fill is fixed here, whereas Form_Load lets carregaPagina choose from the action and the
    // flag.
    bloc->carregar(CarregaPagina::Omplir);
    MostrarError(bloc->config().wording, bloc->config().titol);
}

void PaginaEmpresa::cmdAceptar_Click()
{
    ErrorScope scope;
    // acceptPage is reached only once the block has accepted its values; a refusal returns before
    // it.
    if (!bloc->acceptar())
        return;
    acceptPage();
    MostrarError(bloc->config().wording, bloc->config().titol);
}

void PaginaEmpresa::cmdCancelar_Click()
{
    ErrorScope scope;
    cancelPage();
    MostrarError(bloc->config().wording, bloc->config().titol);
}

} // namespace vorlu
