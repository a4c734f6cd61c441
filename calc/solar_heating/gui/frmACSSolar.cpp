/*
 * Runs the dialog of the solar hot-water calculation, from filling the lists to copying the boxes
 * into gACSSolar on acceptance. A change of location or period goes through cboMes_Click to
 * cboOrientacio_Click for the radiation and on to Recalcular, which shows the results and empties
 * those that stand on missing or refused input. Other inputs join that path at a later step. posar
 * writes a box with its signals blocked and m_omplint silences the combo handlers during filling,
 * so such writes do not start the chain. Form_Load must follow construction, since the constructor
 * neither fills the lists nor loads a record.
 */
#include "calc/solar_heating/gui/frmACSSolar.h"

#include <algorithm>
#include <utility>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "calc/solar_heating/CalculoACSSolar.h"
#include "calc/solar_heating/DadesQueFaltenACS.h"
#include "calc/thermal/Calcul.h"
#include "calc/thermal/DestiUbicacio.h"
#include "calc/thermal/gui/frmSelecProv.h"
#include "core/CertificateTypes.h"
#include "core/mVariables.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/dialogs/DialogService.h"
#include "platform/error/ErrorScope.h"
#include "platform/error/MostrarError.h"
#include "platform/vb/VbColor.h"
#include "platform/vb/VbFormat.h"
#include "platform/vb/VbNumber.h"
#include "widgets/CaixaNumero.h"
#include "widgets/CanvisFinestra.h"
#include "widgets/FiltreTecles.h"
#include "widgets/NombreSencer.h"
#include "widgets/hub/ControlsPagina.h"
#include "widgets/mCombos.h"
#include "widgets/OrdreTabulacio.h"
#include "widgets/Pictures.h"
#include "widgets/QuitarBotonCerrar.h"
#include "widgets/Windows.h"
#include "widgets/WindowStyle.h"

namespace vorlu {

namespace {

const QString kMascara = QStringLiteral("##,##0.00");
// These constants hold blue in the high byte and red in the low one: 0xC0FFFF is full red and
// green with C0 of blue, a pale yellow, and 0xFF0000 is blue, not red.
constexpr qint64 kGrocPalid = 0xC0FFFF; // &H00C0FFFF
constexpr qint64 kBlau = 0xFF0000;

enum class Filtre
{
    Cap,
    Enter,
    Decimal
};

QString format(double v)
{
    return vb::Format(v, kMascara);
}

QLabel* etiqueta(const QString& text, int left, int top, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    // Otherwise Qt would guess from the text whether it is rich text.
    l->setTextFormat(Qt::PlainText);
    l->setFont(tahoma(9));
    // The final height is needed for the move: the label is centred on the 330-twip line that
    // caixa and combo use, so text and box line up.
    l->adjustSize();
    l->move(tw(left), tw(top) + (tw(330) - l->height()) / 2);
    return l;
}

// A limit of 0 leaves the typed length free. Filtre::Cap installs neither a key filter nor the
// selection on entry, which suits the read-only result boxes.
QLineEdit* caixa(const char* name, int left, int top, int width, int limit, Filtre filtre, QWidget* parent)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setFont(tahoma(9.75));
    e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    e->setGeometry(twRect(left, top, width, 330));
    if (limit > 0)
        pagina::limitarEscriptura(e, limit); // what the program writes is shown whole
    if (filtre == Filtre::Enter)
        InstallarFiltreEnter(e);
    else if (filtre == Filtre::Decimal)
        InstallarFiltreDecimal(e);
    if (filtre != Filtre::Cap)
        SeleccionarEnEntrar(e);
    return e;
}

// A result box: the calculation's, never the user's data (the sums redone after
// the map with nothing changed rewrite it at two decimals).
QLineEdit* resultat(const char* name, int left, int top, int width, QWidget* parent)
{
    auto* e = caixa(name, left, top, width, 0, Filtre::Cap, parent);
    e->setReadOnly(true);
    nombreSencer(e);
    ExcloureDeCanvis(e);
    e->setFocusPolicy(Qt::NoFocus);
    QFont f = e->font();
    f.setBold(true);
    e->setFont(f);
    QPalette p = e->palette();
    // All three groups are set, or the colour would change when the window loses the focus or the
    // box is disabled.
    for (const QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        p.setColor(g, QPalette::Base, vb::color(kGrocPalid));
    e->setPalette(p);
    return e;
}

QComboBox* combo(const char* name, bool editable, int left, int top, int width, QWidget* parent)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setFont(tahoma(9.75));
    c->setEditable(editable);
    // Enter in an editable combo would otherwise add the typed text to the list, beside the
    // entries read from the database.
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setMaxVisibleItems(20);
    c->setGeometry(twRect(left, top, width, 330));
    return c;
}

QGroupBox* marc(const QString& title, int left, int top, int width, int height, QWidget* parent)
{
    auto* g = new QGroupBox(title, parent);
    g->setFont(tahoma(9, true));
    g->setGeometry(twRect(left, top, width, height));
    return g;
}

// A stored number as the boxes take it back.
QString numero(double v)
{
    return vb::numeroPla(v);
}

} // namespace

