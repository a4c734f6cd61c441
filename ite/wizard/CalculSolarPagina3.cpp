#include "ite/wizard/CalculSolarPagina3.h"

#include <algorithm>

#include "calc/solar_heating/FChartACS.h"
#include "platform/vb/VbFormat.h"
#include "platform/vb/VbNumber.h"
#include "platform/vb/VbText.h"

namespace vorlu {

namespace {

constexpr qint16 kPeriodeAnual = 13;

bool anual(const CalculoACSSolar& c)
{
    const PeriodeACS* p = periodeACS(vb::Trim(c.Mes));
    return p && p->periode == kPeriodeAnual;
}

const CampPagina3& camp(QString DadesPagina3::*valor)
{
    const auto camps = campsPagina3();
    return *std::find_if(camps.begin(), camps.end(), [valor](const CampPagina3& c) { return c.text == valor; });
}

// Puts text into the page's value when its box holds its default and text is not empty.
void portar(DadesPagina3& d, QString DadesPagina3::*valor, const QString& text)
{
    if (!text.isEmpty() && campPerDefecte3(camp(valor), d.*valor))
        d.*valor = text;
}

// A figure as a box shows it; nothing for 0.
QString xifra(double v)
{
    return v == 0 ? QString() : vb::numeroPla(v);
}

} // namespace

bool campPerDefecte3(const CampPagina3& camp, const QString& text)
{
    const QString t = vb::Trim(text);
    return t.isEmpty() || (camp.forma == FormaCamp3::Xifra && t == QLatin1String("0"));
}

void PortarCalculSolar(const CalculoACSSolar& c, DadesPagina3& d)
{
    // Demand and coverage of the year only, from a calculation that has a demand.
    if (anual(c) && c.Demanda > 0) {
        portar(d, &DadesPagina3::DemandaAnual, vb::Format(c.Demanda, QStringLiteral("###,##0.00")));
        const double cobertura = std::clamp(100 * c.Fraccion, 0.0, 100.0);
        portar(d, &DadesPagina3::CoberturaAnual, vb::Format(cobertura, QStringLiteral("0.00")));
    }
    portar(d, &DadesPagina3::GrausDesvia1, xifra(c.Orientacion));
    portar(d, &DadesPagina3::GrausInclina1, xifra(c.Inclinacion));
    portar(d, &DadesPagina3::MarcaCaptador, c.Marca);
    portar(d, &DadesPagina3::ModelCaptador, c.Modelo);
    portar(d, &DadesPagina3::SuperfObertura, xifra(c.Superficie));
    portar(d, &DadesPagina3::NumCaptadors, xifra(c.Captadores));
    portar(d, &DadesPagina3::VolumAcumulacio, xifra(c.VolumAcum));
}

void PortarCalculSolar(const CalculoACSSolar& c, ProyectoITE& ite)
{
    const DadesPagina3 abans = LlegirPagina3(ite);
    DadesPagina3 despres = abans;
    PortarCalculSolar(c, despres);
    for (const CampPagina3& camp : campsPagina3())
        if (camp.text && despres.*camp.text != abans.*camp.text)
            ite.*camp.membre = despres.*camp.text;
}

} // namespace vorlu
