/*
 * Builds the holder block of a certificate page and carries its values between the boxes and
 * DadesTitular. The constructor makes the controls and arranges them in m_layout; muntarPagina
 * then places that layout in the page above the two buttons. After carregarLlistes has filled the
 * lists, mostrar shows stored values, while dades reads the boxes back and comprovar checks them.
 * The settings decide what exists: the contact boxes and the image boxes may not be created, so
 * code that uses them tests the pointer first.
 */
#include "masterdata/gui/picker/BlocTitular.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "masterdata/gui/picker/ControlsTitular.h"
#include "masterdata/Lookups.h"
#include "widgets/EntradaText.h"
#include "widgets/hub/ControlsPagina.h"
#include "widgets/mCombos.h"
#include "widgets/Windows.h"
#include "widgets/WindowStyle.h"

namespace vorlu {

namespace {

QLabel* etiquetaTitular(const QString& text, QWidget* parent)
{
    return pagina::etiqueta(text, parent, 9);
}

// The width is fixed so that long entries cannot stretch the row.
QComboBox* llista(const QString& name, int width, QWidget* parent)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->setFont(tahoma(8.25));
    c->setFixedWidth(width);
    return c;
}

} // namespace

// The controls, like this object, are children of the page, which deletes them with itself.
BlocTitular::BlocTitular(QWidget* page, ConfigBlocTitular config) : QObject(page), m_config(std::move(config))
{
    cboTitular = llista(QStringLiteral("cboTitular"), 330, page);
    pagina::pintarGroc(cboTitular);
    // This second list stays hidden from the user and goes to the picker beside cboTitular.
    cboIdTitular = new QComboBox(page);
    cboIdTitular->setObjectName(QStringLiteral("cboIdTitular"));
    cboIdTitular->hide();
    cmdAddTitular = pagina::botoPetit(QStringLiteral("cmdAddTitular"), QStringLiteral("+"), page);
    cmdAddTitular->setToolTip(QStringLiteral("Afegir Client"));
    cmdAddTitular->setFixedWidth(24);
    txtDni = pagina::caixaAmplada(QStringLiteral("txtDni"), 50, page, 130);
    // Read-only because the number comes from the chosen client or from mostrar, not from typing.
    txtDni->setReadOnly(true);
    pagina::pintarGroc(txtDni);

    cboVia = llista(QStringLiteral("cboVia"), 110, page);
    txtDireccionInstalacion = pagina::caixaAmplada(QStringLiteral("txtDireccionInstalacion"), 50, page);
    txtNumeroInstalacion = pagina::caixaAmplada(QStringLiteral("txtNumeroInstalacion"), 5, page, 44, true);
    txtPisoInstalacion = pagina::caixaAmplada(QStringLiteral("txtPisoInstalacion"), 5, page, 44, true);
    txtPuertaInstalacion = pagina::caixaAmplada(QStringLiteral("txtPuertaInstalacion"), 5, page, 44, true);
    txtCPostal = pagina::caixaAmplada(QStringLiteral("txtCPostal"), 5, page, 60, true);
    txtPoblacion = pagina::caixaAmplada(QStringLiteral("txtPoblacion"), 50, page);
    txtProvincia = pagina::caixaAmplada(QStringLiteral("txtProvincia"), 50, page);
    if (m_config.contacte) {
        txtTelefono = pagina::caixaAmplada(QStringLiteral("txtTelefono"), 50, page);
        lblFax = etiquetaTitular(QStringLiteral("Fax"), page);
        txtFax = pagina::caixaAmplada(QStringLiteral("txtFax"), 50, page);
        txtEmail = pagina::caixaAmplada(QStringLiteral("txtEmail"), 50, page);
        posarFormaDesada(txtTelefono, LimpiarTelefono);
        posarFormaDesada(txtFax, LimpiarTelefono);
    }
    if (m_config.imatges)
        imatges = new CaixesImatges(page, m_config.nomBotoCroquis);

    // The boxes a choice fills, in the picker's order; the ones the block lacks
    // or does not fill from the register left out.
    ClientPickerConfig c = m_config.picker;
    // Only the local copy of the picker's settings is changed. Boxes listed by the caller are
    // dropped, since the list is rebuilt from the controls made above.
    c.caselles.clear();
    // The values go in by position, so this order must follow the members of CaixesClient. A box
    // that was not created, or a province the client does not supply, goes in as null and is
    // skipped by the loop below.
    const CaixesClient caixes{txtDni,      txtDireccionInstalacion, txtNumeroInstalacion, txtPisoInstalacion,
                              txtPuertaInstalacion, txtPoblacion, txtTelefono, txtFax, txtCPostal,
                              m_config.provinciaDelClient ? txtProvincia : nullptr};
    for (const auto& casella : casellesClient(caixes))
        if (casella.first)
            c.caselles.append(casella);
    // The province is then named in buidaSenseClient, at the front, instead of among the boxes to
    // fill.
    if (!m_config.provinciaDelClient)
        c.buidaSenseClient.prepend(txtProvincia);
    c.txtCPostal = txtCPostal;
    c.txtPoblacion = txtPoblacion;
    // Made once all its boxes exist, since it receives their pointers; c is moved from and must
    // not be used afterwards.
    picker = new ClientPicker(cboTitular, cboIdTitular, cmdAddTitular, cboVia, std::move(c));

    // The page's own boxes, made before the block, take their place in the tab order.
    QWidget* abans = m_config.pisPortaVisibles ? txtPuertaInstalacion : txtNumeroInstalacion;
    // Each extra box follows the one placed before it: with floor and door shown and two extras,
    // the order is door, first extra, second extra.
    for (const CaixaAfegida& a : std::as_const(m_config.afegitsAdreca)) {
        QWidget::setTabOrder(abans, a.caixa);
        abans = a.caixa;
    }
    abans = txtEmail;
    // Without contact boxes there is no txtEmail to start from, so an empty list is walked and
    // setTabOrder gets no null.
    for (const CaixaAfegida& a : txtEmail ? m_config.afegitsContacte : QList<CaixaAfegida>()) {
        QWidget::setTabOrder(abans, a.caixa);
        abans = a.caixa;
    }

    buildLayout(page);
    if (!m_config.pisPortaVisibles) {
        // buildLayout left these two out of its rows, so unless hidden they would be drawn loose
        // on the page. They still hold their values, which mostrar sets and dades reads.
        for (QLineEdit* box : {txtPisoInstalacion, txtPuertaInstalacion}) {
            box->hide();
            box->setEnabled(false);
        }
    }
    // The hidden fax box goes on carrying the stored number, so saving the page does not lose it.
    if (lblFax && !m_config.faxVisible) {
        lblFax->hide();
        txtFax->hide();
    }
}

