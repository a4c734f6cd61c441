#include "certificates/ite7/gui/frmSiete1.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "certificates/ite7/HubSiete.h"
#include "masterdata/Registros.h"
#include "masterdata/gui/picker/ClientPicker.h"
#include "masterdata/gui/picker/SeleccionarImagen.h"
#include "platform/dialogs/DialogService.h"
#include "platform/error/ErrorScope.h"
#include "platform/error/MostrarError.h"
#include "platform/vb/VbColor.h"
#include "shell/gui/hub/ControlsPagina.h"
#include "shell/gui/mCombos.h"
#include "shell/gui/QuitarBotonCerrar.h"
#include "shell/gui/Windows.h"
#include "shell/gui/WindowStyle.h"

namespace vorlu {

namespace {

QLabel* etiqueta(const QString& text, QWidget* parent)
{
    return pagina::etiqueta(text, parent, 9);
}

} // namespace

frmSiete1::frmSiete1(HubWindow& hub) : HubPage(hub, 1)
{
    setObjectName(QStringLiteral("frmSiete1"));
    setWindowTitle(kTitolPaginesSiete);

    cboTitular = new QComboBox(this);
    cboTitular->setObjectName(QStringLiteral("cboTitular"));
    cboTitular->setFont(tahoma(8.25));
    cboTitular->setFixedWidth(330);
    pagina::pintarGroc(cboTitular);
    cboIdTitular = new QComboBox(this);
    cboIdTitular->setObjectName(QStringLiteral("cboIdTitular"));
    cboIdTitular->hide();
    cmdAddTitular = pagina::botoPetit(QStringLiteral("cmdAddTitular"), QStringLiteral("+"), this);
    cmdAddTitular->setToolTip(QStringLiteral("Afegir Client"));
    cmdAddTitular->setFixedWidth(24);
    txtDni = pagina::caixaAmplada(QStringLiteral("txtDni"), 50, this, 130);
    txtDni->setReadOnly(true);
    pagina::pintarGroc(txtDni);

    cboVia = new QComboBox(this);
    cboVia->setObjectName(QStringLiteral("cboVia"));
    cboVia->setFont(tahoma(8.25));
    cboVia->setFixedWidth(110);
    txtDireccionInstalacion = pagina::caixaAmplada(QStringLiteral("txtDireccionInstalacion"), 50, this);
    txtNumeroInstalacion = pagina::caixaAmplada(QStringLiteral("txtNumeroInstalacion"), 5, this, 44, true);
    txtPisoInstalacion = pagina::caixaAmplada(QStringLiteral("txtPisoInstalacion"), 5, this, 44, true);
    txtPuertaInstalacion = pagina::caixaAmplada(QStringLiteral("txtPuertaInstalacion"), 5, this, 44, true);
    txtCPostal = pagina::caixaAmplada(QStringLiteral("txtCPostal"), 5, this, 60, true);
    txtPoblacion = pagina::caixaAmplada(QStringLiteral("txtPoblacion"), 50, this);
    txtProvincia = pagina::caixaAmplada(QStringLiteral("txtProvincia"), 50, this);
    txtTelefono = pagina::caixaAmplada(QStringLiteral("txtTelefono"), 50, this);
    txtFax = pagina::caixaAmplada(QStringLiteral("txtFax"), 50, this);
    txtEmail = pagina::caixaAmplada(QStringLiteral("txtEmail"), 50, this);

    txtCroquis = pagina::caixaAmplada(QStringLiteral("txtCroquis"), 0, this);
    txtCroquis->setReadOnly(true);
    cmdCroquis = pagina::botoPetit(QStringLiteral("cmdCroquis"), QStringLiteral("..."), this);
    cmdLimpia = pagina::botoPetit(QStringLiteral("cmdLimpia"), QStringLiteral("Neteja"), this);
    txtEmplaza = pagina::caixaAmplada(QStringLiteral("txtEmplaza"), 0, this);
    txtEmplaza->setReadOnly(true);
    cmdEmplaza = pagina::botoPetit(QStringLiteral("cmdEmplaza"), QStringLiteral("..."), this);
    cmdLimpia2 = pagina::botoPetit(QStringLiteral("cmdLimpia2"), QStringLiteral("Neteja"), this);
    for (QPushButton* b : {cmdCroquis, cmdEmplaza})
        b->setFixedWidth(30);

    cmdAceptar = pagina::botoAcceptar(this);
    cmdCancelar = pagina::botoCancelar(this);

    ClientPickerConfig c;
    c.caselles = {{txtDni, QStringLiteral("dni")},
                  {txtDireccionInstalacion, QStringLiteral("direccion")},
                  {txtNumeroInstalacion, QStringLiteral("numero")},
                  {txtPisoInstalacion, QStringLiteral("piso")},
                  {txtPuertaInstalacion, QStringLiteral("puerta")},
                  {txtPoblacion, QStringLiteral("poblacion")},
                  {txtTelefono, QStringLiteral("telefono")},
                  {txtFax, QStringLiteral("fax")},
                  {txtCPostal, QStringLiteral("codigopostal")},
                  {txtProvincia, QStringLiteral("provincia")}};
    // The name reaches gTitular only through Acceptar: a choice left with
    // Cancel·lar must not pair one client's name with another's data.
    c.escripturaCliente = ClientPickerConfig::EscripturaCliente::AlAcceptar;
    c.via = Coincidencia::Darrera;
    c.txtCPostal = txtCPostal;
    c.txtPoblacion = txtPoblacion;
    c.titol = kTitolPaginesSiete;
    c.wording = Wording::Spanish;
    picker = new ClientPicker(cboTitular, cboIdTitular, cmdAddTitular, cboVia, std::move(c));

    connect(cmdAceptar, &QPushButton::clicked, this, [this] { cmdAceptar_Click(); });
    connect(cmdCancelar, &QPushButton::clicked, this, [this] { cmdCancelar_Click(); });
    connect(cmdCroquis, &QPushButton::clicked, this, [this] { cmdCroquis_Click(); });
    connect(cmdEmplaza, &QPushButton::clicked, this, [this] { cmdEmplaza_Click(); });
    connect(cmdLimpia, &QPushButton::clicked, this, [this] { cmdLimpia_Click(); });
    connect(cmdLimpia2, &QPushButton::clicked, this, [this] { cmdLimpia2_Click(); });

    buildLayout();
    QuitarBotonCerrar(this);
}

void frmSiete1::buildLayout()
{
    QLabel* encap = pagina::etiqueta(QStringLiteral("DADES DE LA INSTAL·LACIÓ"), this, 9.75, true);
    encap->setObjectName(QStringLiteral("Label1"));

    // The titular, the address, the town and the contact data, four rows.
    QFrame* dades = pagina::marc(this);
    auto* fila1 = new QHBoxLayout;
    fila1->addWidget(etiqueta(QStringLiteral("Nom o raó social del titular"), this));
    fila1->addWidget(cboTitular);
    fila1->addWidget(cmdAddTitular);
    fila1->addSpacing(12);
    fila1->addWidget(etiqueta(QStringLiteral("DNI o NIF"), this));
    fila1->addWidget(txtDni);
    fila1->addStretch(1);

    auto* fila2 = new QHBoxLayout;
    fila2->addWidget(etiqueta(QStringLiteral("Adreça"), this));
    fila2->addWidget(cboVia);
    fila2->addWidget(txtDireccionInstalacion, 1);
    const std::pair<const char*, QLineEdit*> petites[] = {
        {"Núm.", txtNumeroInstalacion}, {"Pis", txtPisoInstalacion}, {"Porta", txtPuertaInstalacion}};
    for (const auto& [text, box] : petites) {
        fila2->addSpacing(6);
        fila2->addWidget(etiqueta(QString::fromUtf8(text), this));
        fila2->addWidget(box);
    }

    auto* graella = new QGridLayout;
    graella->setHorizontalSpacing(6);
    const std::pair<const char*, QLineEdit*> files[2][3] = {
        {{"C.Postal", txtCPostal}, {"Població", txtPoblacion}, {"Provincia", txtProvincia}},
        {{"Telèfon", txtTelefono}, {"Fax", txtFax}, {"E-mail", txtEmail}},
    };
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c) {
            const auto& [text, box] = files[r][c];
            graella->addWidget(etiqueta(QString::fromUtf8(text), this), r, 2 * c);
            graella->addWidget(box, r, 2 * c + 1);
        }
    for (int c : {1, 3, 5})
        graella->setColumnStretch(c, 1);

