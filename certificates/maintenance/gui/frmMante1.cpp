#include "certificates/maintenance/gui/frmMante1.h"

#include <QBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include "certificates/maintenance/HubMante.h"
#include "certificates/maintenance/Registros.h"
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

frmMante1::frmMante1(HubWindow& hub) : HubPage(hub, 1)
{
    setObjectName(QStringLiteral("frmMante1"));
    setWindowTitle(kTitolMante);

    txtNumRegRite = pagina::caixaAmplada(QStringLiteral("txtNumRegRite"), 50, this);

    ConfigBlocTitular c;
    c.faxVisible = false;
    c.afegitsContacte = {{QStringLiteral("Núm. Reg. RITE"), txtNumRegRite}};
    // The empty choice also empties the RITE number.
    c.picker.buidaSenseClient = {txtNumRegRite};
    c.picker.titol = kTitolMante;
    c.picker.wording = Wording::Catalan;
    bloc = new BlocTitular(this, std::move(c));
    exposarControls(*this, *bloc);

    pagina::botonsPagina(this);

    bloc->muntarPagina(this, cmdAceptar, cmdCancelar, QSize(820, 0));
    QuitarBotonCerrar(this);
}

void frmMante1::Form_Load()
{
    ErrorScope scope;
    bloc->carregarLlistes();
    CarregarDades();
    MostrarError(Wording::Catalan, kTitolMante);
}

void frmMante1::CarregarDades()
{
    ErrorScope scope;
    // Selecting the stored client runs the choice, which fills the titular's boxes
    // from the register; the certificate's own values then go over them.
    picker->seleccionar(gTitular.IdCliente);
    bloc->mostrar(LlegirTitular());
    txtNumRegRite->setText(gMante.NumRegRite);
    MostrarError(Wording::Catalan, kTitolMante);
}

void frmMante1::cmdAceptar_Click()
{
    ErrorScope scope;
    if (const auto missatge = bloc->comprovar()) {
        MsgBox(*missatge, MsgButtons::OK, MsgIcon::Critical, QStringLiteral("Error"));
        return;
    }
    EscriurePagina1Mante(bloc->dades(), txtNumRegRite->text(), picker->IdTitular, picker->nomClient());
    acceptPage();
    MostrarError(Wording::Catalan, kTitolMante);
}

void frmMante1::cmdCancelar_Click()
{
    ErrorScope scope;
    cancelPage();
    MostrarError(Wording::Catalan, kTitolMante);
}

} // namespace vorlu
