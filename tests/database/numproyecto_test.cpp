/*
 * Checks how the next project number is worked out from a query that returns the largest stored
 * one under the column name m. Each test fills RiteES or breaks the query or the connection, calls
 * the function, and then looks at the scripted dialogs to see whether an error box was shown. A
 * usable number comes back without a box, while a failure gives 0 and a box. The 16-bit and the
 * 32-bit form are held to the same pattern, each with its own upper limit.
 */
#include "database/modBDvorlu.h"
#include "platform/db/DbError.h"
#include "platform/error/ErrorScope.h"
#include "platform/error/MostrarError.h"
#include "tests/database/DatabaseFixture.h"
#include "tests/support/ScriptedDialogs.h"

#include <vector>

using namespace vorlu;

namespace {

// The alias m is part of the contract: the same query with the alias n ends in the error box.
const QString kQueryRiteES = QStringLiteral("SELECT MAX(IdProyecto) as m FROM RiteES");
const QString kTitle = QStringLiteral("Funciones - ObtenerNumProyecto");

class ObtenerNumProyectoTest : public test::BaseDatabaseTest
{
protected:
    // Stores the numbers in the order given, so a case can place its largest number anywhere. It
    // returns void because ASSERT_TRUE needs that.
    void addProjects(const std::vector<int>& numbers)
    {
        for (int n : numbers)
            ASSERT_TRUE(cn.execute(QStringLiteral("INSERT INTO RiteES (IdProyecto) VALUES (?)"), {n}));
    }

    test::ScriptedDialogs dialogs;
};

struct NumberCase
{
    const char* name;
    std::vector<int> stored;
    qint16 expected;
};

class NextNumber : public ObtenerNumProyectoTest, public ::testing::WithParamInterface<NumberCase>
{
};

TEST_P(NextNumber, IsLargestPlusOneWithoutABox)
{
    addProjects(GetParam().stored);
    EXPECT_EQ(ObtenerNumProyecto(cn, kQueryRiteES), GetParam().expected);
    EXPECT_TRUE(dialogs.calls().isEmpty());
}

// With no rows MAX is null and the answer is 1. For 1, 7, 2 it is 7 + 1 = 8, so gaps are not
// filled. 32766 gives 32767, the largest value a qint16 holds. The lambda turns the name field
// into the test suffix, which must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(ObtenerNumProyecto, NextNumber,
                         ::testing::Values(NumberCase{"Empty", {}, 1}, NumberCase{"Gaps", {1, 7, 2}, 8},
                                           NumberCase{"LastNumber", {32766}, 32767}),
                         [](const auto& info) { return std::string(info.param.name); });

class OutOfRange : public ObtenerNumProyectoTest, public ::testing::WithParamInterface<int>
{
};

// Stored 32767 would give 32768, 40000 is already past the limit, and -1 would give 0, which is
// below the first valid number.
TEST_P(OutOfRange, ShowsTheOverflowBoxAndGivesZero)
{
    addProjects({GetParam()});
    ErrorScope caller;
    EXPECT_EQ(ObtenerNumProyecto(cn, kQueryRiteES), kSinNumProyecto);
    // The optional form reports the same failure as an empty value. It shows a box of its own,
    // hence the two messages expected below.
    EXPECT_FALSE(siguienteNumProyecto(cn, kQueryRiteES).has_value());

    ASSERT_EQ(dialogs.messages().size(), 2);
    const MessageRequest box = dialogs.messages().first();
    // The comparison is exact: the accent is the character U+00B4, not an apostrophe, and number
    // and text are separated by a comma and a space.
    EXPECT_EQ(box.text, QStringLiteral("S\u00B4ha produït el següent error:\r\n6, Desbordamiento"));
    EXPECT_EQ(box.title, kTitle);
    EXPECT_EQ(box.buttons, MsgButtons::OK);
    EXPECT_EQ(box.icon, MsgIcon::None);
    EXPECT_FALSE(caller.pending());
}

