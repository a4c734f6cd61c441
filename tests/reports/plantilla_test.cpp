/*
 * Checks the template language of PlantillaInforme without a database or a PDF: what the parser
 * refuses, how filters turn a value into text, and what a page holds once filled. A template is
 * parsed from a string, then filled page by page from a FuenteMapa that stands in for the data.
 * Much of the work is on empty values in a line of joined ones: small hand-written templates fix
 * the rules, and the last test applies them to the runs that tiradesDe cuts out of the shipped
 * templates. That test reads the template sources from the folder VORLU_RPT_SOURCE names.
 */
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <optional>
#include <vector>

#include "reports/PlantillaInforme.h"

using namespace vorlu;

namespace {

// Fields by name, and by "Tabla:Campo" for other tables.
class FuenteMapa final : public FuenteCampos
{
public:
    // Keys carry the table prefix when there is one, as in "SF1:Pressio". A key with an empty
    // value and a key left out are different cases: valor gives the first as a value and the
    // second as nullopt.
    QHash<QString, QVariant> campos;
    std::optional<QVariant> valor(const QString& tabla, const QString& campo) const override
    {
        // The same key form that the tests write into campos: the bare field name when no table is
        // given.
        const QString clave = tabla.isEmpty() ? campo : tabla + QLatin1Char(':') + campo;
        // A scan rather than a hash lookup, because QHash compares keys with their case and field
        // names must match without it. Two keys that differ only in case would make the result
        // depend on the hash's order.
        for (auto it = campos.cbegin(); it != campos.cend(); ++it)
            if (it.key().compare(clave, Qt::CaseInsensitive) == 0)
                return it.value();
        return std::nullopt;
    }
};

// Parses a template that the test expects to be good. A refusal is recorded with the parser's
// message but does not stop the test, which goes on with an empty template; a test that must stop
// calls PlantillaInforme::analizar itself.
PlantillaInforme analizar(const QString& texto)
{
    QString error;
    std::optional<PlantillaInforme> p = PlantillaInforme::analizar(texto, &error);
    EXPECT_TRUE(p.has_value()) << error.toStdString();
    return p ? std::move(*p) : PlantillaInforme();
}

// Reads a shipped template as UTF-8. VORLU_RPT_SOURCE has to be a string literal, since it is
// joined to "/" at compile time. If the file does not open, the failure is recorded and the text
// comes back empty, which the parser refuses.
QString textPlantilla(const QString& nom)
{
    QFile f(QStringLiteral(VORLU_RPT_SOURCE "/") + nom);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nom.toStdString();
    return QString::fromUtf8(f.readAll());
}

// A run of placeholders that only separators stand between, as the template
// writes it: the placeholders' insides and the n - 1 separators.
struct Tirada
{
    // File name of the template, used in failure messages and to find one particular run.
    QString plantilla;
    QString text;
    QStringList campos;  // "Nom|filtres"
    // separadors[k] stands between campos[k] and campos[k + 1], written exactly as in the
    // template, blanks included.
    QStringList separadors;
};

// Every run of two or more values joined by separators in a template's pages:
// blanks (&nbsp; too) and at most one of , ; · / – - between two placeholders.
std::vector<Tirada> tiradesDe(const QString& nom, QString text)
{
    // Lazy, so that it ends at the first closing braces, and with the dot matching line breaks,
    // since a comment may take several lines.
    static const QRegularExpression comentari(QStringLiteral("\\{\\{!.*?\\}\\}"),
                                              QRegularExpression::DotMatchesEverythingOption);
    // The lookahead leaves out sections, their ends and comments, so a run never reaches across an
    // {{#if}} or an {{/if}}.
    static const QString camp = QStringLiteral("\\{\\{(?![#/!])[^}]*\\}\\}");
    static const QString blanc = QStringLiteral("(?:\\s|&nbsp;)");
    // Either blanks with an optional mark after them, or a mark with nothing before it. A tag fits
    // neither form, so "{{A}}</span>, <span>{{B}}" is not a run.
    static const QString separador = QStringLiteral("(?:%1+(?:[,;·/–-]%1*)?|[,;·/–-]%1*)").arg(blanc);
    // Both texts go in with one arg call, which replaces the markers in a single pass and does not
    // look for more markers inside what it has inserted.
    static const QRegularExpression tirada(QStringLiteral("%1(?:%2%1)+").arg(camp, separador));
    static const QRegularExpression unCamp(QStringLiteral("\\{\\{([^}]*)\\}\\}"));
    // Comments go out before the search, so that placeholders mentioned in them are not taken for
    // printed values.
    text.remove(comentari);
    std::vector<Tirada> tirades;
    for (auto it = tirada.globalMatch(text); it.hasNext();) {
        Tirada t;
        t.plantilla = nom;
        t.text = it.next().captured(0);
        // End of the previous placeholder, -1 until one has been seen. In "{{A|unit:°}} / {{C}}"
        // the first match only sets it; the second finds the separator " / " between that end and
        // its own start.
        qsizetype fi = -1;
        for (auto c = unCamp.globalMatch(t.text); c.hasNext();) {
            const QRegularExpressionMatch m = c.next();
            if (fi >= 0)
                t.separadors << t.text.mid(fi, m.capturedStart() - fi);
            // The inside is kept whole, filters and blanks too, because the last test rebuilds the
            // placeholder from it to replace it in the text.
            t.campos << m.captured(1);
            fi = m.capturedEnd();
        }
        tirades.push_back(t);
    }
    return tirades;
}

bool esPuntuacio(const QString& separador)
{
    static const QRegularExpression puntuacio(QStringLiteral("[,;·/–-]"));
    return separador.contains(puntuacio);
}

// One value, the filter chain it goes through and the text expected. An empty chain shows how a
// value prints with no filter.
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
    // The chain runs from left to right: nozero empties 0.0 first, so the format and the unit
    // after it have nothing to print. Numbers come out with a decimal comma and a point for
    // thousands, 1234.5 as "1.234,50", and # places drop idle zeros where 0 places keep them: 12.0
    // gives "12,0" under ##0.0#. Text that a filter cannot read, such as "sud" or "pendent",
    // passes unchanged. Dates are read day first, and the long form elides before a vowel: "1
    // d'abril" but "5 de març".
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
        // The optional is read on the next line, so a refused chain has to stop the test here.
        ASSERT_TRUE(text.has_value()) << c.filtros;
        EXPECT_EQ(*text, QString::fromUtf8(c.esperado))
            << c.filtros << " of " << c.valor.toString().toStdString();
    }
    // One unknown filter refuses the whole chain, even though tick before it is known.
    EXPECT_FALSE(aplicarFiltros(qint64(1), QStringLiteral("tick|bold")).has_value());
}