frmACSSolar::frmACSSolar(QWidget* menu, BotonsCalcul& botons, db::Connection& cn)
    : QDialog(menu, kFixedWindowFlags), m_botons(botons), m_cn(cn)
{
    setObjectName(QStringLiteral("frmACSSolar"));
    setWindowTitle(QStringLiteral("Càlcul Justificatiu ACS / Solar"));
    setFont(tahoma(9));
    setFixedSize(tw(11445), tw(7425));
    // construir writes the starting texts while no handler of this window is connected yet, so
    // they start no calculation; connectar therefore has to come second, and it also needs the
    // widgets to exist.
    construir();
    connectar();
    QuitarBotonCerrar(this);
    centreOnScreen(this);
    // The function holds this window's pointer, so the destructor must replace it with an empty
    // one.
    setDestiUbicacio(2, [this](const QString& ubicacio) { PosarTextCombo(cboUbicacio, ubicacio); });
    ordenarTabulacio(this);
    RegistreFinestraDe(this, [this] {
        ErrorScope lectura; // a reading, not Acceptar: no box
        return registre();
    });
}

frmACSSolar::~frmACSSolar()
{
    setDestiUbicacio(2, {});
}

void frmACSSolar::construir()
{
    // Needs and location.
    fraNecessitats = marc(QStringLiteral("Dades de les Necessitats i Ubicació"), 120, 60, 5520, 4500, this);
    QWidget* f = fraNecessitats;
    constexpr int kEtq = 150;
    constexpr int kCtl = 2000;
    // Row tops in twips inside the frame: fila(2) is 420 + 2 × 540 = 1500. The other two frames
    // have a start and step of their own.
    const auto fila = [](int i) { return 420 + i * 540; };
    etiqueta(QStringLiteral("Ubicació:"), kEtq, fila(0), f);
    cboUbicacio = combo("cboUbicacio", true, kCtl, fila(0), 2700, f);
    cmdSelProvincia = new QPushButton(f);
    cmdSelProvincia->setObjectName(QStringLiteral("cmdSelProvincia"));
    cmdSelProvincia->setIcon(pictures::mapIcon());
    cmdSelProvincia->setIconSize(QSize(tw(300), tw(300)));
    // Buttons in a dialog are auto-default unless told otherwise, and Enter in a box could then
    // press this one and open the map.
    cmdSelProvincia->setAutoDefault(false);
    cmdSelProvincia->setGeometry(twRect(4760, fila(0) - 30, 420, 390));
    etiqueta(QStringLiteral("Període:"), kEtq, fila(1), f);
    cboMes = combo("cboMes", false, kCtl, fila(1), 1700, f);
    etiqueta(QStringLiteral("T. Ambient:"), kEtq, fila(2), f);
    txtTempAmbient = caixa("txtTempAmbient", kCtl, fila(2), 1200, 0, Filtre::Decimal, f);
    etiqueta(QStringLiteral("º"), kCtl + 1260, fila(2), f);
    etiqueta(QStringLiteral("Consums:"), kEtq, fila(3), f);
    txtUnitats = caixa("txtUnitats", kCtl, fila(3), 1200, 9, Filtre::Enter, f);
    etiqueta(QStringLiteral("Litres/Consum:"), kEtq, fila(4), f);
    txtConsumACS = caixa("txtConsumACS", kCtl, fila(4), 1200, 9, Filtre::Enter, f);
    etiqueta(QStringLiteral("Temp. Consum:"), kEtq, fila(5), f);
    txtTempACS = caixa("txtTempACS", kCtl, fila(5), 1200, 9, Filtre::Enter, f);
    etiqueta(QStringLiteral("ºC"), kCtl + 1260, fila(5), f);
    etiqueta(QStringLiteral("Acum. Solar:"), kEtq, fila(6), f);
    txtAcumSolar = caixa("txtAcumSolar", kCtl, fila(6), 1200, 0, Filtre::Enter, f);
    etiqueta(QStringLiteral("litres"), kCtl + 1260, fila(6), f);

    // Collectors.
    fraCaptadors = marc(QStringLiteral("Dades Captadors"), 5760, 60, 5565, 4500, this);
    f = fraCaptadors;
    const auto filaC = [](int i) { return 380 + i * 450; };
    constexpr int kCtlC = 1900;
    etiqueta(QStringLiteral("Marca:"), kEtq, filaC(0), f);
    cboMarca = combo("cboMarca", true, kCtlC, filaC(0), 3450, f);
    etiqueta(QStringLiteral("Model:"), kEtq, filaC(1), f);
    cboModel = combo("cboModel", true, kCtlC, filaC(1), 3450, f);
    etiqueta(QStringLiteral("Azimut:"), kEtq, filaC(2), f);
    cboOrientacio = combo("cboOrientacio", true, kCtlC, filaC(2), 1000, f);
    // lineEdit() exists because this combo was created editable; for one like cboMes it would be
    // null.
    InstallarFiltreEnter(cboOrientacio->lineEdit(), Punt::Refusat, Enganxat::Lliure); // a paste is not filtered
    etiqueta(QStringLiteral("º"), kCtlC + 1060, filaC(2), f);
    etiqueta(QStringLiteral("Inclinació:"), kEtq, filaC(3), f);
    cboInclinacio = combo("cboInclinacio", true, kCtlC, filaC(3), 1000, f);
    InstallarFiltreEnter(cboInclinacio->lineEdit(), Punt::Refusat, Enganxat::Lliure); // a paste is not filtered
    etiqueta(QStringLiteral("º"), kCtlC + 1060, filaC(3), f);
    etiqueta(QStringLiteral("Captadors:"), kEtq, filaC(4), f);
    txtCaptadors = caixa("txtCaptadors", kCtlC, filaC(4), 1200, 9, Filtre::Enter, f);
    etiqueta(QStringLiteral("Superfície Útil:"), kEtq, filaC(5), f);
    txtSuperficie = caixa("txtSuperficie", kCtlC, filaC(5), 1200, 9, Filtre::Decimal, f);
    etiqueta(QStringLiteral("m²/captador"), kCtlC + 1260, filaC(5), f);
    etiqueta(QStringLiteral("Radiació Solar:"), kEtq, filaC(6), f);
    txtRadiacio = caixa("txtRadiacio", kCtlC, filaC(6), 1200, 9, Filtre::Decimal, f);
    etiqueta(QStringLiteral("kWh/m² dia"), kCtlC + 1260, filaC(6), f);
    etiqueta(QStringLiteral("Factor de Guany:"), kEtq, filaC(7), f);
    txtFactorGuany = caixa("txtFactorGuany", kCtlC, filaC(7), 1200, 9, Filtre::Decimal, f);
    etiqueta(QStringLiteral("Eficiència òptica:"), kEtq, filaC(8), f);
    txtFactorEficiencia = caixa("txtFactorEficiencia", kCtlC, filaC(8), 1200, 0, Filtre::Decimal, f);

    // Results.
    fraResultats = marc(QStringLiteral("Resultats"), 120, 4620, 8820, 2700, this);
    f = fraResultats;
    const auto filaR = [](int i) { return 340 + i * 450; };
    constexpr int kCtlR = 2300;
    etiqueta(QStringLiteral("Demanda Energètica:"), kEtq, filaR(0), f);
    txtDemanda = resultat("txtDemanda", kCtlR, filaR(0), 1500, f);
    etiqueta(QStringLiteral("kWh/mes"), kCtlR + 1560, filaR(0), f);
    etiqueta(QStringLiteral("Radiació Mensual:"), kEtq, filaR(1), f);
    txtRadiacioMensual = resultat("txtRadiacioMensual", kCtlR, filaR(1), 1500, f);
    etiqueta(QStringLiteral("kWh/m² mes"), kCtlR + 1560, filaR(1), f);
    etiqueta(QStringLiteral("Energia Absorbida:"), kEtq, filaR(2), f);
    txtEnergiaAbsorbida = resultat("txtEnergiaAbsorbida", kCtlR, filaR(2), 1500, f);
    etiqueta(QStringLiteral("kWh/mes"), kCtlR + 1560, filaR(2), f);
    etiqueta(QStringLiteral("Energia Perduda:"), kEtq, filaR(3), f);
    txtEnergiaPerduda = resultat("txtEnergiaPerduda", kCtlR, filaR(3), 1500, f);
    etiqueta(QStringLiteral("kWh/mes"), kCtlR + 1560, filaR(3), f);
    etiqueta(QStringLiteral("Producció Energètica:"), kEtq, filaR(4), f);
    txtProduccio = resultat("txtProduccio", kCtlR, filaR(4), 1500, f);
    etiqueta(QStringLiteral("kWh/mes"), kCtlR + 1560, filaR(4), f);

    etiqueta(QStringLiteral("Fracció Solar:"), 5200, 420, f);
    txtFraccio = caixa("txtFraccio", 5200, 840, 2700, 0, Filtre::Cap, f);
    // caixa made a box of the common 330-twip height; the 36-point digits need this taller one.
    txtFraccio->setGeometry(twRect(5200, 840, 2700, 1020));
    txtFraccio->setReadOnly(true);
    ExcloureDeCanvis(txtFraccio);
    txtFraccio->setFocusPolicy(Qt::NoFocus);
    txtFraccio->setFont(tahoma(36, true));
    nombreSencer(txtFraccio);
    QPalette p = txtFraccio->palette();
    for (const QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(g, QPalette::Base, vb::color(kBlau));
        p.setColor(g, QPalette::Text, Qt::white);
    }
    txtFraccio->setPalette(p);
    auto* percent = new QLabel(QStringLiteral("%"), f);
    percent->setFont(tahoma(24, true));
    percent->adjustSize();
    percent->move(tw(7980), tw(840) + (tw(1020) - percent->height()) / 2);
    lblDadesQueFalten = new QLabel(f);
    lblDadesQueFalten->setObjectName(QStringLiteral("lblDadesQueFalten"));
    lblDadesQueFalten->setTextFormat(Qt::PlainText);
    lblDadesQueFalten->setWordWrap(true);
    lblDadesQueFalten->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblDadesQueFalten->setFont(tahoma(9, true));
    lblDadesQueFalten->setStyleSheet(QStringLiteral("color: #C00000;"));
    lblDadesQueFalten->setGeometry(twRect(5200, 1920, 3540, 720));

    // Hidden ratios.
    txtK1 = resultat("txtK1", 0, 0, 100, this);
    txtK2 = resultat("txtK2", 0, 0, 100, this);
    txtD1 = resultat("txtD1", 0, 0, 100, this);
    txtD2 = resultat("txtD2", 0, 0, 100, this);
    for (QLineEdit* e : {txtK1, txtK2, txtD1, txtD2})
        e->hide();

    cmdAceptar = pagina::botoAcceptar(this);
    cmdAceptar->setGeometry(twRect(9180, 5160, 2025, 840));
    cmdCancelar = pagina::botoCancelar(this);
    cmdCancelar->setGeometry(twRect(9180, 6240, 2025, 840));

    // Designed texts.
    for (QLineEdit* e : {txtTempAmbient, txtUnitats, txtConsumACS, txtCaptadors, txtSuperficie, txtRadiacio,
                         txtFactorGuany, txtFactorEficiencia, txtDemanda, txtRadiacioMensual, txtEnergiaAbsorbida,
                         txtEnergiaPerduda, txtProduccio, txtFraccio, txtK1, txtK2, txtD1, txtD2})
        e->setText(QStringLiteral("0"));
    // The use temperature starts at 50 here and in Form_Load, and returns to 50 when the user
    // empties the box; the three places should agree.
    txtTempACS->setText(QStringLiteral("50"));
    txtAcumSolar->setText(QStringLiteral("51"));

    // What each quantity can take: storage, collectors and surface divide the
    // loss ratio's base.
    using vb::Rang;
    // Ambient and radiation come from the reference data: empty only while it
    // is missing (a text the user empties becomes 0), which the message names.
    const struct
    {
        QLineEdit* box;
        Rang rang;
        const char* nom;
        // A row of the table that gives no fourth value refuses an empty text.
        Buida buida = Buida::Refusada;
    } numeros[] = {
        {txtTempAmbient, Rang::Qualsevol, "T. Ambient", Buida::Admesa},
        {txtUnitats, Rang::NoNegatiu, "Consums"},
        {txtConsumACS, Rang::NoNegatiu, "Litres/Consum"},
        {txtTempACS, Rang::Qualsevol, "Temp. Consum"},
        {txtAcumSolar, Rang::Positiu, "Acum. Solar"},
        {cboOrientacio->lineEdit(), Rang::Enter16, "Azimut"},
        {cboInclinacio->lineEdit(), Rang::Enter16NoNegatiu, "Inclinació"},
        {txtCaptadors, Rang::Positiu, "Captadors"},
        {txtSuperficie, Rang::Positiu, "Superfície Útil"},
        {txtRadiacio, Rang::NoNegatiu, "Radiació Solar", Buida::Admesa},
        {txtFactorGuany, Rang::NoNegatiu, "Factor de Guany"},
        {txtFactorEficiencia, Rang::NoNegatiu, "Eficiència òptica"},
    };
    for (const auto& n : numeros)
        CaixaNumero(n.box, n.rang, QString::fromUtf8(n.nom), n.buida);
}

