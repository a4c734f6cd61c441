/*
 * Builds and runs the wizard page for the installing company, its installer or technician and the
 * supplying company. Values travel as one DadesPagina4: mostrar spreads it over the controls and
 * dades gathers it again. A click on either role box takes the same path in small: dades, then a
 * rule function, then mostrarRols. Setting a control from code would fire the same handlers as
 * typing, so mostrar and mostrarRols block the signals of the boxes concerned. Accepting hands the
 * gathered values to AcceptarPagina4, and acceptPage runs when that succeeds.
 */
#include "ite/wizard/gui/frmRiteESP4.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <utility>

#include "core/mVariables.h"
#include "ite/store/Registros.h"
#include "ite/wizard/gui/TitolPaginesITE.h"
#include "ite/wizard/ProyectoITE.h"
#include "ite/wizard/PuntSol.h"
#include "masterdata/Lookups.h"
#include "masterdata/Registros.h"
#include "platform/error/ErrorScope.h"
#include "platform/error/MostrarError.h"
#include "widgets/CaixaNumero.h"
#include "widgets/CanvisFinestra.h"
#include "widgets/EntradaText.h"
#include "widgets/hub/ControlsPagina.h"
#include "widgets/QuitarBotonCerrar.h"
#include "widgets/Windows.h"
#include "widgets/WindowStyle.h"

