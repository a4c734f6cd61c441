/*
 * Fills a database with numbers 5 and 6 holding equal rows in every certificate and calculation
 * table, then deletes number 5 through EliminarProyecto. rowsOf writes what is stored under a
 * number as one string, so a deletion is judged by comparing strings: number 5 with what its kind
 * should leave, number 6 with its state before any deletion. The first test rebuilds the data for
 * each kind; the second makes one delete fail and expects nothing to have changed.
 */
#include "core/mVariables.h"
#include "platform/error/ErrorScope.h"
#include "projects/EliminarProyecto.h"
#include "tests/projects/ProyectosFixture.h"

using namespace vorlu;
using namespace vorlu::test;

namespace {

const char* const kCalcTables[] = {"ACSSolar", "Calefaccion", "Calefaccion2",
                                   "Generadores", "Generadores2", "Generadores3"};

class EliminarTest : public ProyectosTest
{
protected:
    // Number 5 in every table of every kind, with calculations under 1, 2 and
    // -2, and a number 6 beside each.
    void SetUp() override
    {
        ProyectosTest::SetUp();
        for (int id : {5, 6}) {
            addProject(QStringLiteral("Rite"), id, QStringLiteral("ANTIC"));
            exec(QStringLiteral("INSERT INTO Rite2 (IdProyecto) VALUES (?)"), {id});
            addITE(id, QStringLiteral("NOU"), true);
            for (const char* t : {"Mante", "Petroleos", "Siete"})
                addProject(QLatin1String(t), id, QStringLiteral("ALTRE"));
            exec(QStringLiteral("INSERT INTO Mante2 (IdProyecto) VALUES (?)"), {id});
            exec(QStringLiteral("INSERT INTO Mante3 (IdProyecto) VALUES (?)"), {id});
            // One Frigo row with two entries in the list, which the strings below show as "Frigo:1
            // FrigoProves:2".
            addFrigo(id, QStringLiteral("FRED"), QString(), QString(), QString(),
                     {QStringLiteral("SF1"), QStringLiteral("SF2")});
            for (int tipoP : {1, 2, -2})
                addCalculations(id, tipoP);
        }
    }

    // Rows of number n, as "table:count" for every table with rows; the
    // calculation tables by kind.
    QString rowsOf(int n)
    {
        QStringList out;
        const auto add = [&](const QString& name, const QString& table, const QString& where) {
            // An emptied table gives no entry at all, so expected strings list only what remains
            // and never a ":0".
            if (const int c = count(table, where); c > 0)
                out.append(name + QLatin1Char(':') + QString::number(c));
        };
        const QString id = QStringLiteral("IdProyecto = %1").arg(n);
        for (const char* t : {"Rite", "Rite2", "RiteES", "RiteES2", "RiteES3", "Mante", "Mante2", "Mante3",
                              "Petroleos", "Siete", "Frigo"})
            add(QLatin1String(t), QLatin1String(t), id);
        // This table refers to its project by IdProyectoF, so the shared condition in id cannot
        // serve.
        add(QStringLiteral("FrigoProves"), QStringLiteral("FrigoProves"), QStringLiteral("IdProyectoF = %1").arg(n));
        // TipoP outside and table inside: the same order as calcs(1), calcs(2) and calcs(-2)
        // joined by spaces. Changing either breaks the comparison.
        for (int tipoP : {1, 2, -2})
            for (const char* t : kCalcTables)
                add(QStringLiteral("%1(%2)").arg(QLatin1String(t)).arg(tipoP), QLatin1String(t),
                    id + QStringLiteral(" AND TipoP = %1").arg(tipoP));
        return out.join(QLatin1Char(' '));
    }