void frmACSSolar::connectar()
{
    // textChanged also fires when the program writes a text, so a plain setText on one of these
    // boxes recalculates; posar is the way to write without that. buit is the text that replaces
    // an emptied box.
    const auto entrada = [this](QLineEdit* box, const QString& buit) {
        connect(box, &QLineEdit::textChanged, this, [this, box, buit] { canviEntrada(box, buit); });
    };
    const QString zero = QStringLiteral("0");
    for (QLineEdit* e : {txtUnitats, txtConsumACS, txtTempAmbient, txtAcumSolar, txtCaptadors, txtSuperficie,
                         txtFactorGuany, txtFactorEficiencia})
        entrada(e, zero);
    entrada(txtTempACS, QStringLiteral("50"));
    connect(txtRadiacio, &QLineEdit::textChanged, this, [this] { txtRadiacio_Change(); });

    // editTextChanged comes with each typed character and with texts set by code, hence the test
    // of m_omplint, which is true while lists are being filled.
    connect(cboUbicacio, &QComboBox::editTextChanged, this, [this] {
        if (!m_omplint)
            cboUbicacio_Click();
    });
    // activated comes from the user's choice alone. Code that sets the month, as Form_Load and
    // LlenarACSSolar do, has to call cboMes_Click itself.
    connect(cboMes, &QComboBox::activated, this, [this] { cboMes_Click(); });
    for (QComboBox* c : {cboOrientacio, cboInclinacio})
        connect(c, &QComboBox::editTextChanged, this, [this] {
            if (!m_omplint)
                cboOrientacio_Click();
        });
    connect(cboMarca, &QComboBox::editTextChanged, this, [this] {
        if (!m_omplint)
            cboMarca_Click();
    });
    connect(cboModel, &QComboBox::editTextChanged, this, [this] {
        if (!m_omplint)
            cboModel_Click();
    });
    connect(cmdSelProvincia, &QPushButton::clicked, this, [this] { cmdSelProvincia_Click(); });
    connect(cmdAceptar, &QPushButton::clicked, this, [this] { cmdAceptar_Click(); });
    connect(cmdCancelar, &QPushButton::clicked, this, [this] { cmdCancelar_Click(); });
}

