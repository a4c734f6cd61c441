/*
 * Reads a report template, keeps it as pages of nodes and fills them with values from a
 * FuenteCampos. leer hands the file's text to analizar, which strips template comments, gathers
 * the styles and passes the inside of each page to analizarPagina, where a tree of text, fields
 * and sections is built. rellenar walks that tree: a section picks one branch, and a field's value
 * goes through its filters and is then escaped as HTML. The form of names and filters is checked
 * on parsing; whether a field exists is found out on filling. Filling does not change the
 * template, so one serves many rows.
 */
#include "reports/PlantillaInforme.h"

#include <QByteArray>
#include <QDate>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <variant>

#include "platform/error/ErrorWords.h"
#include "platform/files/FileCalls.h"
#include "platform/files/FileReader.h"
#include "platform/text/ControlChars.h"
#include "platform/vb/VbFormat.h"
#include "reports/DocumentoInforme.h"
#include "platform/vb/VbNumber.h"

namespace vorlu {

// A field's filters; outside the anonymous namespace, as the template's nodes
// (PlantillaInforme::Nodo) that hold them are.
enum class TipoFiltro
{
    Format,   // format:MASK   the regional number mask
    NoZero,   // nozero        Null for a zero
    Tick,     // tick          a ticked box for a true value, else an empty box
    Untick,   // untick        the reverse
    YesNo,    // yesno         "Sí" / "No"
    Date,     // date          "dd/mm/yyyy"
    LongDate, // longdate     "12 de març de 2024"
    Upper,    // upper
    Default,  // default:TEXT  TEXT for a blank value
    Unit,     // unit:TEXT     TEXT after a value that ends in a digit
};

// One parsed filter; arg is empty for the kinds that take none.
struct Filtro
{
    TipoFiltro tipo;
    QString arg;
};

namespace {

// How deep a page may nest its sections and its tables. The section tree is
// filled and named by calling down a level at a time; Qt lays nested tables
// out in a time that doubles every level or two (20 levels: 11 s).
constexpr int kMaxSeccionesNiadas = 32;
constexpr int kMaxTablasNiadas = 8;

const QString kCajaMarcada = QStringLiteral("\u2612");
const QString kCajaVacia = QStringLiteral("\u2610");

// Splits at the first colon, so "format:hh:mm" has the mask "hh:mm". The name is trimmed and must
// match in lower case; the argument keeps its blanks, which "unit: kW" needs for the space before
// the unit.
std::optional<Filtro> leerFiltro(const QString& texto)
{
    const qsizetype dosPuntos = texto.indexOf(QLatin1Char(':'));
    const QString nombre = (dosPuntos < 0 ? texto : texto.left(dosPuntos)).trimmed();
    const QString arg = dosPuntos < 0 ? QString() : texto.mid(dosPuntos + 1);
    static const QList<std::pair<QString, TipoFiltro>> nombres = {
        {QStringLiteral("format"), TipoFiltro::Format},     {QStringLiteral("nozero"), TipoFiltro::NoZero},
        {QStringLiteral("tick"), TipoFiltro::Tick},         {QStringLiteral("untick"), TipoFiltro::Untick},
        {QStringLiteral("yesno"), TipoFiltro::YesNo},       {QStringLiteral("date"), TipoFiltro::Date},
        {QStringLiteral("longdate"), TipoFiltro::LongDate}, {QStringLiteral("upper"), TipoFiltro::Upper},
        {QStringLiteral("default"), TipoFiltro::Default},   {QStringLiteral("unit"), TipoFiltro::Unit},
    };
    for (const auto& [n, tipo] : nombres) {
        if (n == nombre) {
            // Refuses both mistakes: an argument missing where one is needed ("format") and one
            // given where none is taken ("upper:x").
            const bool conArg =
                tipo == TipoFiltro::Format || tipo == TipoFiltro::Default || tipo == TipoFiltro::Unit;
            if (conArg == (dosPuntos < 0))
                return std::nullopt;
            return Filtro{tipo, arg};
        }
    }
    return std::nullopt;
}

// One bad filter refuses the whole list, so an unknown name stops the template from loading
// instead of being skipped on filling.
std::optional<std::vector<Filtro>> leerFiltros(const QStringList& partes)
{
    std::vector<Filtro> filtros;
    for (const QString& p : partes) {
        std::optional<Filtro> f = leerFiltro(p);
        if (!f)
            return std::nullopt;
        filtros.push_back(*f);
    }
    return filtros;
}

bool esNumero(const QVariant& v)
{
    const int t = v.typeId();
    return t == QMetaType::LongLong || t == QMetaType::Int || t == QMetaType::Double ||
           t == QMetaType::Bool || t == QMetaType::Short || t == QMetaType::ULongLong || t == QMetaType::UInt;
}

// A true Boolean is -1, as in Visual Basic; it is tested before esNumero, which accepts it too and
// would lead to 1. Text counts as a number when vb::parseNumber can read it.
std::optional<double> comoNumero(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return std::nullopt;
    if (v.typeId() == QMetaType::Bool)
        return v.toBool() ? -1.0 : 0.0;
    if (esNumero(v))
        return v.toDouble();
    if (v.typeId() == QMetaType::QString)
        return vb::parseNumber(v.toString());
    return std::nullopt;
}

// Null gives empty text. Doubles and Booleans are handled before toString, which would write a
// decimal point and "true" or "false".
QString comoTexto(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return {};
    if (v.typeId() == QMetaType::Double)
        return vb::CStr(v.toDouble());
    if (v.typeId() == QMetaType::Bool)
        return v.toBool() ? QStringLiteral("-1") : QStringLiteral("0");
    return v.toString();
}

// A mask whose decimal places are all optional ("###,##0.##").
bool decimalesOpcionales(const QString& mascara)
{
    // Judges the section before the first ";". In "###,##0.##" the run after the dot is "##", so
    // the answer is true; "0.0#" has a 0 in that run and "0" has no dot, so both are false.
    const QString seccion = mascara.section(QLatin1Char(';'), 0, 0);
    const qsizetype punto = seccion.indexOf(QLatin1Char('.'));
    if (punto < 0)
        return false;
    qsizetype fin = punto + 1;
    while (fin < seccion.size() && (seccion[fin] == QLatin1Char('#') || seccion[fin] == QLatin1Char('0')))
        ++fin;
    const QString decimales = seccion.mid(punto + 1, fin - punto - 1);
    return !decimales.isEmpty() && !decimales.contains(QLatin1Char('0'));
}

// A whole number through such a mask keeps no decimal comma: "28," as "28".
QString sinComaFinal(const QString& texto)
{
    // Matches a comma that no digit follows, wherever it stands, so text behind the number does
    // not hide it: "28, %" gives "28 %", while "28,5" stays.
    static const QRegularExpression comaSola(QStringLiteral(",(?!\\d)"));
    QString t = texto;
    t.remove(comaSola);
    return t;
}

// NoZero and Default can pass the value on with its type, while the other kinds give text, so the
// order of filters matters. A 0 through "nozero|format:0.00" becomes Null and then prints blank;
// through "nozero|default:-" it prints "-".
QVariant aplicar(const Filtro& f, const QVariant& v)
{
    switch (f.tipo) {
    case TipoFiltro::Format: {
        if (!v.isValid() || v.isNull())
            return QString();
        const QString t = esNumero(v) ? vb::Format(v.toDouble(), f.arg) : vb::Format(comoTexto(v), f.arg);
        return decimalesOpcionales(f.arg) ? sinComaFinal(t) : t;
    }
    case TipoFiltro::NoZero: {
        // Text that reads as zero is blanked as well; text that is no number passes unchanged.
        const std::optional<double> n = comoNumero(v);
        return n && *n == 0 ? QVariant() : v;
    }
    // Null is false for valorCierto, so it prints an empty box here, a ticked one with untick and
    // "No" with yesno.
    case TipoFiltro::Tick:
        return valorCierto(v) ? kCajaMarcada : kCajaVacia;
    case TipoFiltro::Untick:
        return valorCierto(v) ? kCajaVacia : kCajaMarcada;
    case TipoFiltro::YesNo:
        return valorCierto(v) ? QStringLiteral("Sí") : QStringLiteral("No");
    case TipoFiltro::Date: {
        // "5/3/2024" becomes "05/03/2024"; text that is not such a date is kept, trimmed.
        const QString t = comoTexto(v).trimmed();
        const QDate d = QDate::fromString(t, QStringLiteral("d/M/yyyy"));
        return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : t;
    }
    case TipoFiltro::LongDate:
        return fechaLarga(comoTexto(v));
    case TipoFiltro::Upper:
        return comoTexto(v).toUpper();
    case TipoFiltro::Default:
        return comoTexto(v).trimmed().isEmpty() ? QVariant(f.arg) : v;
    case TipoFiltro::Unit: {
        // Only after a figure: a typed "300 l" or "-" already says what it is.
        QString t = comoTexto(v);
        // Trailing blanks go before the last character is looked at, so "12 " with "unit: kW"
        // gives "12 kW", joined by a no-break space.
        while (!t.isEmpty() && t.back().isSpace())
            t.chop(1);
        if (t.isEmpty())
            return QString();
        if (t.back() < QLatin1Char('0') || t.back() > QLatin1Char('9'))
            return comoTexto(v);
        // A blank before the unit keeps it on the value's line.
        QString unidad = f.arg;
        if (unidad.startsWith(QLatin1Char(' ')))
            unidad[0] = QChar::Nbsp;
        return QString(t + unidad);
    }
    }
    return v;
}

// Feeds each filter's result to the next, left to right; the last result is turned into text.
QString aplicarTodos(const std::vector<Filtro>& filtros, QVariant v)
{
    for (const Filtro& f : filtros)
        v = aplicar(f, v);
    return comoTexto(v);
}

// A value as the page's HTML: control characters stored before the boxes left
// them out print as nothing, line breaks as breaks.
QString escapar(const QString& texto)
{
    // Escaping comes first, or the inserted break tags would be escaped too. "\r\n" is replaced
    // before the lone characters so that it gives one break, not two.
    QString html = senseControls(texto).toHtmlEscaped();
    html.replace(QLatin1String("\r\n"), QLatin1String("<br/>"));
    html.replace(QLatin1Char('\n'), QLatin1String("<br/>"));
    html.replace(QLatin1Char('\r'), QLatin1String("<br/>"));
    return html;
}

// "Tabla:Campo" or "Campo".
std::pair<QString, QString> separarCampo(const QString& nombre)
{
    // Splits at the first colon: "Obra:Nom" gives "Obra" and "Nom"; plain "Nom" gives an empty
    // table, which stands for a field written without one.
    const qsizetype i = nombre.indexOf(QLatin1Char(':'));
    if (i < 0)
        return {QString(), nombre.trimmed()};
    return {nombre.left(i).trimmed(), nombre.mid(i + 1).trimmed()};
}

} // namespace

// A node is one of three things: text, field or section. Sections hold vectors of Nodo while Nodo
// is still incomplete, which std::vector allows as long as its members are not used before the
// type is complete.
struct PlantillaInforme::Nodo
{
    struct Texto
    {
        QString html;
    };
    struct Campo
    {
        // The name as typed, without its filters; campos() lists it in this form.
        QString escrito;
        QString tabla;
        QString campo;
        std::vector<Filtro> filtros;
    };
    struct Seccion
    {
        // The whole condition with its "!" and "=", quoted in the error when the section is left
        // open.
        QString escrito;
        QString tabla;
        QString campo;
        bool negada = false;
        // Unset means a plain truth test. Set but empty, from "Camp=", it matches a Null or blank
        // value.
        std::optional<QString> igualA; // Campo=Valor
        std::vector<Nodo> si;
        std::vector<Nodo> sino;
    };
    std::variant<Texto, Campo, Seccion> v;
};

struct PlantillaInforme::Pagina
{
    std::vector<Nodo> nodos;
    // Millimetres; stands when the page tag gives no margin.
    double margen = 10.0;
};

namespace {

using Nodo = PlantillaInforme::Nodo;

// Parses the placeholders of one page into a tree.
bool analizarPagina(const QString& html, std::vector<Nodo>& raiz, QString* error)
{
    // Lazy, so a marker ends at the first "}}"; the dot also matches line breaks, so a marker may
    // run over several lines.
    static const QRegularExpression marca(QStringLiteral("\\{\\{(.*?)\\}\\}"),
                                          QRegularExpression::DotMatchesEverythingOption);
    struct Abierta
    {
        // Stays valid while the section is open: new nodes go into the innermost branch, so the
        // vector holding this section does not grow until {{/if}} takes it off the stack.
        Nodo::Seccion* seccion;
        bool enSino;
    };
    std::vector<Abierta> pila;
    // Where the next node goes: the page itself, or the branch now being read of the innermost
    // open section.
    auto destino = [&]() -> std::vector<Nodo>& {
        if (pila.empty())
            return raiz;
        return pila.back().enSino ? pila.back().seccion->sino : pila.back().seccion->si;
    };
    auto fallo = [&](const QString& texto) {
        if (error)
            *error = texto;
        return false;
    };

    qsizetype pos = 0;
    auto it = marca.globalMatch(html);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        if (m.capturedStart() > pos)
            destino().push_back(Nodo{Nodo::Texto{html.mid(pos, m.capturedStart() - pos)}});
        pos = m.capturedEnd();
        const QString dentro = m.captured(1).trimmed();
        // The "!" is taken first, then what follows the first "=", and the rest is split as a
        // name: "#if !Obra:Tipus=2" gives negada, "Obra", "Tipus" and igualA "2".
        if (dentro.startsWith(QLatin1String("#if "))) {
            QString cond = dentro.mid(4).trimmed();
            Nodo::Seccion s;
            s.escrito = cond;
            if (cond.startsWith(QLatin1Char('!'))) {
                s.negada = true;
                cond = cond.mid(1).trimmed();
            }
            const qsizetype igual = cond.indexOf(QLatin1Char('='));
            if (igual >= 0) {
                s.igualA = cond.mid(igual + 1).trimmed();
                cond = cond.left(igual);
            }
            std::tie(s.tabla, s.campo) = separarCampo(cond);
            if (s.campo.isEmpty())
                return fallo(QStringLiteral("secció sense camp: {{%1}}").arg(dentro));
            // Tested before the push, so 32 levels pass and the 33rd is refused.
            if (pila.size() == kMaxSeccionesNiadas)
                return fallo(QStringLiteral("seccions niades en més de %1 nivells: {{%2}}")
                                 .arg(kMaxSeccionesNiadas)
                                 .arg(dentro));
            destino().push_back(Nodo{std::move(s)});
            pila.push_back({&std::get<Nodo::Seccion>(destino().back().v), false});
        } else if (dentro == QLatin1String("#else")) {
            // A second {{#else}} in the same section is refused too, as enSino is already set.
            if (pila.empty() || pila.back().enSino)
                return fallo(QStringLiteral("{{#else}} fora de lloc"));
            pila.back().enSino = true;
        } else if (dentro == QLatin1String("/if")) {
            if (pila.empty())
                return fallo(QStringLiteral("{{/if}} sense {{#if}}"));
            pila.pop_back();
        } else {
            QStringList partes = dentro.split(QLatin1Char('|'));
            Nodo::Campo c;
            c.escrito = partes.takeFirst().trimmed();
            std::tie(c.tabla, c.campo) = separarCampo(c.escrito);
            // Catches block marks not recognised above, such as "{{#if}}" without a condition:
            // once trimmed, it lacks the blank that "#if " asks for.
            if (c.campo.isEmpty() || c.campo.startsWith(QLatin1Char('#')) ||
                c.campo.startsWith(QLatin1Char('/')))
                return fallo(QStringLiteral("camp no vàlid: {{%1}}").arg(dentro));
            std::optional<std::vector<Filtro>> filtros = leerFiltros(partes);
            if (!filtros)
                return fallo(QStringLiteral("filtre desconegut: {{%1}}").arg(dentro));
            c.filtros = std::move(*filtros);
            destino().push_back(Nodo{std::move(c)});
        }
    }
    if (!pila.empty())
        return fallo(QStringLiteral("{{#if %1}} sense {{/if}}").arg(pila.back().seccion->escrito));
    // The text after the last marker goes straight to the root, since no section is open by now.
    if (pos < html.size())
        raiz.push_back(Nodo{Nodo::Texto{html.mid(pos)}});
    return true;
}

// The most tables a page's HTML holds one inside another.
int tablasNiadas(const QString& html)
{
    static const QRegularExpression etiqueta(QStringLiteral("<(/?)table\\b"),
                                             QRegularExpression::CaseInsensitiveOption);
    // An HTML comment is no table; one left open runs to the end.
    static const QRegularExpression comentarioHtml(QStringLiteral("<!--.*?(-->|$)"),
                                                   QRegularExpression::DotMatchesEverythingOption);
    QString sinComentarios = html;
    sinComentarios.remove(comentarioHtml);
    int nivel = 0, maximo = 0;
    for (auto it = etiqueta.globalMatch(sinComentarios); it.hasNext();) {
        // "<table><table></table></table>" runs through 1, 2, 1, 0 and gives 2. Conditions are not
        // looked at, so tables in both branches of a section are counted.
        nivel += it.next().capturedLength(1) > 0 ? -1 : 1;
        maximo = std::max(maximo, nivel);
    }
    return maximo;
}

// An unknown field makes the test false before any negation, so "!Camp" is true for it. A
// comparison ignores case and outer blanks: the value " a" matches "Camp=A".
bool seccionCierta(const Nodo::Seccion& s, const FuenteCampos& fuente)
{
    const std::optional<QVariant> v = fuente.valor(s.tabla, s.campo);
    bool cierta;
    if (s.igualA)
        cierta = v && comoTexto(*v).trimmed().compare(*s.igualA, Qt::CaseInsensitive) == 0;
    else
        cierta = v && valorCierto(*v);
    return s.negada ? !cierta : cierta;
}

// Text between two values that only separates them with blanks.
bool esBlanco(const Nodo& n)
{
    // Markup is not blank, so text such as "</td><td>" between two fields keeps them from being
    // joined.
    const auto* t = std::get_if<Nodo::Texto>(&n.v);
    if (!t)
        return false;
    QString s = t->html;
    s.replace(QLatin1String("&nbsp;"), QLatin1String(" "));
    return s.trimmed().isEmpty() && !s.isEmpty();
}

// Text between two values that only separates them: blanks and punctuation.
bool esSeparador(const Nodo& n)
{
    const auto* t = std::get_if<Nodo::Texto>(&n.v);
    if (!t)
        return false;
    if (esBlanco(n))
        return true;
    QString s = t->html;
    s.replace(QLatin1String("&nbsp;"), QLatin1String(" "));
    // A single mark with optional blanks around it: " / " matches, while "--" and "/<br/>" do not.
    static const QRegularExpression separador(QStringLiteral("^\\s*[,;·/–-]\\s*$"));
    return separador.match(s).hasMatch();
}

// An unknown field is taken as Null and still goes through its filters, so "default:-" prints "-"
// for it. Escaping comes last and so covers the text that filters add.
QString valorCampo(const Nodo::Campo& c, const FuenteCampos& fuente)
{
    const std::optional<QVariant> v = fuente.valor(c.tabla, c.campo);
    return escapar(aplicarTodos(c.filtros, v ? *v : QVariant()));
}

void rellenarNodos(const std::vector<Nodo>& nodos, const FuenteCampos& fuente, bool marcar, QString& out)
{
    for (size_t i = 0; i < nodos.size(); ++i) {
        const Nodo& n = nodos[i];
        if (const auto* t = std::get_if<Nodo::Texto>(&n.v)) {
            out += t->html;
        } else if (std::holds_alternative<Nodo::Campo>(n.v)) {
            // Values joined by separators share one line: when one is empty its
            // place stays empty between the punctuation (" / 0°"). A blank marks
            // no place: two values printed with only blanks and empty values
            // between them take one blank. When all are empty, the separators go
            // too.
            QString unidos;
            bool alguno = false;
            bool puntuacion = false;         // punctuation since the last value printed
            const QString* blanco = nullptr; // a blank since the last value printed
            for (;;) {
                const auto& campo = std::get<Nodo::Campo>(nodos[i].v);
                const QString html = valorCampo(campo, fuente);
                if (!html.isEmpty()) {
                    // With "a", an empty value and "b" separated by blanks, the blank is held
                    // until "b" arrives, giving "a b". Before the first printed value alguno is
                    // false, so no blank is written in front of it.
                    if (alguno && blanco && !puntuacion)
                        unidos += *blanco;
                    alguno = true;
                    puntuacion = false;
                    blanco = nullptr;
                    unidos += marcar ? DocumentoInforme::marcaCampo(html) : html;
                }
                // Looks ahead in this list of nodes alone: a section, or text that is no
                // separator, ends the run.
                if (i + 2 < nodos.size() && esSeparador(nodos[i + 1]) &&
                    std::holds_alternative<Nodo::Campo>(nodos[i + 2].v)) {
                    const Nodo& separador = nodos[i + 1];
                    if (esBlanco(separador)) {
                        blanco = &std::get<Nodo::Texto>(separador.v).html;
                    } else {
                        unidos += std::get<Nodo::Texto>(separador.v).html;
                        puntuacion = true;
                    }
                    // Moves the outer loop's index as well, so the nodes joined here are not
                    // printed a second time.
                    i += 2;
                    continue;
                }
                break;
            }
            if (alguno)
                out += unidos;
        } else {
            const auto& s = std::get<Nodo::Seccion>(n.v);
            // A section without {{#else}} has an empty sino and prints nothing when false. The
            // depth of these calls is bounded by kMaxSeccionesNiadas, checked on parsing.
            rellenarNodos(seccionCierta(s, fuente) ? s.si : s.sino, fuente, marcar, out);
        }
    }
}

// Goes into both branches, since the data decides later which one prints, and gives a section's
// field without its "!" and "=".
void nombrarCampos(const std::vector<Nodo>& nodos, QStringList& campos)
{
    for (const Nodo& n : nodos) {
        if (const auto* c = std::get_if<Nodo::Campo>(&n.v)) {
            campos.append(c->escrito);
        } else if (const auto* s = std::get_if<Nodo::Seccion>(&n.v)) {
            campos.append(s->tabla.isEmpty() ? s->campo : s->tabla + QLatin1Char(':') + s->campo);
            nombrarCampos(s->si, campos);
            nombrarCampos(s->sino, campos);
        }
    }
}

} // namespace

