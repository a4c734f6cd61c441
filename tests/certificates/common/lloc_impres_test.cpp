// What a text box takes for its place on the printed sheet: the fit of a text
// in a place, and the certificates' tables over realistic values seen cut.
#include "certificates/ite7/LimitsSiete.h"
#include "certificates/maintenance/LimitsMante.h"
#include "certificates/petroleum/LimitsPetroleos.h"
#include "ite/wizard/LimitsITE.h"
#include "widgets/EntradaText.h"
#include "widgets/hub/LimitsCaixes.h"
#include "widgets/hub/LlocImpres.h"

#include <gtest/gtest.h>
#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QWidget>

namespace vorlu::test {
namespace {

// The lines a text takes in a document laid out as the report documents are:
// at 96 dots an inch, Liberation Sans at its size in a box of that width.
int liniesDocument(const QString& text, double amplada, double punts)
{
    static QImage dispositiu = [] {
        QImage i(1, 1, QImage::Format_RGB32);
        i.setDotsPerMeterX(qRound(96 / 0.0254));
        i.setDotsPerMeterY(qRound(96 / 0.0254));
        return i;
    }();
    QTextDocument doc;
    doc.documentLayout()->setPaintDevice(&dispositiu);
    doc.setUseDesignMetrics(true);
    doc.setDocumentMargin(0);
    doc.setHtml(QStringLiteral(
                    "<html><body style=\"font-family: 'Liberation Sans'; font-size: %1pt\">%2</body></html>")
                    .arg(punts)
                    .arg(text.toHtmlEscaped().replace(QLatin1Char('\n'), QLatin1String("<br/>"))));
    doc.setTextWidth(amplada);
    doc.documentLayout()->documentSize();
    int linies = 0;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        linies += b.layout()->lineCount();
    return linies;
}

TEST(LlocImpres, TextFitsAsTheDocumentLaysItOut)
{
    const QStringList textos = {
        QStringLiteral("Junkers Cerapur Excellence ZWBE 30-4 C"),
        QStringLiteral("Vandellòs i l'Hospitalet de l'Infant"),
        QStringLiteral("R-32, 1,40 kg (0,95 t CO2 eq)"),
        QStringLiteral("ÀÉÍÓÚ ÇÑ MWMWMW àéíóú"),
        QStringLiteral("Caldera mural de condensació"),
        QStringLiteral("WWWWW WWWWWWWWW WWWWW WWW"),
        QStringLiteral("93 876 54 32 / 659 12 34 56"),
        QStringLiteral("ab\ncd"),
    };
    for (double amplada : {96.0, 105.0, 154.0, 175.0, 355.0})
        for (double punts : {8.0, 9.0}) {
            for (const QString& t : textos)
                EXPECT_EQ(liniesImpreses(t, amplada, punts), liniesDocument(t, amplada, punts))
                    << t.toStdString() << " in " << amplada << " at " << punts;
            // Runs of capitals on both sides of each line's end.
            for (int n = 1; n <= 60; ++n) {
                const QString w(n, QLatin1Char('W'));
                const int linies = liniesDocument(w, amplada, punts);
                EXPECT_EQ(liniesImpreses(w, amplada, punts), linies) << n << " W in " << amplada;
                EXPECT_TRUE(capAlLloc(w, {amplada, linies, punts}));
                EXPECT_FALSE(capAlLloc(w, {amplada, linies - 1, punts}));
            }
        }
    EXPECT_EQ(liniesImpreses(QString(), 96, 8), 0);
    // No place: any text.
    EXPECT_TRUE(capAlLloc(QString(500, QLatin1Char('W')), {}));
}

const LimitCaixa* entrada(const char* pagina, const char* caixa)
{
    for (LimitsCaixes taula :
         {limitsCaixesITE(), limitsCaixesMante(), limitsCaixesSiete(), limitsCaixesPetroleos()})
        for (const LimitCaixa& l : taula)
            if (QLatin1String(l.finestra) == QLatin1String(pagina) &&
                QLatin1String(l.caixa) == QLatin1String(caixa))
                return &l;
    return nullptr;
}

struct ValorReal
{
    const char* pagina;
    const char* caixa;
    const char* valor;
};

// Values an office writes, each printing whole on its sheet: the ones seen cut,
// and one of each kind of place.
TEST(LimitsCaixes, RealisticValuesFitTheirPlaces)
{
    const ValorReal valors[] = {
        {"frmMante3", "txtMarcaModel0", "Junkers Cerapur Excellence ZWBE 30-4 C"},
        {"frmMante3", "txtTipus1", "Caldera mural de condensació"},
        {"frmMante3", "txtTipus2", "Bomba de calor aire-aigua reversible"},
        {"frmMante3", "txtTipus3", "Refredadora condensada per aire"},
        {"frmMante3", "txtFontEnerg0", "Gas liquat del petroli (GLP)"},
        {"frmMante3", "txtRefrigerant0", "R-32, 1,40 kg (0,95 t CO2 eq)"},
        {"frmMante3", "txtUnitats6", "2 interiors + 1 exterior"},
        {"frmMante3", "txtPotCalor4", "24,0 (ACS 30,0)"},
        {"frmSiete3", "txtTipus0", "Caldera de condensació de gasoil"},
        {"frmSiete3", "txtMarcaModel1", "Vaillant ecoTEC plus VMW 32CS/1-5 (N-ES)"},
        {"frmSiete3", "txtForma1", "Canalitzat des de xarxa de distribució"},
        {"frmRiteESP1", "txtPoblacion", "Vandellòs i l'Hospitalet de l'Infant"},
        {"frmRiteESP1", "txtNaveInstalacion", "Naus 3 i 4, edifici B"},
        {"frmRiteESP1", "txtComarcaInstalacion", "Baix Llobregat"},
        {"frmRiteESP1", "txtMunicipioInstalacion", "Sant Andreu de la Barca"},
        {"frmRiteESP1", "txtPoligonoInstalacion", "Polígon Industrial Can Roqueta, sector Can Oller"},
        {"frmRiteESP1", "txtTelefono", "93 876 54 32 / 659 12 34 56"},
        {"frmRiteESP1", "txtFax", "+34 938 765 432 ext. 215"},
        {"frmRiteESP1", "txtDniRepre", "X1234567L"},
        {"frmRiteESP3", "txtGrupsCaptador", "2 grups de 4 captadors"},
        {"frmRiteESP3", "txtCtrlVisualUnits", "1 per habitatge"},
        {"frmRiteESP3", "txtSuperficieObertura", "2,51"},
        {"frmRiteESP3", "txtPotEquivalent2", "1.757,0"},
        {"frmRiteESP3", "txtNumCaptadors3", "12"},
        {"frmRiteESP4", "txtDni", "B12345674"},
        {"frmRiteESP4", "txtTelefono1", "972 12 34 56 / 972 65 43 21"},
        {"frmMante1", "txtTelefono", "93 876 54 32 / 659 12 34 56"},
        {"frmMante2", "txtFax", "+34 938 765 432 ext. 215"},
        {"frmSiete2", "txtDniCif", "ESB12345674"},
    };
    for (const ValorReal& v : valors) {
        const LimitCaixa* l = entrada(v.pagina, v.caixa);
        ASSERT_NE(l, nullptr) << v.pagina << "." << v.caixa;
        const QString valor = QString::fromUtf8(v.valor);
        EXPECT_TRUE(capAlLloc(valor, l->lloc)) << v.pagina << "." << v.caixa << ": " << v.valor;
        EXPECT_LE(valor.size(), l->columna) << v.pagina << "." << v.caixa;
    }
}

// The room measured with ordinary text: what each place holds at the least.
TEST(LimitsCaixes, PlacesHoldTheRoomMeasuredOnTheSheet)
{
    const ValorReal valors[] = {
        // 38 characters.
        {"frmMante3", "txtMarcaModel3", "Saunier Duval Thema Condens F 25 E-ES1"},
        // 48 characters.
        {"frmSiete3", "txtMarcaModel0", "Baxi Platinum Compact Eco 24/24F, caldera de gas"},
        // 64 characters.
        {"frmRiteESP1", "txtPoblacion", "Vandellòs i l'Hospitalet de l'Infant, urbanització Sant Jordi 12"},
        // 35 characters.
        {"frmRiteESP1", "txtNaveInstalacion", "Naus 3 i 4, edifici B, planta baixa"},
    };
    for (const ValorReal& v : valors) {
        const LimitCaixa* l = entrada(v.pagina, v.caixa);
        ASSERT_NE(l, nullptr) << v.pagina << "." << v.caixa;
        EXPECT_TRUE(capAlLloc(QString::fromUtf8(v.valor), l->lloc)) << v.pagina << "." << v.caixa;
    }
}

// Every box given a place is one whose column's width of capitals the place
// does not print whole, and its caption names it.
TEST(LimitsCaixes, APlaceStandsWhereTheColumnOfCapitalsWouldNotFit)
{
    int amb = 0;
    for (LimitsCaixes taula :
         {limitsCaixesITE(), limitsCaixesMante(), limitsCaixesSiete(), limitsCaixesPetroleos()})
        for (const LimitCaixa& l : taula) {
            if (l.lloc.amplada <= 0)
                continue;
            ++amb;
            EXPECT_FALSE(capAlLloc(QString(l.columna, QLatin1Char('W')), l.lloc))
                << l.finestra << "." << l.caixa;
            EXPECT_NE(l.titol, nullptr) << l.finestra << "." << l.caixa;
        }
    EXPECT_GT(amb, 0);
}

QString senseBlancs(const QString& text)
{
    return QString(text).remove(QLatin1Char(' '));
}

// A box whose save keeps its text without blanks is measured as stored and
// printed: digits that fit one line pass although the typed text with its
// blanks would take two; the same text in a box without that form is refused.
TEST(LimitsCaixes, ABoxIsMeasuredInItsStoredForm)
{
    static constexpr LimitCaixa kTaula[] = {{"frmProva", "txtTelefono", 50, {169, 1}, "Telèfon"},
                                            {"frmProva", "txtFax", 50, {169, 1}, "Fax"}};
    QWidget pagina;
    pagina.setObjectName(QStringLiteral("frmProva"));
    auto* telefon = new QLineEdit(&pagina);
    telefon->setObjectName(QStringLiteral("txtTelefono"));
    auto* fax = new QLineEdit(&pagina);
    fax->setObjectName(QStringLiteral("txtFax"));
    aplicarLimits(&pagina, kTaula);
    posarFormaDesada(telefon, &senseBlancs);
    const QString text = QStringLiteral("1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6 7 8 9 0 1 2 3 4");
    ASSERT_FALSE(capAlLloc(text, {169, 1}));
    ASSERT_TRUE(capAlLloc(senseBlancs(text), {169, 1}));
    telefon->setText(text);
    fax->setText(text);
    EXPECT_EQ(textImpres(telefon), senseBlancs(text));
    EXPECT_TRUE(textCap(telefon));
    EXPECT_FALSE(textCap(fax));
    EXPECT_EQ(
        missatgeTextNoCap(fax),
        QStringLiteral("«Fax» no cap sencer al seu lloc del certificat imprès: escurci'l o abreugi'l."));
}

} // namespace
} // namespace vorlu::test