void frmACSSolar::posar(QLineEdit* box, const QString& text)
{
    {
        // The inner block ends the blocking before the mark is refreshed. That refresh is done by
        // hand because whatever listens to textChanged has not heard of the new text; for the same
        // reason the caller must update the members and run Recalcular itself.
        const QSignalBlocker b(box);
        pagina::posarText(box, text);
    }
    actualitzarMarca(box);
}

void frmACSSolar::Form_Load()
{
    ErrorScope scope;
    // The first entry added to an empty combo becomes its current text, which would start lookups
    // while the lists are half filled.
    m_omplint = true;
    // An empty or failed list ends only its own filling.
    {
        db::Recordset rs = m_cn.openRecordset(QStringLiteral("SELECT DISTINCT Marca FROM Captadores ORDER BY Marca"));
        for (; rs.isOpen() && !rs.IsEOF(); rs.MoveNext())
            if (!rs.IsNull("Marca"))
                cboMarca->addItem(rs.asString("Marca"));
    }
    {
        db::Recordset rs = m_cn.openRecordset(QStringLiteral("SELECT * FROM Ubicaciones ORDER BY Ubicacion"));
        for (; rs.isOpen() && !rs.IsEOF(); rs.MoveNext())
            if (!rs.IsNull("Ubicacion"))
                cboUbicacio->addItem(rs.asString("Ubicacion"));
    }
    for (const PeriodeACS& p : periodesACS())
        cboMes->addItem(QString::fromUtf8(p.nom));
    // Both angle combos are editable, so these steps are suggestions. The radiation lookup needs a
    // reference row for the very azimuth and tilt entered.
    for (int a = 0; a <= 90; a += 30)
        cboOrientacio->addItem(QString::number(a));
    for (int i = 0; i <= 90; i += 5)
        cboInclinacio->addItem(QString::number(i));
    // Undoes the automatic choice of the first entry, so the window opens with nothing selected.
    for (QComboBox* c : {cboUbicacio, cboMarca, cboOrientacio, cboInclinacio})
        PosarTextCombo(c, QString());
    cboMes->setCurrentIndex(-1);
    m_omplint = false;

    // For another kind of action the lists are filled, but the boxes keep the texts given in
    // construir.
    if (gTipoAccion == accio::Crear || gTipoAccion == accio::Modificar) {
        // Nonzero means that a calculation was accepted before; cmdAceptar_Click sets -1.
        if (gCalculACSSolar != 0) {
            LlenarACSSolar();
        } else {
            // The text must match a name in periodesACS(). Choosing it by code does not emit
            // activated, so the handler is called on the next line.
            cboMes->setCurrentText(QStringLiteral("Gener"));
            cboMes_Click();
            PosarTextCombo(cboOrientacio, QStringLiteral("0"));
            PosarTextCombo(cboInclinacio, QStringLiteral("0"));
            // The resets follow the period and the angles because the lookups those start can
            // write the radiation and ambient boxes.
            posar(txtRadiacio, QStringLiteral("0,00"));
            for (QLineEdit* e : {txtFactorGuany, txtUnitats, txtConsumACS, txtCaptadors, txtSuperficie,
                                 txtFactorEficiencia, txtTempAmbient, txtAcumSolar})
                posar(e, QStringLiteral("0"));
            posar(txtTempACS, QStringLiteral("50"));
            // posar kept txtRadiacio_Change from running, so the two members behind the box are
            // reset by hand before the chain reads them.
            mRadiacion = 0;
            mRadiacionMensual = 0;
            Recalcular();
            IniciarCalculoACS();
        }
    }
    MostrarError(Wording::Catalan, QStringLiteral("Funciones - ACSSolar_Load"));
}