// Call it once, after the constructor: it gives the page its layout, which takes over m_layout.
void BlocTitular::muntarPagina(QWidget* page, QPushButton* acceptar, QPushButton* cancelar, QSize minim)
{
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(12, 10, 12, 12);
    layout->setSpacing(8);
    layout->addLayout(m_layout);
    layout->addLayout(pagina::filaBotons(acceptar, cancelar));
    // Settles the pending layout work now, so that the size hint read next covers all the rows.
    layout->activate();
    const QSize hint = page->sizeHint();
    // Width and height are raised separately: a hint of 700 x 380 with a minimum of 760 x 360
    // gives 760 x 380. Centring comes after, as it depends on the final size.
    page->setFixedSize(qMax(hint.width(), minim.width()), qMax(hint.height(), minim.height()));
    centreOnScreen(page);
}

// Leaves the finished arrangement in m_layout, which has no parent until muntarPagina adds it to
// the page.
void BlocTitular::buildLayout(QWidget* page)
{
    QLabel* encap = pagina::etiqueta(QStringLiteral("DADES DE LA INSTAL·LACIÓ"), page, 9.75, true);
    encap->setObjectName(QStringLiteral("Label1"));

    QFrame* dades = pagina::marc(page);
    auto* fila1 = new QHBoxLayout;
    fila1->addWidget(etiquetaTitular(QStringLiteral("Nom o raó social del titular"), page));
    fila1->addWidget(cboTitular);
    fila1->addWidget(cmdAddTitular);
    fila1->addSpacing(12);
    fila1->addWidget(etiquetaTitular(QStringLiteral("DNI o NIF"), page));
    fila1->addWidget(txtDni);
    fila1->addStretch(1);

    auto* fila2 = new QHBoxLayout;
    fila2->addWidget(etiquetaTitular(QStringLiteral("Adreça"), page));
    fila2->addWidget(cboVia);
    fila2->addWidget(txtDireccionInstalacion, 1);
    QList<CaixaAfegida> adreca{{QStringLiteral("Núm."), txtNumeroInstalacion}};
    if (m_config.pisPortaVisibles)
        adreca += {{QStringLiteral("Pis"), txtPisoInstalacion}, {QStringLiteral("Porta"), txtPuertaInstalacion}};
    // The page's own boxes come after the standard ones, matching the tab order set in the
    // constructor.
    adreca += m_config.afegitsAdreca;
    for (const CaixaAfegida& c : std::as_const(adreca)) {
        fila2->addSpacing(6);
        fila2->addWidget(etiquetaTitular(c.etiqueta, page));
        fila2->addWidget(c.caixa);
    }

    // The town row, then the contact row: label and box by pairs.
    auto* graella = new QGridLayout;
    graella->setHorizontalSpacing(6);
    QList<QList<std::pair<QLabel*, QLineEdit*>>> files;
    files.append({{etiquetaTitular(QStringLiteral("C.Postal"), page), txtCPostal},
                  {etiquetaTitular(QStringLiteral("Població"), page), txtPoblacion},
                  {etiquetaTitular(m_config.etiquetaProvincia, page), txtProvincia}});
    if (m_config.contacte) {
        QList<std::pair<QLabel*, QLineEdit*>> contacte{{etiquetaTitular(QStringLiteral("Telèfon"), page), txtTelefono}};
        // With the fax hidden it is skipped here, so the e-mail moves up to the second pair and no
        // gap remains.
        if (m_config.faxVisible)
            contacte.append({lblFax, txtFax});
        contacte.append({etiquetaTitular(QStringLiteral("E-mail"), page), txtEmail});
        for (const CaixaAfegida& c : std::as_const(m_config.afegitsContacte))
            contacte.append({etiquetaTitular(c.etiqueta, page), c.caixa});
        files.append(contacte);
    }
    for (int r = 0; r < files.size(); ++r)
        for (int c = 0; c < files.at(r).size(); ++c) {
            // Pair c takes columns 2c and 2c + 1, so the third pair, c = 2, has its label in
            // column 4 and its box in column 5.
            graella->addWidget(files.at(r).at(c).first, r, 2 * c);
            graella->addWidget(files.at(r).at(c).second, r, 2 * c + 1);
        }
    // These are the box columns of the first three pairs, which share the spare width; a fourth
    // pair, from afegitsContacte, gets no stretch.
    for (int c : {1, 3, 5})
        graella->setColumnStretch(c, 1);
    if (lblFax && !m_config.faxVisible) {
        // The hidden pair goes into a row after the last one used, row 2 here since the contact
        // row exists, and takes no room there because Qt layouts skip hidden widgets.
        graella->addWidget(lblFax, files.size(), 0);
        graella->addWidget(txtFax, files.size(), 1);
    }

    // The row widgets were created on the page; adding their rows to this layout makes them
    // children of the frame.
    auto* dins = new QVBoxLayout(dades);
    dins->setContentsMargins(10, 8, 10, 8);
    dins->setSpacing(6);
    dins->addLayout(fila1);
    dins->addLayout(fila2);
    dins->addLayout(graella);

    m_layout = new QVBoxLayout;
    m_layout->setSpacing(8);
    m_layout->addWidget(encap);
    m_layout->addWidget(dades);
    if (imatges)
        m_layout->addLayout(imatges->layout());
}

