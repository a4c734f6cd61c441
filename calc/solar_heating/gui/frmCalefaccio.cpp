/*
 * Runs the dialog that works out a dwelling's heating power in kCal/h and kW from its zone, type,
 * insulation and a table of rooms. Choosing any of the first three refreshes mNecessitats through
 * the database connection; choosing a room's type copies that room's need from it into the row.
 * Calcul_Potencia then reads the boxes and rewrites row powers and totals, so the widgets
 * themselves hold the working state. Form_Load must run after construction to fill the lists and
 * load gCalefaccion or the defaults. Only accepting copies the boxes back to gCalefaccion and sets
 * gCalculCalefaccion.
 */
#include "calc/solar_heating/gui/frmCalefaccio.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "calc/solar_heating/gui/FilaCalefaccio.h"
#include "calc/thermal/Calcul.h"
#include "core/mFunciones.h"
#include "core/mVariables.h"
#include "platform/error/ErrorScope.h"
#include "platform/error/MostrarError.h"
#include "platform/vb/VbColor.h"
#include "platform/vb/VbFormat.h"
#include "platform/vb/VbNumber.h"
#include "widgets/CaixaNumero.h"
#include "widgets/FiltreTecles.h"
#include "widgets/NombreSencer.h"
#include "widgets/hub/ControlsPagina.h"
#include "widgets/OrdreTabulacio.h"
#include "widgets/QuitarBotonCerrar.h"
#include "widgets/Windows.h"
#include "widgets/WindowStyle.h"

namespace vorlu {

namespace {

const QString kCaption = QStringLiteral("Càlcul Justificatiu Calefacció");
constexpr qint64 kBlauCalefaccio = 0xFF0000; // &HFF0000

// Positions are in twips. The label is centred in a band 330 twips high, the height llista gives
// its combos, so a label and a combo with the same top sit level. The font has to be set before
// adjustSize, because the centring uses the resulting height.
QLabel* etiquetaCalefaccio(const QString& text, int left, int top, QWidget* parent, qreal punts = 8.25, bool negreta = false)
{
    auto* l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText);
    l->setFont(tahoma(punts, negreta));
    l->adjustSize();
    l->move(tw(left), tw(top) + (tw(330) - l->height()) / 2);
    return l;
}

QComboBox* llista(const char* name, int left, int top, int width, QWidget* parent)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setFont(tahoma(8.25));
    c->setGeometry(twRect(left, top, width, 330));
    RefusarTecles(c);
    return c;
}

QGroupBox* marc(const char* name, const QString& title, QRect r, qreal punts, QWidget* parent)
{
    auto* g = new QGroupBox(title, parent);
    g->setObjectName(QString::fromLatin1(name));
    g->setFont(tahoma(punts, true));
    g->setGeometry(r);
    return g;
}

QLabel* total(const char* name, int left, int top, QWidget* parent)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setFont(tahoma(21.75, true));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Without this a label does not paint its palette's Window colour, and the white digits would
    // lose their blue background.
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, vb::color(kBlauCalefaccio));
    p.setColor(QPalette::WindowText, Qt::white);
    l->setPalette(p);
    l->setContentsMargins(tw(60), 0, tw(60), 0);
    l->setGeometry(twRect(left, top, 1980, 600));
    nombreSencer(l);
    return l;
}

QFrame* linia(QFrame::Shape forma, QRect r, QWidget* parent)
{
    auto* f = new QFrame(parent);
    f->setFrameShape(forma);
    f->setFrameShadow(QFrame::Sunken);
    f->setGeometry(r);
    return f;
}

// Sets a combo's entry without running its handlers.
void posarEntrada(QComboBox* c, const QString& text)
{
    // A text that is not in the list makes findText return -1, which leaves the combo with nothing
    // selected. Form_Load uses this to blank the lists, so callers that want the effects of a
    // choice must call the matching _Click method themselves.
    const QSignalBlocker b(c);
    c->setCurrentIndex(c->findText(text));
}

} // namespace

