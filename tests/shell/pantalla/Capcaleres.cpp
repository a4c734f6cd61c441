#include "tests/shell/pantalla/Capcaleres.h"

#include <cstdlib>
#include <QLabel>
#include <QList>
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
    const char* finestra;
    const char* text;
    QList<const char*> columnes;
};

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
    // The heating window's rooms.
    {"frmCalefaccio", "Superficie", {"txtDescrip_0"}},
    {"frmCalefaccio", "Tipus", {"cboTipus2_0"}},
    {"frmCalefaccio", "Necessitat calorífica", {"txtNecess_0"}},
    {"frmCalefaccio", "m2", {"txtSuperf_0"}},
    {"frmCalefaccio", "Alt. > 4m", {"chkAltura_0"}},
    {"frmCalefaccio", "Potència", {"txtPotencia_0"}},
};

// The window's caption of that text, its lines joined; nullptr for none.
const QLabel* etiquetaDe(const QWidget* finestra, const QString& text)
{
    for (const QLabel* l : finestra->findChildren<QLabel*>())
        if (l->window() == finestra && l->text().simplified() == text)
            return l;
    return nullptr;
}

} // namespace

QStringList capcaleresForaDeLesColumnes(const QWidget* finestra)
{
    QStringList faltes;
    for (const Capcalera& c : kCapcaleres) {
        if (finestra->objectName() != QLatin1String(c.finestra))
            continue;
        const QString text = QString::fromUtf8(c.text);
        const QLabel* capcalera = etiquetaDe(finestra, text);
        if (!capcalera) {
            faltes << QStringLiteral("no heading \"%1\"").arg(text);
            continue;
        }
        QRect columnes;
        for (const char* nom : c.columnes) {
            const auto* columna = finestra->findChild<QWidget*>(QString::fromLatin1(nom));
            if (!columna) {
                faltes << QStringLiteral("no column %1").arg(QLatin1String(nom));
                continue;
            }
            columnes |= QRect(columna->mapTo(finestra, QPoint(0, 0)), columna->size());
        }
        if (columnes.isEmpty() || !capcalera->isVisible())
            continue;
        const QRect lloc = llocDibuixat(capcalera, finestra);
        const int desviacio = std::abs(lloc.center().x() - columnes.center().x());
        if (desviacio > columnes.width() / 6 + 2 || lloc.bottom() > columnes.top())
            faltes << QStringLiteral("\"%1\" %2 stands %3 px off the middle of its column %4")
                          .arg(text, enParaules(lloc))
                          .arg(desviacio)
                          .arg(enParaules(columnes));
    }
    return faltes;
}

} // namespace vorlu::test
