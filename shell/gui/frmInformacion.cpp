/*
 * Shows three tables of inspection intervals, one per tab, built from texts held in the code.
 * Three functions return the content as groups of rows; ruledTable lays each list out in a grid,
 * with html turning the marked lines of a cell into rich text and cellLabel drawing the cell and
 * its rules. The constructor puts the three frames in one place, then fixes the window's size,
 * narrowing the columns when the screen is too small. After that only TabStrip1_Click acts,
 * choosing which frame is visible.
 */
#include "shell/gui/frmInformacion.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QMargins>
#include <QStyle>
#include <QTabBar>
#include <QVBoxLayout>

#include "widgets/TeclesFinestres.h"
#include "widgets/TeclesPestanyes.h"
#include "widgets/Windows.h"
#include "widgets/WindowStyle.h"

using namespace vorlu;

namespace {

// Cell text, one entry per line: "~" starts a remark on who inspects (small
// print), "!" a line in bold, each ">" indents the line one step.
using Cell = QStringList;

// One line of a table: what fills the first column and periodicity the third. The middle column
// belongs to the group.
struct Row
{
    Cell what;
    Cell periodicity;
};

// Rows that share one regulation.
struct Group
{
    // Fills a single cell that spans all the rows of the group; several entries stand one under
    // another in it.
    Cell regulation;
    QList<Row> rows;
};

// Carries its own "~", so it can stand as a line of a cell and comes out in small print.
const QString kOca = QStringLiteral("~Per organisme de control autoritzat (OCA)");

// The braces nest as group, regulation cell, list of rows, row, and lines of a cell. ITC EP-1 has
// two rows and the other groups one, so the seven groups give eight rows under the headings.
QList<Group> pressureEquipment()
{
    return {
        {{QStringLiteral("ITC EP-1")},
         {{{QStringLiteral("!Calderes i els seus elements associats"),
            QStringLiteral("~(economitzadors, preescalfadors, sobreescalfadors, reescalfadors, etc)")},
           {QStringLiteral("Inspecció de nivell A cada any"),
            QStringLiteral("~Per empresa instal·ladora d'equips a pressió (EIP-2) o el fabricant habilitat"),
            QStringLiteral("Inspecció de nivell B cada 3 anys"), kOca,
            QStringLiteral("Inspecció de nivell C cada 6 anys"), kOca}},
          {{QStringLiteral("!Calderes de recuperació de lleixius negres")},
           {QStringLiteral("Inspecció de nivell A cada any"),
            QStringLiteral("Inspeccions de nivell B i C segons les condicions tècniques particulars"),
            QStringLiteral("~Per OCA o el fabricant habilitat com a empresa EIP-2")}}}},
        {{QStringLiteral("ITC EP-2")},
         {{{QStringLiteral("!Centrals generadores d'energia elèctrica")},
           {QStringLiteral("Inspecció de nivell B cada 3 anys"),
            QStringLiteral("Inspecció de nivell C cada 6 anys"),
            QStringLiteral("~Per OCA, aprofitant les parades programades de la central")}}}},
        {{QStringLiteral("ITC EP-3")},
         {{{QStringLiteral("!Refineries de petroli i plantes petroquímiques")},
           {QStringLiteral("Inspecció de nivell B cada 6 anys"),
            QStringLiteral("Inspecció de nivell C cada 12 anys"),
            QStringLiteral("~Per OCA o pel servei d'inspecció propi de la planta")}}}},
        {{QStringLiteral("ITC EP-4")},
         {{{QStringLiteral("!Dipòsits criogènics")},
           {QStringLiteral("Inspecció de nivell B cada 5 anys"),
            QStringLiteral("~Per empresa instal·ladora d'equips a pressió o OCA"),
            QStringLiteral("Inspecció de nivell C cada 15 anys"), kOca}}}},
        {{QStringLiteral("ITC EP-5")},
         {{{QStringLiteral(
               "!Centres de recarga i centres d'inspecció d'ampolles d'equips respiratoris autònoms")},
           {QStringLiteral("Inspecció cada 5 anys"), kOca}}}},
        {{QStringLiteral("ITC EP-6")},
         {{{QStringLiteral("!Centres de recarga de gasos")},
           {QStringLiteral("Inspecció cada 5 anys"), kOca}}}},
        {{QStringLiteral("R.D. 2060/2008")},
         {{{QStringLiteral("!Vàlvules de seguretat de tots els equips")},
           {QStringLiteral("Inspecció ordinària en cada inspecció de nivell B"),
            QStringLiteral("~Nivells d'inspecció segons l'annex III del R.D. 2060/2008")}}}},
    };
}

// The rows of an installation for own consumption (IP-03) or for vehicles (IP-04).
QList<Row> petroleumRows(const QString& article, const QString& globalInspection)
{
    // The mark comes first so that the whole joined line is a remark: with "38.1 de la IP-03" the
    // cell reads "Revisió segons l'apartat 38.1 de la IP-03". Two of the eight rows share it. Rows
    // with an empty second cell are subheadings.
    const QString revision = QStringLiteral("~Revisió segons l'apartat ") + article;
    return {
        {{QStringLiteral("a) Instal·lacions de superfície")}, {}},
        {{QStringLiteral(">* Que no requereixin projecte")},
         {QStringLiteral("Revisió cada 10 anys"), revision}},
        {{QStringLiteral(">* Que requereixin projecte")}, {QStringLiteral("Revisió cada 5 anys"), revision}},
        {{QStringLiteral("b) Instal·lacions enterrades")}, {}},
        {{QStringLiteral(">* Protecció activa mitjançant corrent impressa")},
         {QStringLiteral("Revisió cada 5, 2 o 1 anys, segons la capacitat")}},
        {{QStringLiteral(">* Tancs sense cubeta i tancs de doble paret"),
          QStringLiteral(">  sense detecció automàtica de fuites")},
         {QStringLiteral("Prova d'estanquitat amb producte: cada 5 anys o cada any"),
          QStringLiteral("Sense producte i nets: cada 10 o 5 anys")}},
        {{QStringLiteral(">Prova d'estanquitat de tuberies")},
         {QStringLiteral("Primera prova als 10 anys i després cada 5 anys")}},
        {{globalInspection}, {QStringLiteral("Cada 10 anys")}},
    };
}

// The second and third groups put a bold title row before the eight rows of petroleumRows, nine in
// each. QList<Row> is spelled out there because a bare braced list cannot be the left side of a +.
QList<Group> petroleumInstallations()
{
    return {
        {{QStringLiteral("MI-IP-02")},
         {{{QStringLiteral("!Parcs de magatzematge de líquids petrolífers")},
           {QStringLiteral("Cada 10 anys inspecció periòdica per OCA")}}}},
        {{QStringLiteral("MI-IP-03")},
         QList<Row>{
             {{QStringLiteral("!Instal·lacions de magatzematge per al consum en la pròpia instal·lació")},
              {}}} +
             petroleumRows(QStringLiteral("38.1 de la IP-03"),
                           QStringLiteral("c) Inspecció periòdica global d'instal·lacions amb projecte"))},
        {{QStringLiteral("MI-IP-04")},
         QList<Row>{{{QStringLiteral("!Instal·lacions per a suministre a vehicles")}, {}}} +
             petroleumRows(
                 QStringLiteral("39.1 de la IP-04"),
                 QStringLiteral("c) Inspecció periòdica global d'instal·lacions amb projecte per OCA"))},
    };
}

// The first group names two decrees in one regulation cell; they show as two lines beside a single
// row.
QList<Group> thermalInstallations()
{
    return {
        {{QStringLiteral("R.D. 1751/1998"), QStringLiteral("R.D. 1218/2002")},
         {{{QStringLiteral("!Reglament Instal·lacions Tèrmiques en Edificis"),
            QStringLiteral("~(amb llicència o en construcció abans del 01/03/2008)")},
           {QStringLiteral("A discreció de l'Administració")}}}},
        {{QStringLiteral("R.D. 1027/2007")},
         {{{QStringLiteral("!Reglament Instal·lacions Tèrmiques en Edificis posteriors")},
           {QStringLiteral("A discreció de l'Administració")}}}},
    };
}

// Turns each line of a cell into one div. The marks are read from the left, first any number of
// ">", then one "~" or "!", so an indent has to precede the other mark. An empty cell gives an
// empty string.
QString html(const Cell& cell)
{
    QString out;
    for (QString line : cell) {
        int indent = 0;
        while (line.startsWith(QLatin1Char('>'))) {
            ++indent;
            line.remove(0, 1);
        }
        const bool remark = line.startsWith(QLatin1Char('~'));
        const bool bold = line.startsWith(QLatin1Char('!'));
        if (remark || bold)
            line.remove(0, 1);
        // Escaping has to come before the replacement, or the ampersands of the added "&nbsp;"
        // would be escaped as well. Rich text folds runs of spaces into one: ">  sense detecció"
        // loses its ">" and keeps its two spaces as "&nbsp;&nbsp;", on top of the 16-pixel indent.
        const QString escaped =
            line.toHtmlEscaped().replace(QStringLiteral("  "), QStringLiteral("&nbsp;&nbsp;"));
        QString style = QStringLiteral("margin-left:%1px; font-size:%2pt;")
                            .arg(indent * 16)
                            .arg(remark ? QStringLiteral("6.75") : QStringLiteral("9.75"));
        if (remark)
            style += QStringLiteral(" color:#4a4a4a;");
        if (bold)
            style += QStringLiteral(" font-weight:bold;");
        // Both values go in with one call, so a "%1" or "%2" inside the text would not be taken
        // for a place to fill.
        out += QStringLiteral("<div style=\"%1\">%2</div>").arg(style, escaped);
    }
    return out;
}

// Bits, joined with |, for the sides on which a cell draws its rule. Cells have no left or top
// rule: the neighbour's right or bottom one serves both, so lines are never doubled.
enum Edge
{
    Right = 1,
    Bottom = 2,
};

// Makes one cell of the grid. A heading is plain text, centred and bold; other cells expect the
// output of html, so raw text passed there would be read as markup.
QLabel* cellLabel(const QString& text, int edges, QWidget* parent, bool heading = false)
{
    auto* label = new QLabel(parent);
    label->setTextFormat(heading ? Qt::PlainText : Qt::RichText);
    label->setText(text);
    label->setWordWrap(true);
    label->setAlignment(heading ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignVCenter));
    label->setFont(heading ? tahoma(11.25, true) : tahoma(9.75));
    // The border starts at width 0 on all sides, and the edges asked for are then widened to one
    // pixel.
    QString style = QStringLiteral("QLabel { padding: 3px 8px; border: 0 solid #7f8a94;");
    if (edges & Right)
        style += QStringLiteral(" border-right-width: 1px;");
    if (edges & Bottom)
        style += QStringLiteral(" border-bottom-width: 1px;");
    label->setStyleSheet(style + QStringLiteral(" }"));
    return label;
}

