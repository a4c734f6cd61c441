#include "certificates/ite7/gui/frmSiete2.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "certificates/ite7/HubSiete.h"
#include "certificates/ite7/PaginesSiete.h"
#include "certificates/ite7/Registros.h"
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

frmSiete2::frmSiete2(HubWindow& hub) : HubPage(hub, 2)
{
    setObjectName(QStringLiteral("frmSiete2"));
    setWindowTitle(kTitolPaginesSiete);

    bloc = new ControlsEmpresa(this, configEmpresaSiete());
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
    setFixedSize(qMax(sizeHint().width(), tw(12780)), qMax(sizeHint().height(), tw(4920)));
    centreOnScreen(this);
    QuitarBotonCerrar(this);
}

void frmSiete2::Form_Load()
{
    ErrorScope scope;
    bloc->carregar(carregaPagina(gTipoAccion, gSiete.Pagina2));
    MostrarError(Wording::Catalan, kTitolPaginesSiete);
}

void frmSiete2::CarregarDades()
{
    ErrorScope scope;
    bloc->carregar(CarregaPagina::Omplir);
    MostrarError(Wording::Catalan, kTitolPaginesSiete);
}

void frmSiete2::cmdAceptar_Click()
{
    ErrorScope scope;
    if (!bloc->acceptar())
        return;
    acceptPage();
    MostrarError(Wording::Catalan, kTitolPaginesSiete);
}

void frmSiete2::cmdCancelar_Click()
{
    ErrorScope scope;
    cancelPage();
    MostrarError(Wording::Catalan, kTitolPaginesSiete);
}

} // namespace vorlu
