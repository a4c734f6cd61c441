/*
 * Carries out Jet's table-changing statements on a SQLite database. executeJetDdl() parses the
 * text and runs the matching handler inside a savepoint, so that a statement takes effect whole or
 * not at all. A handler that alters a table reads it into a JetTable, checks the request against
 * it, then runs plain SQLite statements where those suffice or has rebuild() make the table anew
 * from a changed copy. A handler's false makes executeJetDdl() roll back. Changing a column's type
 * uses jet_convert, so registerJetFunctions() must have run on the same handle before.
 */
#include "platform/db/JetDdl.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/FieldValue.h"
#include "platform/db/JetDdlParser.h"
#include "platform/db/JetSchema.h"
#include "platform/error/ErrorScope.h"

#include <sqlite3.h>

namespace vorlu::db {

namespace {

using Kind = JetDdlStatement::Kind;

bool native(Connection& c, const QString& sql)
{
    return c.executeNative(sql);
}

// Whether a query gives a row; a query that fails gives none (nothing reported).
bool anyRow(Connection& c, const QString& sql)
{
    sqlite3_stmt* stmt = nullptr;
    const QByteArray text = sql.toUtf8();
    bool found = false;
    // A failed prepare leaves stmt null, and finalizing null does nothing, so one exit serves both
    // outcomes.
    if (sqlite3_prepare_v2(c.handle(), text.constData(), int(text.size()), &stmt, nullptr) == SQLITE_OK)
        found = sqlite3_step(stmt) == SQLITE_ROW;
    sqlite3_finalize(stmt);
    return found;
}

bool loadTable(Connection& c, const QString& name, JetTable& t)
{
    if (readJetTable(c, name, t))
        return true;
    raiseError(err::DbNoTable, dbtext::noTable(name));
    return false;
}

// What a definition implies: Yes/No columns hold 0 or -1, never Null; key
// columns are required (a COUNTER gets its number after the row is in).
void settle(JetColumn& column, bool key)
{
    if (column.type == JetType::YesNo) {
        column.notNull = true;
        // The default also keeps addColumn() on its short path, since SQLite adds a NOT NULL
        // column only when it has a default.
        if (column.defaultSql.isEmpty())
            column.defaultSql = QStringLiteral("0");
    }
    if (key && column.type != JetType::Counter)
        column.notNull = true;
}

void settleKey(JetTable& t)
{
    for (JetColumn& c : t.columns)
        settle(c, t.primaryKey.contains(c.name, Qt::CaseInsensitive));
}

// Names columns as the table spells them; false (reported) when one is missing.
bool resolveColumns(const JetTable& t, QStringList& columns)
{
    // The list is rewritten in place. On failure the names before the missing one are already
    // changed, so callers give the list up.
    for (QString& name : columns) {
        const int i = t.column(name);
        if (i < 0) {
            raiseError(err::DbErrorsInCommand, dbtext::noField(name, t.name));
            return false;
        }
        name = t.columns[i].name;
    }
    return true;
}

// The primary key's name is kept apart from t.indexes but shares their namespace, so both places
// are searched.
bool nameInUse(const JetTable& t, const QString& name)
{
    return t.index(name) >= 0 ||
           (!t.primaryKey.isEmpty() && t.primaryKeyName.compare(name, Qt::CaseInsensitive) == 0);
}

// For a field Nom this gives Index_Nom, then Index_Nom_2, Index_Nom_3 and so on until a name is
// free in this table.
QString freeIndexName(const JetTable& t, const QString& column)
{
    const QString base = QStringLiteral("Index_") + column;
    QString name = base;
    for (int n = 2; nameInUse(t, name); ++n)
        name = base + QLatin1Char('_') + QString::number(n);
    return name;
}

// Serves as rebuild()'s expressions, where each column copies itself. Entry i belongs to
// t.columns[i]; callers append or replace entries to match the new table.
QStringList sameColumns(const JetTable& t)
{
    QStringList out;
    for (const JetColumn& c : t.columns)
        out.append(quoted(c.name));
    return out;
}

// Makes `to` from the rows of `from` (the same table): exprs[i] gives column i of
// `to` from an old row.
bool rebuild(Connection& c, const JetTable& from, const JetTable& to, const QStringList& exprs)
{
    // Nulls in required columns are looked for before anything is made, so that the failure names
    // the key or the field in Jet's words and not as a SQLite constraint. A query that fails here,
    // as on a value jet_convert refuses, counts as finding no Null; the INSERT below meets the
    // same value and fails there.
    for (int i = 0; i < to.columns.size(); ++i) {
        const JetColumn& col = to.columns[i];
        if (!col.notNull || !anyRow(c, QStringLiteral("SELECT 1 FROM %1 WHERE (%2) IS NULL LIMIT 1")
                                           .arg(quoted(from.name), exprs[i])))
            continue;
        if (to.primaryKey.contains(col.name, Qt::CaseInsensitive))
            raiseError(err::DbIntegrity, dbtext::nullInKey());
        else
            raiseError(err::DbIntegrity, dbtext::requiredNull(to.name + QLatin1Char('.') + col.name));
        return false;
    }
    // The order of steps matters. The new table is filled under a temporary name while the old one
    // still exists, then the old one is dropped to free its name for the rename. The drop takes
    // the old indexes and triggers with it, so they are made again last, when their names are free
    // and the copying can no longer fire the triggers.
    const QString temp = to.name + QLatin1String("__rebuild");
    if (!native(c, createTableSql(to, temp)))
        return false;
    // With no columns there is nothing to copy, so a table that loses its last field comes out
    // empty.
    if (!to.columns.isEmpty() && !native(c, QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4")
                                                .arg(quoted(temp), sameColumns(to).join(QLatin1String(", ")),
                                                     exprs.join(QLatin1String(", ")), quoted(from.name))))
        return false;
    if (!native(c, QStringLiteral("DROP TABLE ") + quoted(from.name)) ||
        !native(c, QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(quoted(temp), quoted(to.name))))
        return false;
    for (const QString& sql : createIndexSql(to) + createTriggerSql(to))
        if (!native(c, sql))
            return false;
    return true;
}

// t must already contain the indexed columns, which is why addColumn() and alterColumn() pass
// their changed copy. The index is taken by value because its column names are respelled and its
// flags filled up here.
bool addIndex(Connection& c, const JetTable& t, JetIndex index)
{
    if (nameInUse(t, index.name)) {
        raiseError(err::DbErrorsInCommand, dbtext::indexExists(index.name));
        return false;
    }
    if (!resolveColumns(t, index.columns))
        return false;
    // There must be one flag per column: three columns with the flags {true} end up with {true,
    // false, false}.
    while (index.descending.size() < index.columns.size())
        index.descending.append(false);
    return native(c, createIndexSql(t, index));
}

bool createTable(Connection& c, const JetDdlStatement& st)
{
    JetTable t;
    if (readJetTable(c, st.table, t)) {
        raiseError(err::DbErrorsInCommand, dbtext::tableExists(t.name));
        return false;
    }
    // Starts from an empty description, whatever the lookup left in t.
    t = JetTable();
    t.name = st.table;
    QList<JetIndex> uniques = st.uniques;
    for (const JetColumnDef& def : st.columns) {
        if (t.column(def.column.name) >= 0) {
            raiseError(err::DbErrorsInCommand, dbtext::fieldExists(def.column.name, t.name));
            return false;
        }
        t.columns.append(def.column);
        // PRIMARY KEY takes precedence over UNIQUE on the same field, a key being unique already.
        // A second key is refused, whether it comes from another field or from a table constraint.
        if (def.primaryKey) {
            if (!t.primaryKey.isEmpty()) {
                raiseError(err::DbErrorsInCommand, dbtext::primaryKeyExists());
                return false;
            }
            t.primaryKey = {def.column.name};
            t.primaryKeyName = def.constraintName;
        } else if (def.unique) {
            JetIndex u;
            u.name = def.constraintName;
            u.unique = true;
            u.columns = {def.column.name};
            uniques.append(u);
        }
    }
    if (!st.primaryKey.isEmpty()) {
        if (!t.primaryKey.isEmpty()) {
            raiseError(err::DbErrorsInCommand, dbtext::primaryKeyExists());
            return false;
        }
        t.primaryKey = st.primaryKey;
        t.primaryKeyName = st.primaryKeyName;
    }
    // Resolved only now that all the fields are in t, so a constraint may name any of them.
    if (!resolveColumns(t, t.primaryKey))
        return false;
    // The key needs its name before the unique indexes get theirs, because nameInUse() compares
    // against it.
    if (!t.primaryKey.isEmpty() && t.primaryKeyName.isEmpty())
        t.primaryKeyName = QStringLiteral("PrimaryKey");
    for (JetIndex& u : uniques) {
        if (!resolveColumns(t, u.columns))
            return false;
        // Each index joins t.indexes before the next one is named, so two unnamed ones on Nom
        // become Index_Nom and Index_Nom_2.
        if (u.name.isEmpty())
            u.name = freeIndexName(t, u.columns.first());
        if (nameInUse(t, u.name)) {
            raiseError(err::DbErrorsInCommand, dbtext::indexExists(u.name));
            return false;
        }
        while (u.descending.size() < u.columns.size())
            u.descending.append(false);
        t.indexes.append(u);
    }
    // Has to wait for the final key, since it makes the key's fields required, and has to precede
    // the SQL built from t.
    settleKey(t);
    // SQLite has no tables without columns, so a table declared with no fields is flagged.
    t.placeholder = t.columns.isEmpty();
    if (!native(c, createTableSql(t, t.name)))
        return false;
    for (const QString& sql : createIndexSql(t) + createTriggerSql(t))
        if (!native(c, sql))
            return false;
    return true;
}

bool addColumn(Connection& c, const JetDdlStatement& st)
{
    JetTable t;
    if (!loadTable(c, st.table, t))
        return false;
    const JetColumnDef& def = st.columns.first();
    if (t.column(def.column.name) >= 0) {
        raiseError(err::DbErrorsInCommand, dbtext::fieldExists(def.column.name, t.name));
        return false;
    }
    if (def.primaryKey && !t.primaryKey.isEmpty()) {
        raiseError(err::DbErrorsInCommand, dbtext::primaryKeyExists());
        return false;
    }
    JetColumn col = def.column;
    settle(col, def.primaryKey);
    JetTable to = t;
    to.columns.append(col);
    to.placeholder = false;
    if (def.primaryKey) {
        to.primaryKey = {col.name};
        to.primaryKeyName = def.constraintName.isEmpty() ? QStringLiteral("PrimaryKey") : def.constraintName;
    }

    // SQLite's ADD COLUMN accepts neither a primary key nor a NOT NULL column without a default,
    // so these go through rebuild(), as does a table that had no fields. Old rows get Null there,
    // or 0 for Yes/No. A required LONG without a default is therefore refused by rebuild()'s Null
    // check when the table has rows, and accepted when it is empty.
    if (t.placeholder || def.primaryKey || (col.notNull && col.defaultSql.isEmpty())) {
        QStringList exprs = sameColumns(t);
        exprs.append(col.type == JetType::YesNo ? QStringLiteral("0") : QStringLiteral("NULL"));
        if (!rebuild(c, t, to, exprs))
            return false;
    } else {
        if (!native(
                c,
                QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(quoted(t.name), columnDefinitionSql(col))))
            return false;
        // Rows already there do not take the default.
        if (!col.defaultSql.isEmpty() && (col.type == JetType::YesNo || !col.notNull)) {
            // After ADD COLUMN, SQLite shows the default in the old rows. With DEFAULT 5 on an
            // optional field they are set back to Null, and a Yes/No field is set to 0 whatever
            // its default. Another required field keeps the default in old rows, as it cannot hold
            // Null.
            const QString value = col.type == JetType::YesNo ? QStringLiteral("0") : QStringLiteral("NULL");
            if (!native(c,
                        QStringLiteral("UPDATE %1 SET %2 = %3").arg(quoted(t.name), quoted(col.name), value)))
                return false;
        }
        // A table description with just the new field, so that the triggers of the older fields
        // are not created a second time.
        JetTable only;
        only.name = t.name;
        only.columns = {col};
        for (const QString& sql : createTriggerSql(only))
            if (!native(c, sql))
                return false;
    }
    // A key needs no second index. On a table with several rows a unique Yes/No field fails here,
    // as they all hold 0, whereas Nulls do not clash in a SQLite unique index.
    if (def.unique && !def.primaryKey) {
        JetIndex u;
        u.name = def.constraintName.isEmpty() ? freeIndexName(to, col.name) : def.constraintName;
        u.unique = true;
        u.columns = {col.name};
        return addIndex(c, to, u);
    }
    return true;
}

bool alterColumn(Connection& c, const JetDdlStatement& st)
{
    JetTable t;
    if (!loadTable(c, st.table, t))
        return false;
    const JetColumnDef& def = st.columns.first();
    const int i = t.column(def.column.name);
    if (i < 0) {
        raiseError(err::DbErrorsInCommand, dbtext::noField(def.column.name, t.name));
        return false;
    }
    const JetColumn& old = t.columns[i];
    // The new definition replaces the old one, required flag included. Only the stored spelling of
    // the name and, where it suits the new type, the old default carry over.
    JetColumn col = def.column;
    col.name = old.name;
    // A default that is a quoted text survives only a change to a text type: 'abc' is dropped when
    // the field becomes LONG, while a default of 5 stays.
    if (col.defaultSql.isEmpty() && !old.defaultSql.isEmpty() &&
        (isTextType(col.type) || !old.defaultSql.startsWith(QLatin1Char('\''))))
        col.defaultSql = old.defaultSql;
    JetTable to = t;
    if (def.primaryKey) {
        // Declaring the key again is accepted when this field alone already forms it; the existing
        // key name is then kept.
        if (!t.primaryKey.isEmpty() && !(t.primaryKey.size() == 1 && t.primaryKey[0] == col.name)) {
            raiseError(err::DbErrorsInCommand, dbtext::primaryKeyExists());
            return false;
        }
        to.primaryKey = {col.name};
        if (to.primaryKeyName.isEmpty())
            to.primaryKeyName =
                def.constraintName.isEmpty() ? QStringLiteral("PrimaryKey") : def.constraintName;
    }
    // Tested against the resulting key, so a field that was already part of it stays required even
    // when the statement does not say so.
    settle(col, to.primaryKey.contains(col.name, Qt::CaseInsensitive));
    to.columns[i] = col;
    QStringList exprs = sameColumns(t);
    // Values are converted only when the type changes; a new size alone copies them as they are.
    // From text to LONG, '12' becomes 12, a blank becomes Null, and 'abc' fails the INSERT and
    // with it the statement.
    if (old.type != col.type)
        exprs[i] = QStringLiteral("jet_convert(%1, '%2')").arg(quoted(col.name), col.typeText());
    if (!rebuild(c, t, to, exprs))
        return false;
    if (def.unique && !def.primaryKey) {
        JetIndex u;
        u.name = def.constraintName.isEmpty() ? freeIndexName(to, col.name) : def.constraintName;
        u.unique = true;
        u.columns = {col.name};
        return addIndex(c, to, u);
    }
    return true;
}

bool dropColumn(Connection& c, const JetDdlStatement& st)
{
    JetTable t;
    if (!loadTable(c, st.table, t))
        return false;
    const int i = t.column(st.name);
    if (i < 0) {
        raiseError(err::DbErrorsInCommand, dbtext::noField(st.name, t.name));
        return false;
    }
    // The field's index is not dropped along with it; refusing keeps rebuild() from having to
    // create an index on a column that is gone.
    if (t.inAnyKey(t.columns[i].name)) {
        raiseError(err::DbErrorsInCommand, dbtext::fieldInIndex());
        return false;
    }
    JetTable to = t;
    to.columns.removeAt(i);
    to.placeholder = to.columns.isEmpty();
    // The expressions come from the reduced table, so that they line up with the columns that
    // remain.
    return rebuild(c, t, to, sameColumns(to));
}

bool addPrimaryKey(Connection& c, const QString& table, const QString& name, QStringList columns)
{
    JetTable t;
    if (!loadTable(c, table, t))
        return false;
    if (!t.primaryKey.isEmpty()) {
        raiseError(err::DbErrorsInCommand, dbtext::primaryKeyExists());
        return false;
    }
    if (!name.isEmpty() && nameInUse(t, name)) {
        raiseError(err::DbErrorsInCommand, dbtext::indexExists(name));
        return false;
    }
    if (!resolveColumns(t, columns))
        return false;
    // SQLite cannot add a key to an existing table, hence the rebuild. settleKey() makes the key's
    // fields required, COUNTER aside, so rebuild() refuses the key when one of them holds a Null.
    JetTable to = t;
    to.primaryKey = columns;
    to.primaryKeyName = name.isEmpty() ? QStringLiteral("PrimaryKey") : name;
    settleKey(to);
    return rebuild(c, t, to, sameColumns(t));
}

bool addUniqueOrIndex(Connection& c, const JetDdlStatement& st, bool unique)
{
    JetTable t;
    if (!loadTable(c, st.table, t))
        return false;
    JetIndex index;
    index.columns = st.keyColumns;
    index.descending = st.descending;
    index.unique = unique;
    // An unnamed index is named after its first column, so st.keyColumns must not be empty.
    index.name = st.name.isEmpty() ? freeIndexName(t, st.keyColumns.first()) : st.name;
    return addIndex(c, t, index);
}

bool dropIndex(Connection& c, const JetDdlStatement& st)
{
    JetTable t;
    if (!loadTable(c, st.table, t))
        return false;
    // The key belongs to the table's definition and is no index that DROP INDEX could remove, so
    // the table is rebuilt without it. The fields' required flags are copied unchanged.
    if (!t.primaryKey.isEmpty() && t.primaryKeyName.compare(st.name, Qt::CaseInsensitive) == 0) {
        JetTable to = t;
        to.primaryKey.clear();
        to.primaryKeyName.clear();
        return rebuild(c, t, to, sameColumns(t));
    }
    const int i = t.index(st.name);
    if (i < 0) {
        raiseError(err::DbErrorsInCommand, dbtext::noIndex());
        return false;
    }
    // Index names are unique per table in Jet but per database in SQLite, so the drop uses the
    // name SQLite knows.
    return native(c, QStringLiteral("DROP INDEX ") + quoted(t.indexes[i].sqliteName));
}

bool apply(Connection& c, const JetDdlStatement& st)
{
    switch (st.kind) {
    case Kind::CreateTable:
        return createTable(c, st);
    case Kind::AddColumn:
        return addColumn(c, st);
    case Kind::AlterColumn:
        return alterColumn(c, st);
    case Kind::DropColumn:
        return dropColumn(c, st);
    case Kind::AddPrimaryKey:
        return addPrimaryKey(c, st.table, st.name, st.keyColumns);
    case Kind::AddUnique:
        return addUniqueOrIndex(c, st, true);
    case Kind::CreateIndex:
        // A primary index is the table's key and takes the rebuilding path of ADD PRIMARY KEY; its
        // descending flags are not passed on.
        if (st.primary)
            return addPrimaryKey(c, st.table, st.name, st.keyColumns);
        return addUniqueOrIndex(c, st, st.unique);
    case Kind::DropConstraint:
    case Kind::DropIndex:
        return dropIndex(c, st);
    case Kind::DropTable: {
        JetTable t;
        return loadTable(c, st.table, t) && native(c, QStringLiteral("DROP TABLE ") + quoted(t.name));
    }
    }
    return false;
}

// Texts and blobs are copied out, because SQLite's pointers are not valid beyond the function
// call.
QVariant valueOf(sqlite3_value* v)
{
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
        return qint64(sqlite3_value_int64(v));
    case SQLITE_FLOAT:
        return sqlite3_value_double(v);
    case SQLITE_TEXT:
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(v)),
                                 sqlite3_value_bytes(v));
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char*>(sqlite3_value_blob(v)), sqlite3_value_bytes(v));
    default:
        return QVariant();
    }
}