TEST(PlantillaAnalisis, RefusesTemplatesThatAreNotWellFormed)
{
    // Each entry breaks a rule of its own: a template needs a page, a filter must be known and
    // have the argument it needs, sections must balance with a single else, no text may stand
    // outside the pages and a placeholder must name something.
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
        // A refusal must come with a message, since the helpers print it to tell which template is
        // wrong.
        EXPECT_FALSE(error.isEmpty()) << t;
    }
}

TEST(PlantillaAnalisis, RefusesSectionsOrTablesNestedTooDeep)
{
    // n sections, each inside the one before, around one field.
    const auto seccions = [](int n) -> QString {
        // Opens n sections on the same field, so the depth is the only thing that changes between
        // cases, and a true Eco reaches the field inside.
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
    // 33 and 9 are one past the limits. At 100000 levels a reader that went down without a limit
    // could exhaust the stack, so the refusal has to come on the way in. The last case drops the
    // six characters of "<page>" from eight tables and puts them inside a ninth, written in
    // capitals, with an attribute and never closed: it must still count as a level.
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
        // Only the start is compared, so the message may go on with more detail.
        EXPECT_TRUE(error.startsWith(c.error)) << error.toStdString();
    }

    FuenteMapa f;
    f.campos = {{QStringLiteral("Eco"), qint64(-1)}, {QStringLiteral("Cliente"), QStringLiteral("Cal Pep")}};
    // Exactly at the limits a template is accepted and still fills properly.
    const PlantillaInforme s = analizar(seccions(32));
    EXPECT_EQ(s.rellenar(0, f), QStringLiteral("Cal Pep"));
    // Eco is used by 32 sections but listed once.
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
    // The first page holds conditions: a plain one with its else, a negated one, comparisons with
    // a positive and a negative number, and one section inside another. The second holds fields of
    // other tables, a text of several lines and a name that the source does not know.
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
    // The second page gives no margin, so it gets the default of 10.
    EXPECT_EQ(p.margen(1), 10.0);
    EXPECT_EQ(p.estilo(), QStringLiteral("td { color: #000; }"));

    FuenteMapa f;
    // Chosen so that markup characters need escaping, and so that an empty text and a null value
    // both count as empty: Dni falls to its default and the section on Legionelosi takes its else.
    f.campos = {{QStringLiteral("Cliente"), QStringLiteral("Cal Pep & Fills <SL>")},
                {QStringLiteral("Dni"), QString()},
                {QStringLiteral("GeneradorCaptador"), qint64(0)},
                {QStringLiteral("Eco"), qint64(-1)},
                {QStringLiteral("Legionelosi"), QVariant()},
                {QStringLiteral("Tipus"), qint64(-2)},
                {QStringLiteral("SF1:Pressio"), 24.25},
                {QStringLiteral("SF2:Pressio"), QVariant()},
                {QStringLiteral("Observacions"), QStringLiteral("línia 1\r\nlínia 2\nlínia 3")}};
    // With Eco at -1 the negated section prints nothing, which leaves two bars together; Tipus at
    // -2 matches only the second comparison.
    EXPECT_EQ(p.rellenar(0, f), QStringLiteral("<p>Cal Pep &amp; Fills &lt;SL&gt; (sense NIF)</p>"
                                               "SENSE SOLAR||tipus -2|eco"));
    // The empty last value takes the blank before it.
    EXPECT_EQ(p.rellenar(1, f), QStringLiteral("24,3 - línia 1<br/>línia 2<br/>línia 3."));

    // Turning the three conditions round prints the branches that were silent before. With Eco at
    // 0 the outer section goes, and the nested else goes with it, so nothing follows the last bar.
    f.campos[QStringLiteral("GeneradorCaptador")] = qint64(-1);
    f.campos[QStringLiteral("Eco")] = qint64(0);
    f.campos[QStringLiteral("Tipus")] = qint64(2);
    EXPECT_EQ(p.rellenar(0, f), QStringLiteral("<p>Cal Pep &amp; Fills &lt;SL&gt; (sense NIF)</p>"
                                               "AMB SOLAR|no eco|tipus 2|"));

    // Names come in the order they first appear, without repeats or filters, and include those
    // used only in a condition. The list is taken from the template, so NoExisteix is there
    // although no source has it.
    EXPECT_EQ(p.campos(), (QStringList{"Cliente", "Dni", "GeneradorCaptador", "Eco", "Tipus", "Legionelosi",
                                       "SF1:Pressio", "SF2:Pressio", "Observacions", "NoExisteix"}));
}

