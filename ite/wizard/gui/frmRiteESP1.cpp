/*
 * Builds page 1, fills its boxes from the certificate's records and writes them back on Acceptar.
 * Loading goes in a fixed order: the lists, then the stored client, then the certificate's own
 * values over what that choice filled in. The methods dades and mostrar are the two directions
 * between the controls and a DadesPagina1, while the client's id and name travel apart from it,
 * through the picker. Acceptar checks the pictures and the titular before anything is written, and
 * only then closes the page through the hub.
 */
#include "ite/wizard/gui/frmRiteESP1.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <tuple>

#include "core/mVariables.h"
#include "ite/store/Registros.h"
#include "ite/wizard/gui/TitolPaginesITE.h"
#include "masterdata/gui/picker/ClientPicker.h"
#include "masterdata/gui/picker/ControlsTitular.h"
#include "masterdata/gui/picker/Pagina1Titular.h"
#include "masterdata/Lookups.h"
#include "platform/dialogs/DialogService.h"
#include "platform/error/ErrorScope.h"
#include "platform/error/MostrarError.h"
#include "platform/vb/VbColor.h"
#include "widgets/CanvisFinestra.h"
#include "widgets/EntradaText.h"
#include "widgets/hub/ControlsPagina.h"
#include "widgets/mCombos.h"
#include "widgets/QuitarBotonCerrar.h"
#include "widgets/Windows.h"
#include "widgets/WindowStyle.h"