namespace vorlu {

namespace {

// Also the title of the first group box, besides the window title and the error caption.
const QString kCaptionP4 = QStringLiteral("EMPRESA INSTAL·LADORA-MANTENIDORA");

QGroupBox* bloc(const QString& title, QWidget* parent)
{
    auto* g = new QGroupBox(title, parent);
    g->setFont(tahoma(8.25, true));
    return g;
}

} // namespace

// Makes the controls in the state of a page with no technician, then connects them, lays them out
// and registers dades. The initial settings come before the connections, so they do not run the
// handlers.
frmRiteESP4::frmRiteESP4(HubWindow& hub) : HubPage(hub, 4)
{
    using pagina::caixa;
    setObjectName(QStringLiteral("frmRiteESP4"));
    setWindowTitle(kCaptionP4);

    Label1 = pagina::titol(kTitolPaginesITE, this);
    optFisica = new QRadioButton(QStringLiteral("Persona física"), this);
    optFisica->setObjectName(QStringLiteral("optFisica"));
    optJuridica = new QRadioButton(QStringLiteral("Persona jurídica"), this);
    optJuridica->setObjectName(QStringLiteral("optJuridica"));
    // The group is exclusive by default, so exactly one of the two is checked once optJuridica is
    // set below. That is why dades needs to read optFisica alone.
    auto* persona = new QButtonGroup(this);
    persona->addButton(optFisica);
    persona->addButton(optJuridica);
    optJuridica->setChecked(true);
    for (QRadioButton* o : {optFisica, optJuridica})
        o->setFont(tahoma(8.25));

    txtRegistro = caixa(QStringLiteral("txtRegistro"), 9, this, Qt::AlignHCenter);
    txtNombre1 = caixa(QStringLiteral("txtNombre1"), 50, this);
    txtDni = caixa(QStringLiteral("txtDni"), 50, this);
    txtDireccion1 = caixa(QStringLiteral("txtDireccion1"), 50, this);
    txtCPostal1 = caixa(QStringLiteral("txtCPostal1"), 5, this);
    txtPoblacion1 = caixa(QStringLiteral("txtPoblacion1"), 50, this);
    txtTelefono1 = caixa(QStringLiteral("txtTelefono1"), 0, this);
    posarFormaDesada(txtTelefono1, LimpiarTelefono);
    txtEmail1 = caixa(QStringLiteral("txtEmail1"), 50, this);

    chkCarnetITE = pagina::casella(QStringLiteral("chkCarnetITE"), QStringLiteral("ITE"), this);
    chkCarnetIMCA = pagina::casella(QStringLiteral("chkCarnetIMCA"), QStringLiteral("IMCA"), this);
    chkCarnetIMCL = pagina::casella(QStringLiteral("chkCarnetIMCL"), QStringLiteral("IMCL"), this);
    chkInstalador = pagina::casella(QStringLiteral("chkInstalador"), QStringLiteral("Instal·lador"), this);
    chkTecnic = pagina::casella(QStringLiteral("chkTecnic"), QStringLiteral("Tècnic Titulat"), this);
    txtNombreTecnico = caixa(QStringLiteral("txtNombreTecnico"), 0, this);
    // The false matches the unticked chkTecnic, as does the disabled txtColegio below; mostrarRols
    // keeps the three in step from then on.
    Label18 = pagina::etiqueta(EtiquetaNifTecnic(false), this);
    Label18->setObjectName(QStringLiteral("Label18"));
    txtNifTecnico = caixa(QStringLiteral("txtNifTecnico"), 50, this);
    txtColegio = caixa(QStringLiteral("txtColegio"), 0, this);
    txtColegio->setEnabled(false);

    txtNombre2 = caixa(QStringLiteral("txtNombre2"), 0, this);
    txtNif2 = caixa(QStringLiteral("txtNif2"), 50, this);
    txtDireccion2 = caixa(QStringLiteral("txtDireccion2"), 0, this);
    txtEspecialitat = caixa(QStringLiteral("txtEspecialitat"), 0, this);

    cmdAceptar = pagina::botoAcceptar(this);
    cmdCancelar = pagina::botoCancelar(this);

    // toggled also fires when code changes the box, not just on a click, which is why mostrarRols
    // blocks it while it sets both role boxes.
    connect(chkInstalador, &QCheckBox::toggled, this, [this] { chkInstalador_Click(); });
    connect(chkTecnic, &QCheckBox::toggled, this, [this] { chkTecnic_Click(); });
    // textChanged fires on each edit and on setText alike, so the town lookup runs as the postcode
    // is being typed.
    connect(txtCPostal1, &QLineEdit::textChanged, this, [this] { txtCPostal1_Change(); });
    connect(cmdAceptar, &QPushButton::clicked, this, [this] { cmdAceptar_Click(); });
    connect(cmdCancelar, &QPushButton::clicked, this, [this] { cmdCancelar_Click(); });

    buildLayout();
    QuitarBotonCerrar(this);
    // Passes a callable and not a snapshot: each call reads the controls as they stand at that
    // moment.
    RegistreFinestraDe(this, [this] { return dades(); });
}

// Places the controls in three group boxes, each a grid of label, box, label, box. The controls
// already exist; adding them to a group's layout makes them children of that group.
void frmRiteESP4::buildLayout()
{
    using pagina::etiqueta;

    QGroupBox* empresa = bloc(kCaptionP4, this);
    auto* e = new QGridLayout(empresa);
    e->setContentsMargins(10, 10, 10, 8);
    e->setHorizontalSpacing(8);
    e->setVerticalSpacing(6);
    auto* persona = new QHBoxLayout;
    persona->addWidget(optFisica);
    persona->addSpacing(16);
    persona->addWidget(optJuridica);
    persona->addStretch(1);
    persona->addWidget(etiqueta(QStringLiteral("Núm. Registre"), this));
    txtRegistro->setFixedWidth(90);
    persona->addWidget(txtRegistro);
    // Spans the four columns, so the person type and registry number do not affect the widths of
    // the columns below.
    e->addLayout(persona, 0, 0, 1, 4);
    e->addWidget(etiqueta(QStringLiteral("Nom"), this), 1, 0);
    e->addWidget(txtNombre1, 1, 1, 1, 3);
    e->addWidget(etiqueta(QStringLiteral("NIF/NIE"), this), 2, 0);
    txtDni->setFixedWidth(130);
    // The left alignment keeps a fixed-width box at the start of its cell instead of centred in
    // it.
    e->addWidget(txtDni, 2, 1, Qt::AlignLeft);
    e->addWidget(etiqueta(QStringLiteral("Adreça "), this), 3, 0);
    e->addWidget(txtDireccion1, 3, 1, 1, 3);
    e->addWidget(etiqueta(QStringLiteral("C.Postal"), this), 4, 0);
    txtCPostal1->setFixedWidth(60);
    e->addWidget(txtCPostal1, 4, 1, Qt::AlignLeft);
    e->addWidget(etiqueta(QStringLiteral("Població"), this), 4, 2);
    e->addWidget(txtPoblacion1, 4, 3);
    e->addWidget(etiqueta(QStringLiteral("Telèfon"), this), 5, 0);
    txtTelefono1->setFixedWidth(130);
    e->addWidget(txtTelefono1, 5, 1, Qt::AlignLeft);
    e->addWidget(etiqueta(QStringLiteral("Email"), this), 5, 2);
    e->addWidget(txtEmail1, 5, 3);
    e->addWidget(etiqueta(QStringLiteral("Especialitat"), this), 6, 0);
    e->addWidget(txtEspecialitat, 6, 1, 1, 3);
    // The last column takes the spare width, so long texts grow with the page while the short
    // boxes in column 1 keep their place.
    e->setColumnStretch(3, 1);

    QGroupBox* installador = bloc(QStringLiteral("INSTAL·LADOR-MANTENIDOR"), this);
    auto* i = new QGridLayout(installador);
    i->setContentsMargins(10, 10, 10, 8);
    i->setHorizontalSpacing(8);
    i->setVerticalSpacing(6);
    auto* rols = new QHBoxLayout;
    rols->addWidget(etiqueta(QStringLiteral("Carnets"), this));
    for (QCheckBox* c : {chkCarnetITE, chkCarnetIMCA, chkCarnetIMCL})
        rols->addWidget(c);
    rols->addStretch(1);
    rols->addWidget(chkInstalador);
    rols->addSpacing(16);
    rols->addWidget(chkTecnic);
    i->addLayout(rols, 0, 0, 1, 4);
    i->addWidget(etiqueta(QStringLiteral("Nom"), this), 1, 0);
    i->addWidget(txtNombreTecnico, 1, 1, 1, 3);
    i->addWidget(Label18, 2, 0);
    txtNifTecnico->setFixedWidth(130);
    i->addWidget(txtNifTecnico, 2, 1, Qt::AlignLeft);
    i->addWidget(etiqueta(QStringLiteral("Col.legi"), this), 2, 2);
    i->addWidget(txtColegio, 2, 3);
    i->setColumnStretch(3, 1);
    // The number label changes between "NIF/NIE" and "Núm.": room for the longer.
    Label18->setMinimumWidth(Label18->fontMetrics().horizontalAdvance(QStringLiteral("NIF/NIE")) + 4);

    QGroupBox* subministradora = bloc(QStringLiteral("EMPRESA SUBMINISTRADORA"), this);
    auto* s = new QGridLayout(subministradora);
    s->setContentsMargins(10, 10, 10, 8);
    s->setHorizontalSpacing(8);
    s->setVerticalSpacing(6);
    s->addWidget(etiqueta(QStringLiteral("Nom"), this), 0, 0);
    s->addWidget(txtNombre2, 0, 1, 1, 3);
    s->addWidget(etiqueta(QStringLiteral("NIF"), this), 1, 0);
    txtNif2->setFixedWidth(130);
    s->addWidget(txtNif2, 1, 1, Qt::AlignLeft);
    s->addWidget(etiqueta(QStringLiteral("Adreça"), this), 1, 2);
    s->addWidget(txtDireccion2, 1, 3);
    s->setColumnStretch(3, 1);

    QHBoxLayout* botons = pagina::filaBotons(cmdAceptar, cmdCancelar);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 12);
    layout->setSpacing(8);
    layout->addWidget(Label1);
    layout->addWidget(empresa);
    layout->addWidget(installador);
    layout->addWidget(subministradora);
    layout->addLayout(botons);
    // Applies the layout now, before the page is shown, so that the size hint read next reflects
    // the finished arrangement.
    layout->activate();
    // The width is at least 583 and the height is just what the content asks for; both are then
    // fixed.
    setFixedSize(qMax(sizeHint().width(), 583), sizeHint().height());
    centreOnScreen(this);
}