// Values that share a line keep their places: an empty one prints as an empty
// place between its separators; a blank alone marks no place; a line whose
// values are all empty prints no separator.
TEST(PlantillaRelleno, AnEmptyValueKeepsItsPlace)
{
    // One page for each way of joining: a comma, two points, a blank with fixed text after it, a
    // comma between tags, units around a slash, and a blank mixed with a point. On the fourth page
    // the tags part the values, so its comma is fixed text and prints even with both empty.
    const PlantillaInforme p = analizar(QStringLiteral(
        "<page>[{{A}}, {{B}}]</page><page>[{{A}} · {{B}} · {{C}}]</page><page>[{{A}}&nbsp;{{B}} m]</page>"
        "<page>[{{A}}</span>, <span>{{B}}]</page><page>[{{A|unit:°}} &nbsp;/&nbsp; {{C|unit:°}}]</page>"
        "<page>[{{A}} {{B}} · {{C}}]</page>"));
    struct Caso
    {
        const char* a;
        const char* b;
        const char* c;
        // paginas[i] is the expected text of page i, so the array, the template and the loop below
        // must keep the same count of six.
        const char* paginas[6];
    };
    // With only B given, "{{A}} {{B}} · {{C}}" prints "3 de maig · ": the blank beside the empty A
    // goes, while the point stays to mark the place of C. A "0" is a value and not an empty one,
    // so the fifth page prints its slash and "0°".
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

// Seen: a blank after an empty value was lost with it, and the values beside it
// were glued ("JOANGARCIA").
TEST(PlantillaRelleno, AnEmptyValueBetweenBlanksLeavesOneBlank)
{
    struct Cas
    {
        const char* a;
        const char* b;
        const char* c;
        const char* blancs;   // [{{A}} {{B}} {{C}}]
        const char* nbsp;     // [{{A}}&nbsp;{{B}}&nbsp;{{C}}]
    };
    // When the middle value is empty, two blanks meet and one stays, of the kind that the template
    // wrote. At either end of the line none stays.
    const Cas casos[] = {
        {"JOAN", "", "GARCIA", "[JOAN GARCIA]", "[JOAN&nbsp;GARCIA]"},
        {"JOAN", "PERE", "GARCIA", "[JOAN PERE GARCIA]", "[JOAN&nbsp;PERE&nbsp;GARCIA]"},
        {"", "PERE", "GARCIA", "[PERE GARCIA]", "[PERE&nbsp;GARCIA]"},
        {"JOAN", "PERE", "", "[JOAN PERE]", "[JOAN&nbsp;PERE]"},
        {"", "", "GARCIA", "[GARCIA]", "[GARCIA]"},
        {"JOAN", "", "", "[JOAN]", "[JOAN]"},
        {"", "", "", "[]", "[]"},
    };
    for (const Cas& c : casos) {
        FuenteMapa f;
        f.campos = {{QStringLiteral("A"), QString::fromUtf8(c.a)},
                    {QStringLiteral("B"), QString::fromUtf8(c.b)},
                    {QStringLiteral("C"), QString::fromUtf8(c.c)}};
        EXPECT_EQ(analizar(QStringLiteral("<page>[{{A}} {{B}} {{C}}]</page>")).rellenar(0, f), QString::fromUtf8(c.blancs))
            << c.a << "|" << c.b << "|" << c.c;
        EXPECT_EQ(analizar(QStringLiteral("<page>[{{A}}&nbsp;{{B}}&nbsp;{{C}}]</page>")).rellenar(0, f),
                  QString::fromUtf8(c.nbsp))
            << c.a << "|" << c.b << "|" << c.c;
    }
}

// Seen: the maintenance certificate's site line glued the street to the floor
// when the number was empty, and the number to the door when the floor was.
TEST(PlantillaRelleno, TheMaintenanceSiteLineKeepsEveryWordApart)
{
    QString error;
    // The ASSERT that follows stops the test on a refusal, as there would be no page to look at.
    const std::optional<PlantillaInforme> p =
        PlantillaInforme::analizar(textPlantilla(QStringLiteral("rptManteniment1.rpt")), &error);
    ASSERT_TRUE(p.has_value()) << error.toStdString();
    struct Cas
    {
        const char* num;
        const char* pis;
        const char* linia;
    };
    // Number and floor are the two values that may be missing between street and door. With both
    // empty, three blanks in a row must shrink to one: "Major B".
    const Cas casos[] = {
        {"", "2n", "C/ Major 2n B · 08001 Barcelona"},
        {"12", "", "C/ Major 12 B · 08001 Barcelona"},
        {"12", "2n", "C/ Major 12 2n B · 08001 Barcelona"},
        {"", "", "C/ Major B · 08001 Barcelona"},
    };
    for (const Cas& c : casos) {
        // The template's other fields are left out of the source and print as nothing, which does
        // not touch this line.
        FuenteMapa f;
        f.campos = {{QStringLiteral("NomVia"), QStringLiteral("C/")},
                    {QStringLiteral("Mante.Direccion"), QStringLiteral("Major")},
                    {QStringLiteral("Num"), QString::fromUtf8(c.num)},
                    {QStringLiteral("Mante.Piso"), QString::fromUtf8(c.pis)},
                    {QStringLiteral("Mante.Puerta"), QStringLiteral("B")},
                    {QStringLiteral("CPostal"), QStringLiteral("08001")},
                    {QStringLiteral("Mante.Poblacion"), QStringLiteral("Barcelona")}};
        QString pagines;
        for (int i = 0; i < p->paginas(); ++i)
            pagines += p->rellenar(i, f);
        // Matching from tag to tag fixes the whole line, so an extra blank at its start or end
        // fails too.
        EXPECT_TRUE(pagines.contains(QStringLiteral("<span class=\"v\">") + QString::fromUtf8(c.linia) +
                                     QStringLiteral("</span>")))
            << c.linia;
    }
}

// Every run of joined values of every shipped template, filled with every
// combination of empty and printed values.
TEST(PlantillaRelleno, EveryJoinedLineOfEveryTemplateKeepsItsValuesApart)
{
    const QDir carpeta(QStringLiteral(VORLU_RPT_SOURCE));
    const QStringList noms = carpeta.entryList({QStringLiteral("*.rpt")}, QDir::Files, QDir::Name);
    // A wrong folder gives an empty list, and the loops below would then pass without checking a
    // thing.
    ASSERT_GE(noms.size(), 21);
    std::vector<Tirada> tirades;
    for (const QString& nom : noms)
        for (Tirada& t : tiradesDe(nom, textPlantilla(nom)))
            tirades.push_back(std::move(t));
    // The maintenance certificate's site line has seven; the others two.
    ASSERT_GE(tirades.size(), 20u);
    // Makes sure that the pattern in tiradesDe still catches the longest known line in one piece;
    // if it were cut, shorter runs would be tested in its place.
    const auto linia = std::find_if(tirades.begin(), tirades.end(), [](const Tirada& t) {
        return t.plantilla == QLatin1String("rptManteniment1.rpt") && t.campos.size() == 7;
    });
    ASSERT_NE(linia, tirades.end());

    for (const Tirada& t : tirades) {
        const int n = int(t.campos.size());
        // The combinations double with each value, so twelve already make 4096 fillings of one
        // run.
        ASSERT_LE(n, 12) << t.text.toStdString();
        QStringList camps;
        for (const QString& campo : t.campos)
            camps << campo.section(QLatin1Char('|'), 0, 0).trimmed();
        // removeDuplicates returns how many it took out, and works on a copy to leave camps whole.
        // A repeated field could not be given two different texts, as both places read the same
        // key.
        ASSERT_EQ(QStringList(camps).removeDuplicates(), 0) << t.text.toStdString();

        for (int combinacio = 0; combinacio < (1 << n); ++combinacio) {
            // Bit i set: value i has a text, a word of its own.
            FuenteMapa f;
            QStringList impresos; // each value as printed, empty when empty
            for (int i = 0; i < n; ++i) {
                // The texts differ in their last letter, VALORA, VALORB and so on, so that a value
                // in the wrong place can be told from its neighbour.
                const QString valor =
                    combinacio & (1 << i) ? QString(QStringLiteral("VALOR") + QChar(u'A' + i)) : QString();
                f.campos.insert(camps[i], valor);
                const QString filtres = t.campos[i].section(QLatin1Char('|'), 1);
                // The same filters are applied here to know what should appear. An empty value can
                // still print something, through default for instance, so what counts from here on
                // is the printed text and not the bit.
                const std::optional<QString> impres = aplicarFiltros(valor, filtres);
                ASSERT_TRUE(impres.has_value()) << t.campos[i].toStdString();
                impresos << *impres;
            }
            const QString surt = analizar(QStringLiteral("<page>") + t.text + QStringLiteral("</page>")).rellenar(0, f);
            const std::string on = QString(t.plantilla + QStringLiteral(": ") + t.text + QStringLiteral(" with ") +
                                           impresos.join(QLatin1Char('|')) + QStringLiteral(" printed \"") + surt +
                                           QStringLiteral("\""))
                                       .toStdString();

            // What the filler printed before empty values kept their places, with
            // every value given: the run as written, each value in its place.
            if (!impresos.contains(QString())) {
                QString abans = t.text;
                for (int i = 0; i < n; ++i)
                    abans.replace(QStringLiteral("{{") + t.campos[i] + QStringLiteral("}}"), impresos[i]);
                EXPECT_EQ(surt, abans) << on;
            }
            std::vector<int> presents;
            for (int i = 0; i < n; ++i)
                if (!impresos[i].isEmpty())
                    presents.push_back(i);
            if (presents.empty()) {
                // When no value prints, the run leaves nothing at all, not even its punctuation.
                EXPECT_EQ(surt, QString()) << on;
                continue;
            }

            // The text before the first value printed, between two printed, after the last.
            QStringList trossos;
            qsizetype des = 0;
            bool enOrdre = true;
            for (const int i : presents) {
                // The search starts where the previous value ended, so a value printed before its
                // turn is not found and counts as out of order.
                const qsizetype lloc = surt.indexOf(impresos[i], des);
                if (lloc < 0) {
                    enOrdre = false;
                    break;
                }
                trossos << surt.mid(des, lloc - des);
                des = lloc + impresos[i].size();
            }
            ASSERT_TRUE(enOrdre) << "a value missing or out of its place: " << on;
            // The rest of the line closes the list, which now has one entry more than presents.
            trossos << surt.mid(des);

            // The separators of a stretch from value "de" to value "a" (-1: the line's ends).
            const auto puntuacio = [&](int de, int a) {
                QString s;
                // Separator k follows value k, so the stretch from de to a takes separators de to
                // a - 1, and -1 widens it to the line's end. In "{{A}}, {{B}} · {{C}}" with only B
                // printed, the text before B must be ", " and the text after it " · ".
                for (int k = std::max(de, 0); k < (a < 0 ? n - 1 : a); ++k)
                    if (esPuntuacio(t.separadors[k]))
                        s += t.separadors[k];
                return s;
            };
            for (int j = 0; j < int(trossos.size()); ++j) {
                // Piece j lies between printed values j - 1 and j; the first and last pieces have
                // a line's end on one side.
                const int de = j == 0 ? -1 : presents[j - 1];
                const int a = j == int(presents.size()) ? -1 : presents[j];
                const QString signes = puntuacio(de, a);
                if (de >= 0 && a >= 0) {
                    EXPECT_FALSE(trossos[j].isEmpty()) << "two values touch: " << on;
                    if (signes.isEmpty()) {
                        // Only blanks and empty values between: one blank, not two.
                        QStringList blancs;
                        for (int k = de; k < a; ++k)
                            blancs << t.separadors[k];
                        // The blank that is left must be one of those the template wrote in this
                        // stretch.
                        EXPECT_TRUE(blancs.contains(trossos[j]))
                            << "not one blank between two values: \"" << trossos[j].toStdString() << "\" " << on;
                        continue;
                    }
                }
                // Punctuation keeps the empty places about it; a line's ends take no blank.
                EXPECT_EQ(trossos[j], signes) << on;
            }
        }
    }
}