namespace vorlu {

namespace {

// Shared by the window title, the second heading and the titles of the error boxes.
const QString kCaptionP1 = QStringLiteral("DADES DE LA INSTAL·LACIÓ");

QLabel* etiqueta(const QString& text, QWidget* parent)
{
    return pagina::etiqueta(text, parent, 9);
}

// A heading label with room above its capitals' accents, which the font draws
// above its ascent.
QLabel* encapcalament(const QString& text, qreal pointSize, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setFont(tahoma(pointSize, true));
    // The font has to be set first, as the size hint depends on it; the 6 pixels are added to that
    // hint.
    l->setMinimumHeight(l->sizeHint().height() + 6);
    return l;
}

} // namespace

// The order counts: the controls come before the picker and buildLayout, which take their
// pointers, and the registration of the page's values comes last, when dades and the picker can
// both be read. Values are not loaded here but in Form_Load.
frmRiteESP1::frmRiteESP1(HubWindow& hub) : HubPage(hub, 1)
{
    setObjectName(QStringLiteral("frmRiteESP1"));
    setWindowTitle(kCaptionP1);

    cboTitular = new QComboBox(this);
    cboTitular->setObjectName(QStringLiteral("cboTitular"));
    cboTitular->setFont(tahoma(8.25));
    cboTitular->setFixedWidth(317);
    pagina::pintarGroc(cboTitular);
    cboIdTitular = new QComboBox(this);
    cboIdTitular->setObjectName(QStringLiteral("cboIdTitular"));
    // Hidden and left out of the layout; it is there for the picker, which gets it beside the
    // visible list.
    cboIdTitular->hide();
    cmdAddTitular = pagina::botoPetit(QStringLiteral("cmdAddTitular"), QStringLiteral("+"), this);
    cmdAddTitular->setToolTip(QStringLiteral("Afegir Client"));
    cmdAddTitular->setFixedWidth(24);
    txtDni = pagina::caixaAmplada(QStringLiteral("txtDni"), 50, this, 130);
    // Read-only stops typing but not setText, so mostrar can still fill it.
    txtDni->setReadOnly(true);
    pagina::pintarGroc(txtDni);
    optFisica = new QRadioButton(QStringLiteral("Persona física"), this);
    optFisica->setObjectName(QStringLiteral("optFisica"));
    optJuridica = new QRadioButton(QStringLiteral("Persona jurídica"), this);
    optJuridica->setObjectName(QStringLiteral("optJuridica"));
    // The group keeps one of the two checked at a time, which is why dades can take the person
    // type from optFisica alone.
    auto* persona = new QButtonGroup(this);
    persona->addButton(optFisica);
    persona->addButton(optJuridica);
    optFisica->setChecked(true);
    for (QRadioButton* o : {optFisica, optJuridica})
        o->setFont(tahoma(9));

    cboVia = new QComboBox(this);
    cboVia->setObjectName(QStringLiteral("cboVia"));
    cboVia->setFont(tahoma(8.25));
    cboVia->setFixedWidth(110);
    txtDireccionInstalacion = pagina::caixaAmplada(QStringLiteral("txtDireccionInstalacion"), 50, this);
    txtNumeroInstalacion = pagina::caixaAmplada(QStringLiteral("txtNumeroInstalacion"), 5, this, 44, true);
    txtBloqueInstalacion = pagina::caixaAmplada(QStringLiteral("txtBloqueInstalacion"), 20, this, 60, true);
    txtEscaleraInstalacion = pagina::caixaAmplada(QStringLiteral("txtEscaleraInstalacion"), 5, this, 44, true);
    txtPisoInstalacion = pagina::caixaAmplada(QStringLiteral("txtPisoInstalacion"), 5, this, 44, true);
    txtPuertaInstalacion = pagina::caixaAmplada(QStringLiteral("txtPuertaInstalacion"), 5, this, 44, true);
    txtPoligonoInstalacion = pagina::caixaAmplada(QStringLiteral("txtPoligonoInstalacion"), 100, this);
    txtNaveInstalacion = pagina::caixaAmplada(QStringLiteral("txtNaveInstalacion"), 50, this);
    txtCPostal = pagina::caixaAmplada(QStringLiteral("txtCPostal"), 5, this, 60, true);
    txtMunicipioInstalacion = pagina::caixaAmplada(QStringLiteral("txtMunicipioInstalacion"), 100, this);
    txtPoblacion = pagina::caixaAmplada(QStringLiteral("txtPoblacion"), 50, this);
    txtComarcaInstalacion = pagina::caixaAmplada(QStringLiteral("txtComarcaInstalacion"), 50, this);
    txtProvincia = pagina::caixaAmplada(QStringLiteral("txtProvincia"), 50, this);
    txtPaisInstalacion = pagina::caixaAmplada(QStringLiteral("txtPaisInstalacion"), 50, this);
    txtTelefono = pagina::caixaAmplada(QStringLiteral("txtTelefono"), 50, this);
    txtFax = pagina::caixaAmplada(QStringLiteral("txtFax"), 50, this);
    txtEmail = pagina::caixaAmplada(QStringLiteral("txtEmail"), 50, this);
    posarFormaDesada(txtTelefono, LimpiarTelefono);
    posarFormaDesada(txtFax, LimpiarTelefono);
    txtNombreRepre = pagina::caixaAmplada(QStringLiteral("txtNombreRepre"), 50, this);
    txtDniRepre = pagina::caixaAmplada(QStringLiteral("txtDniRepre"), 20, this, 130);

    // The picture controls are made by this helper, and the page's own pointers below are second
    // names for them: chkCroquis is the helper's cmdCroquis.
    imatges = new CaixesImatges(this, QStringLiteral("chkCroquis"));
    txtCroquis = imatges->txtCroquis;
    chkCroquis = imatges->cmdCroquis;
    cmdLimpia = imatges->cmdLimpia;
    txtEmplaza = imatges->txtEmplaza;
    cmdEmplaza = imatges->cmdEmplaza;
    cmdLimpia2 = imatges->cmdLimpia2;

    cmdAceptar = pagina::botoAcceptar(this);
    cmdCancelar = pagina::botoCancelar(this);

    ClientPickerConfig c;
    // The boxes are matched by position, not by name, so a swap here would put one client value in
    // another's box.
    c.caselles = casellesClient({txtDni, txtDireccionInstalacion, txtNumeroInstalacion, txtPisoInstalacion,
                                 txtPuertaInstalacion, txtPoblacion, txtTelefono, txtFax, txtCPostal,
                                 txtProvincia});
    c.buidaSenseClient = {
        txtNombreRepre,         txtDniRepre,        txtBloqueInstalacion,    txtEscaleraInstalacion,
        txtPoligonoInstalacion, txtNaveInstalacion, txtMunicipioInstalacion, txtComarcaInstalacion,
        txtPaisInstalacion};
    // Back to the choice the constructor makes, so the person type of the previous titular does
    // not linger.
    c.despresDeBuidar = [this] { optFisica->setChecked(true); };
    // The representative is the titular until the user says otherwise.
    c.despresDeTriar = [this] {
        // Both values are read from the page's boxes, so the list and txtDni must already show the
        // new client when this runs.
        txtNombreRepre->setText(cboTitular->currentText());
        txtDniRepre->setText(txtDni->text());
    };
    c.txtCPostal = txtCPostal;
    c.txtPoblacion = txtPoblacion;
    c.titol = kCaptionP1;
    c.wording = Wording::Catalan;
    // The configuration is moved into the picker, so c must not be used after this line. Its
    // closures keep a pointer to the page.
    picker = new ClientPicker(cboTitular, cboIdTitular, cmdAddTitular, cboVia, std::move(c));

    connect(cmdAceptar, &QPushButton::clicked, this, [this] { cmdAceptar_Click(); });
    connect(cmdCancelar, &QPushButton::clicked, this, [this] { cmdCancelar_Click(); });

    buildLayout();
    QuitarBotonCerrar(this);
    // The id and the name are added because dades carries neither; without them, two clients whose
    // boxes read the same could not be told apart.
    RegistreFinestraDe(this, [this] { return std::tuple(dades(), picker->IdTitular, picker->nomClient()); });
}

// Places the controls the constructor made and creates only labels, frames and layouts. From top
// to bottom: the headings, the titular with the address, the representative, the pictures and the
// buttons.
void frmRiteESP1::buildLayout()
{
    QLabel* titol = encapcalament(kTitolPaginesITE, 12, this);
    titol->setAlignment(Qt::AlignCenter);
    QLabel* encap = encapcalament(kCaptionP1, 9.75, this);

    // The titular and the address.
    QFrame* titular = pagina::marc(this);
    auto* fila1 = new QHBoxLayout;
    fila1->addWidget(etiqueta(QStringLiteral("Nom o raó social del titular"), this));
    fila1->addWidget(cboTitular);
    fila1->addWidget(cmdAddTitular);
    fila1->addSpacing(12);
    fila1->addWidget(etiqueta(QStringLiteral("DNI / NIF"), this));
    fila1->addWidget(txtDni);
    fila1->addStretch(1);
    auto* persona = new QVBoxLayout;
    persona->setSpacing(0);
    persona->addWidget(optFisica);
    persona->addWidget(optJuridica);
    fila1->addLayout(persona);

    auto* fila2 = new QHBoxLayout;
    fila2->addWidget(etiqueta(QStringLiteral("Adreça"), this));
    fila2->addWidget(cboVia);
    // The street box has the stretch, so it takes the width that the small boxes of the row leave
    // over.
    fila2->addWidget(txtDireccionInstalacion, 1);
    const std::pair<const char*, QLineEdit*> petites[] = {{"Núm.", txtNumeroInstalacion},
                                                          {"Bloc", txtBloqueInstalacion},
                                                          {"Esc.", txtEscaleraInstalacion},
                                                          {"Pis", txtPisoInstalacion},
                                                          {"Porta", txtPuertaInstalacion}};
    for (const auto& [text, box] : petites) {
        fila2->addSpacing(6);
        fila2->addWidget(etiqueta(QString::fromUtf8(text), this));
        fila2->addWidget(box);
    }

    // Rows of four label and box pairs, aligned in columns.
    auto* graella = new QGridLayout;
    graella->setHorizontalSpacing(6);
    // The third row has only three pairs; the null pair marks the empty place, which the e-mail
    // box then covers.
    const std::pair<const char*, QLineEdit*> files[3][4] = {
        {{"Polígon", txtPoligonoInstalacion},
         {"Nau", txtNaveInstalacion},
         {"C.Postal", txtCPostal},
         {"Municipi", txtMunicipioInstalacion}},
        {{"Població", txtPoblacion},
         {"Comarca", txtComarcaInstalacion},
         {"Província", txtProvincia},
         {"País", txtPaisInstalacion}},
        {{"Telèfon", txtTelefono}, {"Fax", txtFax}, {"E-mail", txtEmail}, {nullptr, nullptr}},
    };
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) {
            const auto& [text, box] = files[r][c];
            // Skips the empty place, which has neither a label text nor a box to add.
            if (!text)
                continue;
            // Pair c takes column 2c for its label and 2c + 1 for its box. For the e-mail, c = 2
            // gives columns 4 and 5, and a span of 3 carries its box on to column 7.
            graella->addWidget(etiqueta(QString::fromUtf8(text), this), r, 2 * c);
            // The e-mail takes the rest of its row.
            graella->addWidget(box, r, 2 * c + 1, 1, (r == 2 && c == 2) ? 3 : 1);
        }
    // Spare width goes to the box columns of the first, second and fourth pairs. Column 5 gets
    // none, as it holds the short postcode box.
    for (int c : {1, 3, 7})
        graella->setColumnStretch(c, 1);
    graella->setColumnStretch(5, 0);