void frmACSSolar::LlenarACSSolar()
{
    ErrorScope scope;
    const CalculoACSSolar r = gACSSolar;
    PosarTextCombo(cboUbicacio, r.Ubicacion);
    // A month that is not in the list gives -1, which leaves the combo without a choice;
    // Calcul_DadesPeriode then keeps the period it had.
    const int mes = cboMes->findText(r.Mes);
    cboMes->setCurrentIndex(mes);
    cboMes_Click();
    PosarTextCombo(cboOrientacio, QString::number(r.Orientacion));
    PosarTextCombo(cboInclinacio, QString::number(r.Inclinacion));
    // Brand goes before model, since cboMarca_Click empties the model combo. Both go before the
    // numbers, since their handlers overwrite surface, gain and efficiency with the catalogue's
    // figures, and the record's own must have the last word.
    PosarTextCombo(cboMarca, r.Marca);
    PosarTextCombo(cboModel, r.Modelo);
    // Unlike posar, this leaves the signals on, so a changed number runs the chain. The stored
    // results are written further down for that reason: earlier, they would be replaced by
    // recomputed ones.
    pagina::posarText(txtFactorGuany, numero(r.Ganancia));
    pagina::posarText(txtUnitats, numero(r.Unidades));
    pagina::posarText(txtConsumACS, numero(r.Consumo));
    pagina::posarText(txtTempACS, numero(r.Temperatura));
    pagina::posarText(txtCaptadors, numero(r.Captadores));
    pagina::posarText(txtSuperficie, numero(r.Superficie));
    pagina::posarText(txtFactorEficiencia, numero(r.Eficiencia));
    pagina::posarText(txtTempAmbient, numero(r.TAmbiente));
    pagina::posarText(txtAcumSolar, numero(r.VolumAcum));
    pagina::posarText(txtRadiacio, numero(r.Radiacion));
    // What the reference data now lacks is not shown from the record either.
    const MancancesACS falten = mancances();
    // posar and not setText: with signals on, canviEntrada would turn the empty text into "0", and
    // missing data would look like a temperature of zero degrees.
    if (falten.ambient)
        posar(txtTempAmbient, QString());
    if (falten.radiacio) {
        posar(txtRadiacio, QString());
        mRadiacion = 0;
        mRadiacionMensual = 0;
    }
    // The stored results as they were saved; none beside a refused box.
    if (!entradesLlegibles()) {
        MostrarError(Wording::Catalan, QStringLiteral("Funciones - LlenarACSSolar"));
        return;
    }
    txtDemanda->setText(format(r.Demanda));
    txtRadiacioMensual->setText(format(r.RadiacionMensual));
    txtEnergiaAbsorbida->setText(format(r.EAbsorbida));
    txtEnergiaPerduda->setText(format(r.EPerdida));
    txtProduccio->setText(format(r.Produccion));
    // The record holds the fraction as 0 to 1 and the box shows a percentage: 0.634 becomes 63.4,
    // and 1.2 is shown as 100.
    txtFraccio->setText(r.Fraccion * 100 > 100 ? QStringLiteral("100") : format(r.Fraccion * 100));
    txtD1->setText(numero(r.D1));
    txtD2->setText(numero(r.D2));
    txtK1->setText(numero(r.K1));
    txtK2->setText(numero(r.K2));
    // Stored results do not stand on missing data either.
    buidar(dependentsACS(llavors(falten)));
    mostrarMancances(falten);
    MostrarError(Wording::Catalan, QStringLiteral("Funciones - LlenarACSSolar"));
}

