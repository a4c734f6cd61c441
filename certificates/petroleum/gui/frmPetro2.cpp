#include "certificates/petroleum/gui/frmPetro2.h"

#include <QBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include "certificates/petroleum/HubPetroleos.h"
#include "certificates/petroleum/PaginesPetroleos.h"
#include "certificates/petroleum/Registros.h"
#include "masterdata/gui/picker/ControlsEmpresa.h"
#include "platform/error/ErrorScope.h"
#include "platform/error/MostrarError.h"
#include "shell/gui/hub/CarregaPagina.h"
#include "shell/gui/hub/ControlsPagina.h"
#include "shell/gui/QuitarBotonCerrar.h"
#include "shell/gui/Windows.h"
#include "shell/gui/WindowStyle.h"
#include "shell/mVariables.h"

namespace vorlu {

frmPetro2::frmPetro2(HubWindow& hub) : HubPage(hub, 2)
{
    setObjectName(QStringLiteral("frmPetro2"));
    setWindowTitle(kTitolPetroleos);

    bloc = new ControlsEmpresa(this, configEmpresaPetroleos());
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

    cmdAceptar = pagina::botoAcceptar(this);
    cmdCancelar = pagina::botoCancelar(this);
    connect(cmdAceptar, &QPushButton::clicked, this, [this] { cmdAceptar_Click(); });
    connect(cmdCancelar, &QPushButton::clicked, this, [this] { cmdCancelar_Click(); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->setSpacing(10);
    layout->addLayout(bloc->layout());
    layout->addStretch(1);
    layout->addLayout(pagina::filaBotons(cmdAceptar, cmdCancelar));
    layout->activate();
    setFixedSize(qMax(sizeHint().width(), tw(12780)), qMax(sizeHint().height(), tw(3570)));
    centreOnScreen(this);
    QuitarBotonCerrar(this);
}

void frmPetro2::Form_Load()
{
    ErrorScope scope;
    bloc->carregar(carregaPagina(gTipoAccion, gPetroleos.Pagina2));
    MostrarError(Wording::Spanish, kTitolPetroleos);
}

void frmPetro2::CarregarDades()
{
    ErrorScope scope;
    bloc->carregar(CarregaPagina::Omplir);
    MostrarError(Wording::Spanish, kTitolPetroleos);
}

void frmPetro2::cmdAceptar_Click()
{
    ErrorScope scope;
    if (!bloc->acceptar())
        return;
    acceptPage();
    MostrarError(Wording::Spanish, kTitolPetroleos);
}

void frmPetro2::cmdCancelar_Click()
{
    ErrorScope scope;
    cancelPage();
    MostrarError(Wording::Spanish, kTitolPetroleos);
}

} // namespace vorlu
