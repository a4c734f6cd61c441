/*
 * Gives database tests a writable copy of a database and turns its schema and rows into text or
 * values they can compare. The base file and the files brought through upgrade steps are built on
 * first use in static temporary folders and then copied, so the costly work is shared while each
 * test changes its own copy. The schema helpers read through rows(), straight from the SQLite
 * handle, while firstColumn goes through Recordset and keeps value types. Helpers that return a
 * value report trouble with ADD_FAILURE, and the caller keeps running.
 */
#include "tests/database/DatabaseFixture.h"

#include "database/BaseDatabase.h"
#include "database/modBDvorlu.h"
#include "platform/db/Recordset.h"
#include "platform/error/ErrorScope.h"

#include <cstring>
#include <QCryptographicHash>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <sqlite3.h>

namespace vorlu::test {

namespace {

// Rows of an SQLite query as texts (Null as "NULL"), run straight on the handle so
// the dump sees the file as SQLite holds it.
QList<QStringList> rows(db::Connection& cn, const QString& sql)
{
    QList<QStringList> out;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(cn.handle(), sql.toUtf8().constData(), -1, &stmt, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << "cannot prepare " << sql.toStdString() << ": " << sqlite3_errmsg(cn.handle());
        return out;
    }
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        QStringList row;
        for (int i = 0; i < sqlite3_column_count(stmt); ++i) {
            // The text belongs to the statement and lasts only until the next step, so it is
            // copied into a QString at once.
            const unsigned char* text = sqlite3_column_text(stmt, i);
            row.append(text ? QString::fromUtf8(reinterpret_cast<const char*>(text))
                            : QStringLiteral("NULL"));
        }
        out.append(row);
    }
    // An unfinalized statement would keep the connection from closing, and startAfterStep closes
    // it to replace the file.
    sqlite3_finalize(stmt);
    return out;
}

// A SHA-1 digest fed through a block: the reference tables' thousands of rows
// reach the hash a block at a time, not a call per value.
class RowDigest
{
public:
    // Room is made before anything is copied: with 65,530 bytes waiting, an 8-byte value would
    // pass 65,536, so the waiting bytes go to the hash first and the value starts the block
    // afresh. A value larger than the whole block goes straight to the hash, after the flush,
    // which keeps the bytes in order.
    void add(const void* data, size_t n)
    {
        if (m_used + n > sizeof m_block) {
            flush();
            if (n > sizeof m_block) {
                m_hash.addData(QByteArrayView(static_cast<const char*>(data), qsizetype(n)));
                return;
            }
        }
        // SQLite returns a null pointer for an empty blob, and memcpy must not be given one even
        // for zero bytes.
        if (n > 0)
            std::memcpy(m_block + m_used, data, n);
        m_used += n;
    }

    // The last, partly filled block has to be flushed before the hash is read, or its bytes would
    // be missing from the digest.
    QByteArray result()
    {
        flush();
        return m_hash.result();
    }

private:
    void flush()
    {
        m_hash.addData(QByteArrayView(m_block, qsizetype(m_used)));
        m_used = 0;
    }

    QCryptographicHash m_hash{QCryptographicHash::Sha1};
    char m_block[1 << 16];
    // Bytes waiting at the start of m_block; never more than its size.
    size_t m_used = 0;
};

// Quotes a name as an SQL text, doubling inner quotes: d'aigua becomes 'd''aigua'. The QString
// copy is needed because replace() changes the string in place.
QString literal(const QString& name)
{
    return QLatin1Char('\'') + QString(name).replace(QLatin1Char('\''), QLatin1String("''")) +
           QLatin1Char('\'');
}

} // namespace

void BaseDatabaseTest::SetUp()
{
    path = folder.file(QStringLiteral("vorlu.mdb"));
    ASSERT_TRUE(QFile::copy(baseFile(), path));
    // QFile::copy carries over the source's permissions, so the owner's right to write is set
    // explicitly.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    ASSERT_TRUE(cn.open(path));
}

QString BaseDatabaseTest::baseFile()
{
    // Static, so the folder outlives the tests and is removed when the program ends.
    static QTemporaryDir dir;
    // The lambda runs once, at the first call. If it fails, the path is returned all the same, and
    // SetUp stops at the copy when there is no file.
    static const QString file = [] {
        const QString p = dir.filePath(QStringLiteral("base.mdb"));
        QString error;
        if (!createBaseDatabase(p, &error))
            ADD_FAILURE() << "base database: " << error.toStdString();
        return p;
    }();
    return file;
}

