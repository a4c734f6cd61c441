/*
 * Turns a room area and an installation height into a charge in kilograms, all in one window. The
 * constructor places the controls at fixed twip positions and wires them up. Calcular hands the
 * two texts unparsed to CalcularMmax, and cmbCalcular_Click carries out its answer: which boxes to
 * empty, which message to show, which result to write. Between calculations, an edit that
 * caixaRefusada refuses also empties the result. Acceptar reaches the menu only through m_botons,
 * a reference that must outlive the window.
 */
#include "calc/thermal/gui/frmMmax.h"

#include <QLabel>
#include <QLineEdit>

#include "calc/thermal/Calcul.h"
#include "calc/thermal/Mmax.h"
#include "platform/dialogs/DialogService.h"
#include "platform/error/ErrorScope.h"
#include "platform/error/MostrarError.h"
#include "platform/vb/VbColor.h"
#include "widgets/CaixaNumero.h"
#include "widgets/NombreSencer.h"
#include "widgets/hub/ControlsPagina.h"
#include "widgets/hub/HubWindow.h"
#include "widgets/OrdreTabulacio.h"
#include "widgets/Windows.h"
#include "widgets/WindowStyle.h"

namespace vorlu {

namespace {

// These values keep red in the low byte and blue in the high one, the reverse of #RRGGBB: 0xFF0000
// is pure blue, and 0x8080FF is red 255, green 128, blue 128.
constexpr qint64 kBlau = 0xFF0000;        // &H00FF0000&
constexpr qint64 kVermellClar = 0x8080FF; // &H008080FF&
constexpr qint64 kCianClar = 0xFFFF80;    // &H00FFFF80&

// A label of its text's size at (left, top) twips.
QLabel* etiqueta(const char* name, const QString& text, int left, int top, const QFont& font, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setTextFormat(Qt::PlainText);
    l->setFont(font);
    // The size comes from the text in its font, so this has to follow setFont.
    l->adjustSize();
    l->move(tw(left), tw(top));
    return l;
}

// Unlike a label, a box gets its width and height from the caller, in twips, whatever its font.
QLineEdit* caixa(const char* name, int left, int top, int width, int height, const QFont& font,
                 QWidget* parent)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setAlignment(Qt::AlignCenter);
    e->setFont(font);
    e->setGeometry(tw(left), tw(top), tw(width), tw(height));
    return e;
}

} // namespace

