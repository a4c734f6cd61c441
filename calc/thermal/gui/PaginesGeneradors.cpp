/*
 * Builds the five pages of the load calculation's window, each a group box with its controls at
 * fixed design coordinates. A constructor first calls pagina() to name and size its frame, then
 * gets each bound control from the binder by field id, while small helpers add the input style and
 * the position. Repeated rows take a base id plus the row index, so the ids, the data tables and
 * the rows on screen must keep one common order. The two heat pages share persones(), aire(),
 * totals() and plecsCalor(), whose vertical positions depend on each other.
 */
#include "calc/thermal/DadesGeneradors.h"
#include "calc/thermal/gui/ControlsGeneradors.h"
#include "calc/thermal/gui/EnllacGeneradors.h"
#include "calc/thermal/gui/SeccionsGeneradors.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "widgets/DisposicioPlecs.h"
#include "widgets/WindowStyle.h"

namespace vorlu {

using namespace calc::camp;
using namespace generadors;

namespace {

// The page frames lie on each other in the page area.
void pagina(QGroupBox* g, const char* name)
{
    g->setObjectName(QString::fromLatin1(name));
    // kBaixada also lengthens the general data section above, so the gap between that section and
    // the pages stays 4440 - (120 + 3375) = 945 whatever its value. The height of 5175 bounds the
    // rows of every page; the lowest field, on the heat pages, starts at 4440.
    lloc(g, 240, 4440 + kBaixada, 10455, 5175);
}

// This maker and the two after it follow one path: the binder makes the field for the id, one call
// sets how it takes input, and lloc() places it with the default height. The id must be one of a
// text field. A value the calculation fills in belongs in resultat(), not here.
QLineEdit* decimal(EnllacGeneradors& e, int id, int left, int top, int width, QWidget* parent)
{
    QLineEdit* t = e.text(id, parent);
    entradaDecimal(t);
    lloc(t, left, top, width);
    return t;
}

QLineEdit* enter(EnllacGeneradors& e, int id, int left, int top, int width, QWidget* parent)
{
    QLineEdit* t = e.text(id, parent);
    entradaEnter(t);
    lloc(t, left, top, width);
    return t;
}

QLineEdit* resultat(EnllacGeneradors& e, int id, int left, int top, int width, QWidget* parent)
{
    QLineEdit* t = e.text(id, parent);
    calculat(t);
    lloc(t, left, top, width);
    return t;
}

// A page's total: caption, field, "KCal/h".
void total(EnllacGeneradors& e, const QString& caption, int id, int top, QWidget* parent)
{
    etiqueta(caption, 5400, top + 30, parent, true);
    resultat(e, id, 7800, top, 1320, parent);
    etiqueta(QStringLiteral("KCal/h"), 9200, top + 30, parent);
}

} // namespace

PaginaRSolar::PaginaRSolar(EnllacGeneradors& e, QWidget* parent)
    : QGroupBox(QStringLiteral("Radiació Solar (Finestres i Claraboies)"), parent)
{
    pagina(this, "frmRSolar");
    // Columns start 1080 apart and the first three hold fields 960 wide, which leaves 120 between
    // them. The skylight row uses the same four offsets, so moving a column here moves it for
    // both.
    const int sup = 5640, rad = 6720, fac = 7800, kcal = 8880;
    etiqueta(QStringLiteral("Finestres"), 120, 300, this, true);
    etiqueta(QStringLiteral("Sup. M²"), sup + 120, 300, this);
    etiqueta(QStringLiteral("Radiació"), rad + 120, 300, this);
    etiqueta(QStringLiteral("Factor"), fac + 180, 300, this);
    etiqueta(QStringLiteral("KCal/h"), kcal + 300, 300, this);
    // Row i is orientation i of the data table and also the id i places after each base, so
    // orientacions() needs at least kFiles entries, in the order of the ids.
    for (int i = 0; i < kFiles; ++i) {
        const int top = 600 + i * 360;
        etiqueta(calc::dades::orientacions()[size_t(i)], 180, top + 30, this, true);
        lloc(e.llista(cboRSTVidre + i, this), 720, top, 3420, kAltLlista);
        lloc(e.casella(chkRSMetalicF + i, QStringLiteral("Marc metàl·lic"), this), 4260, top, 1320);
        decimal(e, txtRSSupF + i, sup, top, 960, this);
        decimal(e, txtRSRadF + i, rad, top, 960, this);
        decimal(e, txtRSFactorF + i, fac, top, 960, this);
        resultat(e, txtRSKcalF + i, kcal, top, 1320, this);
    }
    // The skylights follow the last window row with 120 to spare: seven rows give 600 + 7 * 360 +
    // 120 = 3240, and the total then falls at 3840. Both move by themselves if kFiles changes, but
    // the frame's height does not.
    const int clara = 600 + kFiles * 360 + 120;
    etiqueta(QStringLiteral("Claraboies"), 120, clara + 30, this, true);
    decimal(e, txtRSSupC, sup, clara, 960, this);
    decimal(e, txtRSRadC, rad, clara, 960, this);
    decimal(e, txtRSFactorC, fac, clara, 960, this);
    resultat(e, txtRSKcalC, kcal, clara, 1320, this);
    total(e, QStringLiteral("Radiació Solar:"), txtTotRS, clara + 600, this);
}

PaginaRTransmisio::PaginaRTransmisio(EnllacGeneradors& e, QWidget* parent)
    : QGroupBox(QStringLiteral("Radiació i Transmisió  (Parets exteriors i Sostre)"), parent)
{
    pagina(this, "frmRTransmisio");
    // The left set of columns is for the walls, and the second set, with the p names, for the
    // doors. The roof row below puts its figures in the p columns too, because its shade, sun and
    // density controls take up the left half.
    const int den = 600, sup = 1620, dte = 2520, u = 3420, kcal = 4320;
    const int pSup = 6120, pDte = 7020, pU = 7920, pKcal = 8820;
    etiqueta(QStringLiteral("Parets exteriors"), 600, 240, this, true);
    etiqueta(QStringLiteral("Portes"), 6120, 240, this, true);
    etiqueta(QStringLiteral("Densitat:"), den, 480, this);
    // Only the first pair spells out its type: the list's element type is deduced from it, and the
    // plain braces after it convert to that type. Keep an explicit pair in the list or it no
    // longer compiles.
    for (const auto& [left, text] : {std::pair{sup, "Sup. M²"}, {dte, "DTE"}, {u, "U"}, {pSup, "Sup. M²"},
                                     {pDte, "DTE"}, {pU, "U"}})
        etiqueta(QString::fromUtf8(text), left + 120, 480, this);
    etiqueta(QStringLiteral("KCal/h"), kcal + 300, 480, this);
    etiqueta(QStringLiteral("KCal/h"), pKcal + 300, 480, this);
    // A wall and a door on one line share only the orientation; each has its own inputs and its
    // own result field. The step is 345 here, against 360 on the solar page.
    for (int i = 0; i < kFiles; ++i) {
        const int top = 720 + i * 345;
        etiqueta(calc::dades::orientacions()[size_t(i)], 180, top + 30, this, true);
        auto* densitat = e.llista(cboRTDEPa + i, this);
        llistaDecimal(densitat);
        lloc(densitat, den, top, 900, kAltLlista);
        decimal(e, txtRTSupPa + i, sup, top, 840, this);
        decimal(e, txtRTDTEPa + i, dte, top, 840, this);
        decimal(e, txtRTUPa + i, u, top, 840, this);
        resultat(e, txtRTKcalPa + i, kcal, top, 1260, this);
        decimal(e, txtRTSupPo + i, pSup, top, 840, this);
        decimal(e, txtRTDTEPo + i, pDte, top, 840, this);
        decimal(e, txtRTUPo + i, pU, top, 840, this);
        resultat(e, txtRTKcalPo + i, pKcal, top, 1260, this);
    }
    // Seven rows put the roof at 720 + 7 * 345 + 120 = 3255 and the total at 3795.
    const int sostre = 720 + kFiles * 345 + 120;
    etiqueta(QStringLiteral("Sostre"), 120, sostre + 30, this, true);
    lloc(e.opcio(optRTOmbraS, QStringLiteral("Ombra"), this), 900, sostre, 900);
    lloc(e.opcio(optRTSolS, QStringLiteral("Sol"), this), 1860, sostre, 720);
    etiqueta(QStringLiteral("Densitat:"), 2700, sostre + 30, this);
    auto* densitat = e.llista(cboRTDES, this);
    llistaDecimal(densitat);
    lloc(densitat, 3420, sostre, 900, kAltLlista);
    decimal(e, txtRTSupS, pSup, sostre, 840, this);
    decimal(e, txtRTDTES, pDte, sostre, 840, this);
    decimal(e, txtRTUS, pU, sostre, 840, this);
    resultat(e, txtRTKcalS, pKcal, sostre, 1260, this);
    total(e, QStringLiteral("Radiació i Transmisió:"), txtTotRT, sostre + 540, this);
}

PaginaTransmisio::PaginaTransmisio(EnllacGeneradors& e, QWidget* parent)
    : QGroupBox(QStringLiteral("Transmisió (Finestres, Parets interiors i Terra)"), parent)
{
    pagina(this, "frmTransmisio");
    const int sup = 6000, gu = 6960, u = 7920, kcal = 8880;
    etiqueta(QStringLiteral("Sup. M²"), sup + 120, 360, this);
    etiqueta(QStringLiteral("Guany"), gu + 180, 360, this);
    etiqueta(QStringLiteral("U"), u + 360, 360, this);
    etiqueta(QStringLiteral("KCal/h"), kcal + 300, 360, this);
    // Entry i of filesTransmissio() captions the row whose ids are i places after the bases, so
    // reordering that table without the ids would put captions beside the wrong fields. With five
    // rows the total stands at 660 + 5 * 420 + 240 = 3000.
    for (int i = 0; i < kTransmissio; ++i) {
        const int top = 660 + i * 420;
        etiqueta(calc::dades::filesTransmissio()[size_t(i)].caption, 180, top + 30, this, true);
        lloc(e.llista(cboTVidre + i, this), 1260, top, 4620, kAltLlista);
        decimal(e, txtTRSup + i, sup, top, 840, this);
        decimal(e, txtTRGu + i, gu, top, 840, this);
        decimal(e, txtTRU + i, u, top, 840, this);
        resultat(e, txtTRKcal + i, kcal, top, 1320, this);
    }
    total(e, QStringLiteral("Transmisió:"), txtTotT, 660 + kTransmissio * 420 + 240, this);
}

namespace {

// The four people groups of a heat page, from top.
void persones(EnllacGeneradors& e, int per, int quantitat, int calor, int kcal, QWidget* parent)
{
    etiqueta(QStringLiteral("Persones"), 120, 240, parent, true);
    etiqueta(QStringLiteral("Activitat"), 1800, 480, parent);
    etiqueta(QStringLiteral("Quantitat"), 4620, 480, parent);
    etiqueta(QStringLiteral("Calor (Kcal/h)"), 5640, 480, parent);
    etiqueta(QStringLiteral("KCal/h"), 7260, 480, parent);
    // The four id parameters are those of the first group, and the ids of the other groups must
    // follow each directly. Rows fall at 720, 1080, 1440 and 1800. plecsCalor() works out the foot
    // of the last row from the same 720 and 360, so a change here has to be made there too.
    for (int i = 0; i < kGrups; ++i) {
        const int top = 720 + i * 360;
        lloc(e.llista(per + i, parent), 600, top, 3840, kAltLlista);
        enter(e, quantitat + i, 4560, top, 900, parent);
        decimal(e, calor + i, 5640, top, 1080, parent);
        resultat(e, kcal + i, 6960, top, 1320, parent);
    }
}

// The air flows and their heat: infiltration, then ventilation, from top.
void aire(EnllacGeneradors& e, int ai, int kcalAi, int av, int kcalAv, int top, QWidget* parent)
{
    // The four fields of this block are results, so nothing is typed in it. Captions stand 30
    // lower than their fields to line up with the text inside. Called with top at 2280, it puts
    // the fields at 2580 and 2940, and plecsCalor() relies on the second figure.
    etiqueta(QStringLiteral("Infiltracions / Ventil·lació"), 4920, top, parent, true);
    etiqueta(QStringLiteral("Aire Infiltració:"), 4920, top + 330, parent);
    resultat(e, ai, 6480, top + 300, 1080, parent);
    resultat(e, kcalAi, 7680, top + 300, 1320, parent);
    etiqueta(QStringLiteral("Aire Ventil·lació:"), 4920, top + 690, parent);
    resultat(e, av, 6480, top + 660, 1080, parent);
    resultat(e, kcalAv, 7680, top + 660, 1320, parent);
}

// The heat, its safety factor and the effective heat, from top.
void totals(EnllacGeneradors& e, const char* calor, const char* efectiu, int tot, int fs, int totE, int top,
            QWidget* parent)
{
    // The order of this table is the order on screen. The parameter top is a local copy that moves
    // down 360 a row, so a start of 3720 gives 3720, 4080 and 4440. The safety factor is shown
    // through resultat() like the two heats.
    const std::pair<const char*, int> files[] = {{calor, tot}, {"Factor Seguretat:", fs}, {efectiu, totE}};
    for (const auto& [caption, id] : files) {
        etiqueta(QString::fromUtf8(caption), 4920, top + 30, parent, true);
        resultat(e, id, 7680, top, 1320, parent);
        etiqueta(QStringLiteral("KCal/h"), 9060, top + 30, parent);
        top += 360;
    }
}

// On a short screen a heat page's rooms under its people rows, under its air
// block and under its totals give all but a few pixels: the page gives what the
// window asks of every page there.
void plecsCalor(QGroupBox* pagina)
{
    // These are the edges of the blocks in pixels, worked out from the literals used by
    // persones(), aire() and totals(). The people rows, for example, end at 720 + 3 * 360 +
    // kAltLlista, that is 1800 plus the height of a list.
    const int persones = tw(720 + (kGrups - 1) * 360 + kAltLlista);
    const int aire = tw(2280);
    const int peuAire = tw(2940 + kAlt);
    const int totals = tw(3720);
    const int peuTotals = tw(3720 + 2 * 360 + kAlt);
    // Each pair is a height on the page and the pixels that can be given up there: the empty space
    // before the next block, less kQueda, which remains. The last space runs to the foot of the
    // frame, so pagina() must have sized the frame before this reads its height.
    disposarAmbPlecs(pagina, {{persones, aire - persones - kQueda},
                              {peuAire, totals - peuAire - kQueda},
                              {peuTotals, pagina->height() - peuTotals - kQueda}});
}

} // namespace

PaginaCIntern::PaginaCIntern(EnllacGeneradors& e, QWidget* parent) : QGroupBox(QStringLiteral("Calor Intern"), parent)
{
    pagina(this, "frmCIntern");
    persones(e, cboCIPer, txtCIPersones, txtCICalor, txtCIKcal, this);
    // The power block shares the heights of the air block to its right: lighting at 2580 beside
    // infiltration, power at 2940 beside ventilation. One foot in plecsCalor() therefore serves
    // both, and a further row on this side would need it moved. Lighting is entered in W but power
    // in kW.
    etiqueta(QStringLiteral("Potencia"), 120, 2280, this, true);
    etiqueta(QStringLiteral("Llums:"), 240, 2610, this);
    decimal(e, txtCILlums, 1080, 2580, 1080, this);
    etiqueta(QStringLiteral("W"), 2220, 2610, this);
    resultat(e, txtCIKcalLlums, 2640, 2580, 1320, this);
    etiqueta(QStringLiteral("Força:"), 240, 2970, this);
    decimal(e, txtCIForca, 1080, 2940, 1080, this);
    etiqueta(QStringLiteral("kW"), 2220, 2970, this);
    resultat(e, txtCIKcalForca, 2640, 2940, 1320, this);
    aire(e, txtCIAI, txtCIKcalAI, txtCIAV, txtCIKcalAV, 2280, this);
    totals(e, "Calor Sensible:", "Calor Sensible Efectiu:", txtTotCI, txtFSCI, txtTotCIE, 3720, this);
    plecsCalor(this);
}

PaginaCLatent::PaginaCLatent(EnllacGeneradors& e, QWidget* parent) : QGroupBox(QStringLiteral("Calor Latent"), parent)
{
    pagina(this, "frmCLatent");
    persones(e, cboCLPer, txtCLPersones, txtCLCalor, txtCLKcal, this);
    // With no power block, the left side stays empty here. The air block and the totals keep the
    // 2280 and 3720 of the other heat page, which lets one plecsCalor() fit both.
    aire(e, txtCLAI, txtCLKcalAI, txtCLAV, txtCLKcalAV, 2280, this);
    totals(e, "Calor Latent:", "Calor Latent Efectiu:", txtTotCL, txtFSCL, txtTotCLE, 3720, this);
    plecsCalor(this);
}

} // namespace vorlu
