#include <gtest/gtest.h>
#include <QHash>

#include "reports/PlantillaInforme.h"

using namespace vorlu;

namespace {

// Fields by name, and by "Tabla:Campo" for other tables.
class FuenteMapa final : public FuenteCampos
{
public:
    QHash<QString, QVariant> campos;
    std::optional<QVariant> valor(const QString& tabla, const QString& campo) const override
    {
        const QString clave = tabla.isEmpty() ? campo : tabla + QLatin1Char(':') + campo;
        for (auto it = campos.cbegin(); it != campos.cend(); ++it)
            if (it.key().compare(clave, Qt::CaseInsensitive) == 0)
                return it.value();
        return std::nullopt;
    }
};

PlantillaInforme analizar(const QString& texto)
{
    QString error;
    std::optional<PlantillaInforme> p = PlantillaInforme::analizar(texto, &error);
    EXPECT_TRUE(p.has_value()) << error.toStdString();
    return p ? std::move(*p) : PlantillaInforme();
}

struct CasoFiltro
{
    QVariant valor;
    const char* filtros;
    const char* esperado;
};

} // namespace

TEST(PlantillaFiltros, TurnValuesIntoTheFormsText)
{
    const QVariant nulo;
    const CasoFiltro casos[] = {
        {qint64(-1), "tick", "\u2612"},
        {qint64(0), "tick", "\u2610"},
        {nulo, "tick", "\u2610"},
        {QStringLiteral("  "), "tick", "\u2610"},
        {QStringLiteral("0"), "tick", "\u2610"},
        {QStringLiteral("Mixta"), "tick", "\u2612"},
        {qint64(-1), "untick", "\u2610"},
        {nulo, "untick", "\u2612"},
        {qint64(-1), "yesno", "Sí"},
        {1234.5, "format:###,##0.00", "1.234,50"},
        {1250.75, "format:###,##0.00", "1.250,75"},
        {28.0, "format:###,##0.##", "28"},
        {0.0, "format:###,##0.##", "0"},
        {1234.0, "format:###,##0.##", "1.234"},
        {28.5, "format:###,##0.##", "28,5"},
        {QStringLiteral("28"), "format:###,##0.##", "28"},
        {12.0, "format:##0.0#", "12,0"},
        {QStringLiteral("2,5"), "format:###,##0.00", "2,50"},
        {QStringLiteral("sud"), "format:###,##0.00", "sud"},
        {0.0, "nozero|format:###,##0.00", ""},
        {QStringLiteral("0,0"), "nozero", ""},
        {nulo, "format:###,##0.00", ""},
        {12.5, "", "12,5"},
        {qint64(24), "", "24"},
        {QStringLiteral("05/03/2024"), "longdate", "5 de març de 2024"},
        {QStringLiteral("1/4/2024"), "longdate", "1 d'abril de 2024"},
        {QStringLiteral("31/10/2023"), "longdate", "31 d'octubre de 2023"},
        {QStringLiteral("pendent"), "longdate", "pendent"},
        {QStringLiteral("1/8/2024"), "date", "01/08/2024"},
        {QStringLiteral("calefacció"), "upper", "CALEFACCIÓ"},
        {QStringLiteral(" "), "default:-", "-"},
        {QStringLiteral("R-32"), "default:-", "R-32"},
        {12.5, "format:###,##0.00|unit: kg", "12,50\u00A0kg"},
        {QStringLiteral("28"), "unit:°", "28°"},
        {nulo, "unit: kg", ""},
        {0.0, "nozero|format:###,##0.00|unit: kg", ""},
        {QStringLiteral(" "), "unit:°", ""},
        // A unit only after a figure: what was typed with its own words stays alone.
        {QStringLiteral("300"), "unit: l", "300\u00A0l"},
        {QStringLiteral("300 "), "unit: l", "300\u00A0l"},
        {QStringLiteral("300 l"), "unit: l", "300 l"},
        {QStringLiteral("-"), "unit: %", "-"},
        {QStringLiteral("aprox. 300"), "unit: kWh", "aprox. 300\u00A0kWh"},
        {QStringLiteral("45°"), "unit:°", "45°"},
        {QStringLiteral("1.5"), "unit: m2", "1.5\u00A0m2"},
    };
    for (const CasoFiltro& c : casos) {
        const std::optional<QString> text = aplicarFiltros(c.valor, QString::fromUtf8(c.filtros));
        ASSERT_TRUE(text.has_value()) << c.filtros;
        EXPECT_EQ(*text, QString::fromUtf8(c.esperado))
            << c.filtros << " of " << c.valor.toString().toStdString();
    }
    EXPECT_FALSE(aplicarFiltros(qint64(1), QStringLiteral("tick|bold")).has_value());
}