// 32767 is the last 16-bit number; a number below 1 is no project number either.
INSTANTIATE_TEST_SUITE_P(ObtenerNumProyecto, OutOfRange, ::testing::Values(32767, 40000, -1));

TEST_F(ObtenerNumProyectoTest, AMissingTableShowsTheBoxAndGivesZero)
{
    ErrorScope caller;
    EXPECT_EQ(ObtenerNumProyecto(cn, QStringLiteral("SELECT MAX(IdProyecto) as m FROM Siete")), 0);
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.lastMessage().text,
              QStringLiteral("S\u00B4ha produït el següent error:\r\n-2147217865, No se encuentra la tabla o "
                             "consulta de entrada 'Siete'."));
    EXPECT_EQ(dialogs.lastMessage().title, kTitle);
    EXPECT_FALSE(caller.pending());
}

TEST_F(ObtenerNumProyectoTest, AQueryWithoutColumnMShowsTheBoxAndGivesZero)
{
    addProjects({3});
    EXPECT_EQ(ObtenerNumProyecto(cn, QStringLiteral("SELECT MAX(IdProyecto) as n FROM RiteES")), 0);
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.lastMessage().text,
              failureBoxText(Wording::Catalan, db::dberr::ItemNotFound, db::dbtext::itemNotFound()));
}

TEST_F(ObtenerNumProyectoTest, AClosedConnectionShowsTheBoxAndGivesZero)
{
    cn.close();
    EXPECT_EQ(ObtenerNumProyecto(cn, kQueryRiteES), 0);
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.lastMessage().title, kTitle);
}

TEST_F(ObtenerNumProyectoTest, TheLargestNumberFreedByADeletionIsGivenAgain)
{
    addProjects({1, 2, 3});
    ASSERT_TRUE(cn.execute(QStringLiteral("DELETE FROM RiteES WHERE IdProyecto = 3")));
    // The number comes from the rows present now: with 3 deleted the largest is 2, so 3 is handed
    // out again. A project number is therefore not unique over time.
    EXPECT_EQ(siguienteNumProyecto(cn, kQueryRiteES), std::optional<qint16>(3));
}

// The 32-bit form, for row ids that run past 32,767: largest + 1, 1 for an empty
// table; the box and 0 past 2,147,483,647 or when the query fails.
TEST_F(ObtenerNumProyectoTest, TheLongFormRunsPastSixteenBits)
{
    const QString query = QStringLiteral("SELECT MAX(IdProyecto) as m FROM RiteES");
    const struct
    {
        std::vector<qint64> stored;
        qint32 expected;
    } cases[] = {{{}, 1}, {{32767}, 32768}, {{70000, 5}, 70001}, {{2147483646}, 2147483647}};
    for (const auto& c : cases) {
        // Each case starts from an empty table, otherwise the largest number of the case before
        // would decide the result.
        ASSERT_TRUE(cn.execute(QStringLiteral("DELETE FROM RiteES")));
        for (qint64 n : c.stored)
            ASSERT_TRUE(cn.execute(QStringLiteral("INSERT INTO RiteES (IdProyecto) VALUES (?)"), {n}));
        EXPECT_EQ(ObtenerNumProyectoLargo(cn, query), c.expected);
    }
    EXPECT_TRUE(dialogs.calls().isEmpty());

    // Relies on the last case having left its row 2147483646 in the table. The update moves it to
    // the 32-bit maximum, where adding 1 no longer fits.
    ASSERT_TRUE(cn.execute(QStringLiteral("UPDATE RiteES SET IdProyecto = 2147483647")));
    EXPECT_EQ(ObtenerNumProyectoLargo(cn, query), 0);
    EXPECT_EQ(ObtenerNumProyectoLargo(cn, QStringLiteral("SELECT MAX(Id) as m FROM NoTable")), 0);
    // One box for the overflow and one for the missing table.
    ASSERT_EQ(dialogs.messages().size(), 2);
    EXPECT_EQ(dialogs.lastMessage().title, kTitle);
}

} // namespace