void frmACSSolar::canviEntrada(QLineEdit* box, const QString& buit)
{
    const QString t = box->text().trimmed();
    // A comma on its own holds no number yet and counts as empty.
    if (t.isEmpty() || t == QLatin1String(",")) {
        // The second pass finds a usable text and goes on to Recalcular, so this one returns
        // without calculating. buit must not itself be blank or a comma, or the chain would not
        // run at all.
        box->setText(buit); // runs this handling again with the new text
        return;
    }
    Recalcular();
}

void frmACSSolar::txtRadiacio_Change()
{
    const QString t = txtRadiacio->text().trimmed();
    if (t.isEmpty() || t == QLatin1String(",")) {
        // Replaced while signals are on, so this handler runs once more and sets the two members
        // from the "0".
        txtRadiacio->setText(QStringLiteral("0"));
        return;
    }
    // Results follow the text shown, never an earlier one; a refused text
    // leaves them empty (its box is marked).
    mRadiacion = valorCaixa(txtRadiacio).value_or(0);
    // The chain takes the radiation of the whole period: 4.5 kWh/m² a day over 31 days is 139.5.
    mRadiacionMensual = mDies * mRadiacion;
    Recalcular();
}

bool frmACSSolar::entradesLlegibles() const
{
    for (const auto& [box, valor] : entrades())
        if (caixaRefusada(box))
            return false;
    return true;
}

// Pairs an input box with its place in ValorACS. entradesLlegibles uses the boxes and Recalcular
// the places, so a new input left out here would neither hold back stored results nor empty the
// ones that depend on it. Azimuth and tilt belong here although EntradaACS has no field for them:
// they act through the radiation.
std::vector<std::pair<QLineEdit*, int>> frmACSSolar::entrades() const
{
    return {{txtUnitats, vUnitats},
            {txtConsumACS, vConsum},
            {txtTempACS, vTempACS},
            {txtTempAmbient, vTempAmbient},
            {txtAcumSolar, vAcumSolar},
            {cboOrientacio->lineEdit(), vOrientacio},
            {cboInclinacio->lineEdit(), vInclinacio},
            {txtCaptadors, vCaptadors},
            {txtSuperficie, vSuperficie},
            {txtRadiacio, vRadiacio},
            {txtFactorGuany, vFactorGuany},
            {txtFactorEficiencia, vFactorEficiencia}};
}

void frmACSSolar::Recalcular()
{
    // A refused input goes into the chain as "0" (no value, no box); the results
    // that depend on it are then shown empty.
    const auto text = [](const QLineEdit* box) { return caixaRefusada(box) ? QStringLiteral("0") : box->text(); };
    EntradaACS e;
    // Days, mains water and monthly radiation come from members and not from boxes, so the lookups
    // that set them must have run before.
    e.dies = mDies;
    e.tempAiguaFreda = mTempAiguaFreda;
    e.falten = mancances();
    e.radiacioMensual = mRadiacionMensual;
    e.unitats = text(txtUnitats);
    e.consum = text(txtConsumACS);
    e.tempACS = text(txtTempACS);
    e.tempAmbient = text(txtTempAmbient);
    e.acumSolar = text(txtAcumSolar);
    e.captadors = text(txtCaptadors);
    e.superficie = text(txtSuperficie);
    e.factorGuany = text(txtFactorGuany);
    e.factorEficiencia = text(txtFactorEficiencia);
    // Qualified because the member function of the same name hides the free one.
    const CalculACS c = vorlu::Recalcular(e);
    // Kept unrounded for registre, which saves these values and not the two-decimal texts.
    mResultat = c.resultat;
    mostrarResultats();
    // Nothing stands on missing data, nor on a refused box.
    std::vector<int> sense = llavors(e.falten);
    for (const auto& [box, valor] : entrades())
        if (caixaRefusada(box))
            sense.push_back(valor);
    // Comes after mostrarResultats, which writes every result box; in the reverse order the
    // emptied ones would fill again. A missing ambient temperature, for example, empties the lost
    // energy, D2, the fraction and the production, while the monthly radiation stays.
    buidar(dependentsACS(sense));
    mostrarMancances(e.falten);
}

// Translates the flags into the quantities from which dependentsACS starts. With no flag set the
// list is empty, and so no result is emptied on account of reference data.
std::vector<int> frmACSSolar::llavors(const MancancesACS& falten)
{
    std::vector<int> v;
    if (falten.ambient)
        v.push_back(vTempAmbient);
    if (falten.aiguaFreda)
        v.push_back(vAiguaFreda);
    if (falten.radiacio)
        v.push_back(vRadiacio);
    return v;
}

// buits is indexed by ValorACS and must reach at least vProduccio. Input boxes are not touched,
// and connectar gives the result boxes no handler, so clearing them starts no new calculation.
void frmACSSolar::buidar(const std::vector<bool>& buits)
{
    const std::pair<QLineEdit*, int> resultats[] = {
        {txtRadiacioMensual, vRadiacioMensual}, {txtDemanda, vDemanda}, {txtEnergiaAbsorbida, vEAbsorbida},
        {txtD1, vD1},                           {txtK1, vK1},           {txtK2, vK2},
        {txtEnergiaPerduda, vEPerdida},         {txtD2, vD2},           {txtFraccio, vFraccio},
        {txtProduccio, vProduccio},
    };
    for (const auto& [box, valor] : resultats)
        if (buits[size_t(valor)])
            box->clear();
}

// Combines the combo texts of this moment with mPeriode, which Calcul_DadesPeriode sets. After a
// change of month that method has to run first, or the answer is about the former period.
MancancesACS frmACSSolar::mancances() const
{
    return mancancesACS(m_cn, cboUbicacio->currentText(), mPeriode, cboOrientacio->currentText(),
                        cboInclinacio->currentText());
}

