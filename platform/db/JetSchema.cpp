#include "platform/db/JetSchema.h"

#include "platform/db/Connection.h"
#include "platform/db/Statement.h"
#include "platform/db/TextCompare.h"

#include <algorithm>
#include <QRegularExpression>
#include <sqlite3.h>

namespace vorlu::db {

namespace {

// Rows of a native query; nothing is reported (a failed read gives no rows).
QList<QVariantList> rows(Connection& connection, const QString& sql, const QVariantList& params = {})
{
    QList<QVariantList> out;
    sqlite3* db = connection.handle();
    sqlite3_stmt* stmt = nullptr;
    const QByteArray text = sql.toUtf8();
    if (!db || sqlite3_prepare_v2(db, text.constData(), int(text.size()), &stmt, nullptr) != SQLITE_OK)
        return out;
    // SQLite numbers parameters from 1, the list from 0.
    for (int i = 0; i < params.size(); ++i)
        bindValue(stmt, i + 1, params[i]);
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        QVariantList row;
        for (int i = 0; i < sqlite3_column_count(stmt); ++i) {
            switch (sqlite3_column_type(stmt, i)) {
            case SQLITE_INTEGER:
                row.append(qint64(sqlite3_column_int64(stmt, i)));
                break;
            case SQLITE_FLOAT:
                row.append(sqlite3_column_double(stmt, i));
                break;
            case SQLITE_NULL:
                row.append(QVariant());
                break;
            default:
                // Blobs land here as well as text and are read as UTF-8. SQLite's buffer lasts
                // only until the next step, so the QString has to take its own copy now.
                row.append(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, i)),
                                             sqlite3_column_bytes(stmt, i)));
                break;
            }
        }
        out.append(row);
    }
    sqlite3_finalize(stmt);
    return out;
}

} // namespace

// Builds, for example, "Name" TEXT(50), then the collation, NOT NULL and the default. GUID columns
// get the text collation too, although isTextType does not count them. defaultSql goes in
// unescaped, so it must already be a valid SQL literal.
QString columnDefinitionSql(const JetColumn& c)
{
    QString s = quoted(c.name) + QLatin1Char(' ') + c.typeText();
    if (isTextType(c.type) || c.type == JetType::Guid)
        s += QLatin1String(" COLLATE ") + QLatin1String(kTextCollation);
    if (c.notNull)
        s += QLatin1String(" NOT NULL");
    if (!c.defaultSql.isEmpty())
        s += QLatin1String(" DEFAULT ") + c.defaultSql;
    return s;
}

namespace {

// The descending list may be shorter than the column list: columns beyond its end sort ascending.
// The primary key relies on this and passes no list.
QString columnList(const QStringList& columns, const QList<bool>& descending = {})
{
    QStringList parts;
    for (int i = 0; i < columns.size(); ++i)
        parts.append(quoted(columns[i]) +
                     (i < descending.size() && descending[i] ? QLatin1String(" DESC") : QLatin1String()));
    return parts.join(QLatin1String(", "));
}

} // namespace

// A quote inside the name is doubled, so a"b becomes "a""b" and cannot end the identifier early.
QString quoted(const QString& identifier)
{
    QString s = identifier;
    s.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + s + QLatin1Char('"');
}

QString sqliteIndexName(const QString& table, const QString& index)
{
    return table + QLatin1Char('.') + index;
}