void frmRiteESP4::Form_Load()
{
    ErrorScope scope;
    // The constructor puts in a general title; the one for the certificate type is set at each
    // load, as gTipoCertificado may have changed since the page was made.
    Label1->setText(TitolITE(gTipoCertificado));
    // Shows the town as it was loaded: mostrar blocks the postcode's signal and no lookup follows
    // here, unlike in CarregarDades.
    mostrar(CarregarPagina4(gTipoAccion, gProyecto, gITE, gEmpresa, gTecnico));
    MostrarError(Wording::Catalan, kCaptionP4);
}

void frmRiteESP4::CarregarDades()
{
    ErrorScope scope;
    DadesPagina4 d = LlegirPagina4(gProyecto, gITE, gTecnico);
    // mostrar sets the postcode without firing its handler, so the lookup has to be called by hand
    // afterwards. In the other order the stored town would overwrite the one found.
    mostrar(d);
    // The town first, then the postcode, whose one town replaces it.
    txtCPostal1_Change();
    MostrarError(Wording::Catalan, kCaptionP4);
}

// Reads each control whether enabled or not, so a ticked card box or a college name still counts
// while it is greyed out. Both role handlers and the accept button start from this.
DadesPagina4 frmRiteESP4::dades() const
{
    DadesPagina4 d;
    d.Fisica = optFisica->isChecked();
    d.Registro = txtRegistro->text();
    d.Nombre1 = txtNombre1->text();
    d.Dni = txtDni->text();
    d.Direccion1 = txtDireccion1->text();
    d.CPostal1 = txtCPostal1->text();
    d.Poblacion1 = txtPoblacion1->text();
    d.Telefono1 = txtTelefono1->text();
    d.Email1 = txtEmail1->text();
    d.CarnetITE = chkCarnetITE->isChecked();
    d.CarnetIMCA = chkCarnetIMCA->isChecked();
    d.CarnetIMCL = chkCarnetIMCL->isChecked();
    d.Instalador = chkInstalador->isChecked();
    d.Tecnic = chkTecnic->isChecked();
    d.NombreTecnico = txtNombreTecnico->text();
    d.NifTecnico = txtNifTecnico->text();
    d.Colegio = txtColegio->text();
    // The box holds the display form made by MostrarPuntSol, which may differ from the stored
    // value. LlegirPuntSol therefore gets the text together with the value last shown, and
    // m_nombre2 must be the one that text was made from.
    d.Nombre2 = LlegirPuntSol(txtNombre2->text(), m_nombre2);
    d.Nif2 = txtNif2->text();
    d.Direccion2 = txtDireccion2->text();
    d.Especialitat = txtEspecialitat->text();
    return d;
}