void frmACSSolar::mostrarMancances(const MancancesACS& falten)
{
    lblDadesQueFalten->setText(falten.missatge);
    lblDadesQueFalten->setToolTip(falten.missatge); // whole, should two data be missing
}

bool frmACSSolar::comprovaDades()
{
    // Asked again on acceptance instead of relying on the last calculation; the message also goes
    // to the label, from which cmdAceptar_Click takes it.
    const MancancesACS falten = mancances();
    mostrarMancances(falten);
    return falten.missatge.isEmpty();
}

void frmACSSolar::mostrarResultats()
{
    const ResultatACS& r = mResultat;
    // Taken from the member, since the monthly radiation is an input of the chain and not part of
    // its result.
    txtRadiacioMensual->setText(format(mRadiacionMensual));
    txtDemanda->setText(format(r.demanda));
    txtEnergiaAbsorbida->setText(format(r.eAbsorbida));
    txtD1->setText(format(r.d1));
    txtK1->setText(format(r.k1));
    txtK2->setText(format(r.k2));
    txtD2->setText(format(r.d2));
    txtEnergiaPerduda->setText(format(r.ePerdida));
    // The result holds 0 to 1 and the box shows a percentage: 0.634 appears as 63.4 with two
    // decimals.
    txtFraccio->setText(format(100 * r.fraccio));
    txtProduccio->setText(format(r.produccio));
}

void frmACSSolar::Calcul_DadesPeriode()
{
    // With no month chosen, or an unknown one, nothing matches and the period and days found
    // earlier stay in force.
    if (const PeriodeACS* p = periodeACS(cboMes->currentText())) {
        mPeriode = p->periode;
        mHoresSol = p->horesSol;
        mDies = p->dies;
    }
    const DadesPeriode d = vorlu::Calcul_DadesPeriode(m_cn, cboUbicacio->currentText(), mPeriode);
    mIdUbicacion = d.idUbicacion;
    // Written without signals: the caller goes on to the radiation and runs the chain once at the
    // end, instead of once here with the old radiation.
    posar(txtTempAmbient, d.tempAmbient);
    mTempAiguaFreda = d.tempAiguaFreda;
}

void frmACSSolar::Calcul_RadiacioMes()
{
    // mRadiacion goes in as the current value, which comes back unchanged while no period has been
    // set.
    const std::optional<double> r = vorlu::Calcul_RadiacioMes(m_cn, mIdUbicacion, cboOrientacio->currentText(),
                                                              cboInclinacio->currentText(), mPeriode, mRadiacion);
    // Three cases: missing data empties the box, a value found is shown, and an empty answer with
    // nothing missing, as with a blank azimuth, leaves the text as it was.
    if (mancances().radiacio)
        posar(txtRadiacio, QString()); // nothing of another plane or location
    else if (r)
        posar(txtRadiacio, format(*r));
    // The radiation as shown, two decimals.
    mRadiacion = valorCaixa(txtRadiacio).value_or(0);
    // Working from the shown text keeps the monthly figure in step with the box: 4.567 is shown as
    // 4.57, and 31 days give 141.67, not 141.58. An emptied box counts as 0.
    mRadiacionMensual = mDies * mRadiacion;
}

// Period, location, azimuth and tilt: the lookups, then the chain once. A
// failure of a lookup ends it and shows its box.
void frmACSSolar::cboMes_Click()
{
    {
        // The scope closes before the next step, so a failure in this lookup shows its own box and
        // does not keep the radiation lookup from running.
        ErrorScope scope;
        Calcul_DadesPeriode();
        MostrarError(Wording::Catalan, QStringLiteral("Funciones - Calcul_DadesPeriode"));
    }
    // Second because the radiation lookup reads the location id and the period that the lookup
    // above stored.
    cboOrientacio_Click();
}

void frmACSSolar::cboUbicacio_Click()
{
    // One lookup serves location and period together, so both changes take the same path.
    cboMes_Click();
}

void frmACSSolar::cboOrientacio_Click()
{
    {
        ErrorScope scope;
        Calcul_RadiacioMes();
        MostrarError(Wording::Catalan, QStringLiteral("Funciones - Calcul_RadiacioMes"));
    }
    // Runs after a failed lookup too, so the results follow what the boxes now hold.
    Recalcular();
}

void frmACSSolar::cboMarca_Click()
{
    // Emptying the model combo changes its text, and cboModel_Click would then run for nothing.
    // The flag is set back to false and not to its former value, so this handler must not be
    // called while a list is being filled; the test in connectar sees to that.
    m_omplint = true;
    cboModel->clear();
    cboModel->setEditText(QString());
    m_omplint = false;
    // Without a model there are no collector figures. They are written through posar so that the
    // chain runs once, at the end.
    for (QLineEdit* e : {txtSuperficie, txtFactorGuany, txtFactorEficiencia})
        posar(e, QStringLiteral("0"));
    db::Recordset rs = m_cn.openRecordset(
        QStringLiteral("SELECT Modelo FROM Captadores WHERE Marca = ? ORDER BY Modelo"), {cboMarca->currentText()});
    m_omplint = true;
    for (; rs.isOpen() && !rs.IsEOF(); rs.MoveNext())
        cboModel->addItem(rs.asString("Modelo"));
    // Filling made the first model current; emptying the text leaves the choice to the user.
    PosarTextCombo(cboModel, QString());
    m_omplint = false;
    Recalcular();
}

