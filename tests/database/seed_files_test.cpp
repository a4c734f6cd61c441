// The seed files of upgrade step 6 and the towns and street types they give.

#include "database/modBDvorlu.h"
#include "database/SeedFiles.h"
#include "platform/db/Recordset.h"
#include "platform/error/ErrorScope.h"
#include "platform/files/Cp1252.h"
#include "tests/database/DatabaseFixture.h"

#include <QFile>

using namespace vorlu;

namespace {

struct FieldsCase
{
    // Becomes the last part of the test's name, so it may hold only letters, digits and
    // underscores, and each case needs its own.
    const char* name;
    QString line;
    QStringList fields;
};

class SeedFieldsTest : public ::testing::TestWithParam<FieldsCase>
{
};

// Each quote is dropped wherever it stands, and only then is the line cut at the semicolons.
// Quotes therefore don't protect a separator: "A;B";C becomes A;B;C and gives three fields, not
// two.
TEST_P(SeedFieldsTest, QuotesGoBeforeTheSplit)
{
    EXPECT_EQ(seedFields(GetParam().line), GetParam().fields);
}

// An empty line gives no fields at all, while X;; gives three, the last two empty. A line of two
// quotes is empty once they are dropped, so it counts as an empty line and not as one empty field.
// Blanks around a field are kept, so a caller gets " C " as written.
INSTANTIATE_TEST_SUITE_P(
    Seed, SeedFieldsTest,
    ::testing::Values(FieldsCase{"Plain",
                                 "SALT-17190;Girona;171550001;Salt;17190",
                                 {"SALT-17190", "Girona", "171550001", "Salt", "17190"}},
                      FieldsCase{"Quoted", "\"C\";\"Carrer\"", {"C", "Carrer"}},
                      FieldsCase{"QuoteInsideAField", "PL;Pla\"\"ça", {"PL", "Plaça"}},
                      FieldsCase{"SemicolonBetweenQuotesSplits", "\"A;B\";C", {"A", "B", "C"}},
                      FieldsCase{"BlanksStay", " C ; Carrer", {" C ", " Carrer"}},
                      FieldsCase{"EmptyFieldsStay", "X;;", {"X", "", ""}}, FieldsCase{"EmptyLine", "", {}},
                      FieldsCase{"OnlyQuotes", "\"\"", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SeedFileTest, ReadsWindows1252LinesEndedByCrLf)
{
    test::TempProgramFolder folder;
    // The literal is cut after \xe7 because a hex escape takes every hex digit that follows, and
    // the "a" of Plaça would be read as part of it.
    const QString path = folder.write(QStringLiteral("TipusVia.txt"), "PL;Pla\xe7"
                                                                      "a\r\n\r\nRBLA;Rambla\r\nC;Carrer");
    const std::optional<QStringList> lines = readSeedFile(path);
    ASSERT_TRUE(lines.has_value());
    // The empty line keeps its place in the list, so skipping it is left to whoever stores the
    // lines. The last line counts although no line end follows it.
    EXPECT_EQ(*lines, QStringList({QStringLiteral("PL;Pla\u00e7a"), QString(), QStringLiteral("RBLA;Rambla"),
                                   QStringLiteral("C;Carrer")}));
    // A file that isn't there gives no value, which a caller can tell from a file without lines.
    EXPECT_FALSE(readSeedFile(folder.file(QStringLiteral("Poblacions.txt"))).has_value());
}

// ---------------------------------------------------------------------------
// The fill in upgrade step 6
// ---------------------------------------------------------------------------

class SeedingTest : public test::BaseDatabaseTest
{
protected:
    // Stops before step 6, so neither table exists yet: a test can call CrearTablasPoblacionesVias
    // itself, or first create a table by hand.
    void SetUp() override
    {
        test::BaseDatabaseTest::SetUp();
        startAfterStep(5);
    }

    // Encodes the text as Windows-1252, the encoding readSeedFile expects. Accented names such as
    // Plaça would come back wrong from a file written as UTF-8.
    void write(const char* name, const QString& text)
    {
        folder.write(QString::fromLatin1(name), encodeCp1252(text));
    }

    QVariantList column(const QString& sql, const QVariantList& params = {})
    {
        return test::firstColumn(cn, sql, params);
    }
};

TEST_F(SeedingTest, EveryLineTheTableAcceptsIsStored)
{
    // Six lines that give four rows: the empty line and the second SALT-17190 are refused. The
    // Cornellà line stands after both, so its row shows that a refused line doesn't end the fill.
    write("Poblacions.txt",
          QStringLiteral("\"SALT-17190\";\"Girona\";\"171550001\";\"Salt\";\"17190\"\r\n"
                         "ANFESTA-08281;Lleida;251360001;Anfesta;08281;sobrant\r\n"
                         "PRADES-08281;Lleida;251360003\r\n"
                         "\r\n"
                         "SALT-17190;Girona;0;Salt repetit;17190\r\n"
                         "CORNELLÀ DE LLOBREGAT-08940;Barcelona;080720001;Cornellà de Llobregat;"
                         "08940\r\n"));
    write("TipusVia.txt", QStringLiteral("C;Carrer\r\nPL;Plaça\r\n"));
    ErrorScope caller;
    CrearTablasPoblacionesVias(cn);
    // The refused lines raise errors inside the fill, and none of them may reach the caller's
    // scope.
    EXPECT_FALSE(caller.pending());

    db::Recordset rs;
    // Rows come back in the order they were inserted, so each MoveNext below steps to the next
    // accepted line of the file.
    ASSERT_TRUE(rs.open(cn, QStringLiteral("SELECT * FROM Poblaciones ORDER BY _rowid_")));
    ASSERT_EQ(rs.RecordCount(), 4);
    EXPECT_EQ(rs.value("Poblacion"), QVariant(QStringLiteral("SALT-17190"))); // quotes removed
    EXPECT_EQ(rs.value("Nombre"), QVariant(QStringLiteral("Salt")));          // the first of two keys stays
    rs.MoveNext();
    EXPECT_EQ(rs.value("IdCodigoPostal"), QVariant(QStringLiteral("08281"))); // a sixth field is ignored
    rs.MoveNext();
    EXPECT_EQ(rs.value("IdPoblacion"), QVariant(QStringLiteral("251360003"))); // three fields
    // Fields the line doesn't have are stored as Null, not as empty text.
    EXPECT_TRUE(rs.IsNull("Nombre"));
    EXPECT_TRUE(rs.IsNull("IdCodigoPostal"));
    rs.MoveNext();
    EXPECT_EQ(rs.value("Nombre"),
              QVariant(QStringLiteral("Cornellà de Llobregat"))); // after the refused lines

    EXPECT_EQ(column(QStringLiteral("SELECT Nombre FROM Vias ORDER BY Nombre")),
              QVariantList({QStringLiteral("Carrer"), QStringLiteral("Plaça")}));
}

TEST_F(SeedingTest, AMissingTownFileLeavesItsTableEmptyForGood)
{
    write("TipusVia.txt", QStringLiteral("C;Carrer\r\n"));
    CrearTablasPoblacionesVias(cn);
    EXPECT_TRUE(column(QStringLiteral("SELECT * FROM Poblaciones")).isEmpty());
    // The two files are independent: the street types are filled although the towns' file is
    // missing.
    EXPECT_EQ(column(QStringLiteral("SELECT Id FROM Vias")), QVariantList({QStringLiteral("C")}));

    // The first call created Poblaciones without rows. The file arrives too late, because a table
    // that already exists is not filled on a later call, even when it is empty.
    write("Poblacions.txt", QStringLiteral("SALT-17190;Girona;171550001;Salt;17190\r\n"));
    CrearTablasPoblacionesVias(cn);
    EXPECT_TRUE(column(QStringLiteral("SELECT * FROM Poblaciones")).isEmpty());
}

TEST_F(SeedingTest, AStreetTypeTableThatHoldsRowsIsNotRefilled)
{
    // The existing row has the id CL and the file brings C, so the two don't clash: a refill would
    // show up as a second name in the result.
    ASSERT_TRUE(cn.execute(QStringLiteral("CREATE TABLE Vias (Id TEXT(255), Nombre TEXT(255))")));
    ASSERT_TRUE(cn.execute(QStringLiteral("INSERT INTO Vias VALUES ('CL', 'Calle')")));
    write("TipusVia.txt", QStringLiteral("C;Carrer\r\n"));
    CrearTablasPoblacionesVias(cn);
    EXPECT_EQ(column(QStringLiteral("SELECT Nombre FROM Vias")), QVariantList({QStringLiteral("Calle")}));
}

// ---------------------------------------------------------------------------
// The shipped files
// ---------------------------------------------------------------------------

QByteArray shipped(const char* name)
{
    QFile f(QStringLiteral(VORLU_SEED_DATA "/") + QString::fromLatin1(name));
    // A fatal assertion can't be used in a function that returns a value, so the failure is
    // recorded and the unopened file yields an empty array.
    if (!f.open(QIODevice::ReadOnly))
        ADD_FAILURE() << "cannot read " << f.fileName().toStdString();
    return f.readAll();
}

class ShippedSeedTest : public SeedingTest
{
protected:
    void SetUp() override
    {
        SeedingTest::SetUp();
        // The bytes are copied unchanged, without the encoding done by write(). Both files must be
        // in the folder before the tables are created, as a table made without its file stays
        // empty.
        folder.write(QStringLiteral("Poblacions.txt"), shipped("Poblacions.txt"));
        folder.write(QStringLiteral("TipusVia.txt"), shipped("TipusVia.txt"));
        CrearTablasPoblacionesVias(cn);
    }

    // The towns of a postcode, as the postcode lookups query them.
    QStringList towns(const char* postcode)
    {
        QStringList names;
        for (const QVariant& v :
             column(QStringLiteral("SELECT Nombre FROM Poblaciones WHERE IdCodigoPostal = ?"),
                    {QString::fromLatin1(postcode)}))
            names.append(v.toString());
        // The query sets no order, so the names are sorted to make comparisons independent of how
        // the rows are stored.
        names.sort();
        return names;
    }
};

TEST_F(ShippedSeedTest, EveryLineIsStored)
{
    const std::optional<QStringList> towns = readSeedFile(folder.file(QStringLiteral("Poblacions.txt")));
    ASSERT_TRUE(towns.has_value());
    // Without this floor an empty file would pass the next check, with zero lines equal to zero
    // rows.
    ASSERT_GT(towns->size(), 4000);
    EXPECT_EQ(column(QStringLiteral("SELECT COUNT(*) FROM Poblaciones")),
              QVariantList{qint64(towns->size())});
    // The key of a town is its name in capitals, a hyphen and the postcode: Salt with 17190 gives
    // SALT-17190. The Null tests are separate because a comparison with Null is never true and
    // such rows would go uncounted.
    EXPECT_EQ(column(QStringLiteral("SELECT COUNT(*) FROM Poblaciones WHERE IdCodigoPostal IS NULL OR "
                                    "Nombre IS NULL OR Poblacion <> UCase(Nombre) || '-' || IdCodigoPostal")),
              QVariantList{qint64(0)});
    EXPECT_EQ(column(QStringLiteral("SELECT COUNT(*) FROM Vias")),
              QVariantList{qint64(readSeedFile(folder.file(QStringLiteral("TipusVia.txt")))->size())});
    EXPECT_EQ(column(QStringLiteral("SELECT Nombre FROM Vias WHERE Id = 'PL'")),
              QVariantList({QStringLiteral("Plaça")}));
}

TEST_F(ShippedSeedTest, APostcodeGivesItsTowns)
{
    EXPECT_EQ(towns("17190"), QStringList({QStringLiteral("Salt")}));
    // Postcodes are text: as a number, 07530 would lose its leading zero and match nothing.
    EXPECT_EQ(towns("07530"), QStringList({QStringLiteral("Sant Llorenç des Cardassar")}));
    const QStringList shared = towns("08281");
    // A postcode can belong to many towns, so it can't identify a row by itself, and a lookup has
    // to cope with several names or, as for 28001, none.
    EXPECT_EQ(shared.size(), 18);
    EXPECT_TRUE(shared.contains(QStringLiteral("Calonge de Segarra")));
    EXPECT_TRUE(shared.contains(QStringLiteral("La Molsosa"))); // a town of Lleida under a Barcelona postcode
    EXPECT_TRUE(towns("28001").isEmpty());
    EXPECT_EQ(column(QStringLiteral("SELECT Poblacion FROM Poblaciones WHERE IdCodigoPostal = '17190'")),
              QVariantList({QStringLiteral("SALT-17190")}));
}

} // namespace
