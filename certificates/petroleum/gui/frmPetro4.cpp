/*
 * Lays out the tank page at fixed positions and moves its texts and ticks to and from the
 * certificate as one DadesPagina4Petroleos. A change in the litres of one tank or in the count
 * recomputes the total through txtLitres_Change, while mostrar puts the stored total back over
 * that result. Accepting goes through two gates, the number boxes' own check and then the write,
 * and the page closes only when both pass. The order of chk is that of caselles4Petroleos(), which
 * dades and mostrar both rely on.
 */
#include "certificates/petroleum/gui/frmPetro4.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "certificates/petroleum/HubPetroleos.h"
#include "core/mVariables.h"
#include "platform/error/ErrorScope.h"
#include "platform/error/MostrarError.h"
#include "widgets/CaixaNumero.h"
#include "widgets/FiltreTecles.h"
#include "widgets/NombreSencer.h"
#include "widgets/hub/ControlsPagina.h"
#include "widgets/QuitarBotonCerrar.h"
#include "widgets/Windows.h"
#include "widgets/WindowStyle.h"

namespace vorlu {

namespace {

// A label in Tahoma 9 on a row, from its left to the control's.
QString etiqueta(QWidget* page, const QString& text, int left, int top, int right)
{
    // The label stops 60 units short of the control: from 600 to 3600 it is 3000 - 60 = 2940 wide.
    // The text is handed back so that the caller can also give it to CaixaNumero as the box's
    // name.
    QLabel* l = pagina::etiqueta(text, page, 9);
    l->setGeometry(twRect(left, top, right - left - 60, 285));
    return text;
}

QLineEdit* caixa(QWidget* page, const QString& name, int left, int top, int width, Qt::Alignment alignment)
{
    QLineEdit* e = pagina::caixa(name, kLimitNumeroPetroleos, page, alignment);
    e->setGeometry(twRect(left, top, width, 285));
    return e;
}

} // namespace

frmPetro4::frmPetro4(HubWindow& hub) : HubPage(hub, 4)
{
    setObjectName(QStringLiteral("frmPetro4"));
    setWindowTitle(kTitolPetroleos);

    QLabel* titol = pagina::etiqueta(QStringLiteral("CARACTERÍSTIQUES DE LA INSTAL·LACIÓ"), this, 9, true);
    titol->setObjectName(QStringLiteral("Label1"));
    titol->setGeometry(twRect(360, 330, 6000, 300));
    // Each pair is a frame's top and height: the first ends at 720 + 1335 = 2055, 225 above the
    // next at 2280. The frames are created before the controls they surround, because a later
    // sibling is stacked above an earlier one.
    for (const auto& [top, height] : {std::pair{720, 1335}, std::pair{2280, 1695}, std::pair{4200, 1215}})
        pagina::marc(this)->setGeometry(twRect(240, top, 12255, height));

    const QString nomLitres =
        etiqueta(this, QStringLiteral("Cabuda unitària del dipòsit (litres):"), 600, 960, 3600);
    txtLitresDiposit = caixa(this, QStringLiteral("txtLitresDiposit"), 3600, 960, 975, Qt::AlignRight);
    const QString nomDiposits = etiqueta(this, QStringLiteral("Nombre de dipòsits:"), 4920, 960, 6720);
    txtDiposits = caixa(this, QStringLiteral("txtDiposits"), 6720, 960, 975, Qt::AlignRight);
    const QString nomTotal =
        etiqueta(this, QStringLiteral("Cabuda total de la instal·lació (litres):"), 8040, 960, 11160);
    txtLitresTotal = caixa(this, QStringLiteral("txtLitresTotal"), 11160, 960, 975, Qt::AlignRight);
    etiqueta(this, QStringLiteral("Material del dipòsit:"), 600, 1440, 2280);
    txtMaterial = caixa(this, QStringLiteral("txtMaterial"), 2280, 1440, 2295, Qt::AlignHCenter);
    etiqueta(this, QStringLiteral("Norma UNE:"), 4920, 1440, 6000);
    txtUNE = caixa(this, QStringLiteral("txtUNE"), 6000, 1440, 975, Qt::AlignHCenter);
    etiqueta(this, QStringLiteral("Fabricant del dipòsit:"), 7200, 1440, 9000);
    txtFabricant = caixa(this, QStringLiteral("txtFabricant"), 9000, 1440, 3135, Qt::AlignHCenter);
    // The zeros go in before textChanged is connected below, so filling the boxes here does not
    // set off the recomputation.
    for (QLineEdit* e : {txtLitresDiposit, txtDiposits, txtLitresTotal}) {
        e->setText(QStringLiteral("0"));
        // The limit is for typing: a computed total is shown whole.
        pagina::limitarEscriptura(e, kLimitNumeroPetroleos);
    }
    // Each number box is registered with its label's text, the reason those three labels keep what
    // etiqueta returns and the others drop it.
    CaixaNumero(txtLitresDiposit, vb::Rang::NoNegatiu, nomLitres);
    CaixaNumero(txtDiposits, vb::Rang::NoNegatiu, nomDiposits);
    CaixaNumero(txtLitresTotal, vb::Rang::NoNegatiu, nomTotal);
    nombreSencer(txtLitresTotal);

    InstallarFiltreEnter(txtDiposits);
    InstallarFiltreDecimal(txtLitresDiposit);
    InstallarFiltreDecimal(txtLitresTotal);
    // Only the two inputs are connected. The total has no handler, so a total typed by hand stays
    // until one of the inputs changes again.
    connect(txtLitresDiposit, &QLineEdit::textChanged, this, [this] { txtLitres_Change(); });
    connect(txtDiposits, &QLineEdit::textChanged, this, [this] { txtLitres_Change(); });

    const struct
    {
        const char* text;
        int left;
        int top;
        int right;
    } files[] = {
        {"Classe de productes:", 600, 2520, 3840},
        {"Dipòsit de doble paret:", 8520, 2520, 10680},
        {"Dipòsit amb certificat del fabricant:", 600, 3000, 3840},
        {"Dipòsit existent amb certificat de l'instal·lador o EIC:", 6120, 3000, 10680},
        {"Disposició dels dipòsits fixos:", 600, 3480, 3840},
        {"Instal·lació de subministrament a motors:", 600, 4440, 4920},
        {"Instal·lació en dipòsits mòbils:", 600, 4920, 4920},
    };
    for (const auto& f : files)
        etiqueta(this, QString::fromUtf8(f.text), f.left, f.top, f.right);

    const auto& caselles = caselles4Petroleos();
    for (std::size_t i = 0; i < caselles.size(); ++i) {
        const CasellaPagina4& c = caselles[i];
        // The index in the table becomes the index in chk, so the table must not hold more than
        // its 16 places; dades and mostrar go through all 16.
        chk[i] = pagina::casella(QString::fromUtf8(c.casella.nom), QString::fromUtf8(c.casella.text), this);
        // At its place; wide enough for its caption in this font.
        QRect r = twRect(c.left, c.top, c.width, 240);
        // The table's width is a minimum: a box given 555 units whose caption needs more gets the
        // width of its hint, so the caption is not cut.
        r.setWidth(qMax(r.width(), chk[i]->sizeHint().width()));
        chk[i]->setGeometry(r);
    }
    // The "Sí" box is one of the table's own and is found by its object name, so that entry must
    // keep the name chkDobleParetSi: mostrar uses the pointer without a test. The "No" box is made
    // apart and stays out of chk, so dades does not collect it.
    chkDobleParetSi = findChild<QCheckBox*>(QStringLiteral("chkDobleParetSi"));
    chkDobleParetNo = pagina::casella(QStringLiteral("chkDobleParetNo"), QStringLiteral("No"), this);
    chkDobleParetNo->setGeometry(twRect(10680, 2520, 555, 240));

    cmdAceptar = pagina::botoAcceptar(this);
    cmdCancelar = pagina::botoCancelar(this);
    cmdCancelar->setText(QStringLiteral("Sortir"));
    cmdAceptar->setFixedSize(tw(2025), tw(840));
    cmdCancelar->setFixedSize(tw(2025), tw(840));
    cmdAceptar->move(tw(8280), tw(5760));
    cmdCancelar->move(tw(10440), tw(5760));
    connect(cmdAceptar, &QPushButton::clicked, this, [this] { cmdAceptar_Click(); });
    connect(cmdCancelar, &QPushButton::clicked, this, [this] { cmdCancelar_Click(); });

    setFixedSize(tw(12810), tw(6915));
    centreOnScreen(this);
    QuitarBotonCerrar(this);
}

void frmPetro4::txtLitres_Change()
{
    // Works on the texts as they stand, so it also runs on half-typed numbers and on an emptied
    // box; TotalLitres has to cope with both.
    pagina::posarText(txtLitresTotal, TotalLitres(txtLitresDiposit->text(), txtDiposits->text()));
}

DadesPagina4Petroleos frmPetro4::dades() const
{
    // The total is taken from its box and not recomputed, so a total corrected by hand is the one
    // that gets written.
    DadesPagina4Petroleos d;
    d.LitresDiposit = txtLitresDiposit->text();
    d.Diposits = txtDiposits->text();
    d.LitresTotal = txtLitresTotal->text();
    d.Material = txtMaterial->text();
    d.UNE = txtUNE->text();
    d.Fabricant = txtFabricant->text();
    for (std::size_t i = 0; i < chk.size(); ++i)
        d.caselles[i] = chk[i]->isChecked();
    return d;
}

void frmPetro4::mostrar(const DadesPagina4Petroleos& d)
{
    // The two inputs recompute the total; the stored total goes over it last.
    pagina::posarText(txtLitresDiposit, d.LitresDiposit);
    // Each of these texts, when it differs from what the box shows, fires txtLitres_Change at
    // once. Setting the total before them would lose a stored total that differs from the computed
    // one.
    pagina::posarText(txtDiposits, d.Diposits);
    pagina::posarText(txtLitresTotal, d.LitresTotal);
    txtMaterial->setText(d.Material);
    txtUNE->setText(d.UNE);
    txtFabricant->setText(d.Fabricant);
    for (std::size_t i = 0; i < chk.size(); ++i)
        chk[i]->setChecked(d.caselles[i]);
    // Must follow the loop, which is what sets the "Sí" box: with "Sí" ticked "No" comes out
    // clear, and the other way round.
    chkDobleParetNo->setChecked(!chkDobleParetSi->isChecked());
}

void frmPetro4::Form_Load()
{
    ErrorScope scope;
    // With any value other than the two tested below, the boxes are left exactly as they are, so
    // what the page already shows is kept.
    const CarregaPagina carrega = carregaPagina(gTipoAccion, gPetroleos.Pagina4);
    if (carrega == CarregaPagina::PerDefecte) {
        // Blank, both double-wall boxes clear.
        mostrar(CarregarPagina4Petroleos(carrega));
        // mostrar has just ticked "No" if "Sí" came out clear; on a blank page neither answer has
        // been given yet, so this has to come after it.
        chkDobleParetNo->setChecked(false);
    } else if (carrega == CarregaPagina::Omplir) {
        mostrar(CarregarPagina4Petroleos(carrega));
    }
    MostrarError(Wording::Spanish, kTitolPetroleos);
}

void frmPetro4::CarregarDades()
{
    ErrorScope scope;
    mostrar(CarregarPagina4Petroleos(CarregaPagina::Omplir));
    MostrarError(Wording::Spanish, kTitolPetroleos);
}

void frmPetro4::cmdAceptar_Click()
{
    // A refused box: one message naming it, the page stays open, nothing written.
    if (!NumerosAcceptats(this, windowTitle()))
        return;
    ErrorScope scope;
    // A number that does not read as one keeps the page open with the box,
    // nothing written.
    if (!EscriurePagina4Petroleos(dades())) {
        // The pending failure, if there is one, is shown before leaving; acceptPage is not
        // reached, so the user can correct the box and accept again.
        MostrarError(Wording::Spanish, kTitolPetroleos);
        return;
    }
    acceptPage();
    MostrarError(Wording::Spanish, kTitolPetroleos);
}

void frmPetro4::cmdCancelar_Click()
{
    ErrorScope scope;
    cancelPage();
    MostrarError(Wording::Spanish, kTitolPetroleos);
}

} // namespace vorlu