    auto* dins = new QVBoxLayout(dades);
    dins->setContentsMargins(10, 8, 10, 8);
    dins->setSpacing(6);
    dins->addLayout(fila1);
    dins->addLayout(fila2);
    dins->addLayout(graella);

    // The two pictures.
    auto imatge = [this](const QString& heading, QLineEdit* ruta, QPushButton* tria, QPushButton* neteja) {
        QFrame* f = pagina::marc(this);
        auto* dalt = new QHBoxLayout;
        dalt->addWidget(pagina::etiqueta(heading, this, 9.75, true));
        dalt->addStretch(1);
        dalt->addWidget(neteja);
        auto* baix = new QHBoxLayout;
        baix->addWidget(ruta, 1);
        baix->addWidget(tria);
        auto* v = new QVBoxLayout(f);
        v->setContentsMargins(10, 6, 10, 8);
        v->addLayout(dalt);
        v->addLayout(baix);
        return f;
    };
    auto* imatges = new QHBoxLayout;
    imatges->addWidget(
        imatge(QStringLiteral("CROQUIS DE LA INSTAL·LACIÓ"), txtCroquis, cmdCroquis, cmdLimpia), 1);
    imatges->addWidget(imatge(QStringLiteral("PLÀNOL EMPLAÇAMENT"), txtEmplaza, cmdEmplaza, cmdLimpia2), 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 12);
    layout->setSpacing(8);
    layout->addWidget(encap);
    layout->addWidget(dades);
    layout->addLayout(imatges);
    layout->addLayout(pagina::filaBotons(cmdAceptar, cmdCancelar));
    layout->activate();
    setFixedSize(qMax(sizeHint().width(), tw(12705)), qMax(sizeHint().height(), tw(4830)));
    centreOnScreen(this);
}