// The order matters: connectar dereferences the widgets that construir creates, and the tab order
// is set once they all exist.
frmCalefaccio::frmCalefaccio(QWidget* menu, BotonsCalcul& botons, db::Connection& cn)
    : QDialog(menu, kFixedWindowFlags), m_botons(botons), m_cn(cn)
{
    setObjectName(QStringLiteral("frmCalefaccio"));
    setWindowTitle(kCaption);
    setFont(tahoma(8.25));
    setFixedSize(tw(12945), tw(8985));
    construir();
    connectar();
    centreOnScreen(this);
    ordenarTabulacio(this);
}

// Builds the widgets with Qt parents, which own and delete them; the members are plain pointers
// into that tree. Coordinates are twips relative to the enclosing frame, converted by tw and
// twRect.
void frmCalefaccio::construir()
{
    // The dwelling.
    fraVivenda = marc("fraVivenda", QStringLiteral("Dades de la Vivenda"), twRect(120, 60, 12705, 1800), 8.25, this);
    QWidget* f = fraVivenda;
    etiquetaCalefaccio(QStringLiteral("Zona:"), 240, 420, f);
    cboZona = llista("cboZona", 1320, 420, 900, f);
    lblZona = new QLabel(f);
    lblZona->setObjectName(QStringLiteral("lblZona"));
    lblZona->setFont(tahoma(8.25));
    lblZona->setWordWrap(true);
    lblZona->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lblZona->setGeometry(twRect(2400, 300, 10100, 570));
    etiquetaCalefaccio(QStringLiteral("Tipus:"), 240, 1140, f);
    cboTipus = llista("cboTipus", 1320, 1140, 3600, f);
    etiquetaCalefaccio(QStringLiteral("Aïllament:"), 5280, 1140, f);
    cboAillament = llista("cboAillament", 6480, 1140, 3300, f);

    // The rooms: a header over the columns, then the fifteen rows.
    fraSuperficies = marc("fraSuperficies", QStringLiteral("Dades de les Superficies"),
                          twRect(120, 1980, 9360, 6600), 8.25, this);
    f = fraSuperficies;
    constexpr int kEsquerra = 180;
    constexpr int kCapcalera = 330;
    constexpr int kFila0 = 1020;
    using F = FilaCalefaccio;
    // Left edges and widths come from FilaCalefaccio's own column constants, so the headings stay
    // over the row widgets when a column is moved or resized there.
    const struct
    {
        const char* text;
        F::Columna c;
    } capcalera[] = {{"Superficie", F::kDescrip},          {"Tipus", F::kTipus},
                     {"Necessitat calorífica ", F::kNecess}, {"m2", F::kSuperf},
                     {"Alt. > 4m", F::kAltura},             {"Potència", F::kPotencia}};
    for (const auto& h : capcalera) {
        auto* l = new QLabel(QString::fromUtf8(h.text), f);
        l->setFont(tahoma(8.25, true));
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignCenter);
        l->setGeometry(twRect(kEsquerra + h.c.left, kCapcalera, h.c.width, 600));
        // The first column starts at 0 and gets no separator; the others have one 45 twips before
        // their left edge.
        if (h.c.left > 0)
            linia(QFrame::VLine, twRect(kEsquerra + h.c.left - 45, kCapcalera, 30, 600), f);
    }
    linia(QFrame::HLine, twRect(kEsquerra, kCapcalera + 615, F::kAmple, 30), f);
    for (int i = 0; i < kFilesCalefaccio; ++i) {
        auto* r = new FilaCalefaccio(i, f);
        // Rows are 360 twips apart: row 0 sits at 1020 and the fifteenth, i = 14, at 1020 + 14 *
        // 360 = 6060, still inside the frame's height of 6600.
        r->move(tw(kEsquerra), tw(kFila0 + i * 360));
        // The arrays below alias the widgets inside each row, so the rest of the class can reach a
        // row's boxes by index without going through fila.
        fila[size_t(i)] = r;
        txtDescrip[size_t(i)] = r->txtDescrip;
        cboTipus2[size_t(i)] = r->cboTipus2;
        txtNecess[size_t(i)] = r->txtNecess;
        txtSuperf[size_t(i)] = r->txtSuperf;
        chkAltura[size_t(i)] = r->chkAltura;
        txtPotencia[size_t(i)] = r->txtPotencia;
        // An empty box leaves its row out.
        CaixaNumero(r->txtNecess, vb::Rang::NoNegatiu,
                    QStringLiteral("Necessitat calorífica de la fila %1").arg(i + 1), Buida::Admesa);
        CaixaNumero(r->txtSuperf, vb::Rang::NoNegatiu, QStringLiteral("m2 de la fila %1").arg(i + 1),
                    Buida::Admesa);
    }

    // The totals.
    // Its 12 pt title takes two lines inside the frame: one is wider than the block.
    fraPotencia = marc("fraPotencia", QString(), twRect(9600, 1980, 3225, 3000), 12, this);
    f = fraPotencia;
    auto* titol = new QLabel(QStringLiteral("Potència Calorífica de la Vivenda"), f);
    titol->setObjectName(QStringLiteral("lblTitolPotencia"));
    titol->setFont(tahoma(12, true));
    titol->setWordWrap(true);
    titol->setAlignment(Qt::AlignCenter);
    titol->setGeometry(twRect(90, 90, 3045, 660));
    lblPotencia = total("lblPotencia", 150, 900, f);
    etiquetaCalefaccio(QStringLiteral("kCal/h"), 2190, 1035, f, 9.75, true);
    linia(QFrame::HLine, twRect(150, 1770, 2925, 30), f);
    lblPotencia2 = total("lblPotencia2", 150, 2040, f);
    etiquetaCalefaccio(QStringLiteral("kW/h"), 2190, 2175, f, 9.75, true);

    cmdAceptar = pagina::botoAcceptar(this);
    cmdAceptar->setGeometry(twRect(10200, 5640, 2025, 840));
    cmdCancelar = pagina::botoCancelar(this);
    cmdCancelar->setGeometry(twRect(10200, 6720, 2025, 840));
}

