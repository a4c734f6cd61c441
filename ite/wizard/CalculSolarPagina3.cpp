/*
 * Carries the figures of an accepted solar calculation into page 3 and reports the typed values it
 * left alone. The table kPortats drives the work: each entry ties a box to a function that draws
 * its text from a calculation, where an empty text means there is nothing to give.
 * PortarCalculSolar runs that function on the new and the previous calculation, which is how it
 * tells a carried value from a typed one. The overload for the record wraps the one for the page.
 */
#include "ite/wizard/CalculSolarPagina3.h"

#include <algorithm>
#include <optional>

#include "calc/solar_heating/FChartACS.h"
#include "platform/vb/VbFormat.h"
#include "platform/vb/VbNumber.h"
#include "platform/vb/VbText.h"
#include "widgets/hub/CarregaPagina.h"

namespace vorlu {

namespace {

constexpr qint16 kPeriodeAnual = 13;

bool anual(const CalculoACSSolar& c)
{
    // A period name that is not found gives null, which counts as not annual, so demand and
    // coverage stay empty.
    const PeriodeACS* p = periodeACS(vb::Trim(c.Mes));
    return p && p->periode == kPeriodeAnual;
}

const CampPagina3& camp(QString DadesPagina3::*valor)
{
    // The search result is dereferenced unchecked, so every member named in kPortats must also be
    // in campsPagina3.
    const auto camps = campsPagina3();
    return *std::find_if(camps.begin(), camps.end(), [valor](const CampPagina3& c) { return c.text == valor; });
}

// A figure as a box shows it; nothing for 0.
QString xifra(double v)
{
    return v == 0 ? QString() : vb::numeroPla(v);
}

QString demanda(const CalculoACSSolar& c)
{
    return anual(c) && c.Demanda > 0 ? vb::Format(c.Demanda, QStringLiteral("###,##0.00")) : QString();
}

QString cobertura(const CalculoACSSolar& c)
{
    // Of the year only, from a calculation that has a demand.
    if (!anual(c) || c.Demanda <= 0)
        return {};
    // A fraction of 0.6534 gives 65.34, and 1.2 is cut to 100. Unlike xifra, a fraction of 0 still
    // gives a text.
    return vb::Format(std::clamp(100 * c.Fraccion, 0.0, 100.0), QStringLiteral("0.00"));
}

// A box the calculation fills: its value on the page, its name in the message
// and what a calculation gives it ("" for nothing).
struct Portat
{
    QString DadesPagina3::*valor;
    const char* nom;
    QString (*del)(const CalculoACSSolar&);
};

// In the page's order.
const Portat kPortats[] = {
    {&DadesPagina3::DemandaAnual, "Demanda energètica anual estimada", &demanda},
    {&DadesPagina3::CoberturaAnual, "Cobertura anual estimada", &cobertura},
    {&DadesPagina3::GrausDesvia1, "Orientació: graus de desviació respecte el sud",
     [](const CalculoACSSolar& c) { return xifra(c.Orientacion); }},
    {&DadesPagina3::GrausInclina1, "Inclinació respecte l'horitzontal",
     [](const CalculoACSSolar& c) { return xifra(c.Inclinacion); }},
    {&DadesPagina3::MarcaCaptador, "MARCA, fila 1 de CAPTACIÓ", [](const CalculoACSSolar& c) { return c.Marca; }},
    {&DadesPagina3::ModelCaptador, "MODEL, fila 1 de CAPTACIÓ", [](const CalculoACSSolar& c) { return c.Modelo; }},
    {&DadesPagina3::SuperfObertura, "m2, fila 1 de CAPTACIÓ",
     [](const CalculoACSSolar& c) { return xifra(c.Superficie); }},
    {&DadesPagina3::NumCaptadors, "QUANTITAT, fila 1 de CAPTACIÓ",
     [](const CalculoACSSolar& c) { return xifra(c.Captadores); }},
    {&DadesPagina3::VolumAcumulacio, "Volum d'acumulació total",
     [](const CalculoACSSolar& c) { return xifra(c.VolumAcum); }},
};

} // namespace

bool campPerDefecte3(const CampPagina3& camp, const QString& text)
{
    // A "0" counts as untouched only in a figure box; in any other box it is something the user
    // typed.
    const QString t = vb::Trim(text);
    return t.isEmpty() || (camp.forma == FormaCamp3::Xifra && t == QLatin1String("0"));
}

bool Pagina3PerOmplir(qint16 tipoAccion, const ProyectoITE& ite)
{
    switch (carregaPagina(tipoAccion, ite.Pagina3)) {
    case CarregaPagina::PerDefecte:
        return true;
    case CarregaPagina::Res:
        return false;
    case CarregaPagina::Omplir:
        break;
    }
    // -1 marks an accepted page, which must not be filled again.
    if (ite.Pagina3 == -1)
        return false;
    const auto camps = campsPagina3();
    return std::all_of(camps.begin(), camps.end(), [&ite](const CampPagina3& c) {
        return c.forma != FormaCamp3::Xifra || vb::Trim(ite.*c.membre).isEmpty();
    });
}

bool mateixValor3(const QString& pagina, const QString& calcul)
{
    const std::optional<double> a = vb::llegirNumero(pagina);
    const std::optional<double> b = vb::llegirNumero(calcul);
    if (a && b)
        return *a == *b;
    return vb::Trim(pagina) == vb::Trim(calcul);
}

QList<ValorEscrit3> PortarCalculSolar(const CalculoACSSolar& c, DadesPagina3& d, const CalculoACSSolar* anterior)
{
    static const DadesPagina3 kDefectes = PerDefectePagina3();
    QList<ValorEscrit3> escrits;
    for (const Portat& p : kPortats) {
        QString& caixa = d.*p.valor;
        const QString nou = p.del(c);
        const QString abans = anterior ? p.del(*anterior) : QString();
        // If the previous calculation gave "2" and the box still holds "2", it takes the new text.
        // If the user emptied the box, this test fails and so does the next, because abans is not
        // empty; the box stays empty and is reported.
        if (!abans.isEmpty() && vb::Trim(caixa) == abans) {
            // Carried by the previous calculation: it follows the new one.
            caixa = nou.isEmpty() ? kDefectes.*p.valor : nou;
        } else if (campPerDefecte3(camp(p.valor), caixa) && (abans.isEmpty() || !vb::Trim(caixa).isEmpty())) {
            // Never carried and never typed: it takes what the calculation gives.
            if (!nou.isEmpty())
                caixa = nou;
        } else if (!nou.isEmpty() && !mateixValor3(caixa, nou)) {
            // Typed, or emptied where the previous calculation had put its value.
            escrits.append({QString::fromUtf8(p.nom), caixa, nou});
        }
    }
    return escrits;
}

QList<ValorEscrit3> PortarCalculSolar(const CalculoACSSolar& c, ProyectoITE& ite, const CalculoACSSolar* anterior)
{
    const DadesPagina3 abans = LlegirPagina3(ite);
    DadesPagina3 despres = abans;
    QList<ValorEscrit3> escrits = PortarCalculSolar(c, despres, anterior);
    // Entries without a text member are skipped. Comparing shown values, not stored ones, keeps
    // members the calculation did not change as they were.
    for (const CampPagina3& camp : campsPagina3())
        if (camp.text && despres.*camp.text != abans.*camp.text)
            ite.*camp.membre = despres.*camp.text;
    return escrits;
}

QString MissatgeValorsEscrits(const QList<ValorEscrit3>& escrits)
{
    QString text = QStringLiteral("Pàgina 3 conserva valors escrits a mà que no coincideixen amb el càlcul:");
    for (const ValorEscrit3& e : escrits) {
        const QString pagina = vb::Trim(e.pagina);
        // One arg call fills all the places in a single pass, so a typed value containing "%3" is
        // not expanded.
        text += QStringLiteral("\n«%1»: pàgina %2, càlcul %3")
                    .arg(e.nom, pagina.isEmpty() ? QStringLiteral("buida") : pagina, e.calcul);
    }
    return text;
}

} // namespace vorlu