// jet_convert(value, declared type): the value as a column of that type holds it.
// Null and an empty text give Null (0 for Yes/No); a value that does not convert
// fails the statement.
void jetConvert(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    int size = 0;
    const JetType type =
        typeFromDeclared(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(argv[1]))), size);
    QVariant in = valueOf(argv[0]);
    // A text of spaces alone counts as empty too. Text and binary targets are left out, as a blank
    // is a value of its own there.
    if (in.typeId() == QMetaType::QString && !isTextType(type) && type != JetType::Binary &&
        in.toString().trimmed().isEmpty())
        in = QVariant();
    if (isNullValue(in)) {
        if (type == JetType::YesNo)
            sqlite3_result_int(ctx, 0);
        else
            sqlite3_result_null(ctx);
        return;
    }
    QVariant out;
    // Overflow fails as well as a mismatch: 70000 does not fit a Short column. The error stops the
    // INSERT in rebuild(), and the whole statement is then rolled back.
    if (toColumnValue(in, type, out) != Conversion::Ok) {
        const QByteArray message = dbtext::conversionFailed().toUtf8();
        sqlite3_result_error(ctx, message.constData(), int(message.size()));
        return;
    }
    switch (out.typeId()) {
    case QMetaType::LongLong:
        sqlite3_result_int64(ctx, out.toLongLong());
        break;
    case QMetaType::Double:
        sqlite3_result_double(ctx, out.toDouble());
        break;
    case QMetaType::QByteArray: {
        const QByteArray b = out.toByteArray();
        // SQLITE_TRANSIENT makes SQLite take its own copy, needed because b is destroyed when this
        // block ends.
        sqlite3_result_blob(ctx, b.constData(), int(b.size()), SQLITE_TRANSIENT);
        break;
    }
    default: {
        const QByteArray t = out.toString().toUtf8();
        sqlite3_result_text(ctx, t.constData(), int(t.size()), SQLITE_TRANSIENT);
        break;
    }
    }
}

} // namespace