// Position of the first column with this name, ignoring case, or -1.
int JetTable::column(const QString& name) const
{
    for (int i = 0; i < columns.size(); ++i)
        if (columns[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int JetTable::index(const QString& name) const
{
    for (int i = 0; i < indexes.size(); ++i)
        if (indexes[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// Looks through the primary key and the columns of every index, unique or not.
bool JetTable::inAnyKey(const QString& column) const
{
    if (primaryKey.contains(column, Qt::CaseInsensitive))
        return true;
    return std::any_of(indexes.begin(), indexes.end(),
                       [&](const JetIndex& i) { return i.columns.contains(column, Qt::CaseInsensitive); });
}

bool readJetTable(Connection& connection, const QString& name, JetTable& out)
{
    const QList<QVariantList> found =
        rows(connection,
             QStringLiteral(
                 "SELECT name, sql FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"),
             {name});
    if (found.isEmpty())
        return false;
    // Reset only once the table is found, so a false result leaves the caller's object as it was.
    // From here on the stored spelling of the name is used, not the one asked for.
    out = JetTable();
    out.name = found[0][0].toString();
    const QString tableSql = found[0][1].toString();

    QList<QPair<int, QString>> keyOrder;
    for (const QVariantList& c :
         rows(connection, QStringLiteral("PRAGMA table_info(%1)").arg(quoted(out.name)))) {
        // cid, name, type, notnull, dflt_value, pk
        const QString columnName = c[1].toString();
        // The placeholder becomes a flag and not a column; createTableSql writes it again when the
        // column list is empty.
        if (columnName == QLatin1String(kPlaceholderColumn)) {
            out.placeholder = true;
            continue;
        }
        JetColumn col;
        col.name = columnName;
        col.type = typeFromDeclared(c[2].toString(), col.size);
        col.notNull = c[3].toLongLong() != 0;
        col.defaultSql = c[4].isNull() ? QString() : c[4].toString();
        out.columns.append(col);
        // pk is 0 outside the key, otherwise the column's position in it counted from 1. With
        // columns A, B and PRIMARY KEY (B, A), A has 2 and B has 1, so sorting gives B, A instead
        // of the table order.
        if (c[5].toLongLong() > 0)
            keyOrder.append({int(c[5].toLongLong()), columnName});
    }
    std::sort(keyOrder.begin(), keyOrder.end());
    for (const auto& k : keyOrder)
        out.primaryKey.append(k.second);
    if (!out.primaryKey.isEmpty()) {
        // table_info does not give the constraint's name, so it is taken from the stored CREATE
        // TABLE text. The pattern accepts doubled quotes inside the name, and they are made single
        // again below.
        static const QRegularExpression named(
            QStringLiteral("CONSTRAINT\\s+\"((?:[^\"]|\"\")+)\"\\s+PRIMARY\\s+KEY"),
            QRegularExpression::CaseInsensitiveOption);
        const QRegularExpressionMatch m = named.match(tableSql);
        out.primaryKeyName = m.hasMatch() ? m.captured(1).replace(QLatin1String("\"\""), QLatin1String("\""))
                                          : QStringLiteral("PrimaryKey");
    }

    const QString prefix = out.name + QLatin1Char('.');
    // The indexes SQLite makes itself for PRIMARY KEY and UNIQUE constraints have no SQL text.
    // Leaving them out keeps the primary key from showing up a second time as an ordinary index.
    const QList<QVariantList> indexes =
        rows(connection,
             QStringLiteral(
                 "SELECT name, sql FROM sqlite_master WHERE type = 'index' AND tbl_name = ? COLLATE NOCASE "
                 "AND sql IS NOT NULL ORDER BY rowid"),
             {out.name});
    for (const QVariantList& ix : indexes) {
        const QString sqliteName = ix[0].toString();
        JetIndex index;
        index.sqliteName = sqliteName;
        // "Orders.ByDate" on table Orders becomes "ByDate"; an index named without the prefix
        // keeps its full name.
        index.name =
            sqliteName.startsWith(prefix, Qt::CaseInsensitive) ? sqliteName.mid(prefix.size()) : sqliteName;
        index.unique = ix[1].toString().startsWith(QLatin1String("CREATE UNIQUE"), Qt::CaseInsensitive);
        // index_xinfo also lists columns SQLite adds itself, such as the rowid. Those have key 0
        // and must not become part of the Jet index.
        for (const QVariantList& c :
             rows(connection, QStringLiteral("PRAGMA index_xinfo(%1)").arg(quoted(sqliteName)))) {
            // seqno, cid, name, desc, coll, key
            if (c[5].toLongLong() == 0)
                continue;
            index.columns.append(c[2].toString());
            index.descending.append(c[3].toLongLong() != 0);
        }
        out.indexes.append(index);
    }
    return true;
}

QString createTableSql(const JetTable& table, const QString& sqliteName)
{
    QStringList parts;
    for (const JetColumn& c : table.columns)
        parts.append(columnDefinitionSql(c));
    if (parts.isEmpty())
        parts.append(quoted(QLatin1String(kPlaceholderColumn)));
    if (!table.primaryKey.isEmpty())
        parts.append(QStringLiteral("CONSTRAINT %1 PRIMARY KEY (%2)")
                         .arg(quoted(table.primaryKeyName), columnList(table.primaryKey)));
    // Both texts go into one arg call, which fills all places in a single pass. With chained
    // calls, a "%2" inside a column name or default would be taken for a place to fill.
    return QStringLiteral("CREATE TABLE %1 (%2)").arg(quoted(sqliteName), parts.join(QLatin1String(", ")));
}

// The SQLite name is built anew from the table and index names; index.sqliteName is not used.
QString createIndexSql(const JetTable& table, const JetIndex& index)
{
    return QStringLiteral("CREATE %1INDEX %2 ON %3 (%4)")
        .arg(index.unique ? QStringLiteral("UNIQUE ") : QString(),
             quoted(sqliteIndexName(table.name, index.name)), quoted(table.name),
             columnList(index.columns, index.descending));
}

QStringList createIndexSql(const JetTable& table)
{
    QStringList out;
    for (const JetIndex& i : table.indexes)
        out.append(createIndexSql(table, i));
    return out;
}

// One trigger per COUNTER column, named like "Orders.Id.counter". It fires only if the insert left
// the column Null, so a number given explicitly stays. MAX skips the new row's Null: after 1, 2
// and 5 the row gets 6, and in an empty table IFNULL makes it 1. If the highest row is deleted,
// its number is given out again.
QStringList createTriggerSql(const JetTable& table)
{
    QStringList out;
    for (const JetColumn& c : table.columns) {
        if (c.type != JetType::Counter)
            continue;
        out.append(
            QStringLiteral("CREATE TRIGGER %1 AFTER INSERT ON %2 FOR EACH ROW WHEN NEW.%3 IS NULL BEGIN "
                           "UPDATE %2 SET %3 = (SELECT IFNULL(MAX(%3), 0) + 1 FROM %2) "
                           "WHERE rowid = NEW.rowid; END")
                .arg(quoted(table.name + QLatin1Char('.') + c.name + QLatin1String(".counter")),
                     quoted(table.name), quoted(c.name)));
    }
    return out;
}

} // namespace vorlu::db
