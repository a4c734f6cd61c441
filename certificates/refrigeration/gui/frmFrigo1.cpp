#include "certificates/refrigeration/gui/frmFrigo1.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "certificates/refrigeration/HubFrigo.h"
#include "certificates/refrigeration/PaginesFrigo.h"
#include "masterdata/gui/picker/BlocTitular.h"
#include "masterdata/Registros.h"
#include "platform/dialogs/DialogService.h"
#include "platform/error/ErrorScope.h"
#include "platform/error/MostrarError.h"
#include "widgets/hub/ControlsPagina.h"
#include "widgets/Windows.h"

namespace vorlu {

frmFrigo1::frmFrigo1(HubWindow& hub) : HubPage(hub, 1)
{
    setObjectName(QStringLiteral("frmFrigo1"));
    setWindowTitle(kTitolPaginesFrigo);

    txtPoligono = pagina::caixaAmplada(QStringLiteral("txtPoligono"), 50, this, 200);

    ConfigBlocTitular c;
    c.contacte = false;
    c.pisPortaVisibles = false;
    c.etiquetaProvincia = QStringLiteral("Municipi");
    c.provinciaDelClient = false;
    c.afegitsAdreca = {{QStringLiteral("Poligon"), txtPoligono}};
    c.imatges = false;
    // The empty choice also clears the polygon (and the municipality, which the
    // register never fills).
    c.picker.buidaSenseClient = {txtPoligono};
    c.picker.cercaPoblacio = false;
    c.picker.wording = Wording::Catalan;
    c.picker.titol = kTitolPaginesFrigo;
    bloc = new BlocTitular(this, std::move(c));
    exposarControls(*this, *bloc);

    pagina::botonsPagina(this);

    bloc->muntarPagina(this, cmdAceptar, cmdCancelar, QSize(820, 0));
}

void frmFrigo1::Form_Load()
{
    // The lists fill without a box of their own; a failure is reported here.
    ErrorScope scope;
    bloc->carregarLlistes();
    MostrarError(Wording::Catalan, kTitolPaginesFrigo);
    if (gFrigo.Pagina1)
        CarregarDades();
}

void frmFrigo1::CarregarDades()
{
    ErrorScope scope;
    // Selecting the stored client runs the choice, which fills the boxes from the
    // register; the certificate's own values then go over them.
    const qint16 abans = picker->IdTitular;
    picker->seleccionar(gTitular.IdCliente);
    if (cboIdTitular->currentIndex() < 0) {
        // A client gone from the register: no id to read from the empty list.
        picker->IdTitular = abans;
        raiseRuntimeError(err::TypeMismatch);
    }
    bloc->mostrar(LlegirPagina1Frigo(gFrigo));
    txtPoligono->setText(gFrigo.PoligCliente);
    MostrarError(Wording::Catalan, kTitolPaginesFrigo);
}

void frmFrigo1::cmdAceptar_Click()
{
    ErrorScope scope;
    if (!picker->hiHaClient()) {
        MsgBox(QStringLiteral("Falta SELECCIONAR Client"), MsgButtons::OK, MsgIcon::Critical,
               QStringLiteral("Error"));
        cboTitular->setFocus(Qt::OtherFocusReason);
        return;
    }
    EscriurePagina1Frigo(bloc->dades(), txtPoligono->text(), picker->IdTitular, picker->nomClient(), gFrigo);
    acceptPage();
    MostrarError(Wording::Catalan, kTitolPaginesFrigo);
}

void frmFrigo1::cmdCancelar_Click()
{
    cancelPage();
}

} // namespace vorlu
