/*
 * Builds the company block, lays it out in framed groups and moves its values between the controls
 * and DadesBlocEmpresa. The constructor creates the controls first, because buildLayout places
 * them and hides nothing itself. On loading, carregar fetches the values and mostrar writes them
 * with the postcode lookup silenced; on accepting, acceptar gathers them through dades and hands
 * them to AcceptarBlocEmpresa. The settings decide whether the installer group exists, and the
 * code that touches its check boxes depends on that same setting.
 */
#include "masterdata/gui/picker/ControlsEmpresa.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include "masterdata/Lookups.h"
#include "masterdata/Registros.h"
#include "widgets/CaixaNumero.h"
#include "widgets/EntradaText.h"
#include "widgets/hub/ControlsPagina.h"
#include "widgets/WindowStyle.h"

namespace vorlu {

namespace {

QLabel* etiqueta(const QString& text, QWidget* parent)
{
    return pagina::etiqueta(text, parent, 9);
}

// A width of 0 leaves the box free to grow. A positive width fixes it, which also lowers its
// maximumWidth, and buildLayout reads that to decide which boxes stretch.
QLineEdit* caixa(const QString& name, int maxLength, QWidget* parent, int width = 0,
                 Qt::Alignment alignment = Qt::AlignLeft)
{
    QLineEdit* e = pagina::caixa(name, maxLength, parent, alignment);
    // A default QFont carries no settings of its own, so the box takes the font it inherits
    // instead of one given by the page helper.
    e->setFont(QFont());
    if (width > 0)
        e->setFixedWidth(width);
    return e;
}

QCheckBox* casella(const QString& name, const QString& text, QWidget* parent)
{
    QCheckBox* c = pagina::casella(name, text, parent);
    c->setFont(QFont());
    return c;
}

} // namespace

// The page becomes the parent of the block. The config parameter is moved from in the initialiser
// list, so everything after it has to read m_config.
ControlsEmpresa::ControlsEmpresa(QWidget* page, ConfigBlocEmpresa config)
    : QObject(page), m_config(std::move(config))
{
    txtNombre1 = caixa(QStringLiteral("txtNombre1"), 50, page);
    txtDniCif = caixa(QStringLiteral("txtDniCif"), 50, page, 120);
    txtTelefono = caixa(QStringLiteral("txtTelefono"), 50, page, 120);
    txtDireccion1 = caixa(QStringLiteral("txtDireccion1"), 50, page);
    txtCPostal1 = caixa(QStringLiteral("txtCPostal1"), 5, page, 48);
    txtPoblacion1 = caixa(QStringLiteral("txtPoblacion1"), 50, page);
    txtFax = caixa(QStringLiteral("txtFax"), 50, page, 120);
    txtRegistro = caixa(QStringLiteral("txtRegistro"), 9, page, 90, Qt::AlignHCenter);
    // A length of 0 means no limit here, not a box that accepts nothing.
    txtEspecialitat = caixa(QStringLiteral("txtEspecialitat"), 0, page);
    txtEmail = caixa(QStringLiteral("txtEmail"), 50, page);
    posarFormaDesada(txtTelefono, LimpiarTelefono);
    posarFormaDesada(txtFax, LimpiarTelefono);
    // This label is a member, unlike the other row labels, so that it can be hidden together with
    // its box.
    lblEspecialitat = etiqueta(QStringLiteral("Especialitat"), page);
    lblEspecialitat->setObjectName(QStringLiteral("lblEspecialitat"));

    // Without the group the four check box pointers stay null and rols stays empty, so code that
    // uses the pointers must test grupInstalador first. The order of m_config.rols becomes the
    // order of rols and of the Rols values.
    if (m_config.grupInstalador) {
        chkEsInstalador = casella(QStringLiteral("chkEsInstalador"), kTextEsInstalador, page);
        chkCarnetITE = casella(QStringLiteral("chkCarnetITE"), QStringLiteral("ITE"), page);
        chkCarnetIMCA = casella(QStringLiteral("chkCarnetIMCA"), QStringLiteral("IMCA"), page);
        chkCarnetIMCL = casella(QStringLiteral("chkCarnetIMCL"), QStringLiteral("IMCL"), page);
        for (const RolEmpresa& r : m_config.rols)
            rols.append(casella(r.nom, r.text, page));
    }

    connect(txtCPostal1, &QLineEdit::textChanged, this, [this] { txtCPostal1_Change(); });
    buildLayout(page);
    // Hiding removes the two from view and from the layout's space, but the box goes on holding
    // its value: mostrar still writes it and dades still returns it.
    if (!m_config.especialitatVisible) {
        lblEspecialitat->hide();
        txtEspecialitat->hide();
    }
}

void ControlsEmpresa::buildLayout(QWidget* page)
{
    auto titol = [page](const QString& text) { return pagina::etiqueta(text, page, 9.75, true); };

    // Three rows, each label left of its box.
    QFrame* empresa = pagina::marc(page);
    auto* e = new QGridLayout(empresa);
    e->setContentsMargins(10, 8, 10, 8);
    e->setHorizontalSpacing(6);
    e->setVerticalSpacing(8);
    // Fills one grid row with label and box pairs, with 10 extra pixels before each pair but the
    // first. A null text means that no label is made.
    auto fila = [&](int row, const QList<std::pair<QString, QWidget*>>& parts) {
        auto* h = new QHBoxLayout;
        h->setSpacing(6);
        for (int i = 0; i < parts.size(); ++i) {
            const auto& [text, box] = parts.at(i);
            if (i > 0)
                h->addSpacing(10);
            QLabel* l = text.isNull() ? nullptr : etiqueta(text, page);
            // The ready-made label replaces the one fila would create; this is why the row list
            // passes a null QString for that box.
            if (box == txtEspecialitat)
                l = lblEspecialitat;
            if (l)
                h->addWidget(l);
            // Boxes without a fixed width still have the maximum QWIDGETSIZE_MAX and get stretch
            // 1, the others 0. In the address row the postcode (48) and fax (120) keep their
            // widths, while the address and the town share the spare room.
            h->addWidget(box, box->maximumWidth() >= QWIDGETSIZE_MAX ? 1 : 0);
        }
        e->addLayout(h, row, 0);
    };
    fila(0, {{QStringLiteral("Nom"), txtNombre1},
             {QStringLiteral("DNI/NIF"), txtDniCif},
             {QStringLiteral("Telèfon"), txtTelefono}});
    fila(1, {{QStringLiteral("Adreça "), txtDireccion1},
             {QStringLiteral("C.Postal"), txtCPostal1},
             {QStringLiteral("Població"), txtPoblacion1},
             {QStringLiteral("Fax"), txtFax}});
    fila(2, {{m_config.etiquetaRegistre, txtRegistro},
             {QString(), txtEspecialitat},
             {QStringLiteral("E-Mail"), txtEmail}});

    // The installer with the cards; the role boxes on a second line, the first
    // beside its mark, the others stacked at its right.
    QFrame* instalador = m_config.grupInstalador ? pagina::marc(page) : nullptr;
    // The frame exists exactly when the group's check boxes do, so this one test covers both.
    if (instalador) {
        auto* i = new QGridLayout(instalador);
        i->setContentsMargins(10, 8, 10, 8);
        i->setHorizontalSpacing(8);
        i->setVerticalSpacing(6);
        auto marca = [page](const QString& text) { return pagina::etiqueta(text, page, 8.25); };
        if (!m_config.marcaInstalador.isEmpty())
            i->addWidget(marca(m_config.marcaInstalador), 0, 0);
        i->addWidget(chkEsInstalador, 0, 1);
        auto* cards = new QHBoxLayout;
        cards->setSpacing(16);
        for (QCheckBox* c : {chkCarnetITE, chkCarnetIMCA, chkCarnetIMCL})
            cards->addWidget(c);
        cards->addStretch(1);
        i->addLayout(cards, 0, 2);
        if (!rols.isEmpty()) {
            if (!m_config.marcaRols.isEmpty())
                i->addWidget(marca(m_config.marcaRols), 1, 0);
            i->addWidget(rols.first(), 1, 1);
            // The loop index doubles as the grid row. With three roles the first stands at row 1,
            // column 1, the second at row 1, column 2, and the third at row 2, column 2, below the
            // cards of row 0.
            for (int r = 1; r < rols.size(); ++r)
                i->addWidget(rols.at(r), r, 2);
        }
        i->setColumnStretch(2, 1);
    }

    // The layout is made without a parent and takes effect once the page installs it or nests it
    // in its own through layout().
    auto* v = new QVBoxLayout;
    v->setSpacing(4);
    v->addWidget(titol(m_config.encapEmpresa));
    v->addWidget(empresa);
    if (instalador) {
        v->addSpacing(6);
        v->addWidget(titol(QStringLiteral("INSTAL·LADOR")));
        v->addWidget(instalador);
    }
    m_layout = v;
}

// Reads the texts as they stand, without trimming or checking. Without the installer group the
// four flags keep the defaults of DadesBlocEmpresa and Rols stays empty.
DadesBlocEmpresa ControlsEmpresa::dades() const
{
    DadesBlocEmpresa d;
    d.Nombre = txtNombre1->text();
    d.Dni = txtDniCif->text();
    d.Telefono = txtTelefono->text();
    d.Direccion = txtDireccion1->text();
    d.CPostal = txtCPostal1->text();
    d.Poblacion = txtPoblacion1->text();
    d.Fax = txtFax->text();
    d.Registro = txtRegistro->text();
    d.Especialitat = txtEspecialitat->text();
    d.Email = txtEmail->text();
    if (m_config.grupInstalador) {
        d.EsInstalador = chkEsInstalador->isChecked();
        d.CarnetITE = chkCarnetITE->isChecked();
        d.CarnetIMCA = chkCarnetIMCA->isChecked();
        d.CarnetIMCL = chkCarnetIMCL->isChecked();
    }
    for (QCheckBox* c : rols)
        d.Rols.append(c->isChecked());
    return d;
}

void ControlsEmpresa::mostrar(const DadesBlocEmpresa& d)
{
    txtNombre1->setText(d.Nombre);
    txtDniCif->setText(d.Dni);
    txtDireccion1->setText(d.Direccion);
    txtPoblacion1->setText(d.Poblacion);
    {
        // The blocker silences every signal of the box, so other listeners miss this change too.
        // The braces end it right after setText, and later typing runs the lookup again.
        const QSignalBlocker quiet(txtCPostal1);
        txtCPostal1->setText(d.CPostal);
    }
    txtRegistro->setText(d.Registro);
    txtEspecialitat->setText(d.Especialitat);
    txtTelefono->setText(d.Telefono);
    txtFax->setText(d.Fax);
    txtEmail->setText(d.Email);
    if (m_config.grupInstalador) {
        chkCarnetITE->setChecked(d.CarnetITE);
        chkCarnetIMCA->setChecked(d.CarnetIMCA);
        chkCarnetIMCL->setChecked(d.CarnetIMCL);
        // setChecked emits toggled at once when the state changes, so a slot on this box finds the
        // card boxes already set.
        chkEsInstalador->setChecked(d.EsInstalador);
    }
    // The stored list may be shorter than the role boxes: with three boxes and two values the
    // third is unchecked, not left as it was. Surplus values are ignored.
    for (int r = 0; r < rols.size(); ++r)
        rols.at(r)->setChecked(r < d.Rols.size() && d.Rols.at(r));
}

void ControlsEmpresa::txtCPostal1_Change()
{
    // An empty result keeps the town already shown, including one typed by hand.
    if (const auto poblacion = BuscarPoblacionCP(txtCPostal1->text()))
        txtPoblacion1->setText(*poblacion);
}

void ControlsEmpresa::carregar(CarregaPagina carrega)
{
    // Everything the block shows is overwritten, so values typed before a load are lost.
    mostrar(CarregarBlocEmpresa(carrega, gProyecto, gEmpresa, m_config));
}

bool ControlsEmpresa::acceptar() const
{
    // A pointer to member tells which field was refused without tying AcceptarBlocEmpresa to any
    // control. It starts as null, and if no field is named the result is still false but the focus
    // stays where it was.
    QString DadesBlocEmpresa::* refusat = nullptr;
    if (AcceptarBlocEmpresa(dades(), m_config, &refusat))
        return true;
    if (refusat == &DadesBlocEmpresa::CPostal)
        enfocarCaixa(txtCPostal1);
    if (refusat == &DadesBlocEmpresa::Dni)
        enfocarCaixa(txtDniCif);
    return false;
}

} // namespace vorlu
