/*
 * Checks that a window's captions are drawn over the columns of controls they head. A fixed table
 * pairs caption texts with the object names of the columns' first controls. For the rows of the
 * given window, the check joins the rectangles of those controls, looks for the matching label
 * closest above them, and compares where its text is drawn with the joined rectangle. Positions
 * are in the window's own pixels and hidden widgets are passed over, so the window must be shown
 * and laid out beforehand. Faults come back as sentences, and an empty list means none was found.
 */
#include "tests/shell/pantalla/Capcaleres.h"

#include <cstdlib>
#include <QLabel>
#include <QList>
#include <QPair>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>

#include "tests/shell/pantalla/LecturaVista.h"

namespace vorlu::test {

namespace {

// A heading and the first control of each column it heads, as the window's
// certificate form draws them.
struct Capcalera
{
    // Compared with the window's objectName; rows for other windows are passed over.
    const char* finestra;
    // Decoded as UTF-8 and compared whole with the label's simplified text, so it must be written
    // with single spaces and no line breaks, even where the window breaks the caption over two
    // lines.
    const char* text;
    // Object names, looked up at whatever depth below the window. With two names the heading is
    // measured against both controls together, as one span.
    QList<const char*> columnes;
    // Centred over its columns, or set at the left of its column, a little in.
    bool centrada = true;
};

// One caption may stand in several rows of the same window, as "KCal/h" does for frmGeneradors.
// The columns then tell which label is meant, so such rows must differ in their control.
const Capcalera kCapcaleres[] = {
    // Maintenance page 3: the equipment rows, "Pot. tèrmica nominal (kW)" over Calor and Fred.
    {"frmMante3", "Unitats", {"txtUnitats0"}},
    {"frmMante3", "Tipus (2)", {"txtTipus0"}},
    {"frmMante3", "Marca i model", {"txtMarcaModel0"}},
    {"frmMante3", "Calor", {"txtPotCalor0"}},
    {"frmMante3", "Fred", {"txtPotFred0"}},
    {"frmMante3", "Pot. tèrmica nominal (kW)", {"txtPotCalor0", "txtPotFred0"}},
    {"frmMante3", "Font d'energia (3)", {"txtFontEnerg0"}},
    {"frmMante3", "Refrigerant (4)", {"txtRefrigerant0"}},
    // ITE-7 page 3: the boilers and the gas.
    {"frmSiete3", "Tipus de caldera", {"txtTipus0"}},
    {"frmSiete3", "Marca i model", {"txtMarcaModel0"}},
    {"frmSiete3", "Pot. tèrmica nominal (kW)", {"txtPotCalor0"}},
    {"frmSiete3", "Font d'energia (4)", {"txtFontEnerg0"}},
    {"frmSiete3", "Familia de gas (4)", {"txtFamilia0"}},
    {"frmSiete3", "Forma de subministrament (4)", {"txtForma0"}},
    // ITE page 3: the collectors.
    {"frmRiteESP3", "MARCA", {"txtMarcaCaptador"}},
    {"frmRiteESP3", "MODEL", {"txtModelCaptador"}},
    {"frmRiteESP3", "m2", {"txtSuperficieObertura"}},
    {"frmRiteESP3", "POTENCIA ÚTIL NOMINAL EQUIVALENT(kW)", {"txtPotEquivalent"}},
    {"frmRiteESP3", "QUANTITAT", {"txtNumCaptadors"}},
    // Maintenance pages 4 and 5: the results.
    {"frmMante4", "Resultats", {"txtProva0"}},
    {"frmMante5", "Resultats", {"txtProva0"}},
    // The thermal loads' pages: sun through glass, walls and doors, transmission, people.
    {"frmGeneradors", "Sup. M²", {"txtRSSupF_0"}, false},
    {"frmGeneradors", "Radiació", {"txtRSRadF_0"}, false},
    {"frmGeneradors", "Factor", {"txtRSFactorF_0"}, false},
    {"frmGeneradors", "KCal/h", {"txtRSKcalF_0"}, false},
    {"frmGeneradors", "Densitat:", {"cboRTDEPa_0"}, false},
    {"frmGeneradors", "Sup. M²", {"txtRTSupPa_0"}, false},
    {"frmGeneradors", "DTE", {"txtRTDTEPa_0"}, false},
    {"frmGeneradors", "U", {"txtRTUPa_0"}, false},
    {"frmGeneradors", "KCal/h", {"txtRTKcalPa_0"}, false},
    {"frmGeneradors", "Sup. M²", {"txtRTSupPo_0"}, false},
    {"frmGeneradors", "DTE", {"txtRTDTEPo_0"}, false},
    {"frmGeneradors", "U", {"txtRTUPo_0"}, false},
    {"frmGeneradors", "KCal/h", {"txtRTKcalPo_0"}, false},
    {"frmGeneradors", "Sup. M²", {"txtTRSup_0"}, false},
    {"frmGeneradors", "Guany", {"txtTRGu_0"}, false},
    {"frmGeneradors", "U", {"txtTRU_0"}, false},
    {"frmGeneradors", "KCal/h", {"txtTRKcal_0"}, false},
    {"frmGeneradors", "Activitat", {"cboCIPer_0"}, false},
    {"frmGeneradors", "Quantitat", {"txtCIPersones_0"}, false},
    {"frmGeneradors", "Calor (Kcal/h)", {"txtCICalor_0"}, false},
    {"frmGeneradors", "KCal/h", {"txtCIKcal_0"}, false},
    {"frmGeneradors", "Activitat", {"cboCLPer_0"}, false},
    {"frmGeneradors", "Quantitat", {"txtCLPersones_0"}, false},
    {"frmGeneradors", "Calor (Kcal/h)", {"txtCLCalor_0"}, false},
    {"frmGeneradors", "KCal/h", {"txtCLKcal_0"}, false},
    // The heating window's rooms.
    {"frmCalefaccio", "Superficie", {"txtDescrip_0"}},
    {"frmCalefaccio", "Tipus", {"cboTipus2_0"}},
    {"frmCalefaccio", "Necessitat calorífica", {"txtNecess_0"}},
    {"frmCalefaccio", "m2", {"txtSuperf_0"}},
    {"frmCalefaccio", "Alt. > 4m", {"chkAltura_0"}},
    {"frmCalefaccio", "Potència", {"txtPotencia_0"}},
};

// The caption of that text (its lines joined) shown nearest above the columns
// (a line's rounding into them aside): the lowest, then the nearest sideways;
// nullptr for none.
const QLabel* capcaleraSobre(const QWidget* finestra, const QString& text, const QRect& columnes)
{
    const QLabel* millor = nullptr;
    // Belongs to millor and has no meaning until millor is set.
    QPair<int, int> distancia;
    for (const QLabel* l : finestra->findChildren<QLabel*>()) {
        // findChildren also returns labels of dialogs that have this window as parent; comparing
        // window() leaves those out.
        if (l->window() != finestra || !l->isVisible() || l->text().simplified() != text)
            continue;
        const QRect lloc = llocDibuixat(l, finestra);
        // With the columns' top at 100, a caption whose last pixel row is 102 still counts as
        // above them, and one ending at 103 does not.
        if (lloc.bottom() > columnes.top() + 2)
            continue;
        // Pairs compare by their first number, then by their second: (5, 40) beats (8, 0), so the
        // sideways distance decides only between captions that end at the same height.
        const QPair<int, int> d(columnes.top() - lloc.bottom(),
                                std::abs(lloc.center().x() - columnes.center().x()));
        if (!millor || d < distancia) {
            millor = l;
            distancia = d;
        }
    }
    return millor;
}

} // namespace

QStringList capcaleresForaDeLesColumnes(const QWidget* finestra)
{
    QStringList faltes;
    for (const Capcalera& c : kCapcaleres) {
        if (finestra->objectName() != QLatin1String(c.finestra))
            continue;
        const QString text = QString::fromUtf8(c.text);
        // Starts null, so that uniting it with the first column gives that column's rectangle
        // unchanged.
        QRect columnes;
        bool mostrades = true;
        for (const char* nom : c.columnes) {
            const auto* columna = finestra->findChild<QWidget*>(QString::fromLatin1(nom));
            // A missing control is a fault even when its view is not the one shown, because hidden
            // controls are still found by name. Its heading is then not looked for.
            if (!columna) {
                faltes << QStringLiteral("no column %1").arg(QLatin1String(nom));
                mostrades = false;
                continue;
            }
            mostrades = mostrades && columna->isVisible();
            columnes |= QRect(columna->mapTo(finestra, QPoint(0, 0)), columna->size());
        }
        // A column of another view is read with that view.
        if (!mostrades)
            continue;
        const QLabel* capcalera = capcaleraSobre(finestra, text, columnes);
        if (!capcalera) {
            faltes << QStringLiteral("no heading \"%1\" shown over its column %2").arg(text, enParaules(columnes));
            continue;
        }
        const QRect lloc = llocDibuixat(capcalera, finestra);
        const int desviacio = std::abs(lloc.center().x() - columnes.center().x());
        // A span 120 px wide allows 120 / 6 + 2 = 22 px off the middle. A caption set at the left
        // is judged by its left edge instead: over a column from 50 to 149, whose middle is 99, it
        // must start between 48 and 99.
        if (c.centrada && desviacio > columnes.width() / 6 + 2)
            faltes << QStringLiteral("\"%1\" %2 stands %3 px off the middle of its columns %4")
                          .arg(text, enParaules(lloc))
                          .arg(desviacio)
                          .arg(enParaules(columnes));
        else if (!c.centrada && (lloc.left() < columnes.left() - 2 || lloc.left() > columnes.center().x()))
            faltes << QStringLiteral("\"%1\" %2 does not begin in the left half of its column %3")
                          .arg(text, enParaules(lloc), enParaules(columnes));
    }
    return faltes;
}

} // namespace vorlu::test