// The combos use activated, which Qt emits for a user's choice and not for a change made by code.
// textChanged and toggled do fire for changes made by code, so loading a stored record also passes
// through txtNumero_Change and Calcul_Potencia.
void frmCalefaccio::connectar()
{
    connect(cboZona, &QComboBox::activated, this, [this] { cboZona_Click(); });
    connect(cboTipus, &QComboBox::activated, this, [this] { cboTipus_Click(); });
    connect(cboAillament, &QComboBox::activated, this, [this] { cboAillament_Click(); });
    for (int i = 0; i < kFilesCalefaccio; ++i) {
        connect(cboTipus2[size_t(i)], &QComboBox::activated, this, [this, i] { cboTipus2_Click(i); });
        for (QLineEdit* e : {txtNecess[size_t(i)], txtSuperf[size_t(i)]})
            connect(e, &QLineEdit::textChanged, this, [this, e] { txtNumero_Change(e); });
        connect(chkAltura[size_t(i)], &QCheckBox::toggled, this, [this] { Calcul_Potencia(); });
    }
    connect(cmdAceptar, &QPushButton::clicked, this, [this] { cmdAceptar_Click(); });
    connect(cmdCancelar, &QPushButton::clicked, this, [this] { cmdCancelar_Click(); });
}

// Fills the lists, then the window's contents. With gTipoAccion 1 or 2 it loads the stored
// calculation when gCalculCalefaccion is not zero, and otherwise starts from defaults; with other
// values the lists stay unselected and the boxes untouched.
void frmCalefaccio::Form_Load()
{
    ErrorScope scope;
    QuitarBotonCerrar(this);
    cboZona->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")});
    cboTipus->addItems(calefaccio::tipusVivenda());
    cboAillament->addItems(calefaccio::aillaments());
    for (QComboBox* c : cboTipus2)
        c->addItems(calefaccio::tipusEstanca());
    // Adding items to an empty combo selects its first entry, so the selection is cleared again.
    // Otherwise every row would appear to have a room type already.
    for (QComboBox* c : cboTipus2)
        posarEntrada(c, QString());
    for (QComboBox* c : {cboZona, cboTipus, cboAillament})
        posarEntrada(c, QString());

    if (gTipoAccion == 1 || gTipoAccion == 2) {
        if (gCalculCalefaccion != 0) {
            LlenarCalefaccio();
        } else {
            posarEntrada(cboZona, QStringLiteral("2"));
            posarEntrada(cboTipus, calefaccio::tipusVivenda().at(0));
            posarEntrada(cboAillament, calefaccio::aillaments().at(0));
            // posarEntrada runs no handlers, so they are called by hand to set mZona, mTipus,
            // mAillament and the zone's text, and to fetch the needs for these defaults.
            cboZona_Click();
            cboTipus_Click();
            cboAillament_Click();
            for (int i = 0; i < kFilesCalefaccio; ++i) {
                txtDescrip[size_t(i)]->clear();
                txtNecess[size_t(i)]->clear();
                txtSuperf[size_t(i)]->clear();
            }
            lblPotencia->setText(QStringLiteral("0"));
            lblPotencia2->setText(QStringLiteral("0,00"));
            IniciarCalculoCalefaccion();
        }
    }
    MostrarError(Wording::Catalan, kCaption);
}