// The columns' widths as drawn.
constexpr int kColumnes[3] = {430, 130, 440};

// Wide columns and thin padding: the longest table fits a 768-pixel screen.
// Narrower, that part of those widths.
void amplades(QFrame* frame, double part)
{
    // The grid belongs to the table inside the frame, and the search goes down to it. The frame's
    // own layout is a QVBoxLayout, so the grid is the only match. A part of 0.5 gives columns of
    // at least 215, 65 and 220 pixels.
    auto* grid = frame->findChild<QGridLayout*>();
    for (int c = 0; c < 3; ++c)
        grid->setColumnMinimumWidth(c, qRound(kColumnes[c] * part));
}

// A borderless frame holding the ruled table of one tab.
QFrame* ruledTable(const QString& name, const QList<Group>& groups, QWidget* parent)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    // The ruled table is a frame of its own inside the outer one, so that the stretch added below
    // it takes the spare height when a taller table sets the size of the page.
    auto* table = new QFrame(frame);
    table->setObjectName(name + QStringLiteral("Table"));
    // The rule names the widget, for example "#Frame1Table". A rule for QFrame would also reach
    // the cells, since QLabel is a QFrame.
    table->setStyleSheet(
        QStringLiteral("#%1Table { border: 1px solid #7f8a94; background: white; }").arg(name));
    auto* grid = new QGridLayout(table);
    grid->setContentsMargins(1, 1, 1, 1);
    grid->setSpacing(0);
    grid->addWidget(cellLabel(QString(), Right | Bottom, table, true), 0, 0);
    grid->addWidget(cellLabel(QStringLiteral("Reglament"), Right | Bottom, table, true), 0, 1);
    grid->addWidget(cellLabel(QStringLiteral("Periodicitat"), Bottom, table, true), 0, 2);

    // Row 0 holds the headings. The counter runs on through all groups, and first keeps where the
    // current group began.
    int row = 1;
    for (int g = 0; g < groups.size(); ++g) {
        const Group& group = groups[g];
        const bool lastGroup = g == groups.size() - 1;
        const int first = row;
        for (int r = 0; r < group.rows.size(); ++r) {
            const bool lastRow = r == group.rows.size() - 1;
            // A rule closes each group but the last, where the table's own border does it. In ITC
            // EP-1 the first row gets none and the second gets one.
            const int bottom = (lastRow && !lastGroup) ? Bottom : 0;
            grid->addWidget(cellLabel(html(group.rows[r].what), Right | bottom, table), row, 0);
            grid->addWidget(cellLabel(html(group.rows[r].periodicity), bottom, table), row, 2);
            ++row;
        }
        // The "!" makes html set each regulation name in bold.
        Cell names;
        for (const QString& name : group.regulation)
            names.append(QLatin1Char('!') + name);
        QLabel* regulation = cellLabel(html(names), Right | (lastGroup ? 0 : Bottom), table);
        regulation->setAlignment(Qt::AlignCenter);
        // Added after the group's rows, when the span is known: ITC EP-1 starts at row 1 and
        // leaves row at 3, so its cell spans 2. A group needs at least one row, or the span would
        // be 0.
        grid->addWidget(regulation, first, 1, row - first, 1);
    }
    // Width beyond the columns' minimums is shared out 5 to 2 to 5.
    grid->setColumnStretch(0, 5);
    grid->setColumnStretch(1, 2);
    grid->setColumnStretch(2, 5);
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(table);
    layout->addStretch(1);
    amplades(frame, 1.0);
    return frame;
}