// Works back recursively to the nearest file already made: a first call for 3 makes step1, step2
// and step3, and a later call for 4 copies step3 and runs one step. Zero or less means the base
// file itself.
QString BaseDatabaseTest::fileAfterStep(int lastStep)
{
    static QTemporaryDir dir;
    static QMap<int, QString> files;
    if (lastStep <= 0)
        return baseFile();
    if (files.contains(lastStep))
        return files.value(lastStep);
    const QString from = fileAfterStep(lastStep - 1);
    const QString file = dir.filePath(QStringLiteral("step%1.mdb").arg(lastStep));
    if (!QFile::copy(from, file)) {
        ADD_FAILURE() << "cannot copy " << from.toStdString();
        return {};
    }
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
    {
        // No seed files: the towns' step finds none.
        const TempProgramFolder empty;
        const ErrorScope scope;
        db::Connection c;
        if (!c.open(file)) {
            ADD_FAILURE() << "cannot open " << file.toStdString();
            return {};
        }
        // Steps are numbered from 1 and the list from 0, so step 9 is element 8.
        upgradeSteps()[size_t(lastStep - 1)].run(c);
        if (scope.pending())
            ADD_FAILURE() << "step " << lastStep << ": " << scope.failure().description.toStdString();
    }
    // Recorded only after the block above has ended the connection's life, so what gets copied
    // later is a file no longer in use here.
    files.insert(lastStep, file);
    return file;
}

void BaseDatabaseTest::startAfterStep(int lastStep)
{
    cn.close();
    const QString file = fileAfterStep(lastStep);
    // QFile::copy refuses to overwrite, so the old database must go first, and it was closed above
    // so that it can be removed.
    QFile::remove(path);
    ASSERT_TRUE(QFile::copy(file, path)) << file.toStdString();
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    ASSERT_TRUE(cn.open(path));
}

QString dumpTable(db::Connection& cn, const QString& table)
{
    const QList<QStringList> info = rows(cn, QStringLiteral("PRAGMA table_info(%1)").arg(literal(table)));
    if (info.isEmpty())
        return {};
    QString out = QStringLiteral("TABLE ") + table + QLatin1Char('\n');
    // Keyed by the column's place in the primary key, counted from 1, so a key declared as (b, a)
    // prints as b,a whatever the column order of the table.
    QMap<int, QString> keyColumns;
    for (const QStringList& c : info) {
        // cid, name, type, notnull, dflt_value, pk
        out += QStringLiteral("  ") + c[1] + QLatin1Char(' ') + c[2];
        if (c[3] == QLatin1String("1"))
            out += QStringLiteral(" NOT NULL");
        // rows() gives a Null as the text NULL, so a column without a default and one with DEFAULT
        // NULL print alike.
        if (c[4] != QLatin1String("NULL"))
            out += QStringLiteral(" DEFAULT ") + c[4];
        out += QLatin1Char('\n');
        if (c[5] != QLatin1String("0"))
            keyColumns.insert(c[5].toInt(), c[1]);
    }
    if (!keyColumns.isEmpty())
        out += QStringLiteral("  PRIMARY KEY (") + QStringList(keyColumns.values()).join(QLatin1Char(',')) +
               QStringLiteral(")\n");

    QStringList indexes;
    for (const QStringList& idx : rows(cn, QStringLiteral("PRAGMA index_list(%1)").arg(literal(table)))) {
        // seq, name, unique, origin, partial
        if (idx[3] == QLatin1String("pk"))
            continue;
        QStringList columns;
        for (const QStringList& ic : rows(cn, QStringLiteral("PRAGMA index_info(%1)").arg(literal(idx[1]))))
            columns.append(ic[2]);
        QString line = QStringLiteral("  INDEX ");
        // Only an index made by CREATE INDEX (origin c) has a name someone chose; the one behind a
        // UNIQUE constraint gets a generated name, which is left out.
        if (idx[3] == QLatin1String("c"))
            line += idx[1] + QLatin1Char(' ');
        if (idx[2] == QLatin1String("1"))
            line += QStringLiteral("UNIQUE ");
        line += QLatin1Char('(') + columns.join(QLatin1Char(',')) + QStringLiteral(")\n");
        indexes.append(line);
    }
    // Sorted so that the order in which indexes were created does not show in the dump.
    indexes.sort();
    out += indexes.join(QString());
    return out;
}

