#include "certificates/maintenance/gui/frmMante2.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "certificates/maintenance/HubMante.h"
#include "certificates/maintenance/PaginesMante.h"
#include "certificates/maintenance/Registros.h"
#include "certificates/maintenance/TextosMante.h"
#include "masterdata/gui/picker/ControlsEmpresa.h"
#include "platform/error/ErrorScope.h"
#include "platform/error/MostrarError.h"
#include "platform/vb/VbColor.h"
#include "shell/gui/hub/CarregaPagina.h"
#include "shell/gui/hub/ControlsPagina.h"
#include "shell/gui/QuitarBotonCerrar.h"
#include "shell/gui/Windows.h"
#include "shell/gui/WindowStyle.h"
#include "shell/mVariables.h"

namespace vorlu {

frmMante2::frmMante2(HubWindow& hub) : HubPage(hub, 2)
{
    setObjectName(QStringLiteral("frmMante2"));
    setWindowTitle(kTitolMante);

    bloc = new ControlsEmpresa(this, configEmpresaMante());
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
    chkEsTecnic = bloc->rols.at(0);
    chkEsEmpreInstal = bloc->rols.at(1);
    chkEsEmpreTitul = bloc->rols.at(2);

    Text1 = new QPlainTextEdit(kNotesEmpresaMante, this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    Text1->setFont(tahoma(6.75));
    Text1->setFrameShape(QFrame::NoFrame);
    Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setTabChangesFocus(true);
    Text1->setFocusPolicy(Qt::NoFocus);
    QPalette p = Text1->palette();
    p.setColor(QPalette::Base, vb::color(vb::kButtonFace));
    Text1->setPalette(p);
    Text1->setFixedHeight(Text1->fontMetrics().lineSpacing() * 3 + 10);

    cmdAceptar = pagina::botoAcceptar(this);
    cmdCancelar = pagina::botoCancelar(this);
    connect(cmdAceptar, &QPushButton::clicked, this, [this] { cmdAceptar_Click(); });
    connect(cmdCancelar, &QPushButton::clicked, this, [this] { cmdCancelar_Click(); });

    auto* notes = new QVBoxLayout;
    notes->setSpacing(2);
    notes->addWidget(new QLabel(QStringLiteral("Notes:"), this));
    notes->addWidget(Text1);
    auto* peu = new QHBoxLayout;
    peu->addLayout(notes, 1);
    peu->addSpacing(12);
    peu->addWidget(cmdAceptar, 0, Qt::AlignBottom);
    peu->addSpacing(12);
    peu->addWidget(cmdCancelar, 0, Qt::AlignBottom);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->setSpacing(10);
    layout->addLayout(bloc->layout());
    layout->addStretch(1);
    layout->addLayout(peu);
    layout->activate();
    setFixedSize(qMax(sizeHint().width(), tw(12780)), qMax(sizeHint().height(), tw(5265) - 30));
    centreOnScreen(this);
    QuitarBotonCerrar(this);
}

void frmMante2::Form_Load()
{
    ErrorScope scope;
    bloc->carregar(carregaPagina(gTipoAccion, gMante.Pagina2));
    MostrarError(Wording::Catalan, kTitolMante);
}

void frmMante2::CarregarDades()
{
    ErrorScope scope;
    bloc->carregar(CarregaPagina::Omplir);
    MostrarError(Wording::Catalan, kTitolMante);
}

void frmMante2::cmdAceptar_Click()
{
    ErrorScope scope;
    if (!bloc->acceptar())
        return;
    acceptPage();
    MostrarError(Wording::Catalan, kTitolMante);
}

void frmMante2::cmdCancelar_Click()
{
    ErrorScope scope;
    cancelPage();
    MostrarError(Wording::Catalan, kTitolMante);
}

} // namespace vorlu