DdlResult executeJetDdl(Connection& connection, const QString& sql)
{
    JetDdlStatement st;
    QString kind;
    // Parsing comes before the check for an open connection, so text that is no DDL is handed back
    // as NotDdl even when the connection is closed.
    switch (parseJetDdl(sql, st, kind)) {
    case ParseResult::NotDdl:
        return DdlResult::NotDdl;
    case ParseResult::SyntaxError:
        raiseError(err::DbErrorsInCommand, dbtext::syntaxError(kind));
        return DdlResult::Failed;
    case ParseResult::Ok:
        break;
    }
    if (!connection.isOpen()) {
        reportNotOpen();
        return DdlResult::Failed;
    }
    // A savepoint works both inside a transaction the caller has begun and outside one, where a
    // plain BEGIN would fail if nested.
    if (!native(connection, QStringLiteral("SAVEPOINT jet_ddl")))
        return DdlResult::Failed;
    if (apply(connection, st) && native(connection, QStringLiteral("RELEASE jet_ddl")))
        return DdlResult::Done;
    // ROLLBACK TO undoes the changes but leaves the savepoint in place, so it has to be released
    // too. This also covers a RELEASE that failed above. The result is ignored, as the statement
    // has failed already.
    sqlite3_exec(connection.handle(), "ROLLBACK TO jet_ddl; RELEASE jet_ddl", nullptr, nullptr, nullptr);
    return DdlResult::Failed;
}

// SQLite keeps functions per connection, so this is needed for every handle on which a field's
// type may be altered. The function may be declared deterministic because its result depends on
// its two arguments alone.
bool registerJetFunctions(sqlite3* db)
{
    return sqlite3_create_function(db, "jet_convert", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                   jetConvert, nullptr, nullptr) == SQLITE_OK;
}

} // namespace vorlu::db
