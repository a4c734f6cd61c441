#include "certificates/petroleum/gui/frmPetro1.h"

#include <QBoxLayout>
#include <QPushButton>

#include "certificates/petroleum/HubPetroleos.h"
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

frmPetro1::frmPetro1(HubWindow& hub) : HubPage(hub, 1)
{
    setObjectName(QStringLiteral("frmPetro1"));
    setWindowTitle(kTitolPetroleos);

    ConfigBlocTitular c;
    c.picker.titol = kTitolPetroleos;
    c.picker.wording = Wording::Spanish;
    bloc = new BlocTitular(this, std::move(c));
    exposarControls(*this, *bloc);

    pagina::botonsPagina(this);

    bloc->muntarPagina(this, cmdAceptar, cmdCancelar, QSize(tw(12705), tw(4830)));
    QuitarBotonCerrar(this);
}

void frmPetro1::Form_Load()
{
    ErrorScope scope;
    bloc->carregarLlistes();
    CarregarDades();
    MostrarError(Wording::Spanish, kTitolPetroleos);
}

void frmPetro1::CarregarDades()
{
    ErrorScope scope;
    // Selecting the stored client runs the choice, which fills the titular's boxes
    // from the register; the certificate's own values then go over them.
    picker->seleccionar(gTitular.IdCliente);
    bloc->mostrar(LlegirTitular());
    MostrarError(Wording::Spanish, kTitolPetroleos);
}

void frmPetro1::cmdAceptar_Click()
{
    ErrorScope scope;
    if (const auto missatge = bloc->comprovar()) {
        MsgBox(*missatge, MsgButtons::OK, MsgIcon::Critical, QStringLiteral("Error"));
        return;
    }
    EscriureTitular(bloc->dades(), picker->IdTitular, picker->nomClient());
    acceptPage();
    MostrarError(Wording::Spanish, kTitolPetroleos);
}

void frmPetro1::cmdCancelar_Click()
{
    ErrorScope scope;
    cancelPage();
    MostrarError(Wording::Spanish, kTitolPetroleos);
}

} // namespace vorlu
