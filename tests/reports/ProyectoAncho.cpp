/*
 * Inserts one project's rows into the tables of kTablas, working out each value from the column's
 * type, size and position, so a new text or number column is filled without a change here. The
 * three fills pick a Relleno and hand it to omplir, which reads each table's schema and calls
 * insertar once, or three times for FrigoProves. insertar takes the linking keys from clave first
 * and asks valorTipico or valorMaximo for the rest. omplirObservaciones works by UPDATE, so it
 * needs rows that one of the fills has already written.
 */
#include "tests/reports/ProyectoAncho.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <QStringList>
#include <QVariantList>

#include "platform/db/Connection.h"
#include "platform/db/JetSchema.h"
#include "platform/db/Recordset.h"

namespace vorlu::test {

namespace {

// A table missing from this list gets no row from the fills and no text from omplirObservaciones;
// a name that readJetTable cannot read makes both return false.
const char* const kTablas[] = {"RiteES",      "RiteES2",      "RiteES3",      "Rite",     "Rite2",
                               "Generadores", "Generadores2", "Generadores3", "ACSSolar", "Calefaccion",
                               "Mante",       "Mante2",       "Mante3",       "Clientes", "Petroleos",
                               "Siete",       "Frigo",        "FrigoProves"};

// Vacio writes keys only, Tipico short values, Ancho and Mayusculas values at the limits. The last
// two differ only in the words of texts and memos; their numbers, flags and dates are the same.
enum class Relleno
{
    Vacio,
    Tipico,
    Ancho,
    Mayusculas
};

// Words of a few letters, so a wrapped value still reads whole; of the widest
// letters and accented capitals for the widest fill.
QString textoDe(int largo, int semilla, Relleno relleno)
{
    static const QStringList anchas = {
        QStringLiteral("ÀMW"),  QStringLiteral("MÒW"),  QStringLiteral("WÉM"),  QStringLiteral("ÇMW"),
        QStringLiteral("MÚW"),  QStringLiteral("WÈM"),  QStringLiteral("ÍMW"),  QStringLiteral("MÓW"),
        QStringLiteral("WÀÀ"),  QStringLiteral("ÑMW")};
    static const QStringList tipicas = {
        QStringLiteral("Vallès"), QStringLiteral("Roca"), QStringLiteral("Major"), QStringLiteral("Pla"),
        QStringLiteral("Gràcia"), QStringLiteral("Olot"), QStringLiteral("Mas"),   QStringLiteral("Sant"),
        QStringLiteral("Nova"),   QStringLiteral("Pons")};
    // Tipico and Ancho share the ordinary words and differ only in the length asked for.
    const QStringList& palabras = relleno == Relleno::Mayusculas ? anchas : tipicas;
    QString t;
    int i = semilla;
    // The text grows word by word until it reaches largo, then is cut to it. With largo 16 and
    // semilla 1 it reaches "Roca Major Pla Gràcia" (21 letters) and is cut to "Roca Major Pla G".
    while (t.size() < largo) {
        if (!t.isEmpty())
            t += QLatin1Char(' ');
        t += palabras[i++ % palabras.size()];
    }
    t.truncate(largo);
    // A cut can fall just after a blank, which would leave the last place invisible in print. With
    // largo 5 and semilla 1 the cut gives "Roca " and the result is "Rocax", still five long.
    if (t.endsWith(QLatin1Char(' ')))
        t[t.size() - 1] = QLatin1Char('x');
    return t;
}

// Five lines of 90 characters, 454 with the line breaks. The seed moves on by one per line, so
// each line starts with a different word and a lost or repeated line can be told.
QString memo(int semilla, Relleno relleno)
{
    QStringList lineas;
    for (int i = 0; i < 5; ++i)
        lineas.append(textoDe(90, semilla + i, relleno));
    return lineas.join(QLatin1Char('\n'));
}

// A value as a user typically writes it: a few words, a number of a few
// digits, one flag in two set.
QVariant valorTipico(const db::JetColumn& c, int semilla)
{
    using db::JetType;
    switch (c.type) {
    case JetType::Text:
    case JetType::Char:
        // A size of zero or less counts as 255 before the cap of 16: a column of 8 gets 8
        // characters, one of 50 gets 16.
        return textoDe(std::min(c.size > 0 ? c.size : 255, 16), semilla, Relleno::Tipico);
    case JetType::Memo:
        return QStringLiteral("Revisió anual feta sense incidències.");
    case JetType::Byte:
    case JetType::Short:
        // Gives 2 to 8 by column position, so neighbouring columns hold different numbers.
        return 2 + semilla % 7;
    case JetType::Long:
        return 1250;
    case JetType::Single:
    case JetType::Double:
    case JetType::Currency:
    case JetType::Decimal:
        return 12.5 + semilla % 9;
    case JetType::YesNo:
        // Jet stores true as -1. Columns at odd positions are set, so two flags side by side never
        // agree.
        return semilla % 2 ? -1 : 0;
    case JetType::DateTime:
        return QStringLiteral("2024-03-14 00:00:00");
    case JetType::Counter:
    case JetType::Binary:
    case JetType::Guid:
        // An invalid value tells insertar to leave the column out of the statement.
        return {};
    }
    return {};
}

// Values at the limit of the column or of what a form takes. A Byte and a Short get the largest of
// their type, while a Long stops at 999999, far below its own. insertar never calls this with
// Vacio.
QVariant valorMaximo(const db::JetColumn& c, int semilla, Relleno relleno)
{
    using db::JetType;
    switch (c.type) {
    case JetType::Text:
    case JetType::Char:
        return textoDe(c.size > 0 ? c.size : 255, semilla, relleno);
    case JetType::Memo:
        return memo(semilla, relleno);
    case JetType::Byte:
        return 255;
    case JetType::Short:
        return 32767;
    case JetType::Long:
        return 999999;
    case JetType::Single:
    case JetType::Double:
    case JetType::Currency:
    case JetType::Decimal:
        return 999999.99;
    case JetType::YesNo:
        return -1;
    case JetType::DateTime:
        return QStringLiteral("2024-12-28 00:00:00");
    case JetType::Counter:
    case JetType::Binary:
    case JetType::Guid:
        return {};
    }
    return {};
}

// The key of a row, or nothing for a column the filling chooses.
std::optional<QVariant> clave(const QString& columna, qint16 numero, const QString& sistema)
{
    if (columna.compare(QLatin1String("IdProyecto"), Qt::CaseInsensitive) == 0 ||
        columna.compare(QLatin1String("IdProyectoF"), Qt::CaseInsensitive) == 0)
        return QVariant(numero);
    if (columna.compare(QLatin1String("TipoP"), Qt::CaseInsensitive) == 0)
        return QVariant(kTipoAncho);
    // The same number goes into the Clientes row and into each row that names a client, so joins
    // on IdCliente find it.
    if (columna.compare(QLatin1String("IdCliente"), Qt::CaseInsensitive) == 0)
        return QVariant(kClienteAncho);
    if (columna.compare(QLatin1String("Nom_SF"), Qt::CaseInsensitive) == 0)
        return QVariant(sistema);
    // Nothing here means "not a linking key", which lets insertar go on to its other rules.
    return std::nullopt;
}

// Builds three parallel lists, names, marks and values, which must grow together because the
// values are bound by position.
bool insertar(db::Connection& cn, const db::JetTable& t, qint16 numero, Relleno relleno, const QString& sistema,
              int fila)
{
    QStringList columnas;
    QStringList marcas;
    QVariantList valores;
    // Counts every column, keys included, so a column's fill depends only on its place in the
    // table and is the same on each run.
    int semilla = 0;
    for (const db::JetColumn& c : t.columns) {
        ++semilla;
        // The order of the rules matters: linking key, then primary key, then fill. Project 5
        // gives its FrigoProves rows 50, 51 and 52 in a primary key column that clave does not
        // know, even one of type Counter.
        std::optional<QVariant> v = clave(c.name, numero, sistema);
        // A key of its own (the tests' rows): one per row.
        if (!v && t.primaryKey.contains(c.name, Qt::CaseInsensitive))
            v = QVariant(numero * 10 + fila);
        if (!v && relleno != Relleno::Vacio)
            v = relleno == Relleno::Tipico ? valorTipico(c, semilla) : valorMaximo(c, semilla, relleno);
        // Covers both a column without a rule under Vacio and a type without a fill; the database
        // then decides what the column holds.
        if (!v || !v->isValid())
            continue;
        columnas.append(c.name);
        marcas.append(QStringLiteral("?"));
        valores.append(*v);
    }
    return cn.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                          .arg(t.name, columnas.join(QLatin1Char(',')), marcas.join(QLatin1Char(','))),
                      valores);
}

bool omplir(db::Connection& cn, qint16 numero, Relleno relleno)
{
    for (const char* nombre : kTablas) {
        db::JetTable t;
        if (!db::readJetTable(cn, QString::fromLatin1(nombre), t))
            return false;
        const bool proves = t.name.compare(QLatin1String("FrigoProves"), Qt::CaseInsensitive) == 0;
        const bool clientes = t.name.compare(QLatin1String("Clientes"), Qt::CaseInsensitive) == 0;
        // The client's number is fixed, so filling a second project in the same database would add
        // client 7 again. The row already there keeps the values of the earlier fill.
        if (clientes &&
            !cn.openRecordset(
                   QStringLiteral("SELECT * FROM Clientes WHERE IdCliente = %1").arg(kClienteAncho))
                 .IsEOF())
            continue;
        int fila = 0;
        for (const char* sistema : {"SF1", "SF2", "SF3"}) {
            if (!insertar(cn, t, numero, relleno, QString::fromLatin1(sistema), fila++))
                return false;
            // Tables other than FrigoProves stop after one row, with system SF1 and fila 0.
            if (!proves)
                break;
        }
    }
    return true;
}

} // namespace