// Shows gCalefaccion in the window. The record is held by reference, so the fallbacks for an empty
// zone or type, 2 and A1, are written into the stored record itself. Zone, type and insulation are
// applied before the rows because cboTipus2_Click takes each row's need from the mNecessitats they
// produce.
void frmCalefaccio::LlenarCalefaccio()
{
    CalculoCalefaccion& r = gCalefaccion;
    if (r.Zona == 0)
        r.Zona = 2;
    if (r.Tipo.isEmpty())
        r.Tipo = QStringLiteral("A1");
    posarEntrada(cboZona, QString::number(r.Zona));
    cboZona_Click();
    if (const QString entrada = calefaccio::entradaTipusVivenda(r.Tipo); !entrada.isEmpty())
        posarEntrada(cboTipus, entrada);
    cboTipus_Click();
    posarEntrada(cboAillament, calefaccio::entradaAillament(r.Aislamiento));
    cboAillament_Click();
    for (int i = 0; i < kFilesCalefaccio; ++i) {
        const size_t k = size_t(i);
        // Set before cboTipus2_Click, which writes the type's name only into an empty description;
        // a stored description is therefore kept.
        txtDescrip[k]->setText(r.Descrip[k]);
        if (const QString entrada = calefaccio::entradaTipusEstanca(r.TipoN[k]); !entrada.isEmpty()) {
            posarEntrada(cboTipus2[k], entrada);
            cboTipus2_Click(i);
        }
        // Runs after cboTipus2_Click so that a stored need replaces the one taken from
        // mNecessitats. A stored 0 counts as no value and leaves the box as it is.
        if (r.Necesidad[k] != 0)
            txtNecess[k]->setText(vb::numeroPla(r.Necesidad[k]));
        if (r.Superf[k] != 0)
            txtSuperf[k]->setText(vb::numeroPla(r.Superf[k]));
        if (r.PotenciaN[k] != 0)
            txtPotencia[k]->setText(vb::numeroPla(r.PotenciaN[k]));
        // A ticked box is stored as -1, the value cmdAceptar_Click writes. A change of state here
        // emits toggled and recalculates.
        chkAltura[k]->setChecked(r.Altura[k] == -1);
    }
    // Comes after the rows because each recalculation they set off rewrites this label.
    if (r.Potencia != 0)
        lblPotencia->setText(vb::Format(r.Potencia, calefaccio::kMascaraKcal));
}

// Refreshes mNecessitats for the current zone, type and insulation. It does not touch the rows: a
// need already in a box stays until that row's type is chosen again.
void frmCalefaccio::Calcul_Necessitats()
{
    calefaccio::Calcul_Necessitats(m_cn, mZona, mTipus, mAillament, mNecessitats);
}

