/*
 * Shows page 3: four test checkboxes and two grids of pressures for three refrigeration systems.
 * The boxes are a view of m_model: each text change goes through canviat into the model, which
 * works out the enabled columns, and pintar then shows them. Loading runs the other way, from
 * gFrigo into the model and from there into the boxes. On accepting, the texts are taken from the
 * model and the ticks from the checkboxes.
 */
#include "certificates/refrigeration/gui/frmFrigo3.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "certificates/refrigeration/HubFrigo.h"
#include "core/mVariables.h"
#include "platform/dialogs/DialogService.h"
#include "platform/error/ErrorScope.h"
#include "platform/error/MostrarError.h"
#include "platform/vb/VbColor.h"
#include "widgets/CaixaNumero.h"
#include "widgets/hub/CarregaPagina.h"
#include "widgets/hub/ControlsPagina.h"
#include "widgets/WindowStyle.h"

namespace vorlu {

namespace {

// The high bit marks a system colour and the low byte holds its index: 0x8000000A is index 10.
// Such values do not fit a signed 32-bit integer, hence qint64.
constexpr qint64 kColorFinestra = 0x80000005; // window background
constexpr qint64 kColorVoraActiva = 0x8000000A; // active window border

// One grid: the header rows, then three rows of six boxes (high and low side of
// each system); a line between the second and third rows.
QGroupBox* graella(const QString& titol, const QStringList& files, std::array<frmFrigo3::Caixes*, 6> arrays,
                   const QString& sufix, QWidget* parent)
{
    // The boxes created below are stored through arrays in the page's own members, so both grids
    // must be built before caixes(c) is used.
    auto* g = new QGroupBox(titol, parent);
    g->setFont(tahoma(11.25));
    auto* grid = new QGridLayout(g);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(4);
    const auto capcalera = [g](const QString& text) {
        QLabel* l = pagina::etiqueta(text, g, 8.25, true);
        l->setAlignment(Qt::AlignCenter);
        return l;
    };
    grid->addWidget(capcalera(QStringLiteral("Concepte")), 0, 0, 2, 1);
    // Column 0 holds the row titles; system k takes columns 1 + 2k and 2 + 2k, so the third system
    // (k = 2) has 5 and 6.
    for (int k = 0; k < kSistemesFrigo; ++k) {
        grid->addWidget(capcalera(QStringLiteral("Sistema frigorífic %1").arg(k + 1)), 0, 1 + 2 * k, 1, 2);
        grid->addWidget(capcalera(QStringLiteral("S. d'alta pressió")), 1, 1 + 2 * k);
        grid->addWidget(capcalera(QStringLiteral("S. de baixa pressió")), 1, 2 + 2 * k);
    }
    // Counted apart from r because the line takes a grid row of its own: r = 0 and 1 fall on rows
    // 2 and 3, the line on 4 and r = 2 on 5.
    int fila = 2;
    for (int r = 0; r < 3; ++r) {
        if (r == 2) {
            auto* linia = new QFrame(g);
            linia->setFrameShape(QFrame::HLine);
            linia->setFrameShadow(QFrame::Sunken);
            grid->addWidget(linia, fila++, 0, 1, 7);
        }
        grid->addWidget(pagina::etiqueta(files.at(r), g, 8.25, true), fila, 0);
        for (int k = 0; k < kSistemesFrigo; ++k)
            for (int costat = 0; costat < 2; ++costat) {
                // arrays lists the three high side rows, then the three low side ones. With r = 1,
                // costat = 1 and k = 2 the index is 3 + 1 = 4, the grid column 1 + 4 + 1 = 6 and,
                // for sufix PP, the name txtBaixaPre2PP_2.
                frmFrigo3::Caixes& caixes = *arrays[costat * 3 + r];
                const QString nom = (costat == 0 ? QStringLiteral("txtAltaPre%1%2_%3")
                                                 : QStringLiteral("txtBaixaPre%1%2_%3"))
                                        .arg(r + 1)
                                        .arg(sufix)
                                        .arg(k);
                // Free text of up to 7 characters: a pressure with its unit, "N/A", "-".
                caixes[k] = pagina::caixaAmplada(nom, 7, g, 86, true);
                grid->addWidget(caixes[k], fila, 1 + 2 * k + costat);
            }
        ++fila;
    }
    return g;
}

} // namespace

frmFrigo3::frmFrigo3(HubWindow& hub) : HubPage(hub, 3)
{
    setObjectName(QStringLiteral("frmFrigo3"));
    setWindowTitle(kTitolPaginesFrigo);
    setFont(tahoma(8.25, true));
    // The position in this list is the model's camp number, so it must follow Camp1 to Camp12:
    // position 9, txtBaixaPre1PR, is stored in Camp10.
    m_caixes = {&txtAltaPre1PP, &txtAltaPre2PP, &txtAltaPre3PP, &txtBaixaPre1PP, &txtBaixaPre2PP, &txtBaixaPre3PP,
                &txtAltaPre1PR, &txtAltaPre2PR, &txtAltaPre3PR, &txtBaixaPre1PR, &txtBaixaPre2PR, &txtBaixaPre3PR};

    QLabel* explicacio = pagina::etiqueta(
        QStringLiteral("Han estat realitzades amb resultat satisfactori les proves i comprovacions de bon "
                       "funcionament i compliment de les condicions de\nseguretat reglamentàries, d’acord amb la "
                       "ITC IF-09, i concretament, les assenyalades amb una X a continuació."),
        this);
    chkProva1 = pagina::casella(QStringLiteral("chkProva1"),
                      QStringLiteral("Prova d’estanquitat dels elements dels equips frigorífics (pressions en bar) 1 2:"),
                      this);
    QGroupBox* Frame1 = graella(
        QStringLiteral("Pressions de projecte i memòria tècinca"),
        {QStringLiteral("Pressió de servei nominal"), QStringLiteral("Pressió de servei màxima (PS)"),
         QStringLiteral("Pressió de taratge \nvàlvules de seguretat")},
        {&txtAltaPre1PP, &txtAltaPre2PP, &txtAltaPre3PP, &txtBaixaPre1PP, &txtBaixaPre2PP, &txtBaixaPre3PP},
        QStringLiteral("PP"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    QGroupBox* Frame2 = graella(
        QStringLiteral("Proves realizades"),
        {QStringLiteral("Pressió de prova de resistència"), QStringLiteral("Pressió de prova d'estanquitat"),
         QStringLiteral("Pressió desconnexió\nlimitador de pressió")},
        {&txtAltaPre1PR, &txtAltaPre2PR, &txtAltaPre3PR, &txtBaixaPre1PR, &txtBaixaPre2PR, &txtBaixaPre3PR},
        QStringLiteral("PR"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    chkProva2 = pagina::casella(QStringLiteral("chkProva2"),
                      QStringLiteral("Comprovació del correcte funcionament dels detectors de fuites."), this);
    chkProva3 = pagina::casella(QStringLiteral("chkProva3"),
                      QStringLiteral("Comprovació del correcte funcionament de les vàlvules equilibradores de pressió "
                                     "i del compliment de les prescripcions\nreferents a les cambres d’atmosfera "
                                     "artificial."),
                      this);
    chkProva4 = pagina::casella(QStringLiteral("chkProva4"),
                      QStringLiteral("Comprovació del correcte funcionament de les vàlvules de seguretat dels equips "
                                     "de pressió, dels limitadors de pressió, dels\naparells indicadors i de "
                                     "mesurament, i dels de protecció contra sobreintensitat i contactes indirectes "
                                     "de les instal·lacions\nelèctriques."),
                      this);

    // c and k are captured by value, as the loops are over when a signal arrives. textChanged also
    // comes from setText, so filling the boxes in code reaches canviat too.
    for (int c = 0; c < kCampsFrigo; ++c)
        for (int k = 0; k < kSistemesFrigo; ++k)
            connect(caixes(c)[k], &QLineEdit::textChanged, this, [this, c, k] { canviat(c, k); });

    pagina::botonsPagina(this);

    auto* layout = new QVBoxLayout;
    layout->setContentsMargins(16, 12, 16, 12);
    layout->setSpacing(6);
    layout->addWidget(pagina::etiqueta(QStringLiteral("PROVES I CERTIFICACIONS"), this, 9, true));
    layout->addWidget(explicacio);
    layout->addWidget(chkProva1);
    layout->addWidget(Frame1);
    layout->addWidget(Frame2);
    layout->addWidget(chkProva2);
    layout->addWidget(chkProva3);
    layout->addWidget(chkProva4);
    layout->addSpacing(6);
    layout->addStretch(1);
    layout->addLayout(pagina::filaBotons(cmdAceptar, cmdCancelar));
    // 11535 twips wide, wider where the columns' headings need it; as tall as its
    // controls need (the 12135 twips of old would not fit a 768-pixel screen).
    pagina::marcRedimensionable(this, layout, QSize(tw(11535), 0));
}

// The model is updated first because pintar reads the enabled columns from it. All columns are
// painted, as one text can open or close later ones: the first text in SF1 opens SF2, and emptying
// SF1 closes SF2 and SF3.
void frmFrigo3::canviat(int camp, int sistema)
{
    m_model.posarText(camp, sistema, caixes(camp)[sistema]->text());
    pintar();
}

// A closed column takes the border colour and cannot be typed in, but its texts stay in the boxes.
void frmFrigo3::pintar()
{
    for (int k = 0; k < kSistemesFrigo; ++k) {
        const bool on = m_model.habilitat(k);
        for (int c = 0; c < kCampsFrigo; ++c) {
            QLineEdit* e = caixes(c)[k];
            e->setEnabled(on);
            posarFonsCaixa(e, vb::color(on ? kColorFinestra : kColorVoraActiva));
        }
    }
}

// The model's starting state is painted before any filling. A new certificate (1) is filled only
// once page 3 has been accepted, as until then gFrigo holds no entry from it; a stored one (2) is
// filled at each opening.
void frmFrigo3::Form_Load()
{
    m_model.Form_Load();
    pintar();
    if ((gTipoAccion == 1 && gFrigo.Pagina3 == -1) || gTipoAccion == 2)
        CarregarDades();
}

void frmFrigo3::CarregarDades()
{
    ErrorScope scope;
    // The model fills and cascades; the boxes then show it (their changes find
    // the model already holding their texts).
    m_model.CarregarDades(gFrigo);
    for (int c = 0; c < kCampsFrigo; ++c)
        for (int k = 0; k < kSistemesFrigo; ++k)
            caixes(c)[k]->setText(m_model.text(c, k));
    pintar();
    // The flags hold -1 for yes, the value EscriurePagina3Frigo writes for a tick.
    chkProva1->setChecked(gFrigo.Prova1 == -1);
    chkProva2->setChecked(gFrigo.Prova2 == -1);
    chkProva3->setChecked(gFrigo.Prova3 == -1);
    chkProva4->setChecked(gFrigo.Prova4 == -1);
    MostrarError(Wording::Spanish, kTitolPaginesFrigo);
}

void frmFrigo3::cmdAceptar_Click()
{
    ErrorScope scope;
    // Refused before anything is written, so gFrigo keeps its values. It follows that a write from
    // here leaves Prova1 at -1.
    if (!chkProva1->isChecked()) {
        MsgBox(QStringLiteral("Falta seleccionar la primera opció"), MsgButtons::OK, MsgIcon::Critical,
               QStringLiteral("Error"));
        enfocarCaixa(chkProva1);
        return;
    }
    // The model already holds the box texts, as canviat follows each change. A closed column that
    // still has texts is written with its data flag at 0.
    EscriurePagina3Frigo(m_model,
                         {chkProva1->isChecked(), chkProva2->isChecked(), chkProva3->isChecked(),
                          chkProva4->isChecked()},
                         gFrigo);
    acceptPage();
    MostrarError(Wording::Catalan, kTitolPaginesFrigo);
}

void frmFrigo3::cmdCancelar_Click()
{
    cancelPage();
}

} // namespace vorlu