void frmRiteESP4::mostrar(const DadesPagina4& d)
{
    // Both calls are needed. Qt ignores unchecking the checked button of an exclusive group, so
    // with Fisica false the first call may do nothing, and it is the second that checks
    // optJuridica and releases optFisica.
    optFisica->setChecked(d.Fisica);
    optJuridica->setChecked(!d.Fisica);
    txtRegistro->setText(d.Registro);
    txtNombre1->setText(d.Nombre1);
    txtDni->setText(d.Dni);
    txtDireccion1->setText(d.Direccion1);
    txtPoblacion1->setText(d.Poblacion1);
    {
        // Without the blocker the new postcode would run txtCPostal1_Change and could replace the
        // town set just above. The braces end the block at once, so later typing triggers the
        // lookup again.
        const QSignalBlocker quiet(txtCPostal1);
        txtCPostal1->setText(d.CPostal1);
    }
    txtTelefono1->setText(d.Telefono1);
    txtEmail1->setText(d.Email1);
    txtNombreTecnico->setText(d.NombreTecnico);
    txtNifTecnico->setText(d.NifTecnico);
    // Must change together with the box below, since dades uses it to read that box back.
    m_nombre2 = d.Nombre2;
    txtNombre2->setText(MostrarPuntSol(d.Nombre2));
    txtNif2->setText(d.Nif2);
    txtDireccion2->setText(d.Direccion2);
    txtEspecialitat->setText(d.Especialitat);
    mostrarRols(d);
}