// Recalculates the whole table from the boxes' present text on each call, keeping no partial sums,
// so it can be called after any change and in any order. The arithmetic is in
// calefaccio::Calcul_Potencia; this method gathers its input and shows its result.
void frmCalefaccio::Calcul_Potencia()
{
    std::array<calefaccio::FilaPotencia, kFilesCalefaccio> files;
    for (size_t i = 0; i < files.size(); ++i)
        files[i] = {txtDescrip[i]->text(), txtNecess[i]->text(), txtSuperf[i]->text(), chkAltura[i]->isChecked()};
    const calefaccio::ResultatPotencia r = calefaccio::Calcul_Potencia(files);
    bool refusada = false;
    for (size_t i = 0; i < files.size(); ++i) {
        // A refused box leaves its row's power and the totals empty.
        const bool fila = caixaRefusada(txtNecess[i]) || caixaRefusada(txtSuperf[i]);
        // One refused row is enough to blank both totals, while the other rows still show their
        // own power.
        refusada = refusada || fila;
        txtPotencia[i]->setText(fila ? QString() : r.potencies[i]);
    }
    lblPotencia->setText(refusada ? QString() : r.totalKcal);
    lblPotencia2->setText(refusada ? QString() : r.totalKW);
}

void frmCalefaccio::cboZona_Click()
{
    const QString text = cboZona->currentText();
    // toInt gives 0 for text that is not a number. Unless the zone has towns listed and the text
    // is a single character, mZona and the label keep their previous values, though the
    // recalculation below still runs.
    if (const QString poblacions = calefaccio::poblacionsZona(qint16(text.toInt()));
        !poblacions.isEmpty() && text.size() == 1) {
        mZona = qint16(text.toInt());
        lblZona->setText(poblacions);
    }
    Calcul_Necessitats();
    Calcul_Potencia();
}

void frmCalefaccio::cboTipus_Click()
{
    if (const QString codi = calefaccio::codiTipusVivenda(cboTipus->currentText()); !codi.isEmpty())
        mTipus = codi;
    Calcul_Necessitats();
    Calcul_Potencia();
}

void frmCalefaccio::cboAillament_Click()
{
    const qsizetype i = calefaccio::aillaments().indexOf(cboAillament->currentText());
    // The first entry is coded 0 and the others -1, matching Aislamiento in the record. With
    // nothing selected indexOf gives -1 and mAillament keeps its value.
    if (i >= 0)
        mAillament = i == 0 ? 0 : -1;
    Calcul_Necessitats();
    Calcul_Potencia();
}

void frmCalefaccio::cboTipus2_Click(int i)
{
    const size_t k = size_t(i);
    const QString entrada = cboTipus2[k]->currentText();
    // Only an empty description is filled in, so the user's own text survives a change of type, as
    // does a name filled in by an earlier choice.
    if (txtDescrip[k]->text().isEmpty())
        txtDescrip[k]->setText(entrada);
    const QString necessitat = calefaccio::necessitatEstanca(calefaccio::codiTipusEstanca(entrada), mNecessitats);
    // A null string means there is no need to offer, and the box keeps its contents. Writing a
    // different need already recalculates through textChanged; the call below covers the cases
    // where the text did not change.
    if (!necessitat.isNull())
        txtNecess[k]->setText(necessitat);
    Calcul_Potencia();
}

void frmCalefaccio::txtNumero_Change(QLineEdit* box)
{
    const QString filtrat = FiltrarNumero(box->text());
    if (filtrat != box->text()) {
        {
            // Blocking stops the corrected text from re-entering this method. It also silences the
            // box's other listeners, which is why actualitzarMarca is called explicitly
            // afterwards.
            const QSignalBlocker b(box);
            box->setText(filtrat);
        }
        actualitzarMarca(box);
    }
    box->setCursorPosition(int(box->text().size()));
    // Also when emptied: the row stops counting at once.
    Calcul_Potencia();
}