    auto* dins = new QVBoxLayout(titular);
    dins->setContentsMargins(10, 8, 10, 8);
    dins->setSpacing(6);
    dins->addLayout(fila1);
    dins->addLayout(fila2);
    dins->addLayout(graella);

    // The representative.
    QFrame* repre = pagina::marc(this);
    auto* filaRepre = new QHBoxLayout(repre);
    filaRepre->setContentsMargins(10, 6, 10, 6);
    filaRepre->addWidget(etiqueta(QStringLiteral("Nom o raó social del representant"), this));
    filaRepre->addWidget(txtNombreRepre, 1);
    filaRepre->addSpacing(12);
    filaRepre->addWidget(etiqueta(QStringLiteral("DNI o NIF"), this));
    filaRepre->addWidget(txtDniRepre);

    QHBoxLayout* botons = pagina::filaBotons(cmdAceptar, cmdCancelar);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 12);
    layout->setSpacing(8);
    layout->addWidget(titol);
    layout->addWidget(encap);
    layout->addWidget(titular);
    layout->addWidget(repre);
    layout->addLayout(imatges->layout());
    layout->addLayout(botons);
    // Makes the layout work itself out now, so that the size hints read next are current. The
    // width is at least 860: a hint of 800 gives 860, one of 900 stays 900. The height is whatever
    // the contents ask for.
    layout->activate();
    setFixedSize(qMax(sizeHint().width(), 860), sizeHint().height());
    centreOnScreen(this);
}

