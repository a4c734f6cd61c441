/*
 * Checks how text is compared, sorted and matched: first by calling compareText, likeMatch and
 * likeContains directly, then through SQL, where the same rules must hold for LIKE, ORDER BY,
 * equality and a unique index. Case never counts, while an accent makes a different letter. The
 * SQL tests use either a bare SQLite connection, on which registerTextFunctions has to run before
 * the statements, or a TempDatabase reached through Connection and Recordset. Several tables of
 * cases go through both routes or against a QCollator, so that the implementations cannot drift
 * apart.
 */
#include <gtest/gtest.h>

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/TextCompare.h"
#include "platform/error/ErrorScope.h"
#include "tests/support/TempDatabase.h"

#include <QCollator>
#include <QRandomGenerator>
#include <sqlite3.h>

using namespace vorlu;
using namespace vorlu::db;

TEST(DbText, CompareIgnoresCaseButNotAccents)
{
    // The result must be exactly -1, 0 or 1. An accent decides only when the letters are otherwise
    // equal: "a" goes before "à", yet "Àngels" goes before "Anna" because g comes before n in
    // third place.
    const struct
    {
        const char* a;
        const char* b;
        int sign;
    } cases[] = {
        {"À", "à", 0},      {"Ç", "ç", 0},       {"L·L", "l·l", 0},      {"JOSÉ", "José", 0},
        {"a", "à", -1},     {"à", "b", -1},      {"c", "ç", -1},         {"ç", "d", -1},
        {"ABC", "abd", -1}, {"Vic", "vic ", -1}, {"Àngels", "Anna", -1}, {"", "a", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(compareText(QString::fromUtf8(c.a), QString::fromUtf8(c.b)), c.sign) << c.a << " " << c.b;
}

TEST(DbText, AsciiShortcutAgreesWithTheCollator)
{
    // This collator is the reference: whatever quicker path compareText takes for plain ASCII must
    // give the same order, punctuation and spaces included.
    QCollator collator(QLocale(QLocale::Catalan, QLocale::Spain));
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    const QString alphabet = QStringLiteral("aAbBzZ09 -_.,:;'!{}~@#/\\[]|");
    // The fixed seed gives the same words on every run, so a failure can be repeated. Lengths run
    // from 0 to 5, as bounded leaves out its upper limit; short words make equal pairs and shared
    // beginnings frequent.
    QRandomGenerator random(7);
    auto word = [&] {
        QString s;
        const int n = random.bounded(6);
        for (int i = 0; i < n; ++i)
            s += alphabet[random.bounded(int(alphabet.size()))];
        return s;
    };
    for (int i = 0; i < 5000; ++i) {
        const QString a = word();
        const QString b = word();
        const int expected = collator.compare(a, b);
        // QCollator promises only the sign of its result, so it is reduced to -1, 0 or 1 before
        // comparing: an expected 7 gives 1 - 0 = 1.
        ASSERT_EQ(compareText(a, b), (expected > 0) - (expected < 0))
            << a.toStdString() << " | " << b.toStdString();
    }
}

TEST(DbText, LikeMatchesWithJetAndSqlWildcards)
{
    // Both families of wildcards work side by side: "%" and "*" stand for any run, even an empty
    // one, "_" and "?" for one character and "#" for one digit. The pattern must cover the whole
    // text, so "a" does not match "ab".
    const struct
    {
        const char* text;
        const char* pattern;
        bool match;
    } cases[] = {
        {"Josep Puig", "%PUIG%", true},
        {"Àngels", "à%", true},
        {"Àngels", "a%", false},
        {"Çà", "çÀ", true},
        {"L·LEIDA", "l·l%", true},
        {"abc", "a_c", true},
        {"abc", "a?c", true},
        {"abc", "a*", true},
        {"abc", "*b*", true},
        {"a1c", "a#c", true},
        {"abc", "a#c", false},
        {"ab", "a", false},
        {"", "%", true},
        {"aXbXc", "%b%c", true},
        {"aXbXc", "%b%d", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(likeMatch(QString::fromUtf8(c.text), QString::fromUtf8(c.pattern)), c.match)
            << c.text << " LIKE " << c.pattern;
    // After the escape character "%" is an ordinary character, so only the text that really ends
    // in "%" matches.
    EXPECT_TRUE(likeMatch(u"50%", u"50!%", QLatin1Char('!')));
    EXPECT_FALSE(likeMatch(u"500", u"50!%", QLatin1Char('!')));
}

namespace {

// A bare SQLite connection with the text functions, for statements kept and run again.
struct TextDb
{
    TextDb()
    {
        sqlite3_open(":memory:", &db);
        registerTextFunctions(db);
    }
    // sqlite3_close refuses to close while a statement is still open, so each test finalizes its
    // statements before its TextDb goes out of scope.
    ~TextDb() { sqlite3_close(db); }
    sqlite3* db = nullptr;
};

void bindText(sqlite3_stmt* st, int index, const char* text)
{
    // SQLITE_TRANSIENT makes SQLite take its own copy, so the text need not outlive the call. A
    // null pointer becomes an SQL Null.
    if (text)
        sqlite3_bind_text(st, index, text, -1, SQLITE_TRANSIENT);
    else
        sqlite3_bind_null(st, index);
}

} // namespace

// The pattern of a statement is read once while it stays bound; binding another
// must not match with the old one.
TEST(DbText, LikeInAStatementRunAgainFollowsEachBoundPattern)
{
    TextDb t;
    sqlite3_stmt* st = nullptr;
    // Prepared once and run for all the cases, so anything remembered from one pattern or escape
    // is still there when the next is bound.
    ASSERT_EQ(sqlite3_prepare_v2(t.db, "SELECT ?1 LIKE ?2 ESCAPE ?3", -1, &st, nullptr), SQLITE_OK);
    const struct
    {
        const char* text;
        const char* pattern;
        const char* escape;
        int result; // -1 Null, -2 an error
    } cases[] = {
        {"Josep Puig", "%puig%", "\\", 1},
        {"Josep Puig", "%puix%", "\\", 0},
        {"Josep Puig", "%PUIG", "\\", 1},
        {"50%", "50\\%", "\\", 1},
        {"500", "50\\%", "\\", 0},
        {"a\\", "a\\", "\\", 1}, // an escape at the end is a plain character
        {"a%b", "a%%b", "%", 1}, // "%%" is a literal "%" when "%" escapes
        {"axb", "a%%b", "%", 0},
        {"a", "a%", "%", 0}, // ... and a trailing lone "%" then needs a character
        {"ab", "a%", "%", 1},
        {"Àngels", "à%", "!", 1},
        {"Àngels", "a%", "!", 0},
        {"L·LEIDA", "l·l_ida", "!", 1},
        {"a😀c", "a_c", "!", 1}, // one character past the 16-bit range
        {"a1", "a#", "!", 1},
        {"a#", "a!#", "!", 1},
        {"ab", "a!#", "!", 0},
        {"abc", "*B?", "!", 1},
        {"abc", nullptr, "!", -1},
        {"abc", "abc", "!!", -2},
    };
    for (const auto& c : cases) {
        bindText(st, 1, c.text);
        bindText(st, 2, c.pattern);
        bindText(st, 3, c.escape);
        const int rc = sqlite3_step(st);
        // Stays at -2 unless the step yields a row, which is how the two-character escape "!!"
        // shows up as an error.
        int result = -2;
        if (rc == SQLITE_ROW)
            result = sqlite3_column_type(st, 0) == SQLITE_NULL ? -1 : sqlite3_column_int(st, 0);
        EXPECT_EQ(result, c.result) << c.text << " LIKE " << (c.pattern ? c.pattern : "Null") << " ESCAPE "
                                    << c.escape;
        // The same cases go straight to likeMatch, which must agree with the SQL operator. The
        // Null pattern and the bad escape are left out, since neither can be expressed in that
        // call.
        if (c.pattern && c.result >= 0) {
            EXPECT_EQ(likeMatch(QString::fromUtf8(c.text), QString::fromUtf8(c.pattern),
                                QString::fromUtf8(c.escape).at(0)),
                      c.result == 1)
                << c.text << " LIKE " << c.pattern;
        }
        // SQLite refuses new bindings on a statement that has been stepped and not reset, so
        // without this the next case would run with the old values.
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
}

// Patterns and escapes that change from row to row, and texts that are not
// well-formed UTF-8, which read as Qt reads them (a bad byte is one character,
// a leading byte-order mark is dropped).
TEST(DbText, LikeOverRowsWithTheirOwnPatternsAndTexts)
{
    TextDb t;
    // The columns have no type and the casts from blobs keep their bytes as they are, which lets
    // malformed UTF-8 into the table. In row 6 the byte FF counts as one character, so "a_b"
    // matches, and in row 7 "a__b" does not. Row 9 keeps its byte-order mark, as it is not at the
    // start, and "_" matches it.
    ASSERT_EQ(
        sqlite3_exec(t.db,
                     "CREATE TABLE c (n, t, p, e);"
                     "INSERT INTO c VALUES (1, 'abc', 'a%', '!');"
                     "INSERT INTO c VALUES (2, 'abc', 'A!%', '!');"
                     "INSERT INTO c VALUES (3, 'a%', 'A!%', '!');"
                     "INSERT INTO c VALUES (4, 'a!x', 'A!%', '%');"
                     "INSERT INTO c VALUES (5, 'a!', 'A!%', '%');"
                     "INSERT INTO c VALUES (6, CAST(x'61FF62' AS TEXT), 'a_b', '!');"
                     "INSERT INTO c VALUES (7, CAST(x'61FF62' AS TEXT), 'a__b', '!');"
                     "INSERT INTO c VALUES (8, CAST(x'EFBBBF616263' AS TEXT), 'abc', '!');"
                     "INSERT INTO c VALUES (9, CAST(x'61EFBBBF62' AS TEXT), 'a_b', '!');"
                     "INSERT INTO c VALUES (10, CAST(x'61C3' AS TEXT), 'a_', '!');"
                     "INSERT INTO c VALUES (11, 'NÚRIA PUIG', CAST(x'EFBBBF25' AS TEXT) || 'puig', '!');",
                     nullptr, nullptr, nullptr),
        SQLITE_OK);
    // Gives the numbers of the rows whose second column is true, joined by spaces. A Null result
    // would read as 0 and be left out like a false one.
    const auto rows = [&](const char* sql, const char* bound) {
        sqlite3_stmt* st = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(t.db, sql, -1, &st, nullptr), SQLITE_OK);
        if (bound)
            bindText(st, 1, bound);
        QString matched;
        while (sqlite3_step(st) == SQLITE_ROW)
            matched +=
                sqlite3_column_int(st, 1) ? QString::number(sqlite3_column_int(st, 0)) + u' ' : QString();
        sqlite3_finalize(st);
        return matched.trimmed();
    };
    EXPECT_EQ(rows("SELECT n, t LIKE p ESCAPE e FROM c ORDER BY n", nullptr),
              QStringLiteral("1 3 4 6 8 9 10 11"));
    // One pattern for every row, read with each row's escape.
    EXPECT_EQ(rows("SELECT n, t LIKE ?1 ESCAPE e FROM c ORDER BY n", "A!%"), QStringLiteral("3 4"));
    // Only row 11 fails, as it starts with N. Row 8 matches because its leading byte-order mark is
    // dropped before the "a" is looked for.
    EXPECT_EQ(rows("SELECT n, t LIKE ?1 FROM c ORDER BY n", "a%"), QStringLiteral("1 2 3 4 5 6 7 8 9 10"));
}

TEST(DbText, QueriesCompareSortAndIndexWithoutCase)
{
    test::TempDatabase db(test::TempDatabase::InMemory::Yes);
    ASSERT_TRUE(db.run({"CREATE TABLE Clientes (IdCliente LONG, Titular TEXT(50))"}));
    const char* names[] = {"Dolors", "àngel", "Carme", "Çaba", "anna", "Bernat", "Ángela"};
    int id = 0;
    ErrorScope scope;
    // The ids follow the order of the list from 1, which makes "Çaba" number 4, the row asked for
    // at the end.
    for (const char* n : names)
        db.connection().execute(QStringLiteral("INSERT INTO Clientes VALUES (?, ?)"),
                                {++id, QString::fromUtf8(n)});

    Recordset rs =
        db.connection().openRecordset(QStringLiteral("SELECT Titular FROM Clientes ORDER BY Titular"));
    QStringList sorted;
    for (; !rs.IsEOF(); rs.MoveNext())
        sorted.append(rs.asString("Titular"));
    EXPECT_EQ(sorted.join(QLatin1Char(',')), QString::fromUtf8("àngel,Ángela,anna,Bernat,Çaba,Carme,Dolors"));

    // Equality ignores case, so "ANNA" finds "anna", but not accents: 'ANGEL' finds neither
    // "àngel" nor "Ángela". The pattern "%ÀN%" finds "àngel" alone, since Á is another letter than
    // À.
    EXPECT_EQ(db.connection()
                  .openRecordset(QStringLiteral("SELECT * FROM Clientes WHERE Titular = ?"), {"ANNA"})
                  .RecordCount(),
              1);
    EXPECT_EQ(db.connection()
                  .openRecordset(QStringLiteral("SELECT * FROM Clientes WHERE Titular = 'ANGEL'"))
                  .RecordCount(),
              0);
    EXPECT_EQ(db.connection()
                  .openRecordset(QStringLiteral("SELECT * FROM Clientes WHERE Titular LIKE ?"), {"%ÀN%"})
                  .RecordCount(),
              1);
    EXPECT_FALSE(scope.pending());

    // The index can be built because no two names are equal under these rules; 'CARME' is then
    // refused as a duplicate of "Carme".
    ASSERT_TRUE(db.run({"CREATE UNIQUE INDEX uTitular ON Clientes (Titular)"}));
    EXPECT_FALSE(db.connection().execute(QStringLiteral("INSERT INTO Clientes VALUES (9, 'CARME')")));
    EXPECT_EQ(scope.failure().number, err::DbIntegrity);

    // Drops the expected integrity failure, so that the last check sees only what the query below
    // raises.
    scope.clear();
    Recordset upper =
        db.connection().openRecordset(QStringLiteral("SELECT UCase(Titular) AS u, LCase('ÀÇ') AS l "
                                                     "FROM Clientes WHERE IdCliente = 4"));
    EXPECT_EQ(upper.asString("u"), QString::fromUtf8("ÇABA"));
    EXPECT_EQ(upper.asString("l"), QString::fromUtf8("àç"));
    EXPECT_FALSE(scope.pending());
}

// A typed search text means "contains" whatever characters it holds.
TEST(DbText, LikeContainsKeepsTheTextsThatContainItAsTyped)
{
    const struct
    {
        const char* search;
        const char* text;
        bool kept;
    } cases[] = {
        {"", "", true},
        {"", "qualsevol", true},
        {"puig", "NÚRIA PUIG", true},
        {"ÀNGEL", "àngel costa", true},
        {"angel", "ÀNGEL COSTA", false},
        {"d'arc", "D'ARC SL", true},
        {"0%", "100% SOLAR", true},
        {"0%", "1000 SOLAR", false},
        {"a_b", "A_B", true},
        {"a_b", "AXB", false},
        {"a*", "CASA*", true},
        {"a*", "CASAS", false},
        {"?", "QUI?", true},
        {"?", "QUI", false},
        {"#1", "PIS #1", true},
        {"#1", "PIS 11", false},
        {"a\\b", "A\\B", true},
        {"a\\b", "AB", false},
        {"\"x\"", "EL \"X\" SL", true},
    };
    for (const auto& c : cases) {
        // likeContains marks the special characters with kLikeEscape, so the match must be given
        // that same escape. A search for "0%" then keeps "100% SOLAR" but not "1000 SOLAR", and an
        // empty one keeps everything.
        const QString pattern = likeContains(QString::fromUtf8(c.search));
        EXPECT_EQ(likeMatch(QString::fromUtf8(c.text), pattern, QLatin1Char(kLikeEscape)), c.kept)
            << c.search << " in " << c.text;
    }
}