TEST(PlantillaAnalisis, RefusesTemplatesThatAreNotWellFormed)
{
    const char* malas[] = {
        "",
        "<style>td {}</style>",
        "<page>{{Cliente|bold}}</page>",
        "<page>{{Calor|format}}</page>",
        "<page>{{#if Eco}} sí </page>",
        "<page>{{#else}}</page>",
        "<page>{{/if}}</page>",
        "<page>{{#if Eco}}{{#else}}{{#else}}{{/if}}</page>",
        "loose text <page>x</page>",
        "<page>x</page> loose text",
        "<page>{{}}</page>",
    };
    for (const char* t : malas) {
        QString error;
        EXPECT_FALSE(PlantillaInforme::analizar(QString::fromUtf8(t), &error).has_value()) << t;
        EXPECT_FALSE(error.isEmpty()) << t;
    }
}

TEST(PlantillaAnalisis, RefusesSectionsOrTablesNestedTooDeep)
{
    // n sections, each inside the one before, around one field.
    const auto seccions = [](int n) -> QString {
        return QStringLiteral("<page>") + QStringLiteral("{{#if Eco}}").repeated(n) +
               QStringLiteral("{{Cliente}}") + QStringLiteral("{{/if}}").repeated(n) +
               QStringLiteral("</page>");
    };
    // n tables, each in a cell of the one before.
    const auto taules = [](int n) -> QString {
        return QStringLiteral("<page>") + QStringLiteral("<table><tr><td>").repeated(n) +
               QStringLiteral("x") + QStringLiteral("</td></tr></table>").repeated(n) +
               QStringLiteral("</page>");
    };
    struct Cas
    {
        QString plantilla, error;
    };
    const Cas dolents[] = {
        {seccions(33), QStringLiteral("seccions niades en més de 32 nivells")},
        {seccions(100000), QStringLiteral("seccions niades en més de 32 nivells")},
        {taules(9), QStringLiteral("taules niades en més de 8 nivells")},
        {taules(100000), QStringLiteral("taules niades en més de 8 nivells")},
        {QStringLiteral("<page><TABLE border=1>") + taules(8).mid(6),
         QStringLiteral("taules niades en més de 8 nivells")},
    };
    for (const Cas& c : dolents) {
        QString error;
        EXPECT_FALSE(PlantillaInforme::analizar(c.plantilla, &error).has_value())
            << c.plantilla.left(60).toStdString();
        EXPECT_TRUE(error.startsWith(c.error)) << error.toStdString();
    }

    FuenteMapa f;
    f.campos = {{QStringLiteral("Eco"), qint64(-1)}, {QStringLiteral("Cliente"), QStringLiteral("Cal Pep")}};
    const PlantillaInforme s = analizar(seccions(32));
    EXPECT_EQ(s.rellenar(0, f), QStringLiteral("Cal Pep"));
    EXPECT_EQ(s.campos(), (QStringList{"Eco", "Cliente"}));
    const PlantillaInforme t = analizar(taules(8));
    EXPECT_EQ(t.rellenar(0, f).count(QStringLiteral("<table>")), 8);

    // A table written inside an HTML comment is no level: eight tables with one
    // left out in a comment at the deepest, and one opened in a comment only.
    const QString ambComentari = taules(8).replace(
        QStringLiteral("x"), QStringLiteral("<!-- <table><tr><td>antiga</td></tr></table> -->x"));
    const QString obertaEnComentari =
        taules(8).replace(QStringLiteral("x"), QStringLiteral("<!-- <TABLE border=1><tr><td> -->x"));
    for (const QString& plantilla : {ambComentari, obertaEnComentari}) {
        QString error;
        EXPECT_TRUE(PlantillaInforme::analizar(plantilla, &error).has_value())
            << error.toStdString() << " " << plantilla.toStdString();
    }
}