QString dumpSchema(db::Connection& cn)
{
    QString out;
    // The underscore is escaped because LIKE takes a bare one as any character. Names sort without
    // regard to letter case, and a blank line parts the tables, which lets a caller split the text
    // again.
    const QList<QStringList> tables =
        rows(cn, QStringLiteral(
                     "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' "
                     "ESCAPE '\\' ORDER BY name COLLATE NOCASE"));
    for (const QStringList& t : tables) {
        if (!out.isEmpty())
            out += QLatin1Char('\n');
        out += dumpTable(cn, t[0]);
    }
    return out;
}

QString dumpContents(db::Connection& cn)
{
    QString out;
    // Unlike dumpSchema, this keeps SQLite's own listed tables, such as sqlite_sequence, and sorts
    // by letter case.
    const QList<QStringList> tables =
        rows(cn, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"));
    for (const QStringList& t : tables) {
        sqlite3_stmt* stmt = nullptr;
        const QByteArray sql = QStringLiteral("SELECT * FROM \"%1\"").arg(t[0]).toUtf8();
        if (sqlite3_prepare_v2(cn.handle(), sql.constData(), -1, &stmt, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << "cannot prepare " << sql.constData() << ": " << sqlite3_errmsg(cn.handle());
            continue;
        }
        // Each value's type and its bytes as stored, without turning numbers into text.
        RowDigest digest;
        const int columns = sqlite3_column_count(stmt);
        int count = 0;
        for (; sqlite3_step(stmt) == SQLITE_ROW; ++count) {
            for (int i = 0; i < columns; ++i) {
                const char type = char(sqlite3_column_type(stmt, i));
                // The type goes in first, so the integer 1, the float 1.0 and the text '1' give
                // different digests; a Null adds nothing but its type.
                digest.add(&type, 1);
                if (type == SQLITE_INTEGER) {
                    const sqlite3_int64 v = sqlite3_column_int64(stmt, i);
                    digest.add(&v, sizeof v);
                } else if (type == SQLITE_FLOAT) {
                    const double v = sqlite3_column_double(stmt, i);
                    digest.add(&v, sizeof v);
                } else if (type != SQLITE_NULL) {
                    const void* bytes = sqlite3_column_blob(stmt, i);
                    digest.add(bytes, size_t(sqlite3_column_bytes(stmt, i)));
                    // Texts and blobs vary in length and their length is not digested, so a zero
                    // byte marks the end; the numbers have a fixed size.
                    digest.add("\0", 1);
                }
            }
        }
        sqlite3_finalize(stmt);
        out += QStringLiteral("%1 %2 %3\n").arg(t[0]).arg(count).arg(QString::fromLatin1(digest.result().toHex()));
    }
    return out;
}

QStringList columnNames(db::Connection& cn, const QString& table)
{
    QStringList names;
    for (const QStringList& c : rows(cn, QStringLiteral("PRAGMA table_info(%1)").arg(literal(table))))
        names.append(c[1]);
    return names;
}

QString columnType(db::Connection& cn, const QString& table, const QString& column)
{
    // Letter case is ignored, as SQLite does with column names.
    for (const QStringList& c : rows(cn, QStringLiteral("PRAGMA table_info(%1)").arg(literal(table))))
        if (c[1].compare(column, Qt::CaseInsensitive) == 0)
            return c[2];
    return {};
}

int schemaVersion(db::Connection& cn)
{
    const QList<QStringList> r = rows(cn, QStringLiteral("PRAGMA schema_version"));
    // -1 stands for no answer, which no comparison with a real version should match.
    return r.isEmpty() ? -1 : r[0][0].toInt();
}

qint64 totalChanges(db::Connection& cn)
{
    return sqlite3_total_changes64(cn.handle());
}

QVariantList firstColumn(db::Connection& cn, const QString& sql, const QVariantList& params)
{
    QVariantList values;
    db::Recordset rs;
    if (!rs.open(cn, sql, params)) {
        ADD_FAILURE() << "cannot run " << sql.toStdString();
        return values;
    }
    for (; !rs.IsEOF(); rs.MoveNext())
        values.append(rs.valueAt(0));
    return values;
}

// lastStep must lie between 0, which runs nothing, and the number of steps. Errors of a step are
// not looked at here.
void upgradeThrough(db::Connection& cn, int lastStep)
{
    for (const UpgradeStep& step : upgradeSteps().first(size_t(lastStep)))
        step.run(cn);
}

QString testData(const QString& name)
{
    // The folder macro must be a string literal, since it is joined to the slash at compile time.
    // The file is opened without text mode, so line ends arrive as stored.
    QFile f(QStringLiteral(VORLU_DATABASE_TEST_DATA "/") + name);
    if (!f.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << f.fileName().toStdString();
        return {};
    }
    return QString::fromUtf8(f.readAll());
}

} // namespace vorlu::test