// The room the tab page needs for the largest of its tables, each as tall as
// its wrapped lines need at its width, and the page's margins.
QSize midaPagina(const QList<QFrame*>& taules)
{
    QSize largest;
    for (QFrame* frame : taules) {
        QSize mida = frame->sizeHint();
        // Wrapped text can need more height at the hinted width than the hint itself gives, so the
        // larger of the two counts.
        if (frame->layout()->hasHeightForWidth())
            mida.setHeight(qMax(mida.height(), frame->layout()->totalHeightForWidth(mida.width())));
        largest = largest.expandedTo(mida);
    }
    // The 24 is twice the 12-pixel margin the constructor gives the page's layout; the two have to
    // change together.
    return largest + QSize(24, 24);
}

} // namespace

frmInformacion::frmInformacion(QWidget* parent) : QWidget(parent, kFixedWindowFlags)
{
    setObjectName(QStringLiteral("frmInformacion"));
    setWindowTitle(QStringLiteral("Informació"));
    setAttribute(Qt::WA_DeleteOnClose);
    // No button: Escape closes it, as Alt+F4 does.
    TancarAmbEscape(this);
    setFont(tahoma(9.75));

    auto* heading = new QLabel(QStringLiteral("Inspecció periòdica reglamentària"), this);
    heading->setObjectName(QStringLiteral("lblTitol"));
    heading->setFont(tahoma(14.25, true));
    heading->setAlignment(Qt::AlignCenter);

    TabStrip1 = new QTabBar(this);
    TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
    TabStrip1->setFont(tahoma(9.75, true));
    TabStrip1->setExpanding(false);
    TabStrip1->setDrawBase(false);
    TabStrip1->addTab(QStringLiteral("Equips a pressió"));
    TabStrip1->addTab(QStringLiteral("Instal·lacions petrolíferes"));
    TabStrip1->addTab(QStringLiteral("Instal·lacions Tèrmiques en Edificis"));

    // The three frames share one place on the tab page.
    auto* page = new QFrame(this);
    page->setObjectName(QStringLiteral("page"));
    page->setFrameShape(QFrame::StyledPanel);
    auto* pageLayout = new QGridLayout(page);
    pageLayout->setContentsMargins(12, 12, 12, 12);
    Frame1 = ruledTable(QStringLiteral("Frame1"), pressureEquipment(), page);
    Frame2 = ruledTable(QStringLiteral("Frame2"), petroleumInstallations(), page);
    Frame3 = ruledTable(QStringLiteral("Frame3"), thermalInstallations(), page);
    for (QFrame* frame : {Frame1, Frame2, Frame3})
        pageLayout->addWidget(frame, 0, 0);
    // Sized for the largest table, so the window keeps its size when the tab changes.
    page->setMinimumSize(midaPagina({Frame1, Frame2, Frame3}));
    Frame2->hide();
    Frame3->hide();
    // Connected only now because adding the first tab already changes the current one, and
    // TabStrip1_Click would then have met frames that are still null.
    connect(TabStrip1, &QTabBar::currentChanged, this, &frmInformacion::TabStrip1_Click);
    (new TeclesPestanyes(this))->afegir(TabStrip1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 14, 16, 16);
    layout->setSpacing(0);
    layout->addWidget(heading);
    layout->addSpacing(12);
    // Only as wide as its tabs: a window narrower than the page scrolls, and the
    // tabs show whole where the keyboard's focus takes the view.
    layout->addWidget(TabStrip1, 0, Qt::AlignLeft);
    layout->addWidget(page);
    // On a screen narrower than the window, less the scroll bar beside its content
    // (it is then taller than the screen), the columns narrow alike and the
    // cells' lines wrap: the window is as wide as the screen.
    const int amplada = espaiClient(this).width() - style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // The pixels by which the window's natural width exceeds the room on the screen; zero or less
    // means it fits as it is.
    const int sobra = sizeHint().width() - amplada;
    if (sobra <= 0) {
        setFixedSize(sizeHint());
    } else {
        // The columns add up to 1000, so an excess of 200 gives a part of 0.8 and minimums of 344,
        // 104 and 352. From an excess of 500 on, the part stays at 0.5.
        const int columnes = kColumnes[0] + kColumnes[1] + kColumnes[2];
        for (QFrame* frame : {Frame1, Frame2, Frame3})
            amplades(frame, qMax(0.5, double(columnes - sobra) / columnes));
        // As tall as the tallest table needs at that width; then the tables
        // take turns on the page, as tall as the one shown: the content scrolls
        // no further than its end.
        const int vora = page->frameWidth();
        const QMargins marges = pageLayout->contentsMargins();
        // The width left for a table: the window's, less the outer margins of 16 and 16, the
        // page's of 12 and 12, and the page's frame on both sides.
        const int dins = amplada - layout->contentsMargins().left() - layout->contentsMargins().right() -
                         marges.left() - marges.right() - 2 * vora;
        int taula = 0;
        for (QFrame* frame : {Frame1, Frame2, Frame3})
            taula = qMax(taula, frame->layout()->totalHeightForWidth(dins));
        // The zero width lifts the minimum set earlier for the full-size tables, which would keep
        // the page too wide. The height stands in for the tallest table while the window is
        // measured.
        page->setMinimumSize(0, taula + marges.top() + marges.bottom() + 2 * vora);
        // Layouts keep the sizes they have worked out; dropping them makes the next line measure
        // with the new minimums.
        for (QLayout* l : findChildren<QLayout*>())
            l->invalidate();
        const int alcada = layout->totalHeightForWidth(amplada);
        // The minimum was needed only for the measurement. The window's height is already in
        // alcada, and the page may now be as short as the table it shows.
        page->setMinimumSize(0, 0);
        for (QFrame* frame : {Frame1, Frame2, Frame3})
            marcarVista(frame);
        setFixedSize(amplada, alcada);
    }
    centreOnScreen(this);
}

// Tab indexes start at 0 and positions at 1, so the second tab, index 1, gives position 2 and
// Frame2. With no current tab the index is -1, the position 0, and the frames stay as they are.
void frmInformacion::TabStrip1_Click()
{
    const int position = TabStrip1->currentIndex() + 1;
    if (position == 1) {
        Frame1->show();
        Frame2->hide();
        Frame3->hide();
    }
    if (position == 2) {
        Frame2->show();
        Frame1->hide();
        Frame3->hide();
    }
    if (position == 3) {
        Frame3->show();
        Frame1->hide();
        Frame2->hide();
    }
}
