/*
 * Builds the preventive-maintenance page from two tables: liniesPreventiu gives the captions and
 * result boxes, certificacions the check boxes of the fifth frame. The five frames lie over one
 * another, and subpagines chooses which one shows, together with its headings. Values travel in a
 * DadesPagina4Mante, from CarregarPagina4Mante to mostrar on loading and from dades to
 * EscriurePagina4Mante on accepting. Boxes and data are matched by index alone, so the tables'
 * indexes must stay in step with the struct.
 */
#include "certificates/maintenance/gui/frmMante4.h"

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
#include "widgets/hub/ControlsPagina.h"
#include "widgets/hub/SelectorSubpagines.h"
#include "widgets/QuitarBotonCerrar.h"
#include "widgets/Windows.h"
#include "widgets/WindowStyle.h"

namespace vorlu {

namespace {

// The geometry is relative to the parent: the page for the headings, a frame for the table's
// texts. The parent owns the label.
QLabel* etiqueta(const QString& text, QWidget* parent, QRect geometry, qreal size, bool bold = false,
                 bool italic = false)
{
    auto* l = new QLabel(text, parent);
    QFont f = tahoma(size, bold);
    f.setItalic(italic);
    l->setFont(f);
    l->setGeometry(geometry);
    return l;
}

} // namespace

frmMante4::frmMante4(HubWindow& hub) : HubPage(hub, 4)
{
    setObjectName(QStringLiteral("frmMante4"));
    setWindowTitle(kTitolMante);

    // These headings lie in the same strip as Label1: Label82 spans 3555 to 8550 and Label1 3450
    // to 8865. That works because no sub-page lists both.
    Label5 = etiqueta(QStringLiteral("Operació (1)"), this, twRect(1080, 240, 1665, 360), 11.25, true);
    Label82 = etiqueta(QStringLiteral("PROGRAMA MANTENIMENT PREVENTIU"), this, twRect(3555, 225, 4995, 360), 12,
                       true);
    Label11 = etiqueta(QStringLiteral("Resultats"), this, twRect(9480, 240, 1245, 360), 11.25, true);
    Label1 = etiqueta(QStringLiteral("CERTIFICACIONS"), this, twRect(3450, 180, 5415, 360), 12, true);
    Label1->setAlignment(Qt::AlignCenter);
    QFrame* shape = pagina::marc(this);
    shape->setObjectName(QStringLiteral("Shape5"));
    shape->setGeometry(twRect(120, 675, 12630, 7455));

    // The frames start at slightly different points, so equal tops inside two frames need not be
    // level on the page. The last four share a bottom edge: 840 + 7215 = 720 + 7335 = 8055.
    const QRect frames[5] = {twRect(255, 840, 12330, 7185), twRect(240, 840, 12375, 7215),
                             twRect(240, 840, 12375, 7215), twRect(240, 720, 12375, 7335),
                             twRect(240, 720, 12375, 7335)};
    for (int f = 0; f < 5; ++f) {
        Frame[f] = new QFrame(this);
        Frame[f]->setObjectName(QStringLiteral("Frame%1").arg(f + 1));
        Frame[f]->setGeometry(frames[f]);
    }
    Frame[4]->setFrameShape(QFrame::Box);
    Frame[4]->setFrameShadow(QFrame::Plain);

    // The operations, their lines and result boxes.
    for (const LiniaPreventiu& l : liniesPreventiu()) {
        // Sub-pages count from 1 and Frame from 0: a line of sub-page 4 goes into Frame[3].
        QFrame* frame = Frame[l.subpagina - 1];
        // A Nota line is drawn smaller and in italics; negreta sets the bold independently of the
        // type.
        etiqueta(QString::fromUtf8(l.text), frame, twRect(l.left, l.top, l.amplada, 240),
                 l.tipus == LiniaPreventiu::Nota ? 8.25 : 9, l.negreta, l.tipus == LiniaPreventiu::Nota);
        // A negative caixa marks a line of text that has no result box.
        if (l.caixa < 0)
            continue;
        auto* box = new QLineEdit(frame);
        box->setObjectName(QStringLiteral("txtProva%1").arg(l.caixa));
        box->setFont(tahoma(8.25));
        box->setAlignment(Qt::AlignCenter);
        box->setGeometry(twRect(7080, l.caixaTop, 4935, l.caixa == 0 ? 315 : 285));
        pagina::limitarEscriptura(box, kLimitResultatCurt);
        // Stored by caixa, not by the order of the table. Each index from 0 to 49 must get a box,
        // because dades and mostrar go through the whole array.
        txtProva[size_t(l.caixa)] = box;
    }

    // The certifications, with the marks of their notes.
    for (int k = 0; k < certificacions().size(); ++k) {
        // The index counts from 0 and the object names from 1: element 0 is chkCertif1.
        const Certificacio& c = certificacions().at(k);
        chkCertif[size_t(k)] = pagina::casella(QStringLiteral("chkCertif%1").arg(k + 1),
                                               QString::fromUtf8(c.lletra), Frame[4]);
        chkCertif[size_t(k)]->setFont(tahoma(9.75));
        chkCertif[size_t(k)]->setGeometry(twRect(675, c.top, 615, 300));
        // Tests the first character, so an empty marca gives no label; marca itself must not be
        // null.
        if (*c.marca)
            etiqueta(QString::fromUtf8(c.marca), Frame[4], twRect(285, c.top, 270, 240), 8.25);
        QLabel* text = etiqueta(QString::fromUtf8(c.text), Frame[4], twRect(1500, c.top, 10050, 690), 9);
        // Long texts wrap, and start at the top so that their first line stays beside the check
        // box.
        text->setWordWrap(true);
        text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    etiqueta(notaCertificacions(), Frame[4], twRect(675, 6660, 8310, 240), 8.25, false, true);

    Label81 = new QLabel(QStringLiteral("Notes:"), this);
    Label81->setObjectName(QStringLiteral("Label81"));
    Label81->setGeometry(twRect(120, 8220, 615, 255));
    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setPlainText(notesCertificacions().replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    Text1->setReadOnly(true);
    Text1->setFont(tahoma(6.75));
    Text1->setTabChangesFocus(true);
    // Notes to read, nothing to type: no Tab stop (the mouse still scrolls them).
    Text1->setFocusPolicy(Qt::ClickFocus);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette p = Text1->palette();
    p.setColor(QPalette::Base, vb::color(vb::kButtonFace));
    Text1->setPalette(p);
    Text1->setGeometry(twRect(120, 8490, 4605, 915));

    subpagines = new SelectorSubpagines(this);
    const int lefts[5] = {5145, 5880, 6630, 7365, 8100};
    for (int n = 1; n <= 5; ++n) {
        // Sub-pages 1 to 4 share three headings and differ only in the frame. Sub-page 5 replaces
        // them with its own heading and is the only one that lists the notes.
        const QList<QWidget*> mostra = n < 5 ? QList<QWidget*>{Frame[n - 1], Label5, Label11, Label82}
                                             : QList<QWidget*>{Frame[4], Label1, Text1, Label81};
        QPushButton* opt = subpagines->afegir(QStringLiteral("Pàg. %1").arg(n), mostra);
        opt->setFont(tahoma(8.25));
        // The buttons fit between the notes, which end at 4725, and the accept button at 9000: the
        // last ends at 8100 + 675 = 8775.
        opt->setGeometry(twRect(lefts[n - 1], 8475, 675, 420));
    }

    cmdAceptar = pagina::botoAcceptar(this);
    cmdCancelar = pagina::botoCancelar(this);
    cmdAceptar->setFixedSize(tw(1800), tw(840));
    cmdCancelar->setFixedSize(tw(1800), tw(840));
    cmdAceptar->move(tw(9000), tw(8400));
    cmdCancelar->move(tw(10920), tw(8400));
    connect(cmdAceptar, &QPushButton::clicked, this, [this] { cmdAceptar_Click(); });
    connect(cmdCancelar, &QPushButton::clicked, this, [this] { cmdCancelar_Click(); });

    // Comes after all five sub-pages are registered, so that the page starts with sub-page 1
    // chosen.
    subpagines->seleccionar(1);
    setFixedSize(tw(12810), tw(9510));
    centreOnScreen(this);
    QuitarBotonCerrar(this);
}

// Loads in the mode that carregaPagina picks and returns to sub-page 1, wherever the user had left
// the selector.
void frmMante4::Form_Load()
{
    ErrorScope scope;
    mostrar(CarregarPagina4Mante(carregaPagina(gTipoAccion, gMante.Pagina4)));
    subpagines->seleccionar(1);
    MostrarError(Wording::Catalan, kTitolMante);
}

// Refills with the mode fixed to Omplir and, unlike Form_Load, leaves the chosen sub-page as it
// is.
void frmMante4::CarregarDades()
{
    ErrorScope scope;
    mostrar(CarregarPagina4Mante(CarregaPagina::Omplir));
    MostrarError(Wording::Catalan, kTitolMante);
}

// Reads the boxes of all sub-pages, including those not on show, so accepting from any sub-page
// hands over the whole page.
DadesPagina4Mante frmMante4::dades() const
{
    DadesPagina4Mante d;
    for (size_t k = 0; k < txtProva.size(); ++k)
        d.ProvesPreve[k] = txtProva[k]->text();
    for (size_t k = 0; k < chkCertif.size(); ++k)
        d.Certifica[k] = chkCertif[k]->isChecked();
    return d;
}

// The result boxes were given a typing limit, and are filled through pagina::posarText rather than
// a plain setText.
void frmMante4::mostrar(const DadesPagina4Mante& d)
{
    for (size_t k = 0; k < txtProva.size(); ++k)
        pagina::posarText(txtProva[k], d.ProvesPreve[k]);
    for (size_t k = 0; k < chkCertif.size(); ++k)
        chkCertif[k]->setChecked(d.Certifica[k]);
}

// Collects and hands over the values first; acceptPage must come after, or it would run before the
// edits were passed on.
void frmMante4::cmdAceptar_Click()
{
    ErrorScope scope;
    EscriurePagina4Mante(dades());
    acceptPage();
    MostrarError(Wording::Catalan, kTitolMante);
}

// Skips dades and EscriurePagina4Mante, so edits made on any sub-page are not handed over.
void frmMante4::cmdCancelar_Click()
{
    ErrorScope scope;
    cancelPage();
    MostrarError(Wording::Catalan, kTitolMante);
}

} // namespace vorlu