// Sets everything that depends on the role: both role boxes, the cards, the college and the number
// label. mostrar calls it for a full load and the click handlers after a role change. Other fields
// of d are ignored, so a rule that altered one of them would not show on screen.
void frmRiteESP4::mostrarRols(const DadesPagina4& d)
{
    // Without these blockers, setting chkInstalador would start its handler while chkTecnic still
    // showed the old role, and dades would gather a mix of both states.
    const QSignalBlocker quietInstalador(chkInstalador);
    const QSignalBlocker quietTecnic(chkTecnic);
    chkInstalador->setChecked(d.Instalador);
    chkTecnic->setChecked(d.Tecnic);
    chkCarnetITE->setChecked(d.CarnetITE);
    chkCarnetIMCA->setChecked(d.CarnetIMCA);
    chkCarnetIMCL->setChecked(d.CarnetIMCL);
    // Cards and college exclude each other: with Tecnic true the three card boxes are greyed out
    // and txtColegio opens, and with false it is the reverse.
    for (QCheckBox* c : {chkCarnetITE, chkCarnetIMCA, chkCarnetIMCL})
        c->setEnabled(!d.Tecnic);
    txtColegio->setText(d.Colegio);
    txtColegio->setEnabled(d.Tecnic);
    Label18->setText(EtiquetaNifTecnic(d.Tecnic));
}

// toggled comes after the box has changed, so dades already holds the new tick. MarcarInstalador
// adjusts the gathered values and mostrarRols shows the result, without calling this handler
// again.
void frmRiteESP4::chkInstalador_Click()
{
    DadesPagina4 d = dades();
    MarcarInstalador(d, chkInstalador->isChecked());
    mostrarRols(d);
}

// Same round trip as chkInstalador_Click, with the rule for the technician.
void frmRiteESP4::chkTecnic_Click()
{
    DadesPagina4 d = dades();
    MarcarTecnic(d, chkTecnic->isChecked());
    mostrarRols(d);
}

// The town is replaced when the lookup gives one; otherwise, as with a postcode half typed, the
// text in the town box stays.
void frmRiteESP4::txtCPostal1_Change()
{
    if (const auto poblacion = BuscarPoblacionCP(txtCPostal1->text()))
        txtPoblacion1->setText(*poblacion);
}

void frmRiteESP4::cmdAceptar_Click()
{
    ErrorScope scope;
    // Will point to the DadesPagina4 field that was refused; it starts null so that it matches
    // none of the boxes unless AcceptarPagina4 sets it.
    CampPagina4 refusat = nullptr;
    if (!AcceptarPagina4(dades(), &refusat)) {
        // Pairs each field that can be refused with its box. If NifTecnico is refused, the third
        // pair matches and txtNifTecnico gets the focus. A field missing from this list would keep
        // the page open without moving the focus.
        for (const auto& [camp, caixa] : {std::pair{&DadesPagina4::CPostal1, txtCPostal1},
                                          std::pair{&DadesPagina4::Dni, txtDni},
                                          std::pair{&DadesPagina4::NifTecnico, txtNifTecnico}})
            if (refusat == camp)
                enfocarCaixa(caixa);
        // Leaves before acceptPage, so the page stays open with what was typed.
        return;
    }
    acceptPage();
    MostrarError(Wording::Catalan, kCaptionP4);
}

// Gathers and checks nothing, so a page with refused values can still be left this way.
void frmRiteESP4::cmdCancelar_Click()
{
    ErrorScope scope;
    cancelPage();
    MostrarError(Wording::Catalan, kCaptionP4);
}

} // namespace vorlu