// Defaulted here, where Nodo and Pagina are complete: destroying or moving the pages needs their
// full types.
PlantillaInforme::PlantillaInforme() = default;
PlantillaInforme::~PlantillaInforme() = default;
PlantillaInforme::PlantillaInforme(PlantillaInforme&&) noexcept = default;
PlantillaInforme& PlantillaInforme::operator=(PlantillaInforme&&) noexcept = default;

// Accepts style and page blocks with nothing but blanks between them, and at least one page. The
// first fault ends the parse with its reason in *error, and no partly read template is returned.
std::optional<PlantillaInforme> PlantillaInforme::analizar(const QString& textoOriginal, QString* error)
{
    static const QRegularExpression comentario(QStringLiteral("\\{\\{!.*?\\}\\}"),
                                               QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression bloque(
        QStringLiteral("<style>(.*?)</style>|<page(\\s[^>]*)?>(.*?)</page>"),
        QRegularExpression::DotMatchesEverythingOption | QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression atributoMargen(QStringLiteral("margin\\s*=\\s*\"([0-9.]+)\""));

    QString texto = textoOriginal;
    // Done before the blocks are looked for, so a comment may stand between pages and may hold
    // tags. It ends at the first "}}", so it cannot hold a marker.
    texto.remove(comentario);

    PlantillaInforme p;
    qsizetype pos = 0;
    // The text from the end of the last block up to the given position; pos must move past a block
    // only after this has been checked.
    auto fuera = [&](qsizetype hasta) { return texto.mid(pos, hasta - pos).trimmed(); };
    auto it = bloque.globalMatch(texto);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        if (!fuera(m.capturedStart()).isEmpty()) {
            if (error)
                *error =
                    QStringLiteral("text fora de les pàgines: %1").arg(fuera(m.capturedStart()).left(40));
            return std::nullopt;
        }
        pos = m.capturedEnd();
        // The group's start is -1 when the page alternative matched, so an empty style block is
        // recognised too. Style blocks are joined into one sheet shared by the pages, whether they
        // stand before or after them.
        if (m.capturedStart(1) >= 0) {
            p.m_estilo += m.captured(1);
            continue;
        }
        Pagina pagina;
        // margin="12.5" sets 12.5; a page tag without the attribute keeps the default.
        const QRegularExpressionMatch margen = atributoMargen.match(m.captured(2));
        if (margen.hasMatch())
            pagina.margen = margen.captured(1).toDouble();
        if (tablasNiadas(m.captured(3)) > kMaxTablasNiadas) {
            if (error)
                *error = QStringLiteral("taules niades en més de %1 nivells").arg(kMaxTablasNiadas);
            return std::nullopt;
        }
        if (!analizarPagina(m.captured(3), pagina.nodos, error))
            return std::nullopt;
        p.m_paginas.push_back(std::move(pagina));
    }
    if (!fuera(texto.size()).isEmpty()) {
        if (error)
            *error = QStringLiteral("text fora de les pàgines: %1").arg(fuera(texto.size()).left(40));
        return std::nullopt;
    }
    if (p.m_paginas.empty()) {
        if (error)
            *error = QStringLiteral("la plantilla no té cap pàgina");
        return std::nullopt;
    }
    return p;
}

// *errorLectura is written when the read fails and left alone when the template is malformed, so a
// caller that starts it at 0 and finds another number knows the file could not be read.
std::optional<PlantillaInforme> PlantillaInforme::leer(const QString& ruta, QString* error, int* errorLectura)
{
    // Far more than any template holds.
    constexpr qint64 kMidaPlantilla = 64 * 1024 * 1024;
    QByteArray texto;
    FileStep paso = FileStep::None;
    int lectura = 0;
    if (!readWholeFile(ruta, systemFileCalls(), kMidaPlantilla, texto, paso, lectura)) {
        if (error)
            *error = QStringLiteral("No s'ha pogut llegir la plantilla %1.").arg(ruta) + detailLine(systemWords(lectura));
        if (errorLectura)
            *errorLectura = lectura;
        return std::nullopt;
    }
    return analizar(QString::fromUtf8(texto), error);
}

int PlantillaInforme::paginas() const
{
    return int(m_paginas.size());
}

double PlantillaInforme::margen(int pagina) const
{
    return m_paginas.at(pagina).margen;
}

const QString& PlantillaInforme::estilo() const
{
    return m_estilo;
}

// Pages count from 0. With marcarCampos each printed value is wrapped by
// DocumentoInforme::marcaCampo, so the layout can fit values apart from the template's own text.
QString PlantillaInforme::rellenar(int pagina, const FuenteCampos& fuente, bool marcarCampos) const
{
    QString out;
    out.reserve(16 * 1024);
    rellenarNodos(m_paginas.at(pagina).nodos, fuente, marcarCampos, out);
    return out;
}

QStringList PlantillaInforme::campos() const
{
    QStringList campos;
    for (const Pagina& p : m_paginas)
        nombrarCampos(p.nodos, campos);
    campos.removeDuplicates();
    return campos;
}

std::optional<QString> aplicarFiltros(const QVariant& valor, const QString& filtros)
{
    // Empty text means no filters; splitting it would give one empty part, which leerFiltro
    // refuses.
    std::optional<std::vector<Filtro>> f =
        filtros.isEmpty() ? std::vector<Filtro>{} : leerFiltros(filtros.split(QLatin1Char('|')));
    if (!f)
        return std::nullopt;
    return aplicarTodos(*f, valor);
}

// Text that reads as a number is judged by its value, so "0" is false though it is not blank;
// "abc" is true.
bool valorCierto(const QVariant& valor)
{
    if (!valor.isValid() || valor.isNull())
        return false;
    if (const std::optional<double> n = comoNumero(valor))
        return *n != 0;
    return !comoTexto(valor).trimmed().isEmpty();
}

QString fechaLarga(const QString& fecha)
{
    const QDate d = QDate::fromString(fecha.trimmed(), QStringLiteral("d/M/yyyy"));
    // What is not a date is handed back as given, outer blanks included.
    if (!d.isValid())
        return fecha;
    static const char* const meses[] = {"gener",  "febrer", "març",     "abril",   "maig",     "juny",
                                        "juliol", "agost",  "setembre", "octubre", "novembre", "desembre"};
    const QString mes = QString::fromUtf8(meses[d.month() - 1]);
    // Catalan shortens "de" before a vowel: "1/4/2024" gives "1 d'abril de 2024". Testing "a" and
    // "o" is enough, as no month in the list starts with another vowel.
    const bool vocal = mes.startsWith(QLatin1Char('a')) || mes.startsWith(QLatin1Char('o'));
    return QStringLiteral("%1 %2%3 de %4")
        .arg(d.day())
        .arg(vocal ? QStringLiteral("d'") : QStringLiteral("de "))
        .arg(mes)
        .arg(d.year());
}

} // namespace vorlu