void frmACSSolar::cboModel_Click()
{
    // While a name is being typed it usually matches no row, and the zeros keep the previous
    // model's figures from staying beside it.
    for (QLineEdit* e : {txtSuperficie, txtFactorGuany, txtFactorEficiencia})
        posar(e, QStringLiteral("0"));
    db::Recordset rs = m_cn.openRecordset(
        QStringLiteral("SELECT superficie, ganancia, optico FROM Captadores WHERE Marca = ? AND Modelo = ?"),
        {cboMarca->currentText(), cboModel->currentText()});
    // Should several rows share brand and model, the figures come from the first one read.
    if (rs.isOpen() && rs.RecordCount() > 0) {
        posar(txtSuperficie, numero(rs.asDouble("superficie")));
        posar(txtFactorGuany, numero(rs.asDouble("ganancia")));
        posar(txtFactorEficiencia, numero(rs.asDouble("optico")));
    }
    Recalcular();
}

void frmACSSolar::cmdSelProvincia_Click()
{
    {
        frmSelecProv picker(this);
        dialogs().runModal(&picker);
    }
    // Called whether or not the map changed the location, so the period data and the radiation are
    // read again and replace figures typed by hand in those boxes when data is found.
    cboUbicacio_Click();
}

CalculoACSSolar frmACSSolar::registre() const
{
    // Starts from the stored record, so a member that is not assigned below keeps its value. The
    // result is a copy: the global changes in cmdAceptar_Click, not here.
    CalculoACSSolar r = gACSSolar;
    // A box that reads gives its value as shown; one that does not keeps the stored value.
    const auto doble = [](QLineEdit* box, double& member) {
        if (const std::optional<double> v = valorCaixa(box))
            member = *v;
    };
    const auto enter = [](QComboBox* box, qint16& member) {
        qint16 v = 0;
        if (const std::optional<double> d = valorCaixa(box->lineEdit());
            d && forwardingFailure([&] { v = vb::CInt(*d); }))
            member = v;
    };
    r.Ubicacion = cboUbicacio->currentText();
    r.Mes = cboMes->currentText();
    enter(cboOrientacio, r.Orientacion);
    enter(cboInclinacio, r.Inclinacion);
    r.Marca = cboMarca->currentText();
    r.Modelo = cboModel->currentText();
    doble(txtRadiacio, r.Radiacion);
    doble(txtFactorGuany, r.Ganancia);
    doble(txtUnitats, r.Unidades);
    doble(txtConsumACS, r.Consumo);
    doble(txtTempACS, r.Temperatura);
    doble(txtCaptadors, r.Captadores);
    doble(txtSuperficie, r.Superficie);
    doble(txtFactorEficiencia, r.Eficiencia);
    doble(txtTempAmbient, r.TAmbiente);
    doble(txtAcumSolar, r.VolumAcum);
    doble(txtRadiacioMensual, r.RadiacionMensual);
    // From here on the values are the unrounded ones of the last Recalcular, while the monthly
    // radiation above is the figure shown in its box. The fraction is saved as 0 to 1, the form
    // LlenarACSSolar expects.
    r.Demanda = mResultat.demanda;
    r.EAbsorbida = mResultat.eAbsorbida;
    r.EPerdida = mResultat.ePerdida;
    r.D1 = mResultat.d1;
    r.D2 = mResultat.d2;
    r.K1 = mResultat.k1;
    r.K2 = mResultat.k2;
    r.Fraccion = mResultat.fraccio;
    r.Produccion = mResultat.produccio;
    return r;
}

void frmACSSolar::cmdAceptar_Click()
{
    // A refused box: one message naming it, the window stays open, nothing copied.
    if (!NumerosAcceptats(this, windowTitle()))
        return;
    if (!comprovaDades()) {
        // comprovaDades has just put the message into the label, so box and window say the same.
        MsgBox(lblDadesQueFalten->text(), MsgButtons::OK, MsgIcon::Exclamation, windowTitle());
        return; // the record keeps the calculation it held
    }
    ErrorScope scope;
    gACSSolar = registre();
    // Marks the record as filled: the next Form_Load loads it instead of starting from zeros.
    gCalculACSSolar = -1;
    m_botons.setColorBoto(BotoCalcul::cmd2, kBotoAmbCalcul);
    accept();
    MostrarError(Wording::Catalan, QStringLiteral("Funciones - cmdAceptar_Click"));
}

void frmACSSolar::cmdCancelar_Click()
{
    ErrorScope scope;
    // The button takes the colour that fits the flag as it stands, since cancelling changes
    // neither the flag nor the record.
    m_botons.setColorBoto(BotoCalcul::cmd2, colorBotoCalcul(gCalculACSSolar));
    // Named with its class on purpose: a plain reject() would call the override below, which calls
    // this method again without end.
    QDialog::reject();
    MostrarError(Wording::Catalan, QStringLiteral("Funciones - cmdCancelar_Click"));
}

// Escape reaches a dialog through reject, so it takes the same path as the button and the menu's
// colour is restored there too.
void frmACSSolar::reject()
{
    cmdCancelar_Click();
}

void registrarFrmACSSolar()
{
    // The function runs when the window is asked for, and gConexion is used at that moment, not at
    // registration. The lists and the stored record are loaded before the window is handed over,
    // and the caller owns the pointer it receives.
    setObridorCalcul(QStringLiteral("frmACSSolar"), [](QWidget* menu, BotonsCalcul& botons) {
        auto w = std::make_unique<frmACSSolar>(menu, botons, gConexion);
        w->Form_Load();
        return std::unique_ptr<QWidget>(std::move(w));
    });
}

} // namespace vorlu
