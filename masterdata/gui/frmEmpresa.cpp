/*
 * Builds and runs the window in which the installing company and its technicians are edited as one
 * record. The constructor creates the controls without data, and Form_Load, which has to follow
 * once, fills them from LeerEmpresa and LeerTecnico. The technicians' controls lie on top of each
 * other, one set per slot, and cmdTecnico_Click decides which set shows. On accepting, ficha()
 * gathers the boxes of all slots, visible or not, into a FichaEmpresa for AceptarEmpresa, and a
 * successful save runs m_finalizar. The main window is disabled from Form_Load until this window
 * is cancelled or closed.
 */
#include "masterdata/gui/frmEmpresa.h"

#include "core/Edition.h"
#include "core/mVariables.h"
#include "masterdata/Lookups.h"
#include "platform/error/ErrorScope.h"
#include "platform/error/MostrarError.h"
#include "platform/vb/VbColor.h"
#include "platform/vb/VbText.h"
#include "widgets/CaixaNumero.h"
#include "widgets/CanvisFinestra.h"
#include "widgets/EntradaText.h"
#include "widgets/FiPrograma.h"
#include "widgets/hub/SelectorSubpagines.h"
#include "widgets/mCombos.h"
#include "widgets/OrdreTabulacio.h"
#include "widgets/Pictures.h"
#include "widgets/QuitarBotonCerrar.h"
#include "widgets/Windows.h"
#include "widgets/WindowStyle.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

namespace vorlu {

namespace {

const QString kCaption = QStringLiteral("Empresa");
// Colours are written in VB order, blue-green-red: FF blue, FF green and C0 red give a light cyan.
// Read as RGB the same number would be a pale yellow.
constexpr qint64 kLightCyan = 0xFFFFC0; // &H00FFFFC0&
constexpr qint64 kWhite = 0xFFFFFF;
// Offered both for the company and for each technician. The combos are editable, so a category
// outside this list can also be typed and is read back as typed.
const QStringList kCategorias = {QStringLiteral("ITE"), QStringLiteral("IMCA"), QStringLiteral("IMCL")};

// Width of a box for about that many characters (long limits are shown shorter).
int boxWidth(const QWidget* w, int chars)
{
    // The cap acts on the width only, not on what can be typed: a 40-character box gets 34 average
    // characters plus 14 pixels, and with a 6-pixel average that is 218.
    return w->fontMetrics().averageCharWidth() * qMin(chars, 34) + 14;
}

void lightCyan(QWidget* w)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, vb::color(kLightCyan));
    w->setPalette(p);
}

// maxLength limits the text, shownChars only the width; -1 makes the width follow maxLength. The
// NIF box, for instance, takes 50 characters but is drawn for 14. QLineEdit also cuts text set by
// code to the limit, so a limit must not be smaller than the values loaded into the box.
QLineEdit* box(const QString& name, int maxLength, QWidget* parent, int shownChars = -1)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setMaxLength(maxLength);
    e->setFixedWidth(boxWidth(e, shownChars > 0 ? shownChars : maxLength));
    lightCyan(e);
    return e;
}

QComboBox* list(const QString& name, bool editable, int shownChars, QWidget* parent)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->setEditable(editable);
    // Without NoInsert, pressing Enter in the edit field would add the typed text to the drop-down
    // list.
    if (editable)
        c->setInsertPolicy(QComboBox::NoInsert);
    c->setFixedWidth(boxWidth(c, shownChars) + 20);
    lightCyan(c);
    return c;
}

// A width of 0 leaves the label at its natural size; a positive one fixes it, which is how
// captions are lined up.
QLabel* label(const QString& text, QWidget* parent, int width = 0)
{
    auto* l = new QLabel(text, parent);
    if (width > 0)
        l->setFixedWidth(width);
    return l;
}

// Builds the object name of a per-slot control, counting from 0: "txtDni" and 2 give "txtDni_2".
QString indexed(const char* name, int i)
{
    return QLatin1String(name) + QLatin1Char('_') + QString::number(i);
}

} // namespace

