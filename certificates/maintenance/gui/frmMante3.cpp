/*
 * Lays out the installation page at fixed coordinates and moves its values to and from a
 * DadesPagina3Mante. Form_Load and CarregarDades get such a struct from CarregarPagina3Mante and
 * pass it to mostrar; accepting goes the other way, from dades through EscriurePagina3Mante to
 * acceptPage. The equipment table is held as seven arrays of seven boxes, one array per column,
 * sharing the row index. Years, powers and quantities stay text; nothing here parses them.
 */
#include "certificates/maintenance/gui/frmMante3.h"

#include <array>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "certificates/maintenance/HubMante.h"
#include "certificates/maintenance/Registros.h"
#include "certificates/maintenance/TextosMante.h"
#include "core/mVariables.h"
#include "platform/error/ErrorScope.h"
#include "platform/error/MostrarError.h"
#include "platform/vb/VbColor.h"
#include "widgets/AjustAmplada.h"
#include "widgets/hub/ControlsPagina.h"
#include "widgets/OrdreTabulacio.h"
#include "widgets/QuitarBotonCerrar.h"
#include "widgets/Windows.h"
#include "widgets/WindowStyle.h"

namespace vorlu {

namespace {

// A column of the equipment rows.
struct Columna
{
    const char* titol;
    int left;
    int width;
    // True aligns the boxes of the column to the right, as for Unitats, Calor and Fred; the
    // heading is centred either way.
    bool dreta;
};
// Must keep the order of columnes and noms in the constructor, which are indexed together with
// this table. Columns stand 45 units apart: the first ends at 360 + 795 = 1155 and the second
// starts at 1200. The last ends at 12435, inside the frame's right edge at 12615.
const Columna kColumnes[7] = {
    {"Unitats", 360, 795, true},
    {"Tipus (2)", 1200, 2115, false},
    {"Marca i model", 3360, 3315, false},
    {"Calor", 6720, 915, true},
    {"Fred", 7680, 915, true},
    {"Font d'energia (3)", 8640, 1875, false},
    {"Refrigerant (4)", 10560, 1875, false},
};

// The height is fixed at 285, the same as the text boxes, so a label and a box given the same top
// line up. The parent owns the label, so callers may ignore the returned pointer.
QLabel* etiqueta(const QString& text, QWidget* parent, int left, int top, int width, qreal size = 8.25,
                 bool bold = false)
{
    auto* l = new QLabel(text, parent);
    l->setFont(tahoma(size, bold));
    l->setGeometry(twRect(left, top, width, 285));
    return l;
}

// Takes a rectangle already converted by twRect, unlike etiqueta and marc, which take raw units
// and convert them themselves.
QLineEdit* caixa(const QString& name, QWidget* parent, QRect geometry, bool dreta)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setAlignment((dreta ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    e->setGeometry(geometry);
    return e;
}

QFrame* marc(QWidget* parent, int left, int top, int width, int height)
{
    QFrame* f = pagina::marc(parent);
    f->setGeometry(twRect(left, top, width, height));
    return f;
}

} // namespace

// The constructor must fill every box pointer and array element: they have no initial value, and
// dades and mostrar dereference them without a test.
frmMante3::frmMante3(HubWindow& hub) : HubPage(hub, 3)
{
    setObjectName(QStringLiteral("frmMante3"));
    setWindowTitle(kTitolMante);

    // The frames and fixed texts first, beneath the controls.
    etiqueta(QStringLiteral("CARACTERÍSTIQUES DE LA INSTAL·LACIÓ"), this, 360, 220, 6000, 9, true);
    marc(this, 240, 480, 12375, 1335);
    etiqueta(QStringLiteral("Objecte:"), this, 960, 840, 1500, 8.25, true);
    etiqueta(QStringLiteral("Any d'instal·lació:"), this, 9240, 840, 1300);
    etiqueta(QStringLiteral("Potència tèrmica nominal total P (kW):"), this, 960, 1320, 4150, 8.25, true);
    etiqueta(QStringLiteral("Calor:"), this, 5160, 1320, 580);
    etiqueta(QStringLiteral("Fred:"), this, 7440, 1320, 580);
    etiqueta(QStringLiteral("Solar (1):"), this, 9720, 1320, 820);

    etiqueta(QStringLiteral("CENTRALS DE PRODUCCIÓ DE CALOR O FRED"), this, 360, 2140, 6000, 9, true);
    marc(this, 240, 2400, 12375, 3495);
    // Spans the Calor and Fred columns exactly: 6720 + 1875 = 8595, which is where Fred ends (7680
    // + 915).
    QLabel* pot = etiqueta(QStringLiteral("Pot. tèrmica nominal (kW)"), this, 6720, 2640, 1875);
    pot->setAlignment(Qt::AlignCenter);
    // Kept because the headings can be tied to their columns only once the boxes exist, further
    // down.
    std::array<QLabel*, 7> capcaleres{};
    for (size_t c = 0; c < capcaleres.size(); ++c) {
        const Columna& col = kColumnes[c];
        capcaleres[c] = etiqueta(QString::fromUtf8(col.titol), this, col.left, 2880, col.width);
        capcaleres[c]->setAlignment(Qt::AlignCenter);
    }

    etiqueta(QStringLiteral("RADIACIÓ SOLAR"), this, 330, 5995, 3000, 9, true);
    marc(this, 210, 6255, 12375, 855);
    etiqueta(QStringLiteral("Superfície total de captació (m²):"), this, 1050, 6615, 2600);
    etiqueta(QStringLiteral("Nombre de captadors:"), this, 6570, 6615, 1650);

    auto* notes = new QLabel(QStringLiteral("Notes:"), this);
    notes->setGeometry(twRect(330, 7245, 1000, 285));

    // The controls, in the order the keyboard moves through them.
    auto casella = [this](const char* name, const char* text, int left) {
        // The object names are plain ASCII, but captions such as "Climatització" carry accents and
        // need fromUtf8.
        QCheckBox* c = pagina::casella(QString::fromLatin1(name), QString::fromUtf8(text), this);
        c->setGeometry(twRect(left, 820, 1700, 285));
        return c;
    };
    chkClimatitzacio = casella("chkClimatitzacio", "Climatització", 2520);
    chkCalefaccio = casella("chkCalefaccio", "Calefacció", 4320);
    chkRefrigera = casella("chkRefrigera", "Refrigeració", 5880);
    chkAcs = casella("chkAcs", "ACS", 7560);
    txtAnyInstala = caixa(QStringLiteral("txtAnyInstala"), this, twRect(10560, 840, 1035, 285), true);
    txtPotNomCalor = caixa(QStringLiteral("txtPotNomCalor"), this, twRect(5760, 1320, 1035, 285), true);
    txtPotNomFred = caixa(QStringLiteral("txtPotNomFred"), this, twRect(8040, 1320, 1035, 285), true);
    txtPotNomSolar = caixa(QStringLiteral("txtPotNomSolar"), this, twRect(10560, 1320, 1035, 285), true);

    // Pointers to the member arrays, so that assigning through them fills txtUnitats and the
    // others themselves rather than copies.
    std::array<std::array<QLineEdit*, 7>*, 7> columnes = {
        &txtUnitats, &txtTipus, &txtMarcaModel, &txtPotCalor, &txtPotFred, &txtFontEnerg, &txtRefrigerant};
    const char* noms[7] = {"txtUnitats", "txtTipus",     "txtMarcaModel", "txtPotCalor",
                           "txtPotFred", "txtFontEnerg", "txtRefrigerant"};
    // Row r has its top at 3120 + 360 * r: row 0 at 3120, row 6 at 5280. Row 6 ends at 5565,
    // within the frame that ends at 2400 + 3495 = 5895. The row number closes the object name, so
    // the second column of row 2 is txtTipus2.
    for (int r = 0; r < 7; ++r)
        for (int c = 0; c < 7; ++c) {
            const Columna& col = kColumnes[c];
            (*columnes[c])[r] = caixa(QStringLiteral("%1%2").arg(QLatin1String(noms[c])).arg(r), this,
                                      twRect(col.left, 3120 + 360 * r, col.width, 285), col.dreta);
        }

    // The headings stand over their columns wherever a small screen moves them.
    for (size_t c = 0; c < capcaleres.size(); ++c)
        encapcalar(capcaleres[c], {(*columnes[c])[0]});
    // This heading covers two columns, so it is given the first box of both.
    encapcalar(pot, {txtPotCalor[0], txtPotFred[0]});

    txtSupCapta = caixa(QStringLiteral("txtSupCapta"), this, twRect(3690, 6615, 1035, 285), true);
    txtNumCapta = caixa(QStringLiteral("txtNumCapta"), this, twRect(8250, 6615, 1035, 285), true);

    cmdAceptar = pagina::botoAcceptar(this);
    cmdCancelar = pagina::botoCancelar(this);
    cmdAceptar->setFixedSize(tw(2025), tw(840));
    cmdCancelar->setFixedSize(tw(2025), tw(840));
    cmdAceptar->move(tw(8400), tw(7800));
    cmdCancelar->move(tw(10560), tw(7800));
    connect(cmdAceptar, &QPushButton::clicked, this, [this] { cmdAceptar_Click(); });
    connect(cmdCancelar, &QPushButton::clicked, this, [this] { cmdCancelar_Click(); });

    Text1 = new QPlainTextEdit(kNotesEquipsMante, this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    Text1->setFont(tahoma(6.75));
    // The notes are the last stop in the keyboard order, so Tab must be able to leave them.
    Text1->setTabChangesFocus(true);
    QPalette p = Text1->palette();
    p.setColor(QPalette::Base, vb::color(vb::kButtonFace));
    Text1->setPalette(p);
    Text1->setGeometry(twRect(240, 7560, 8010, 1095));

    // The keyboard's order: the fields, the equipment row by row, the buttons, then the notes.
    QList<QWidget*> ordre = {chkClimatitzacio, chkCalefaccio,  chkRefrigera,  chkAcs,
                             txtAnyInstala,    txtPotNomCalor, txtPotNomFred, txtPotNomSolar};
    // Runs across a row before going down: the seven boxes of row 0, then those of row 1, 49 in
    // all.
    for (int r = 0; r < 7; ++r)
        for (const std::array<QLineEdit*, 7>* columna : columnes)
            ordre.append((*columna)[r]);
    ordre << txtSupCapta << txtNumCapta << cmdAceptar << cmdCancelar << Text1;
    ordenarTabulacio(this, ordre);

    // Leaves room for the lowest control, the notes, which end at 7560 + 1095 = 8655. The size is
    // fixed before centring, which depends on it.
    setFixedSize(tw(12795), tw(8760));
    centreOnScreen(this);
    QuitarBotonCerrar(this);
}

// The loading mode comes from carregaPagina, which weighs the current action and gMante.Pagina3.
// MostrarError runs last, with the ErrorScope still open, so it follows both the loading and the
// filling.
void frmMante3::Form_Load()
{
    ErrorScope scope;
    mostrar(CarregarPagina3Mante(carregaPagina(gTipoAccion, gMante.Pagina3)));
    MostrarError(Wording::Catalan, kTitolMante);
}

// Refills the page with the mode fixed to Omplir, whatever gTipoAccion and gMante.Pagina3 hold.
void frmMante3::CarregarDades()
{
    ErrorScope scope;
    mostrar(CarregarPagina3Mante(CarregaPagina::Omplir));
    MostrarError(Wording::Catalan, kTitolMante);
}

// Reads the controls into a new struct and leaves gMante alone. Keep it the mirror of mostrar: a
// field handled in only one of the two is either not shown or not handed over on accepting.
DadesPagina3Mante frmMante3::dades() const
{
    DadesPagina3Mante d;
    d.Climatitzacio = chkClimatitzacio->isChecked();
    d.Calefaccio = chkCalefaccio->isChecked();
    d.Refrigera = chkRefrigera->isChecked();
    d.Acs = chkAcs->isChecked();
    EquiposInstalacion& e = d.equips;
    e.Calor = txtPotNomCalor->text();
    e.Fred = txtPotNomFred->text();
    e.Solar = txtPotNomSolar->text();
    e.AnyInstalacio = txtAnyInstala->text();
    e.SupCaptacio = txtSupCapta->text();
    e.NumCaptadors = txtNumCapta->text();
    // Element r of each array is row r on screen. Blank rows are copied as empty strings, so a gap
    // between two filled rows stays where it is.
    for (size_t r = 0; r < 7; ++r) {
        e.Unitats[r] = txtUnitats[r]->text();
        e.Tipus[r] = txtTipus[r]->text();
        e.MarcaModel[r] = txtMarcaModel[r]->text();
        e.PotCalor[r] = txtPotCalor[r]->text();
        e.PotFred[r] = txtPotFred[r]->text();
        e.FontEnergia[r] = txtFontEnerg[r]->text();
        e.Refrigerant[r] = txtRefrigerant[r]->text();
    }
    return d;
}

// Overwrites all the fields, so text typed but not yet accepted is replaced.
void frmMante3::mostrar(const DadesPagina3Mante& d)
{
    chkClimatitzacio->setChecked(d.Climatitzacio);
    chkCalefaccio->setChecked(d.Calefaccio);
    chkRefrigera->setChecked(d.Refrigera);
    chkAcs->setChecked(d.Acs);
    const EquiposInstalacion& e = d.equips;
    txtAnyInstala->setText(e.AnyInstalacio);
    txtPotNomCalor->setText(e.Calor);
    txtPotNomFred->setText(e.Fred);
    txtPotNomSolar->setText(e.Solar);
    txtSupCapta->setText(e.SupCaptacio);
    txtNumCapta->setText(e.NumCaptadors);
    for (size_t r = 0; r < 7; ++r) {
        txtUnitats[r]->setText(e.Unitats[r]);
        txtTipus[r]->setText(e.Tipus[r]);
        txtMarcaModel[r]->setText(e.MarcaModel[r]);
        txtPotCalor[r]->setText(e.PotCalor[r]);
        txtPotFred[r]->setText(e.PotFred[r]);
        txtFontEnerg[r]->setText(e.FontEnergia[r]);
        txtRefrigerant[r]->setText(e.Refrigerant[r]);
    }
}

// The values are handed to EscriurePagina3Mante before acceptPage, so the page is accepted only
// after its data has been passed on.
void frmMante3::cmdAceptar_Click()
{
    ErrorScope scope;
    EscriurePagina3Mante(dades());
    acceptPage();
    MostrarError(Wording::Catalan, kTitolMante);
}

// Does not call dades, so what was typed since the page was filled is not handed over.
void frmMante3::cmdCancelar_Click()
{
    ErrorScope scope;
    cancelPage();
    MostrarError(Wording::Catalan, kTitolMante);
}

} // namespace vorlu
