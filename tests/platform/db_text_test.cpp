#include <gtest/gtest.h>

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/TextCompare.h"
#include "platform/error/ErrorScope.h"
#include "tests/support/TempDatabase.h"

#include <QCollator>
#include <QRandomGenerator>

using namespace vorlu;
using namespace vorlu::db;

TEST(DbText, CompareIgnoresCaseButNotAccents)
{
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
    QCollator collator(QLocale(QLocale::Catalan, QLocale::Spain));
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    const QString alphabet = QStringLiteral("aAbBzZ09 -_.,:;'!{}~@#/\\[]|");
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
        ASSERT_EQ(compareText(a, b), (expected > 0) - (expected < 0))
            << a.toStdString() << " | " << b.toStdString();
    }
}

TEST(DbText, LikeMatchesWithJetAndSqlWildcards)
{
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
    EXPECT_TRUE(likeMatch(u"50%", u"50!%", QLatin1Char('!')));
    EXPECT_FALSE(likeMatch(u"500", u"50!%", QLatin1Char('!')));
}

TEST(DbText, QueriesCompareSortAndIndexWithoutCase)
{
    test::TempDatabase db(test::TempDatabase::InMemory::Yes);
    ASSERT_TRUE(db.run({"CREATE TABLE Clientes (IdCliente LONG, Titular TEXT(50))"}));
    const char* names[] = {"Dolors", "àngel", "Carme", "Çaba", "anna", "Bernat", "Ángela"};
    int id = 0;
    ErrorScope scope;
    for (const char* n : names)
        db.connection().execute(QStringLiteral("INSERT INTO Clientes VALUES (?, ?)"),
                                {++id, QString::fromUtf8(n)});

    Recordset rs =
        db.connection().openRecordset(QStringLiteral("SELECT Titular FROM Clientes ORDER BY Titular"));
    QStringList sorted;
    for (; !rs.IsEOF(); rs.MoveNext())
        sorted.append(rs.asString("Titular"));
    EXPECT_EQ(sorted.join(QLatin1Char(',')), QString::fromUtf8("àngel,Ángela,anna,Bernat,Çaba,Carme,Dolors"));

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

    ASSERT_TRUE(db.run({"CREATE UNIQUE INDEX uTitular ON Clientes (Titular)"}));
    EXPECT_FALSE(db.connection().execute(QStringLiteral("INSERT INTO Clientes VALUES (9, 'CARME')")));
    EXPECT_EQ(scope.failure().number, err::DbIntegrity);

    scope.clear();
    Recordset upper =
        db.connection().openRecordset(QStringLiteral("SELECT UCase(Titular) AS u, LCase('ÀÇ') AS l "
                                                     "FROM Clientes WHERE IdCliente = 4"));
    EXPECT_EQ(upper.asString("u"), QString::fromUtf8("ÇABA"));
    EXPECT_EQ(upper.asString("l"), QString::fromUtf8("àç"));
    EXPECT_FALSE(scope.pending());
}
