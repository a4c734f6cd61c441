/*
 * Checks the probe that tells whether a table has a given column: -1 for yes, 0 for everything
 * else. A table that cannot be read counts as a plain no, so the tests also require that no box
 * appears and that no failure is left pending in the caller's ErrorScope. A failure the caller
 * already had must survive the call.
 */
#include "database/modBDvorlu.h"
#include "platform/error/ErrorScope.h"
#include "tests/database/DatabaseFixture.h"
#include "tests/support/ScriptedDialogs.h"

using namespace vorlu;

namespace {

struct ProbeCase
{
    const char* name;
    const char* table;
    const char* column;
    qint16 expected;
};

class ExisteixCampTest : public test::BaseDatabaseTest, public ::testing::WithParamInterface<ProbeCase>
{
};

TEST_P(ExisteixCampTest, AnswersMinusOneOnlyForAReadableTableWithTheColumn)
{
    test::ScriptedDialogs dialogs;
    ErrorScope caller;
    EXPECT_EQ(ExisteixCamp(cn, QString::fromLatin1(GetParam().table), QString::fromLatin1(GetParam().column)),
              GetParam().expected);
    EXPECT_FALSE(caller.pending());
    EXPECT_TRUE(dialogs.calls().isEmpty());
}

// Table and column names match without regard to case: empresa with NOMBRE finds the column just
// as Empresa with nombre does.
INSTANTIATE_TEST_SUITE_P(ExisteixCamp, ExisteixCampTest,
                         ::testing::Values(ProbeCase{"Column", "Empresa", "nombre", -1},
                                           ProbeCase{"ColumnInOtherCase", "empresa", "NOMBRE", -1},
                                           ProbeCase{"MissingColumn", "Empresa", "Email", 0},
                                           ProbeCase{"MissingTable", "Siete", "IdProyecto", 0},
                                           ProbeCase{"NoTableName", "", "IdProyecto", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ExisteixCampTest, ATableWithoutColumnsHasNoColumnToFind)
{
    // The table has to exist here, so that the 0 comes from the missing column and not from a
    // missing table.
    ASSERT_TRUE(cn.execute(QStringLiteral("CREATE TABLE Mante")));
    EXPECT_EQ(ExisteixCamp(cn, QStringLiteral("Mante"), QStringLiteral("IdProyecto")), 0);
}

TEST_F(ExisteixCampTest, AClosedConnectionAnswersZeroAndLeavesNothingPending)
{
    cn.close();
    ErrorScope caller;
    EXPECT_EQ(ExisteixCamp(cn, QStringLiteral("Empresa"), QStringLiteral("nombre")), 0);
    EXPECT_FALSE(caller.pending());
}

TEST_F(ExisteixCampTest, AFailureAlreadyPendingInTheCallerIsKept)
{
    ErrorScope caller;
    // The failure is raised before a probe of a missing table. The description read afterwards
    // must still be this one, neither cleared nor replaced by the probe's own trouble.
    raiseError(err::InvalidNull, QStringLiteral("earlier"));
    EXPECT_EQ(ExisteixCamp(cn, QStringLiteral("Siete"), QStringLiteral("IdProyecto")), 0);
    ASSERT_TRUE(caller.pending());
    EXPECT_EQ(caller.failure().description, QStringLiteral("earlier"));
}

} // namespace
