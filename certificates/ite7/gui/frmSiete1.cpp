#include "certificates/ite7/gui/frmSiete1.h"

#include <QBoxLayout>
#include <QPushButton>

#include "certificates/ite7/HubSiete.h"
#include "masterdata/gui/picker/BlocTitular.h"
#include "masterdata/gui/picker/ControlsTitular.h"
#include "masterdata/Registros.h"
#include "platform/dialogs/DialogService.h"
#include "platform/error/ErrorScope.h"
#include "platform/error/MostrarError.h"
#include "widgets/hub/ControlsPagina.h"
#include "widgets/QuitarBotonCerrar.h"
#include "widgets/Windows.h"
#include "widgets/WindowStyle.h"

namespace vorlu {

frmSiete1::frmSiete1(HubWindow& hub) : HubPage(hub, 1)
{
    setObjectName(QStringLiteral("frmSiete1"));
    setWindowTitle(kTitolPaginesSiete);

    ConfigBlocTitular c;
    c.picker.titol = kTitolPaginesSiete;
    c.picker.wording = Wording::Spanish;
    bloc = new BlocTitular(this, std::move(c));
    exposarControls(*this, *bloc);

    pagina::botonsPagina(this);

    bloc->muntarPagina(this, cmdAceptar, cmdCancelar, QSize(tw(12705), tw(4830)));
    QuitarBotonCerrar(this);
}

void frmSiete1::Form_Load()
{
    ErrorScope scope;
    bloc->carregarLlistes();
    CarregarDades();
    MostrarError(Wording::Spanish, kTitolPaginesSiete);
}

void frmSiete1::CarregarDades()
{
    ErrorScope scope;
    // The stored name chooses the client, which fills the titular's boxes from the
    // register; the certificate's own values then go over them.
    picker->seleccionarPerNom(gTitular.Cliente, gTitular.IdCliente);
    bloc->mostrar(LlegirTitular());
    MostrarError(Wording::Spanish, kTitolPaginesSiete);
}

void frmSiete1::cmdAceptar_Click()
{
    ErrorScope scope;
    if (const auto missatge = bloc->comprovar()) {
        MsgBox(*missatge, MsgButtons::OK, MsgIcon::Critical, QStringLiteral("Error"));
        return;
    }
    EscriureTitular(bloc->dades(), picker->IdTitular, picker->nomClient());
    acceptPage();
    MostrarError(Wording::Spanish, kTitolPaginesSiete);
}

void frmSiete1::cmdCancelar_Click()
{
    ErrorScope scope;
    cancelPage();
    MostrarError(Wording::Spanish, kTitolPaginesSiete);
}

} // namespace vorlu