frmMmax::frmMmax(QWidget* menu, BotonsCalcul& botons)
    : QDialog(menu, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_botons(botons)
{
    setObjectName(QStringLiteral("frmMmax"));
    setWindowTitle(kCaptionMmax);
    setFont(tahoma(8.25));
    resize(tw(6570), tw(5145));

    const QFont normal = tahoma(8.25);
    const QFont unitat = tahoma(9, true);
    Label8 = etiqueta("Label8", QStringLiteral("Els nombres decimals s'han d'introduïr amb coma (\"n,n\")"),
                      720, 480, tahoma(8.25, true), this);
    Label6 = etiqueta("Label6", QStringLiteral("Àrea del recinte"), 1005, 960, normal, this);
    txtMetres = caixa("txtMetres", 2280, 870, 2055, 375, tahoma(9.75), this);
    Label1 = etiqueta("Label1", QStringLiteral("m2"), 4320, 952, unitat, this);
    Label7 = etiqueta("Label7", QStringLiteral("Alçada d'instal·lació d'aparell"), 120, 1433, normal, this);
    txtMPared = caixa("txtMPared", 2280, 1343, 2055, 375, tahoma(9.75), this);
    Label5 = etiqueta("Label5", QStringLiteral("metres"), 4320, 1425, unitat, this);
    // This label and the next share one line and read together as "m max =", just left of the
    // result box.
    Label3 = etiqueta("Label3", QStringLiteral("m "), 1515, 2160, tahoma(8.25, true), this);
    Label4 = etiqueta("Label4", QStringLiteral("max ="), 1680, 2160, normal, this);

    txtResultat = caixa("txtResultat", 2280, 1920, 2055, 735, tahoma(21, true), this);
    txtResultat->setReadOnly(true);
    nombreSencer(txtResultat);
    // Takes the result out of both the Tab order and mouse focus, so typing stays in the two input
    // boxes.
    txtResultat->setFocusPolicy(Qt::NoFocus);
    QPalette p = txtResultat->palette();
    // Each colour group is set, or the box would fall back to the system colours when the window
    // loses activation or the box is disabled.
    for (const QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(g, QPalette::Base, vb::color(kBlau));
        p.setColor(g, QPalette::Text, vb::color(vb::kButtonHighlight));
    }
    txtResultat->setPalette(p);
    Label2 = etiqueta("Label2", QStringLiteral("kg"), 4320, 2040, tahoma(20.25, true), this);

    cmbCalcular = new QPushButton(QStringLiteral("Calcular"), this);
    cmbCalcular->setObjectName(QStringLiteral("cmbCalcular"));
    cmbCalcular->setFont(unitat);
    // Dialog buttons are auto-default unless told otherwise; switched off here and on the next two
    // buttons, so that Enter in a text box does not press them.
    cmbCalcular->setAutoDefault(false);
    cmbCalcular->setGeometry(tw(2280), tw(2880), tw(990), tw(360));

    cmbClean = new PageButton(QStringLiteral("Esborrar"), this);
    cmbClean->setObjectName(QStringLiteral("cmbClean"));
    cmbClean->setFont(unitat);
    cmbClean->setAutoDefault(false);
    cmbClean->setBackColor(kVermellClar);
    cmbClean->setGeometry(tw(3240), tw(2880), tw(1095), tw(360));

    cmbInfo = new PageButton(QStringLiteral("Info"), this);
    cmbInfo->setObjectName(QStringLiteral("cmbInfo"));
    cmbInfo->setFont(tahoma(6.75, true));
    cmbInfo->setAutoDefault(false);
    cmbInfo->setBackColor(kCianClar);
    cmbInfo->setGeometry(tw(2880), tw(3360), tw(735), tw(360));

    cmdAceptar = pagina::botoAcceptar(this);
    cmdAceptar->setGeometry(tw(2295), tw(3840), tw(2025), tw(840));

    // Empty until typed; a refused text empties the result.
    CaixaNumero(txtMetres, vb::Rang::NoNegatiu, Label6->text(), Buida::Admesa);
    CaixaNumero(txtMPared, vb::Rang::NoNegatiu, Label7->text(), Buida::Admesa);
    for (QLineEdit* e : {txtMetres, txtMPared})
        connect(e, &QLineEdit::textChanged, this, [this, e] {
            // The box is captured by value, because the loop variable is gone by the time the
            // signal fires.
            if (caixaRefusada(e))
                txtResultat->clear();
        });

    connect(cmbCalcular, &QPushButton::clicked, this, [this] { cmbCalcular_Click(); });
    connect(cmbClean, &QPushButton::clicked, this, [this] { cmbClean_Click(); });
    connect(cmbInfo, &QPushButton::clicked, this, [this] { cmbInfo_Click(); });
    connect(cmdAceptar, &QPushButton::clicked, this, [this] { cmdAceptar_Click(); });
    // Centring needs the size set above, and the tab order is arranged once all the controls
    // exist.
    centreOnScreen(this);
    ordenarTabulacio(this);
}

// Applies the answer of CalcularMmax in a fixed order: empty the boxes, before or after the
// message as buidaAbans says, then move the focus, then write the result.
void frmMmax::cmbCalcular_Click()
{
    ErrorScope scope;
    const CalculMmax c = CalcularMmax(txtMetres->text(), txtMPared->text());
    // Shared by both moments of emptying. Just one of the two calls runs, since they test opposite
    // values of buidaAbans.
    const auto buidar = [this, &c] {
        if (c.buidaMetres)
            txtMetres->clear();
        if (c.buidaMPared)
            txtMPared->clear();
        if (c.buidaResultat)
            txtResultat->clear();
    };
    if (c.buidaAbans)
        buidar();
    // The message box is modal, so whatever was emptied before it is already blank while the user
    // reads, and the rest stays on view until it is closed.
    if (!c.missatge.isEmpty())
        MsgBox(c.missatge, MsgButtons::OK, MsgIcon::Information, kTitolMissatgeMmax);
    if (!c.buidaAbans)
        buidar();
    // Every refusal leaves the area box empty: what is typed next goes there.
    if (!c.missatge.isEmpty())
        txtMetres->setFocus(Qt::OtherFocusReason);
    // Written after the emptying, because clearing a box fires textChanged, whose handler may
    // clear the result. Without a result, the box keeps what the steps above left in it.
    if (c.resultat)
        txtResultat->setText(*c.resultat);
    MostrarError(Wording::Catalan, kCaptionMmax);
}

void frmMmax::cmbClean_Click()
{
    txtMetres->clear();
    txtMPared->clear();
    // Needs its own line: the textChanged handler empties the result for a refused text only, and
    // these boxes admit being empty.
    txtResultat->clear();
    txtMetres->setFocus();
}

void frmMmax::cmbInfo_Click()
{
    MsgBox(infoMmax(), MsgButtons::OK, MsgIcon::None, QStringLiteral("Info"));
}

void frmMmax::cmdAceptar_Click()
{
    // A refused number keeps the window open and leaves the menu button's colour alone.
    if (!NumerosAcceptats(this, windowTitle()))
        return;
    // Marks the button whether or not Calcular was ever pressed; just the acceptance of the two
    // boxes counts.
    m_botons.setColorBoto(BotoCalcul::cmbmmax, kBotoAmbCalcul);
    accept();
}

} // namespace vorlu