bool omplirAlAncho(db::Connection& cn, qint16 numero, bool vacio)
{
    return omplir(cn, numero, vacio ? Relleno::Vacio : Relleno::Ancho);
}

bool omplirTipico(db::Connection& cn, qint16 numero)
{
    return omplir(cn, numero, Relleno::Tipico);
}

bool omplirMayusculas(db::Connection& cn, qint16 numero)
{
    return omplir(cn, numero, Relleno::Mayusculas);
}

// The UPDATE reaches only the project's existing rows, so a fill must run first.
bool omplirObservaciones(db::Connection& cn, qint16 numero, const std::function<QString(int largo)>& texto)
{
    for (const char* nombre : kTablas) {
        db::JetTable t;
        if (!db::readJetTable(cn, QString::fromLatin1(nombre), t))
            return false;
        QString clave;
        for (const db::JetColumn& c : t.columns)
            if (c.name.compare(QLatin1String("IdProyecto"), Qt::CaseInsensitive) == 0 ||
                c.name.compare(QLatin1String("IdProyectoF"), Qt::CaseInsensitive) == 0)
                clave = c.name;
        // A table without a project column cannot be narrowed to one project and is left alone.
        if (clave.isEmpty())
            continue;
        for (const db::JetColumn& c : t.columns) {
            const bool texto255 = c.type == db::JetType::Text || c.type == db::JetType::Char;
            // The name is tested by its start: Observs passes, Obs does not.
            if (!c.name.startsWith(QLatin1String("Observ"), Qt::CaseInsensitive) ||
                (!texto255 && c.type != db::JetType::Memo))
                continue;
            // A text column of 50 asks for texto(50); a memo, or a text without a size, asks for
            // texto(255).
            const QString valor = texto(texto255 && c.size > 0 ? c.size : 255);
            if (!cn.execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?").arg(t.name, c.name, clave),
                            {valor, numero}))
                return false;
        }
    }
    return true;
}

std::span<const DocumentoAncho> documentosAncho()
{
    // Static, because the returned span only points at the array. Kind 2 equals kTipoAncho, and
    // frmRptGeneradors is the one document that takes two sheets.
    static const DocumentoAncho documentos[] = {
        {"frmRptRiteES", 2, 1},      {"frmRptRiteES2", 2, 1},      {"frmRptRiteES3", 2, 1},
        {"frmRptRite", 1, 1},        {"frmRptRite2", 1, 1},        {"frmRptRite3", 1, 1},
        {"frmRptResponsable", 2, 1}, {"frmRptResponsable2", 2, 1}, {"frmRptGeneradors", 2, 2},
        {"frmRptACSSolar", 2, 1},    {"frmRptCalefaccio", 2, 1},   {"frmRptMante", 0, 1},
        {"frmRptMante2", 0, 1},      {"frmRptMante3", 0, 1},       {"frmRptMante4", 0, 1},
        {"frmRptManteniment", 0, 1}, {"frmRptManteniment2", 0, 1}, {"frmRptPetrolis", 0, 1},
        {"frmRptSiete", 0, 1},       {"frmRptFrigo1", 0, 1},       {"frmRptFrigo2", 0, 1},
    };
    return documentos;
}

} // namespace vorlu::test