    // The part of rowsOf for one TipoP with a row in each table; calcs(1) starts "ACSSolar(1):1
    // Calefaccion(1):1".
    QString calcs(int tipoP)
    {
        QStringList out;
        for (const char* t : kCalcTables)
            out.append(QStringLiteral("%1(%2):1").arg(QLatin1String(t)).arg(tipoP));
        return out.join(QLatin1Char(' '));
    }
};

TEST_F(EliminarTest, EachKindRemovesItsRowsAndKeepsTheSameNumberElsewhere)
{
    const QString all = rowsOf(6);
    const QString certificates = QStringLiteral("Rite:1 Rite2:1 RiteES:1 RiteES2:1 RiteES3:1 Mante:1 Mante2:1 "
                                                "Mante3:1 Petroleos:1 Siete:1 Frigo:1 FrigoProves:2");
    // Fatal on purpose: a table empty from the start would later pass for one that was deleted
    // from.
    ASSERT_EQ(all, certificates + QLatin1Char(' ') + calcs(1) + QLatin1Char(' ') + calcs(2) + QLatin1Char(' ') +
                       calcs(-2));
    // C1, C2 and C-2 are short marks, each replaced in the loop by the six entries of calcs.
    const struct
    {
        qint16 tipo;
        const char* left; // number 5's rows afterwards
    } cases[] = {
        {1, "RiteES:1 RiteES2:1 RiteES3:1 Mante:1 Mante2:1 Mante3:1 Petroleos:1 Siete:1 Frigo:1 FrigoProves:2 "
            "C2 C-2"},
        // Kind 2 or -2: its calculations under both 2 and -2, never those under 1.
        {2, "Rite:1 Rite2:1 Mante:1 Mante2:1 Mante3:1 Petroleos:1 Siete:1 Frigo:1 FrigoProves:2 C1"},
        {-2, "Rite:1 Rite2:1 Mante:1 Mante2:1 Mante3:1 Petroleos:1 Siete:1 Frigo:1 FrigoProves:2 C1"},
        {3, "Rite:1 Rite2:1 RiteES:1 RiteES2:1 RiteES3:1 Petroleos:1 Siete:1 Frigo:1 FrigoProves:2 C1 C2 C-2"},
        {4, "Rite:1 Rite2:1 RiteES:1 RiteES2:1 RiteES3:1 Mante:1 Mante2:1 Mante3:1 Siete:1 Frigo:1 "
            "FrigoProves:2 C1 C2 C-2"},
        {5, "Rite:1 Rite2:1 RiteES:1 RiteES2:1 RiteES3:1 Mante:1 Mante2:1 Mante3:1 Petroleos:1 Frigo:1 "
            "FrigoProves:2 C1 C2 C-2"},
        {6, "Rite:1 Rite2:1 RiteES:1 RiteES2:1 RiteES3:1 Mante:1 Mante2:1 Mante3:1 Petroleos:1 Siete:1 C1 C2 C-2"},
    };
    for (const auto& c : cases) {
        // The framework has already run SetUp once and will run TearDown at the end, so tearing
        // down first keeps the calls paired.
        TearDown();
        SetUp();
        ErrorScope scope;
        EXPECT_TRUE(EliminarProyecto(gConexion, c.tipo, 5)) << c.tipo;
        EXPECT_FALSE(scope.pending()) << scope.failure().description.toStdString();
        QString expected = QString::fromUtf8(c.left);
        // The marks cannot disturb each other: "C-2" does not contain "C2", and the text from
        // calcs contains no mark.
        expected.replace(QStringLiteral("C-2"), calcs(-2))
            .replace(QStringLiteral("C2"), calcs(2))
            .replace(QStringLiteral("C1"), calcs(1));
        EXPECT_EQ(rowsOf(5), expected) << "kind " << c.tipo;
        EXPECT_EQ(rowsOf(6), all) << "kind " << c.tipo;
    }
}

TEST_F(EliminarTest, AFailedDeletionLeavesEveryRow)
{
    const QString before = rowsOf(5);
    // In SQLite, ABORT undoes only the failing statement and leaves the transaction open, so rows
    // already deleted from other tables come back only if EliminarProyecto rolls back.
    ASSERT_TRUE(gConexion.executeNative(QStringLiteral(
        "CREATE TRIGGER keep BEFORE DELETE ON Generadores2 BEGIN SELECT RAISE(ABORT, 'held'); END")));
    ErrorScope scope;
    EXPECT_FALSE(EliminarProyecto(gConexion, 2, 5));
    EXPECT_TRUE(scope.pending());
    EXPECT_EQ(rowsOf(5), before);
    EXPECT_EQ(gConexion.transactionLevel(), 0);
}

} // namespace