TEST(PlantillaRelleno, FillsFieldsSectionsAndTables)
{
    const PlantillaInforme p = analizar(QStringLiteral(
        "{{! two pages, a style sheet and a comment }}\n"
        "<style>td { color: #000; }</style>\n"
        "<page margin=\"14\"><p>{{Cliente}} ({{Dni|default:sense NIF}})</p>"
        "{{#if GeneradorCaptador}}AMB SOLAR{{#else}}SENSE SOLAR{{/if}}|"
        "{{#if !Eco}}no eco{{/if}}|{{#if Tipus=2}}tipus 2{{/if}}{{#if Tipus=-2}}tipus -2{{/if}}|"
        "{{#if Eco}}{{#if Legionelosi}}eco+leg{{#else}}eco{{/if}}{{/if}}</page>\n"
        "<page>{{SF1:Pressio|format:##0.0}} {{SF2:Pressio|default:-}} {{Observacions}} "
        "{{NoExisteix}}.</page>"));
    ASSERT_EQ(p.paginas(), 2);
    EXPECT_EQ(p.margen(0), 14.0);
    EXPECT_EQ(p.margen(1), 10.0);
    EXPECT_EQ(p.estilo(), QStringLiteral("td { color: #000; }"));

    FuenteMapa f;
    f.campos = {{QStringLiteral("Cliente"), QStringLiteral("Cal Pep & Fills <SL>")},
                {QStringLiteral("Dni"), QString()},
                {QStringLiteral("GeneradorCaptador"), qint64(0)},
                {QStringLiteral("Eco"), qint64(-1)},
                {QStringLiteral("Legionelosi"), QVariant()},
                {QStringLiteral("Tipus"), qint64(-2)},
                {QStringLiteral("SF1:Pressio"), 24.25},
                {QStringLiteral("SF2:Pressio"), QVariant()},
                {QStringLiteral("Observacions"), QStringLiteral("línia 1\r\nlínia 2\nlínia 3")}};
    EXPECT_EQ(p.rellenar(0, f), QStringLiteral("<p>Cal Pep &amp; Fills &lt;SL&gt; (sense NIF)</p>"
                                               "SENSE SOLAR||tipus -2|eco"));
    // The empty last value takes the blank before it.
    EXPECT_EQ(p.rellenar(1, f), QStringLiteral("24,3 - línia 1<br/>línia 2<br/>línia 3."));

    f.campos[QStringLiteral("GeneradorCaptador")] = qint64(-1);
    f.campos[QStringLiteral("Eco")] = qint64(0);
    f.campos[QStringLiteral("Tipus")] = qint64(2);
    EXPECT_EQ(p.rellenar(0, f), QStringLiteral("<p>Cal Pep &amp; Fills &lt;SL&gt; (sense NIF)</p>"
                                               "AMB SOLAR|no eco|tipus 2|"));

    EXPECT_EQ(p.campos(), (QStringList{"Cliente", "Dni", "GeneradorCaptador", "Eco", "Tipus", "Legionelosi",
                                       "SF1:Pressio", "SF2:Pressio", "Observacions", "NoExisteix"}));
}

// Values that share a line keep their places: an empty one prints as an empty
// place between its separators; a blank alone marks no place; a line whose
// values are all empty prints no separator.
TEST(PlantillaRelleno, AnEmptyValueKeepsItsPlace)
{
    const PlantillaInforme p = analizar(QStringLiteral(
        "<page>[{{A}}, {{B}}]</page><page>[{{A}} · {{B}} · {{C}}]</page><page>[{{A}}&nbsp;{{B}} m]</page>"
        "<page>[{{A}}</span>, <span>{{B}}]</page><page>[{{A|unit:°}} &nbsp;/&nbsp; {{C|unit:°}}]</page>"
        "<page>[{{A}} {{B}} · {{C}}]</page>"));
    struct Caso
    {
        const char* a;
        const char* b;
        const char* c;
        const char* paginas[6];
    };
    const Caso casos[] = {
        {"", "", "", {"[]", "[]", "[ m]", "[</span>, <span>]", "[]", "[]"}},
        {"Olot", "", "", {"[Olot, ]", "[Olot ·  · ]", "[Olot m]", "[Olot</span>, <span>]", "[Olot &nbsp;/&nbsp; ]",
                          "[Olot · ]"}},
        {"", "3 de maig", "", {"[, 3 de maig]", "[ · 3 de maig · ]", "[3 de maig m]", "[</span>, <span>3 de maig]",
                               "[]", "[3 de maig · ]"}},
        {"Olot", "3 de maig", "", {"[Olot, 3 de maig]", "[Olot · 3 de maig · ]", "[Olot&nbsp;3 de maig m]",
                                   "[Olot</span>, <span>3 de maig]", "[Olot &nbsp;/&nbsp; ]", "[Olot 3 de maig · ]"}},
        {"Pep", "", "38", {"[Pep, ]", "[Pep ·  · 38]", "[Pep m]", "[Pep</span>, <span>]", "[Pep &nbsp;/&nbsp; 38°]",
                           "[Pep · 38]"}},
        // The first tilt emptied, the second 0.
        {"", "", "0", {"[]", "[ ·  · 0]", "[ m]", "[</span>, <span>]", "[ &nbsp;/&nbsp; 0°]", "[ · 0]"}},
        {"45", "", "", {"[45, ]", "[45 ·  · ]", "[45 m]", "[45</span>, <span>]", "[45° &nbsp;/&nbsp; ]", "[45 · ]"}},
    };
    for (const Caso& c : casos) {
        FuenteMapa f;
        f.campos = {{QStringLiteral("A"), QString::fromUtf8(c.a)},
                    {QStringLiteral("B"), QString::fromUtf8(c.b)},
                    {QStringLiteral("C"), QString::fromUtf8(c.c)}};
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(p.rellenar(i, f), QString::fromUtf8(c.paginas[i])) << c.a << "|" << c.b << "|" << c.c;
    }
}
