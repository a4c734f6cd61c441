// Each table of both formats against the program's upgraded schema: its columns
// are exactly the described ones, and a certificate with a value of its own in
// every column comes back whole, member by member and column by column.
#include "ite/legacy/ProyectoRite.h"
#include "ite/legacy/TablasRite.h"
#include "ite/store/ProyectoRiteES.h"
#include "platform/db/Recordset.h"
#include "tests/ite/IteFixture.h"
#include "tests/support/TempDatabase.h"

#include <QHash>
#include <set>

namespace vorlu::test {
namespace {

struct TableCase
{
    const char* name;
    // A function and not a reference, so the table description is fetched while a test runs and
    // not during static initialisation.
    const IteTable& (*table)();
    // This pair handles one table on its own, not the whole certificate.
    bool (*save)(db::Connection&, qint16);
    void (*load)(db::Connection&, qint16);
};

void PrintTo(const TableCase& c, std::ostream* os)
{
    *os << c.name;
}

const TableCase kTables[] = {
    {"RiteES", &tablaRiteES, &GrabarProyectoRiteES, &CargarProyectoRiteES},
    {"RiteES2", &tablaRiteES2, &GrabarProyectoRiteES2, &CargarProyectoRiteES2},
    {"RiteES3", &tablaRiteES3, &GrabarProyectoRiteES3, &CargarProyectoRiteES3},
    {"Rite", &tablaRite, &GrabarProyectoRite, &CargarProyectoRite},
    {"Rite2", &tablaRite2, &GrabarProyectoRite2, &CargarProyectoRite2},
};

class TableRoundTrip : public IteStoreTest, public ::testing::WithParamInterface<TableCase>
{
protected:
    // Clears the whole record group and gives the master data values of another
    // certificate, so a load must bring back everything it reads.
    static void forget()
    {
        // The two resets leave the master data alone, so gEmpresa and gTecnico are emptied by hand
        // afterwards.
        IniciarProyectoRite();
        IniciarProyectoRiteES();
        gEmpresa = {};
        gTecnico = {};
        // A load that skips one of these members leaves "abans" behind, which then differs from
        // the saved value.
        gEmpresa.poblacion = QStringLiteral("abans");
        gTecnico.NombreCompleto = QStringLiteral("abans");
        gTecnico.dni = QStringLiteral("abans");
    }
};

TEST_P(TableRoundTrip, DescribesExactlyTheColumnsOfTheUpgradedTable)
{
    const IteTable& table = GetParam().table();
    // A set of lower-case names, since SQLite ignores case in column names. Comparing whole sets
    // fails in both directions: for a described column the table lacks and for a table column
    // nobody described.
    std::set<std::string> described;
    // The keys are listed apart from the columns, so both lists are needed to cover the table.
    for (const QString& key : table.keys())
        described.insert(key.toLower().toStdString());
    for (const db::records::ColumnDef& c : table.columns())
        described.insert(c.name.toLower().toStdString());

    EXPECT_EQ(described, schemaColumns(cn, table.table()));
}

TEST_P(TableRoundTrip, EveryColumnComesBackIntoItsMemberAndReadsBackByName)
{
    const TableCase& tc = GetParam();
    const IteTable& table = tc.table();
    IteRecords records = registrosITE();
    constexpr qint16 kNumero = 7;

    // Seven passes: every flag differs from every other flag in at least one,
    // and each save overwrites the previous pass's row.
    for (int pass = 0; pass < 7; ++pass) {
        SCOPED_TRACE(pass);
        // Clears what the previous pass left, so a member cannot look right through an old value.
        forget();
        fillDistinct(table, records, pass);
        QHash<QString, QVariant> saved;
        for (const db::records::ColumnDef& c : table.columns())
            if (c.saves())
                saved.insert(c.name.toLower(), table.value(c, records));

        ASSERT_TRUE(tc.save(cn, kNumero));
        for (const db::records::ColumnDef& c : table.columns()) {
            if (c.saves()) {
                // Checked in the database before loading: if the save and the load both swapped
                // the same two columns, the swaps would cancel out and the member check alone
                // would pass.
                EXPECT_EQ(stored(table.table(), c.name, kNumero), saved.value(c.name.toLower()))
                    << c.name.toStdString();
            }
        }

        forget();
        tc.load(cn, kNumero);
        for (const db::records::ColumnDef& c : table.columns()) {
            if (c.loads()) {
                // The hash holds only saved columns; a column that is loaded but not saved would
                // be compared with an invalid QVariant.
                EXPECT_EQ(table.value(c, records), saved.value(c.name.toLower())) << c.name.toStdString();
            }
        }
    }
    // Seven saves under one number leave one row, so a save overwrites the existing row instead of
    // adding another.
    EXPECT_EQ(rows(table.table(), kNumero), 1);
    EXPECT_TRUE(boxes().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Tables, TableRoundTrip, ::testing::ValuesIn(kTables),
                         [](const auto& info) { return std::string(info.param.name); });

struct FormatCase
{
    const char* name;
    // The order matters to the tests: they look for Cliente in the first table and Model in the
    // last, and the last is the one dropped.
    QStringList tables;
    void (*fill)(IteRecords&, int pass);
    bool (*save)(db::Connection&, qint16);
};

void PrintTo(const FormatCase& c, std::ostream* os)
{
    *os << c.name;
}

const FormatCase kFormats[] = {
    {"Current",
     {QStringLiteral("RiteES"), QStringLiteral("RiteES2"), QStringLiteral("RiteES3")},
     [](IteRecords& r, int pass) {
         fillDistinct(tablaRiteES(), r, pass);
         fillDistinct(tablaRiteES2(), r, pass);
         fillDistinct(tablaRiteES3(), r, pass);
     },
     &GrabarCertificadoRiteES},
    {"Earlier",
     {QStringLiteral("Rite"), QStringLiteral("Rite2")},
     [](IteRecords& r, int pass) {
         fillDistinct(tablaRite(), r, pass);
         fillDistinct(tablaRite2(), r, pass);
     },
     &GrabarCertificadoRite},
};

class CertificateSave : public IteStoreTest, public ::testing::WithParamInterface<FormatCase>
{
};

TEST_P(CertificateSave, SavingTwiceKeepsOneRowPerTableWithTheLastValues)
{
    const FormatCase& fc = GetParam();
    IteRecords records = registrosITE();
    fc.fill(records, 0);
    ASSERT_TRUE(fc.save(cn, 3));
    // Pass 1 gives a different set of values. The two texts are assigned after it because the fill
    // would overwrite them.
    fc.fill(records, 1);
    gTitular.Cliente = QStringLiteral("Segona");
    gITE.Model = QStringLiteral("M-2");
    ASSERT_TRUE(fc.save(cn, 3));

    for (const QString& table : fc.tables)
        EXPECT_EQ(rows(table, 3), 1) << table.toStdString();
    EXPECT_EQ(stored(fc.tables[0], QStringLiteral("Cliente"), 3), QStringLiteral("Segona"));
    EXPECT_EQ(stored(fc.tables.last(), QStringLiteral("Model"), 3), QStringLiteral("M-2"));
    EXPECT_TRUE(boxes().isEmpty());
}

// The whole certificate is one unit: when its last table cannot be written, the others must hold
// no row either, and the caller gets false and a single box.
TEST_P(CertificateSave, AFailedTableWritesNothingAndTellsTheCaller)
{
    const FormatCase& fc = GetParam();
    IteRecords records = registrosITE();
    fc.fill(records, 0);
    exec(QStringLiteral("DROP TABLE ") + fc.tables.last());

    EXPECT_FALSE(fc.save(cn, 5));
    // i + 1 leaves out the dropped table, which can no longer be queried: RiteES and RiteES2
    // remain for the current format, Rite for the earlier one.
    for (qsizetype i = 0; i + 1 < fc.tables.size(); ++i)
        EXPECT_EQ(rows(fc.tables[i], 5), 0) << fc.tables[i].toStdString();
    ASSERT_EQ(boxes().size(), 1);
    EXPECT_EQ(boxes()[0].title, kTituloGrabarRite);
    // Only the opening is compared, as the rest depends on the error. The escape is the acute
    // accent, which does not compare equal to an apostrophe.
    EXPECT_TRUE(boxes()[0].text.startsWith(QStringLiteral("S\u00B4ha produït el següent error:\r\n")));
}

// Nothing is filled in, as the number alone decides: zero gives false, no row in any table and the
// same box title as a failed save.
TEST_P(CertificateSave, RefusesProjectNumberZero)
{
    const FormatCase& fc = GetParam();
    EXPECT_FALSE(fc.save(cn, 0));
    for (const QString& table : fc.tables)
        EXPECT_EQ(rows(table, 0), 0) << table.toStdString();
    ASSERT_EQ(boxes().size(), 1);
    EXPECT_EQ(boxes()[0].title, kTituloGrabarRite);
}

INSTANTIATE_TEST_SUITE_P(Formats, CertificateSave, ::testing::ValuesIn(kFormats),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vorlu::test