// The client and street-type lists must be filled before CarregarDades, which looks up the stored
// values in them.
void frmRiteESP1::Form_Load()
{
    ErrorScope scope;
    picker->carregarLlistes();
    CarregarComboVies(cboVia);
    // Has to stand before CarregarDades; placed after it, this would overwrite the id of the
    // client selected there.
    picker->IdTitular = -1;
    CarregarDades();
    MostrarError(Wording::Catalan, kCaptionP1);
}

void frmRiteESP1::CarregarDades()
{
    ErrorScope scope;
    // Selecting the stored client runs the choice, which fills the titular's boxes
    // from the register; the certificate's own values then go over them.
    picker->seleccionar(gTitular.IdCliente);
    const DadesPagina1 d = LlegirPagina1();
    mostrar(d);
    MostrarError(Wording::Catalan, kCaptionP1);
}

// Takes the texts as they stand, with no check or trimming, and changes nothing, so it can be
// called at any moment. A field added here needs its line in mostrar too, or a stored value would
// not come back to its box.
DadesPagina1 frmRiteESP1::dades() const
{
    DadesPagina1 d;
    d.Dni = txtDni->text();
    // One flag stands for both buttons: false means a legal person, and mostrar reads it the same
    // way.
    d.Fisica = optFisica->isChecked();
    d.Via = cboVia->currentText();
    d.Direccion = txtDireccionInstalacion->text();
    d.Num = txtNumeroInstalacion->text();
    d.Bloque = txtBloqueInstalacion->text();
    d.Escalera = txtEscaleraInstalacion->text();
    d.Piso = txtPisoInstalacion->text();
    d.Puerta = txtPuertaInstalacion->text();
    d.Poligono = txtPoligonoInstalacion->text();
    d.Nave = txtNaveInstalacion->text();
    d.CPostal = txtCPostal->text();
    d.Municipio = txtMunicipioInstalacion->text();
    d.Poblacion = txtPoblacion->text();
    d.Comarca = txtComarcaInstalacion->text();
    d.Provincia = txtProvincia->text();
    d.Pais = txtPaisInstalacion->text();
    d.Telefono = txtTelefono->text();
    d.Fax = txtFax->text();
    d.Email = txtEmail->text();
    d.NomRepre = txtNombreRepre->text();
    d.DniRepre = txtDniRepre->text();
    d.Croquis = txtCroquis->text();
    d.Emplaza = txtEmplaza->text();
    return d;
}