// Copies the window into gCalefaccion, marks the calculation as present and closes. The check
// comes before the first write, so a refused box leaves the record as it was.
void frmCalefaccio::cmdAceptar_Click()
{
    // A refused box: one message naming it, the window stays open, nothing copied.
    if (!NumerosAcceptats(this, windowTitle()))
        return;
    ErrorScope scope;
    CalculoCalefaccion& r = gCalefaccion;
    // The value as shown; every box reads (checked above).
    const auto llegir = [](const QString& text, double& membre) {
        if (const std::optional<double> v = vb::llegirNumero(text))
            membre = *v;
    };
    {
        qint16 zona = 0;
        // The zone goes through a local and is stored only when forwardingFailure returns true;
        // otherwise the record keeps its earlier zone.
        if (forwardingFailure([&] { zona = vb::CInt(cboZona->currentText()); }))
            r.Zona = zona;
    }
    r.Tipo = mTipus;
    r.Aislamiento = cboAillament->currentText() == calefaccio::aillaments().at(0) ? 0 : -1;
    // Rows are reset first because the copy below skips empty boxes, and llegir leaves its target
    // alone when the text cannot be read. A need of 50 whose box has since been emptied is thus
    // stored as 0, not 50.
    for (size_t i = 0; i < size_t(kFilesCalefaccio); ++i) {
        r.Descrip[i].clear();
        r.TipoN[i] = 0;
        r.Necesidad[i] = 0;
        r.Superf[i] = 0;
        r.Altura[i] = 0;
        r.PotenciaN[i] = 0;
    }
    r.Potencia = 0;
    for (size_t i = 0; i < size_t(kFilesCalefaccio); ++i) {
        r.Descrip[i] = txtDescrip[i]->text();
        r.TipoN[i] = calefaccio::codiTipusEstanca(cboTipus2[i]->currentText());
        if (!txtNecess[i]->text().isEmpty())
            llegir(txtNecess[i]->text(), r.Necesidad[i]);
        if (!txtSuperf[i]->text().isEmpty())
            llegir(txtSuperf[i]->text(), r.Superf[i]);
        if (!txtPotencia[i]->text().isEmpty())
            llegir(txtPotencia[i]->text(), r.PotenciaN[i]);
        r.Altura[i] = chkAltura[i]->isChecked() ? -1 : 0;
    }
    if (!lblPotencia->text().isEmpty())
        llegir(lblPotencia->text(), r.Potencia);
    // A value other than zero makes the next Form_Load take the LlenarCalefaccio path instead of
    // the defaults.
    gCalculCalefaccion = -1;
    m_botons.setColorBoto(BotoCalcul::cmd3, kBotoAmbCalcul);
    QDialog::accept();
    MostrarError(Wording::Catalan, kCaption);
}

// Closes without copying the boxes. The menu button's colour is set from gCalculCalefaccion, so it
// reflects whether a calculation had been accepted before.
void frmCalefaccio::cmdCancelar_Click()
{
    ErrorScope scope;
    m_botons.setColorBoto(BotoCalcul::cmd3, colorBotoCalcul(gCalculCalefaccion));
    // The qualified call is required: this class's own reject calls cmdCancelar_Click, so an
    // unqualified one would recurse without end.
    QDialog::reject();
    MostrarError(Wording::Catalan, kCaption);
}

// QDialog calls this virtual method on Escape, so that route also sets the button's colour.
void frmCalefaccio::reject()
{
    cmdCancelar_Click();
}

// The opener runs Form_Load before handing the window over, so whoever receives it gets a filled
// dialog and owns it through the returned pointer. gConexion is named inside the lambda, so it is
// used when the window opens, not at registration.
void registrarFrmCalefaccio()
{
    setObridorCalcul(QStringLiteral("frmCalefaccio"), [](QWidget* menu, BotonsCalcul& botons) {
        auto w = std::make_unique<frmCalefaccio>(menu, botons, gConexion);
        w->Form_Load();
        return std::unique_ptr<QWidget>(std::move(w));
    });
}

} // namespace vorlu
