/*
 * Fills a table from a semicolon-separated Windows-1252 text file. fillFromSeedFile first checks
 * that the table has no rows, then takes the lines from readSeedFile, splits each with seedFields
 * and stores the values by position under the given column names.
 */
#include "database/SeedFiles.h"

#include "platform/db/Recordset.h"
#include "platform/db/TableWriter.h"
#include "platform/files/Cp1252.h"

#include <QFile>

namespace vorlu {

QStringList poblacionesSeedColumns()
{
    return {QStringLiteral("Poblacion"), QStringLiteral("Provincia"), QStringLiteral("IdPoblacion"),
            QStringLiteral("Nombre"), QStringLiteral("IdCodigoPostal")};
}

QStringList viasSeedColumns()
{
    return {QStringLiteral("Id"), QStringLiteral("Nombre")};
}

QStringList seedFields(const QString& line)
{
    QString text = line;
    // Quotes go before the split, so they do not protect a semicolon: "1";"Major" gives 1 and
    // Major.
    text.remove(QLatin1Char('"'));
    if (text.isEmpty())
        return {};
    return text.split(QLatin1Char(';'));
}

std::optional<QStringList> readSeedFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QString text = decodeCp1252(file.readAll());
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        lines.append(text.mid(start, i - start));
        // Steps over the second half of a CR LF pair, which would otherwise add an empty line.
        if (c == QLatin1Char('\r') && i + 1 < n && text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    // Keeps a last line without a line end; a text that ends in one adds nothing.
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}

int fillFromSeedFile(db::Connection& cn, const QString& table, const QStringList& columns,
                     const QString& path)
{
    db::Recordset existing;
    // Rows already present stop the fill, so repeating it does not store them twice.
    if (existing.open(cn, QStringLiteral("SELECT * FROM ") + table) && existing.RecordCount() > 0)
        return 0;
    existing.Close();

    db::TableWriter rows;
    if (!rows.open(cn, table))
        return 0;
    const std::optional<QStringList> lines = readSeedFile(path);
    if (!lines)
        return 0;
    int stored = 0;
    for (const QString& line : *lines) {
        const QStringList fields = seedFields(line);
        rows.AddNew();
        bool set = true;
        // Fields beyond the known columns are ignored, and a short line leaves the remaining
        // columns unset.
        for (qsizetype i = 0; i < fields.size() && i < columns.size() && set; ++i)
            set = rows.set(columns[i], fields[i]);
        // A refused value drops its whole row, uncounted, and the next line is tried.
        if (!set) {
            rows.CancelUpdate();
            continue;
        }
        if (rows.Update())
            ++stored;
    }
    return stored;
}

} // namespace vorlu