void frmRiteESP1::mostrar(const DadesPagina1& d)
{
    txtDni->setText(d.Dni);
    // Both calls are needed. With optFisica checked and d.Fisica false, the first does nothing,
    // since the checked button of an exclusive group cannot be unchecked directly; the second
    // checks optJuridica, and that releases optFisica.
    optFisica->setChecked(d.Fisica);
    optJuridica->setChecked(!d.Fisica);
    seleccionarVia(cboVia, d.Via, Coincidencia::Primera);
    txtDireccionInstalacion->setText(d.Direccion);
    txtNumeroInstalacion->setText(d.Num);
    txtPisoInstalacion->setText(d.Piso);
    txtPuertaInstalacion->setText(d.Puerta);
    txtPoblacion->setText(d.Poblacion);
    txtEmail->setText(d.Email);
    txtTelefono->setText(d.Telefono);
    txtFax->setText(d.Fax);
    txtCroquis->setText(d.Croquis);
    // After the town: a postcode of exactly one town shows that town's name.
    txtCPostal->setText(d.CPostal);
    txtProvincia->setText(d.Provincia);
    txtEmplaza->setText(d.Emplaza);
    // Replaces the copy of the titular's name and DNI that choosing the client left in these two
    // boxes.
    txtNombreRepre->setText(d.NomRepre);
    txtDniRepre->setText(d.DniRepre);
    txtBloqueInstalacion->setText(d.Bloque);
    txtEscaleraInstalacion->setText(d.Escalera);
    txtPoligonoInstalacion->setText(d.Poligono);
    txtNaveInstalacion->setText(d.Nave);
    txtMunicipioInstalacion->setText(d.Municipio);
    txtComarcaInstalacion->setText(d.Comarca);
    txtPaisInstalacion->setText(d.Pais);
}

void frmRiteESP1::cmdAceptar_Click()
{
    ErrorScope scope;
    // A message means the page is refused; an empty result lets it through.
    if (const auto missatge =
            ComprovarPagina1(txtCroquis->text(), txtEmplaza->text(), cboTitular->currentText())) {
        MsgBox(*missatge, MsgButtons::OK, MsgIcon::Critical, QStringLiteral("Error"));
        // Runs once the box is closed, with the same message, so that the focus can go to the
        // control it concerns.
        enfocarRefusPagina1(*missatge, cboTitular, imatges);
        // Leaves before EscriurePagina1, so a refused page changes no record and stays open with
        // what the user typed.
        return;
    }
    // The records are written before the page is accepted, so the hub does not count the page as
    // complete while they still hold the old values. The id and the name are passed separately
    // because dades leaves them out.
    EscriurePagina1(dades(), picker->IdTitular, picker->nomClient());
    acceptPage();
    MostrarError(Wording::Catalan, kCaptionP1);
}

void frmRiteESP1::cmdCancelar_Click()
{
    ErrorScope scope;
    // EscriurePagina1 is not called on this path, so what was typed in the boxes does not reach
    // the records.
    cancelPage();
    MostrarError(Wording::Catalan, kCaptionP1);
}

} // namespace vorlu