void frmSiete1::Form_Load()
{
    ErrorScope scope;
    picker->carregarLlistes();
    CarregarComboVies(cboVia);
    picker->IdTitular = -1;
    CarregarDades();
    MostrarError(Wording::Spanish, kTitolPaginesSiete);
}

void frmSiete1::CarregarDades()
{
    ErrorScope scope;
    // The stored name chooses the client, which fills the titular's boxes from the
    // register; the certificate's own values then go over them.
    picker->seleccionarPerNom(gTitular.Cliente, gTitular.IdCliente);
    mostrar(LlegirTitular());
    MostrarError(Wording::Spanish, kTitolPaginesSiete);
}

DadesTitular frmSiete1::dades() const
{
    DadesTitular d;
    d.Dni = txtDni->text();
    d.Via = cboVia->currentText();
    d.Direccion = txtDireccionInstalacion->text();
    d.Num = txtNumeroInstalacion->text();
    d.Piso = txtPisoInstalacion->text();
    d.Puerta = txtPuertaInstalacion->text();
    d.CPostal = txtCPostal->text();
    d.Poblacion = txtPoblacion->text();
    d.Provincia = txtProvincia->text();
    d.Telefono = txtTelefono->text();
    d.Fax = txtFax->text();
    d.Email = txtEmail->text();
    d.Croquis = txtCroquis->text();
    d.Emplaza = txtEmplaza->text();
    return d;
}

void frmSiete1::mostrar(const DadesTitular& d)
{
    txtDni->setText(d.Dni);
    seleccionarVia(cboVia, d.Via, Coincidencia::Darrera);
    txtDireccionInstalacion->setText(d.Direccion);
    txtNumeroInstalacion->setText(d.Num);
    txtPisoInstalacion->setText(d.Piso);
    txtPuertaInstalacion->setText(d.Puerta);
    txtPoblacion->setText(d.Poblacion);
    txtEmail->setText(d.Email);
    txtTelefono->setText(d.Telefono);
    txtFax->setText(d.Fax);
    // After the town: a postcode of exactly one town shows that town's name.
    txtCPostal->setText(d.CPostal);
    txtProvincia->setText(d.Provincia);
    txtCroquis->setText(d.Croquis);
    txtEmplaza->setText(d.Emplaza);
}

void frmSiete1::cmdAceptar_Click()
{
    ErrorScope scope;
    if (const auto missatge =
            ComprovarPagina1(txtCroquis->text(), txtEmplaza->text(), cboTitular->currentText())) {
        MsgBox(*missatge, MsgButtons::OK, MsgIcon::Critical, QStringLiteral("Error"));
        return;
    }
    EscriureTitular(dades(), picker->IdTitular, picker->nomClient());
    acceptPage();
    MostrarError(Wording::Spanish, kTitolPaginesSiete);
}

void frmSiete1::cmdCancelar_Click()
{
    ErrorScope scope;
    cancelPage();
    MostrarError(Wording::Spanish, kTitolPaginesSiete);
}

void frmSiete1::cmdCroquis_Click()
{
    SeleccionarImagen(txtCroquis);
}

void frmSiete1::cmdEmplaza_Click()
{
    SeleccionarImagen(txtEmplaza);
}

void frmSiete1::cmdLimpia_Click()
{
    txtCroquis->clear();
}

void frmSiete1::cmdLimpia2_Click()
{
    txtEmplaza->clear();
}

} // namespace vorlu
