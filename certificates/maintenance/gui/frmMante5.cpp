/*
 * Builds the energy-management page by walking resultatsGestio, whose entries each give a caption
 * of one or two lines and a result box on one of three stacked frames. A box is a QLineEdit for
 * short results or a QPlainTextEdit for long ones, and both kinds are kept in txtProva under the
 * entry's element number. That number is also the index in DadesPagina5Mante, which mostrar writes
 * to the boxes and dades reads back through prova. Loading goes through CarregarPagina5Mante,
 * accepting through EscriurePagina5Mante.
 */
#include "certificates/maintenance/gui/frmMante5.h"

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
#include "widgets/hub/ControlsPagina.h"
#include "widgets/hub/SelectorSubpagines.h"
#include "widgets/OrdreTabulacio.h"
#include "widgets/QuitarBotonCerrar.h"
#include "widgets/Windows.h"
#include "widgets/WindowStyle.h"

namespace vorlu {

namespace {

QLabel* etiquetaMante5(const QString& text, QWidget* parent, QRect geometry, qreal size, bool bold = false,
                 bool italic = false)
{
    auto* l = new QLabel(text, parent);
    QFont f = tahoma(size, bold);
    f.setItalic(italic);
    l->setFont(f);
    l->setGeometry(geometry);
    return l;
}

// A sub-page's heading of two lines, centred.
QLabel* titol(const QString& text, QWidget* parent, QRect geometry)
{
    QLabel* l = etiquetaMante5(text, parent, geometry, 11.25, true);
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    return l;
}

// The caption's place: left and width of its first line.
std::pair<int, int> llocCaption(const ResultatGestio& r)
{
    // On sub-page 3 a caption starts at 240 and ends at 240 + 5415 = 5655, short of the long boxes
    // at 5760; element 21 has a narrower one.
    if (r.subpagina == 3)
        return {240, r.element == 21 ? 5055 : 5415};
    if (r.element == 19 || r.element == 20)
        return {0, 6735};
    // Element 4 gets the widest line, 7095, which runs 15 units past the boxes' left edge at 7080.
    // The box is created after its caption and so lies on top.
    return {0, r.element == 4 ? 7095 : 6975};
}

// Gives three shapes of box: one line, tall on sub-page 3, and medium elsewhere. They share a
// right edge: 7080 + 4935 = 5760 + 6255 = 12015. Among the short ones, element 0 is slightly
// taller.
QRect llocCaixa(const ResultatGestio& r)
{
    if (!r.llarg)
        return twRect(7080, r.top, 4935, r.element == 0 ? 315 : 285);
    if (r.subpagina == 3)
        return twRect(5760, r.top, 6255, 1125);
    return twRect(7080, r.top, 4935, 645);
}

} // namespace

frmMante5::frmMante5(HubWindow& hub) : HubPage(hub, 5)
{
    setObjectName(QStringLiteral("frmMante5"));
    setWindowTitle(kTitolMante);

    QLabel* t = etiquetaMante5(QStringLiteral("PROGRAMA DE GESTIÓ ENERGÈTICA"), this, twRect(4320, 120, 4935, 360), 12,
                         true);
    t->setObjectName(QStringLiteral("Label1"));
    pagina::marc(this)->setGeometry(twRect(120, 675, 12630, 7455));
    // The three frames have the same rectangle, so only one can be seen properly at a time; the
    // selector decides which.
    for (int f = 0; f < 3; ++f) {
        Frame[size_t(f)] = new QFrame(this);
        Frame[size_t(f)]->setObjectName(QStringLiteral("Frame%1").arg(f + 1));
        Frame[size_t(f)]->setGeometry(twRect(240, 840, 12375, 7215));
    }

    // Sub-page 1: the generators' measurements.
    titol(kTitolRendiment, Frame[0], twRect(720, 0, 5385, 600));
    etiquetaMante5(QStringLiteral("Resultats"), Frame[0], twRect(9120, 120, 1245, 360), 11.25, true);
    etiquetaMante5(titolSeccioGestio(SeccioGestio::Calor), Frame[0], twRect(120, 840, 5295, 360), 11.25, true);
    etiquetaMante5(titolSeccioGestio(SeccioGestio::Fred), Frame[0], twRect(120, 4320, 4815, 360), 11.25, true);
    etiquetaMante5(kNotesGestio1, Frame[0], twRect(120, 6720, 12375, 240), 8.25, false, true);
    etiquetaMante5(kNotesGestio2, Frame[0], twRect(120, 6960, 12375, 240), 8.25, false, true);
    // Sub-page 2: the cold generators go on; the solar installation.
    etiquetaMante5(QStringLiteral("Resultats"), Frame[1], twRect(9120, 120, 1245, 360), 11.25, true);
    titol(titolSeccioGestio(SeccioGestio::Solar), Frame[1], twRect(840, 4320, 5385, 600));
    etiquetaMante5(kLiniaSolar, Frame[1], twRect(1800, 4920, 3615, 240), 9, true);
    etiquetaMante5(QStringLiteral("Resultats"), Frame[1], twRect(9120, 4440, 1245, 360), 11.25, true);
    etiquetaMante5(kNotesGestio3, Frame[1], twRect(0, 6960, 12375, 240), 8.25, false, true);
    // Sub-page 3: the energy advice.
    titol(titolSeccioGestio(SeccioGestio::Assessorament), Frame[2], twRect(3720, 360, 5385, 600));

    for (const ResultatGestio& r : resultatsGestio()) {
        QFrame* frame = Frame[size_t(r.subpagina - 1)];
        const auto [left, width] = llocCaption(r);
        // The bold depends on the wording: the first line, without outer spaces, must equal this
        // text exactly. Changing the text in the table alone would lose the bold.
        const bool negreta = QString::fromUtf8(r.linia1).trimmed() == QStringLiteral("Avaluació del rendiment");
        etiquetaMante5(QString::fromUtf8(r.linia1), frame, twRect(left, r.top, width, 240), 9, negreta);
        // A null linia2 means a caption of one line. Otherwise the second line goes 240 lower, so
        // with a top of 1000 it would stand at 1240. Element 4 needs its own width here because
        // its first line is wider.
        if (r.linia2)
            etiquetaMante5(QString::fromUtf8(r.linia2), frame,
                     twRect(left, r.top + 240, r.element == 4 ? 6975 : width, 240), 9);
        QWidget* box = nullptr;
        if (r.llarg) {
            auto* e = new QPlainTextEdit(frame);
            e->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            e->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            // Tab moves to the next box instead of being typed into the result.
            e->setTabChangesFocus(true);
            pagina::limitarLongitud(e, kLimitResultatLlarg);
            box = e;
        } else {
            auto* e = new QLineEdit(frame);
            e->setAlignment(Qt::AlignCenter);
            pagina::limitarEscriptura(e, kLimitResultatCurt);
            box = e;
        }
        box->setObjectName(QStringLiteral("txtProva%1").arg(r.element));
        box->setFont(tahoma(8.25));
        box->setGeometry(llocCaixa(r));
        // Stored by element number, whatever the order of the table. Every element needs an entry,
        // since the tab order, dades and mostrar use the whole array.
        txtProva[size_t(r.element)] = box;
    }
    // The boxes in the order of their elements.
    ordenarTabulacio(this, QList<QWidget*>(txtProva.begin(), txtProva.end()));

    subpagines = new SelectorSubpagines(this);
    const int lefts[3] = {480, 1680, 2880};
    for (int n = 1; n <= 3; ++n) {
        // One frame per sub-page is enough, because the headings that change are children of the
        // frames; the page title stays in view.
        QPushButton* opt = subpagines->afegir(QStringLiteral("Pàgina %1").arg(n), {Frame[size_t(n - 1)]});
        opt->setFont(tahoma(8.25));
        opt->setGeometry(twRect(lefts[n - 1], 8550, 975, 495));
    }

    cmdAceptar = pagina::botoAcceptar(this);
    cmdCancelar = pagina::botoCancelar(this);
    cmdAceptar->setFixedSize(tw(2025), tw(840));
    cmdCancelar->setFixedSize(tw(2025), tw(840));
    cmdAceptar->move(tw(8520), tw(8280));
    cmdCancelar->move(tw(10680), tw(8280));
    connect(cmdAceptar, &QPushButton::clicked, this, [this] { cmdAceptar_Click(); });
    connect(cmdCancelar, &QPushButton::clicked, this, [this] { cmdCancelar_Click(); });

    // The selection is made once all three frames are registered; the size is then fixed before
    // centring, which depends on it.
    subpagines->seleccionar(1);
    setFixedSize(tw(12810), tw(9285));
    centreOnScreen(this);
    QuitarBotonCerrar(this);
}

// Lets carregaPagina choose the loading mode from the action and gMante.Pagina5, fills the boxes
// and goes back to sub-page 1.
void frmMante5::Form_Load()
{
    ErrorScope scope;
    mostrar(CarregarPagina5Mante(carregaPagina(gTipoAccion, gMante.Pagina5)));
    subpagines->seleccionar(1);
    MostrarError(Wording::Catalan, kTitolMante);
}

// Always loads with Omplir and keeps the sub-page the user is on.
void frmMante5::CarregarDades()
{
    ErrorScope scope;
    mostrar(CarregarPagina5Mante(CarregaPagina::Omplir));
    MostrarError(Wording::Catalan, kTitolMante);
}

// Reads box i whichever of the two kinds it is. The index must lie within txtProva, as it is not
// checked.
QString frmMante5::prova(int i) const
{
    QWidget* box = txtProva[size_t(i)];
    if (auto* e = qobject_cast<QLineEdit*>(box))
        return e->text();
    // The cast is sound because the constructor makes only these two kinds of box: what is not a
    // QLineEdit is a QPlainTextEdit. A long result may contain line breaks.
    return static_cast<QPlainTextEdit*>(box)->toPlainText();
}

// Covers the three sub-pages at once, hidden ones included; a box left blank gives an empty
// string.
DadesPagina5Mante frmMante5::dades() const
{
    DadesPagina5Mante d;
    for (size_t i = 0; i < d.size(); ++i)
        d[i] = prova(int(i));
    return d;
}

void frmMante5::mostrar(const DadesPagina5Mante& d)
{
    for (size_t i = 0; i < d.size(); ++i) {
        // Makes the same choice between the two kinds as prova. A third kind of box would have to
        // be added in both places, or the cast in the other branch would be wrong.
        if (auto* e = qobject_cast<QLineEdit*>(txtProva[i]))
            pagina::posarText(e, d[i]);
        else
            pagina::posarText(static_cast<QPlainTextEdit*>(txtProva[i]), d[i]);
    }
}

// Passes the boxes' contents to EscriurePagina5Mante before acceptPage, so the page is not
// accepted ahead of its data.
void frmMante5::cmdAceptar_Click()
{
    ErrorScope scope;
    EscriurePagina5Mante(dades());
    acceptPage();
    MostrarError(Wording::Catalan, kTitolMante);
}

// Leaves through cancelPage without reading the boxes, so their edits are not handed over.
void frmMante5::cmdCancelar_Click()
{
    ErrorScope scope;
    cancelPage();
    MostrarError(Wording::Catalan, kTitolMante);
}

} // namespace vorlu