// The window flags leave a title bar without system buttons, so the ways out offered are the two
// push buttons. An object built here is still empty and has not yet disabled the main window; both
// happen in Form_Load.
frmEmpresa::frmEmpresa(Finalizar finalizar, QWidget* parent)
    : QWidget(parent,
              Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_finalizar(std::move(finalizar))
{
    // An empty callback is replaced here, so cmdAceptar_Click can call m_finalizar without testing
    // it.
    if (!m_finalizar)
        m_finalizar = [] { AcabarPrograma(); };
    setObjectName(QStringLiteral("frmEmpresa"));
    setWindowTitle(kCaption);
    // Closing destroys the object, so no pointer to the window may be used after it has closed.
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(tahoma(9));

    auto* company = new QGroupBox(QStringLiteral("DADES DE L'EMPRESA INSTAL·LADORA"), this);
    auto* technicians = new QGroupBox(QStringLiteral("DADES INSTAL·LADOR/A"), this);
    // The bold font is meant for the group titles, but child widgets inherit it. Both build
    // functions therefore set the plain font on their children at the end.
    for (QGroupBox* g : {company, technicians}) {
        QFont bold = g->font();
        bold.setBold(true);
        g->setFont(bold);
    }
    buildCompany(company);
    buildTechnicians(technicians);

    cmdAceptar = new QPushButton(pictures::acceptIcon(), QStringLiteral("Acceptar"), this);
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    cmdCancelar = new QPushButton(pictures::cancelIcon(), QStringLiteral("Cancel·lar"), this);
    cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
    for (QPushButton* b : {cmdAceptar, cmdCancelar}) {
        b->setFont(tahoma(10, true));
        b->setIconSize(QSize(24, 24));
        b->setMinimumSize(130, 38);
    }
    connect(cmdAceptar, &QPushButton::clicked, this, [this] { cmdAceptar_Click(); });
    connect(cmdCancelar, &QPushButton::clicked, this, [this] { cmdCancelar_Click(); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdAceptar);
    buttons->addSpacing(24);
    buttons->addWidget(cmdCancelar);
    buttons->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(company);
    layout->addWidget(technicians);
    layout->addSpacing(4);
    layout->addLayout(buttons);
    // Ties the window to the layout's size hint: it can't be resized by hand and adapts when
    // controls are hidden.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // From the company's last box Tab goes on into the technician's boxes, so
    // what is typed next lands in one; the technician buttons come after them.
    QList<QWidget*> tecnic;
    // The order is all of slot 0, then all of slot 1 and so on. Tab skips hidden widgets, so in
    // use it walks through the selected slot and then reaches the buttons.
    for (int i = 0; i < kSlotsTecnico; ++i)
        tecnic += slotControls(i);
    for (QPushButton* b : cmdTecnico)
        tecnic.append(b);
    ordenarTabulacio(this, tecnic);
    // The lambda reads the boxes each time it is called, so it gives the current contents and not
    // those at registration.
    RegistreFinestraDe(this, [this] { return ficha(); });
}

void frmEmpresa::buildCompany(QWidget* group)
{
    QWidget* g = group;
    const QFont plain = tahoma(9);
    txtEmpresa = box(QStringLiteral("txtEmpresa"), 40, g);
    txtDniCif = box(QStringLiteral("txtDniCif"), 50, g, 14);
    txtReic = box(QStringLiteral("txtReic"), 9, g, 11);
    cboCategoria = list(QStringLiteral("cboCategoria"), true, 12, g);
    cboVia = list(QStringLiteral("cboVia"), false, 14, g);
    txtDireccion = box(QStringLiteral("txtDireccion"), 45, g);
    txtNum = box(QStringLiteral("txtNum"), 5, g, 6);
    txtPiso = box(QStringLiteral("txtPiso"), 5, g, 6);
    txtPuerta = box(QStringLiteral("txtPuerta"), 5, g, 6);
    txtCp = box(QStringLiteral("txtCp"), 5, g, 7);
    txtPoblacion = box(QStringLiteral("txtPoblacion"), 25, g);
    txtProvincia = box(QStringLiteral("txtProvincia"), 25, g);
    txtTelefono = box(QStringLiteral("txtTelefono"), 50, g, 14);
    txtFax = box(QStringLiteral("txtFax"), 50, g, 14);
    txtMovil = box(QStringLiteral("txtMovil"), 50, g, 14);
    for (QLineEdit* e : {txtTelefono, txtFax, txtMovil})
        posarFormaDesada(e, LimpiarTelefono);
    txtEmail = box(QStringLiteral("txtEmail"), 50, g, 40);
    lblInscrita = label(QStringLiteral("Inscrita a l'Òrgan competent de la Generalitat de Catalunya"), g);
    lblInscrita->setObjectName(QStringLiteral("lblInscrita"));
    txtInscrita = box(QStringLiteral("txtInscrita"), 25, g);
    lblEspecialitat = label(QStringLiteral("Especialitat"), g);
    lblEspecialitat->setObjectName(QStringLiteral("lblEspecialitat"));
    txtEspecialitat = box(QStringLiteral("txtEspecialitat"), 15, g);

    // Every row is a layout of its own, so nothing lines up by itself. Giving each row's first
    // caption this one width puts the first fields under each other.
    const int first = QFontMetrics(plain).horizontalAdvance(QStringLiteral("Nº Registre")) + 10;
    auto* rows = new QVBoxLayout(g);
    rows->setSpacing(6);
    // Adds one line of caption and field pairs: the first caption gets the common width, later
    // ones their natural width after a gap of 10 pixels, and the final stretch keeps everything to
    // the left.
    auto row = [&](std::initializer_list<std::pair<QString, QWidget*>> cells) {
        auto* r = new QHBoxLayout;
        r->setSpacing(6);
        bool firstCell = true;
        for (const auto& [text, field] : cells) {
            if (!firstCell)
                r->addSpacing(10);
            r->addWidget(label(text, group, firstCell ? first : 0));
            r->addWidget(field);
            firstCell = false;
        }
        r->addStretch();
        rows->addLayout(r);
    };
    row({{QStringLiteral("Nom"), txtEmpresa}, {QStringLiteral("NIF / NIE"), txtDniCif}});
    row({{QStringLiteral("Nº Registre"), txtReic}, {QStringLiteral("Categoria"), cboCategoria}});
    row({{QStringLiteral("Via"), cboVia}, {QStringLiteral("Adreça"), txtDireccion}});
    row({{QStringLiteral("Núm"), txtNum},
         {QStringLiteral("Pis"), txtPiso},
         {QStringLiteral("Porta"), txtPuerta},
         {QStringLiteral("C.Postal"), txtCp}});
    row({{QStringLiteral("Població"), txtPoblacion}, {QStringLiteral("Província"), txtProvincia}});
    row({{QStringLiteral("Telèfon"), txtTelefono},
         {QStringLiteral("Fax"), txtFax},
         {QStringLiteral("Mòbil"), txtMovil}});
    row({{QStringLiteral("E-Mail"), txtEmail}});
    // Built by hand because its captions are members, which Form_Load needs in order to hide the
    // first pair. Hidden widgets take no room in the layout, so the speciality then moves to the
    // left.
    auto* inscrita = new QHBoxLayout;
    inscrita->addWidget(lblInscrita);
    inscrita->addWidget(txtInscrita);
    inscrita->addWidget(lblEspecialitat);
    inscrita->addWidget(txtEspecialitat);
    inscrita->addStretch();
    rows->addLayout(inscrita);
    // Has to come after the last row is added: findChildren sees only the widgets that exist by
    // now, and one created later would keep the group's bold font.
    for (QWidget* w : g->findChildren<QWidget*>())
        w->setFont(plain);

    // textChanged fires for setText as well as for typing, so loading a record also runs the
    // postcode lookup.
    connect(txtCp, &QLineEdit::textChanged, this, [this] { txtCp_Change(); });
}

void frmEmpresa::buildTechnicians(QWidget* group)
{
    QWidget* g = group;
    auto* tabs = new QHBoxLayout;
    tabs->setSpacing(2);
    for (int i = 0; i < kSlotsTecnico; ++i) {
        cmdTecnico[i] = new QPushButton(QStringLiteral("Tècnic %1").arg(i + 1), g);
        cmdTecnico[i]->setObjectName(indexed("cmdTecnico", i));
        cmdTecnico[i]->setMinimumWidth(96);
        // The index is captured by value; by reference it would refer to a loop variable that is
        // gone when the click comes.
        connect(cmdTecnico[i], &QPushButton::clicked, this, [this, i] { cmdTecnico_Click(i); });
        tabs->addWidget(cmdTecnico[i]);
    }
    tabs->addStretch();

    for (int i = 0; i < kSlotsTecnico; ++i) {
        txtApellidos[i] = box(indexed("txtApellidos", i), 45, g, 30);
        txtNombre[i] = box(indexed("txtNombre", i), 25, g);
        txtDni[i] = box(indexed("txtDni", i), 50, g, 14);
        txtCarnet[i] = box(indexed("txtCarnet", i), 50, g, 14);
        cboCatTecnico[i] = list(indexed("cboCatTecnico", i), true, 12, g);
        txtExpedit[i] = box(indexed("txtExpedit", i), 15, g);
        txtIdentificadorSoldador[i] = box(indexed("txtIdentificadorSoldador", i), 25, g, 16);
        txtExpeditSoldador[i] = box(indexed("txtExpeditSoldador", i), 9, g, 12);
    }

    // The five slots share every cell; only the selected slot's controls show.
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(6);
    // Puts the same control of every slot into one grid cell. The parameter is generic because the
    // arrays hold line edits in some calls and combo boxes in another.
    auto cell = [&](int r, int c, const auto& controls) {
        for (QWidget* w : controls)
            grid->addWidget(w, r, c, Qt::AlignLeft);
    };
    auto text = [&](int r, int c, const QString& t) { grid->addWidget(label(t, g), r, c); };
    // An optional box with its red note right after it.
    auto opcional = [&](int r, int c, const auto& controls) {
        // Here the slots' boxes stand side by side instead of sharing a cell. As hidden ones take
        // no space, the note always follows the visible box directly.
        auto* h = new QHBoxLayout;
        h->setSpacing(8);
        for (QWidget* w : controls)
            h->addWidget(w);
        QLabel* l = label(QStringLiteral("* Opcional"), g);
        QPalette p = l->palette();
        // In VB order the low byte is red, so 0x0000FF is pure red.
        p.setColor(QPalette::WindowText, vb::color(0x0000FF));
        l->setPalette(p);
        h->addWidget(l);
        h->addStretch();
        grid->addLayout(h, r, c);
    };
    text(0, 0, QStringLiteral("Cognoms"));
    cell(0, 1, txtApellidos);
    text(0, 2, QStringLiteral("Nom"));
    cell(0, 3, txtNombre);
    text(1, 0, QStringLiteral("DNI"));
    cell(1, 1, txtDni);
    text(1, 2, QStringLiteral("Carnet"));
    cell(1, 3, txtCarnet);
    text(2, 0, QStringLiteral("Categoria"));
    cell(2, 1, cboCatTecnico);
    text(2, 2, QStringLiteral("Expedit per"));
    cell(2, 3, txtExpedit);
    QLabel* soldador = label(QStringLiteral("Identificador soldador PE acreditat"), g);
    soldador->setWordWrap(true);
    soldador->setFixedWidth(
        QFontMetrics(tahoma(9)).horizontalAdvance(QStringLiteral("Identificador soldador")) + 8);
    grid->addWidget(soldador, 3, 0);
    opcional(3, 1, txtIdentificadorSoldador);
    text(3, 2, QStringLiteral("Expedit per"));
    opcional(3, 3, txtExpeditSoldador);
    // Column 4 holds nothing; it takes up the spare width so that the four used columns stay
    // together at the left.
    grid->setColumnStretch(4, 1);

    // The buttons choose a slot as options of sub-pages do, by keys as well; the
    // window's own click first.
    tecnics = new SelectorSubpagines(this);
    // The order of adding fixes each slot's position in the selector, which showOnlySlot relies
    // on. The buttons were connected to cmdTecnico_Click further up, and Qt runs slots in the
    // order of connection, so that handler comes before any connected here.
    for (int i = 0; i < kSlotsTecnico; ++i)
        tecnics->afegir(cmdTecnico[i], slotControls(i));

    auto* rows = new QVBoxLayout(g);
    rows->setSpacing(8);
    rows->addLayout(tabs);
    rows->addLayout(grid);
    for (QWidget* w : g->findChildren<QWidget*>())
        w->setFont(tahoma(9));
}

// The one list of what belongs to a slot, used both for the Tab order and for showing and hiding.
// A new per-slot control has to be added here, or it would stay visible for all slots and be
// missing from the Tab order.
QList<QWidget*> frmEmpresa::slotControls(int i) const
{
    return {txtApellidos[i],
            txtNombre[i],
            txtDni[i],
            txtCarnet[i],
            cboCatTecnico[i],
            txtExpedit[i],
            txtIdentificadorSoldador[i],
            txtExpeditSoldador[i]};
}

void frmEmpresa::showOnlySlot(int i)
{
    // The selector counts from 1 and the slots from 0, so slot 0 is position 1.
    tecnics->seleccionar(i + 1);
}

// Meant to run once on a new window: addItems appends, so a second call would list the categories
// twice. Everything is first blanked or given its default, so that a company or technician that
// can't be read leaves empty fields.
void frmEmpresa::Form_Load()
{
    ErrorScope scope;
    QuitarBotonCerrar(this);
    setMainWindowEnabled(false);
    CarregarComboVies(cboVia);
    // This only hides the registration box; its text is still loaded below and still returned by
    // ficha(), so it is not lost when saving.
    const bool balear = isBalearic(gEsBal);
    if (balear) {
        lblInscrita->hide();
        txtInscrita->hide();
    }
    for (QLineEdit* e : {txtEmpresa, txtDniCif, txtReic, txtEspecialitat})
        e->clear();
    cboCategoria->addItems(kCategorias);
    // Adding entries to an empty combo selects the first one, so without this a new company would
    // show ITE as if it had been chosen.
    PosarTextCombo(cboCategoria, QString());

    // Copied from the combo itself so that the index EntradaVia finds in this list is also the
    // right index in the combo.
    QStringList vias;
    for (int i = 0; i < cboVia->count(); ++i)
        vias << cboVia->itemText(i);
    // The default street type, which stays if no company record is read.
    cboVia->setCurrentIndex(EntradaVia(vias, QStringLiteral("Carrer")));
    for (QLineEdit* e : {txtDireccion, txtNum, txtPiso, txtPuerta, txtPoblacion, txtCp, txtProvincia,
                         txtTelefono, txtFax, txtMovil, txtInscrita, txtEmail})
        e->clear();

    FichaEmpresa f;
    if (LeerEmpresa(f, balear)) {
        txtEmpresa->setText(f.nombre);
        txtDniCif->setText(f.dni);
        txtReic->setText(f.registro);
        PosarTextCombo(cboCategoria, f.categoria);
        txtEspecialitat->setText(f.especialidad);
        cboVia->setCurrentIndex(EntradaVia(vias, f.via));
        txtDireccion->setText(f.calle);
        txtNum->setText(f.numero);
        txtPiso->setText(f.piso);
        txtPuerta->setText(f.puerta);
        // Must be set before the postcode. Setting txtCp runs txtCp_Change at once, and a town
        // found there replaces this one; in the reverse order the stored town would overwrite the
        // one looked up.
        txtPoblacion->setText(f.poblacion);
        txtCp->setText(f.codigopostal); // the postcode lookup may replace the town
        txtProvincia->setText(f.provincia);
        txtTelefono->setText(f.telefono);
        txtFax->setText(f.fax);
        txtMovil->setText(f.movil);
        txtInscrita->setText(f.inscrita);
        txtEmail->setText(f.email);
    }

    // Both branches end in MostrarTecnico, which also brings its slot to the front, so after the
    // loop the last slot is the one showing.
    for (int i = 0; i < kSlotsTecnico; ++i) {
        cboCatTecnico[i]->addItems(kCategorias);
        PosarTextCombo(cboCatTecnico[i], QString());
        FichaTecnico t;
        if (LeerTecnico(i, t))
            MostrarTecnico(i, t.apellidos, t.nombre, t.carnet, t.dni, t.categoria, t.expedit1,
                           t.identificador, t.expedit2);
        else
            LimpiarTecnico(i);
    }
    for (QPushButton* b : cmdTecnico)
        b->show();
    // Returns to the first technician after the loop and gives the buttons their colours for the
    // first time.
    cmdTecnico_Click(0);
    MostrarError(Wording::Catalan, kCaption);
}

// Recolours all the buttons, not just the clicked one, so the previous choice loses its white. In
// the style, border and padding add up to the same with and without focus (1 + 4 and 2 + 3 pixels
// vertically, 1 + 12 and 2 + 11 horizontally), so the caption doesn't shift when the focus frame
// appears.
void frmEmpresa::cmdTecnico_Click(int Index)
{
    for (int j = 0; j < kSlotsTecnico; ++j) {
        const bool selected = j == Index;
        const QColor colour = vb::color(selected ? kWhite : vb::kButtonFace);
        QPalette p = cmdTecnico[j]->palette();
        p.setColor(QPalette::Button, colour);
        cmdTecnico[j]->setPalette(p);
        // A plain fill, so white and the button face tell apart (the style's shading
        // hides it); the keyboard's focus drawn as a dotted frame inside.
        cmdTecnico[j]->setStyleSheet(
            QStringLiteral("QPushButton { background-color: %1; border: 1px solid %2; padding: 4px 12px; }"
                           "QPushButton:focus { border: 2px dotted #202020; padding: 3px 11px; }")
                .arg(colour.name(), selected ? QStringLiteral("#505050") : QStringLiteral("#a8a8a8")));
    }
    showOnlySlot(Index);
}

// All the values are strings, so the compiler won't notice two in the wrong order; note that
// carnet comes before dni here, while slotControls has them the other way round.
void frmEmpresa::MostrarTecnico(int i, const QString& apellidos, const QString& nombre, const QString& carnet,
                                const QString& dni, const QString& categoria, const QString& expedit1,
                                const QString& identificador, const QString& expedit2)
{
    txtApellidos[i]->setText(apellidos);
    txtNombre[i]->setText(nombre);
    txtCarnet[i]->setText(carnet);
    txtDni[i]->setText(dni);
    // Trimmed so that a category padded with blanks, such as "IMCA  ", is passed on as "IMCA".
    PosarTextCombo(cboCatTecnico[i], vb::Trim(categoria));
    txtExpedit[i]->setText(expedit1);
    txtIdentificadorSoldador[i]->setText(identificador);
    txtExpeditSoldador[i]->setText(expedit2);
    // Filling a slot also selects it, but leaves the button colours alone; callers that need both
    // in step call cmdTecnico_Click afterwards.
    showOnlySlot(i);
}

// Fills the slot with empty strings through MostrarTecnico, and so brings it to the front too.
void frmEmpresa::LimpiarTecnico(int i)
{
    MostrarTecnico(i, {}, {}, {}, {}, {}, {}, {}, {});
}

// Runs at every change of the postcode, including half-typed ones. When the lookup gives no town,
// the box keeps what it has, so a town typed by hand survives an unknown postcode.
void frmEmpresa::txtCp_Change()
{
    if (const auto poblacion = BuscarPoblacionCP(txtCp->text()))
        txtPoblacion->setText(*poblacion);
}

// The counterpart of the loading in Form_Load: a field added to one must be added to the other, or
// it would be shown but not saved. Texts are taken as they stand, without trimming or checking.
FichaEmpresa frmEmpresa::ficha() const
{
    FichaEmpresa f;
    f.nombre = txtEmpresa->text();
    f.dni = txtDniCif->text();
    f.registro = txtReic->text();
    f.categoria = cboCategoria->currentText();
    f.especialidad = txtEspecialitat->text();
    f.via = cboVia->currentText();
    f.calle = txtDireccion->text();
    f.numero = txtNum->text();
    f.piso = txtPiso->text();
    f.puerta = txtPuerta->text();
    f.poblacion = txtPoblacion->text();
    f.codigopostal = txtCp->text();
    f.provincia = txtProvincia->text();
    f.telefono = txtTelefono->text();
    f.fax = txtFax->text();
    f.movil = txtMovil->text();
    f.inscrita = txtInscrita->text();
    f.email = txtEmail->text();
    for (int i = 0; i < kSlotsTecnico; ++i) {
        FichaTecnico& t = f.tecnicos[i];
        t.apellidos = txtApellidos[i]->text();
        t.nombre = txtNombre[i]->text();
        t.carnet = txtCarnet[i]->text();
        t.dni = txtDni[i]->text();
        t.categoria = cboCatTecnico[i]->currentText();
        t.expedit1 = txtExpedit[i]->text();
        t.identificador = txtIdentificadorSoldador[i]->text();
        t.expedit2 = txtExpeditSoldador[i]->text();
    }
    return f;
}

void frmEmpresa::cmdAceptar_Click()
{
    // Not const, because AceptarEmpresa may change the record; the surnames are compared with the
    // boxes again after the call.
    FichaEmpresa f = ficha();
    CampRefusatEmpresa refusat;
    const bool fin = AceptarEmpresa(f, &refusat);
    // The refused field comes back as a pointer to a member of the record, which is compared here
    // to find the matching box.
    if (refusat.empresa == &FichaEmpresa::dni)
        enfocarCaixa(txtDniCif);
    if (refusat.slot >= 0) {
        // A negative slot means no technician was refused. Otherwise slot and member together give
        // the box: slot 2 with FichaTecnico::dni leads to txtDni[2]. Only first name, carnet and
        // DNI are matched; another member would move no focus.
        const int i = refusat.slot;
        for (const auto& [camp, caixa] : {std::pair{&FichaTecnico::nombre, txtNombre[i]},
                                          std::pair{&FichaTecnico::carnet, txtCarnet[i]},
                                          std::pair{&FichaTecnico::dni, txtDni[i]}})
            if (refusat.tecnico == camp)
                enfocarCaixa(caixa);
    }
    // The save puts one blank into an empty surname of a filled slot.
    for (int i = 0; i < kSlotsTecnico; ++i)
        if (txtApellidos[i]->text() != f.tecnicos[i].apellidos)
            txtApellidos[i]->setText(f.tecnicos[i].apellidos);
    // Comes last because the callback may end the program. If the save is refused, the window
    // stays open with what was typed.
    if (fin)
        m_finalizar();
}

// Leaves without saving. The main window is enabled before this one closes, since a disabled
// window can't take the focus back.
void frmEmpresa::cmdCancelar_Click()
{
    setMainWindowEnabled(true);
    TancarFinestra(this);
}

// Enables the main window for closings that don't come from the cancel button; after that button
// it merely repeats the call.
void frmEmpresa::closeEvent(QCloseEvent* event)
{
    setMainWindowEnabled(true);
    event->accept();
}

void registrarFrmEmpresa()
{
    // The order matters: Form_Load may hide controls, which changes the size, and centring needs
    // the final size. The window has no parent and frees itself on closing. Built without a
    // callback, it ends the program after a successful save.
    setWindowFactory(QStringLiteral("frmEmpresa"), [] {
        auto* w = new frmEmpresa;
        w->Form_Load();
        w->adjustSize();
        centreOnMainWindow(w);
        return static_cast<QWidget*>(w);
    });
}

} // namespace vorlu