// Call it before mostrar, which selects the street type among the entries loaded here. The id is
// reset last, so filling the lists cannot leave a holder chosen.
void BlocTitular::carregarLlistes()
{
    picker->carregarLlistes();
    CarregarComboVies(cboVia);
    picker->IdTitular = -1;
}

DadesTitular BlocTitular::dades() const
{
    // A box that was not created reads as empty text, so callers need not know the settings.
    auto text = [](const QLineEdit* box) { return box ? box->text() : QString(); };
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
    d.Telefono = text(txtTelefono);
    d.Fax = text(txtFax);
    d.Email = text(txtEmail);
    d.Croquis = imatges ? imatges->txtCroquis->text() : QString();
    d.Emplaza = imatges ? imatges->txtEmplaza->text() : QString();
    return d;
}

// Does not touch cboTitular, as DadesTitular is not given the holder's name by dades either.
void BlocTitular::mostrar(const DadesTitular& d)
{
    auto posar = [](QLineEdit* box, const QString& text) {
        if (box)
            box->setText(text);
    };
    txtDni->setText(d.Dni);
    seleccionarVia(cboVia, d.Via, Coincidencia::Darrera);
    txtDireccionInstalacion->setText(d.Direccion);
    txtNumeroInstalacion->setText(d.Num);
    txtPisoInstalacion->setText(d.Piso);
    txtPuertaInstalacion->setText(d.Puerta);
    txtPoblacion->setText(d.Poblacion);
    posar(txtEmail, d.Email);
    posar(txtTelefono, d.Telefono);
    posar(txtFax, d.Fax);
    // After the town: a postcode of exactly one town shows that town's name.
    txtCPostal->setText(d.CPostal);
    // Written after the postcode, so the stored province stands whatever that change set off.
    txtProvincia->setText(d.Provincia);
    if (imatges) {
        imatges->txtCroquis->setText(d.Croquis);
        imatges->txtEmplaza->setText(d.Emplaza);
    }
}

// The holder's name is read straight from the list's text, since dades leaves it out. Without
// image boxes the first two values are empty, and the result of ComprovarPagina1 is passed on
// unchanged.
std::optional<QString> BlocTitular::comprovar() const
{
    const DadesTitular d = dades();
    return ComprovarPagina1(d.Croquis, d.Emplaza, cboTitular->currentText());
}

} // namespace vorlu
