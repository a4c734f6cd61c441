// The loaders beyond the column copy: page flags, the reset state of a missing
// row, rows written before the upgrade, and an old database's missing column.
#include "ite/legacy/ProyectoRite.h"
#include "ite/legacy/TablasRite.h"
#include "ite/store/PaginasITE.h"
#include "ite/store/ProyectoRiteES.h"
#include "platform/db/Recordset.h"
#include "platform/error/ErrorScope.h"
#include "tests/ite/IteFixture.h"

#include <array>

namespace vorlu::test {
namespace {

// ---------------------------------------------------------------------------
// The rule of pages 1, 2, 4, 5 and 6
// ---------------------------------------------------------------------------

struct PageCase
{
    // Also used as the suffix of the generated test name, so it must be unique in the table and
    // made of letters and digits.
    const char* name;
    // A captureless lambda converts to this plain function pointer. It works on the three records
    // it is handed, so the cases never touch the global certificate.
    void (*set)(ProyectoITE&, DatosTitular&, DatosProyecto&);
    // Page 3 has no slot because the rule leaves it alone; the test asserts its 0 separately.
    std::array<qint16, 5> pages; // 1, 2, 4, 5, 6
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name on failure
// instead of the bytes of the struct.
void PrintTo(const PageCase& c, std::ostream* os)
{
    *os << c.name;
}

// Each row changes as little as it can on default records, so a flag that turns -1 is owed to that
// member. Blank means spaces: three of them leave page 1 at 0, while a tab completes it. A numeric
// flag counts only when it holds exactly -1, so Subclase1 = 1 leaves page 2 at 0.
const PageCase kPageCases[] = {
    {"Nothing", [](ProyectoITE&, DatosTitular&, DatosProyecto&) {}, {0, 0, 0, 0, 0}},
    {"ClientOnlyBlanks",
     [](ProyectoITE&, DatosTitular& t, DatosProyecto&) { t.Cliente = QStringLiteral("   "); },
     {0, 0, 0, 0, 0}},
    {"ClientNamed",
     [](ProyectoITE&, DatosTitular& t, DatosProyecto&) { t.Cliente = QStringLiteral(" Anna "); },
     {-1, 0, 0, 0, 0}},
    {"ClientTabIsNotBlank",
     [](ProyectoITE&, DatosTitular& t, DatosProyecto&) { t.Cliente = QStringLiteral("\t"); },
     {-1, 0, 0, 0, 0}},
    {"Subclase1", [](ProyectoITE& i, DatosTitular&, DatosProyecto&) { i.Subclase1 = -1; }, {0, -1, 0, 0, 0}},
    {"Subclase2", [](ProyectoITE& i, DatosTitular&, DatosProyecto&) { i.Subclase2 = -1; }, {0, -1, 0, 0, 0}},
    {"SolAlternativaAlone",
     [](ProyectoITE& i, DatosTitular&, DatosProyecto&) { i.SolAlternativa = -1; },
     {0, -1, 0, 0, 0}},
    {"FlagHoldingOneDoesNotCount",
     [](ProyectoITE& i, DatosTitular&, DatosProyecto&) { i.Subclase1 = 1; },
     {0, 0, 0, 0, 0}},
    {"Company",
     [](ProyectoITE&, DatosTitular&, DatosProyecto& p) { p.NomEmpresa = QStringLiteral("Calor SL"); },
     {0, 0, -1, 0, 0}},
    {"OnlyTenthTest",
     [](ProyectoITE& i, DatosTitular&, DatosProyecto&) { i.Proves10 = QStringLiteral("1/2/2019"); },
     {0, 0, 0, -1, 0}},
    {"OnlyTestRemarks",
     [](ProyectoITE& i, DatosTitular&, DatosProyecto&) { i.ObservacionsProves = QStringLiteral("cap"); },
     {0, 0, 0, -1, 0}},
    {"TestsBlank",
     [](ProyectoITE& i, DatosTitular&, DatosProyecto&) {
         // Spaces in two members of the same page still add up to nothing, so page 5 stays at 0.
         i.Proves1 = QStringLiteral(" ");
         i.ObservacionsProves = QStringLiteral("  ");
     },
     {0, 0, 0, 0, 0}},
    {"Remarks",
     [](ProyectoITE&, DatosTitular&, DatosProyecto& p) { p.ObservacionsRite = QStringLiteral("ok"); },
     {0, 0, 0, 0, -1}},
};

// The rule runs on local records and needs no database, so the plain parameterised base is enough.
class PageRule : public ::testing::TestWithParam<PageCase>
{
};

// Applies one row's change to fresh records, runs the rule and compares the flags it raised.
TEST_P(PageRule, SetsThePagesItsMembersComplete)
{
    ProyectoITE ite;
    DatosTitular titular;
    DatosProyecto proyecto;
    GetParam().set(ite, titular, proyecto);
    marcarPaginasCompletas(ite, titular, proyecto);
    // Compared as one array, so a failure shows the wrong page beside the pages that came out
    // right.
    EXPECT_EQ((std::array<qint16, 5>{ite.Pagina1, ite.Pagina2, ite.Pagina4, ite.Pagina5, ite.Pagina6}),
              GetParam().pages);
    // Page 3 belongs to the loader of the current format, which SolarPage below tests.
    EXPECT_EQ(ite.Pagina3, 0);
}

// The rule only raises flags. The records are empty, so no page is complete, yet flags already at
// -1 must stay. Whoever wants a page back at 0 has to reset it before calling the rule.
TEST(PageRuleFlags, AreNeverCleared)
{
    ProyectoITE ite;
    DatosTitular titular;
    DatosProyecto proyecto;
    ite.Pagina1 = ite.Pagina2 = ite.Pagina4 = ite.Pagina5 = ite.Pagina6 = -1;
    marcarPaginasCompletas(ite, titular, proyecto);
    // -1 has every bit set, so the AND gives -1 only while all five flags hold it; a single 0
    // among them would make the result 0.
    EXPECT_EQ(ite.Pagina1 & ite.Pagina2 & ite.Pagina4 & ite.Pagina5 & ite.Pagina6, -1);
}

INSTANTIATE_TEST_SUITE_P(Cases, PageRule, ::testing::ValuesIn(kPageCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// The loaders
// ---------------------------------------------------------------------------

class IteLoad : public IteStoreTest
{
protected:
    // Every member of every table of both formats given a value, page flags set:
    // the state of a certificate open before.
    static void dirty()
    {
        // The records object refers to the global records: what is written through it is what the
        // loaders and the savers, which take no records argument, see in gITE, gTitular and the
        // others.
        IteRecords r = registrosITE();
        for (const IteTable* t :
             {&tablaRiteES(), &tablaRiteES2(), &tablaRiteES3(), &tablaRite(), &tablaRite2()})
            fillDistinct(*t, r, 0);
        // fillDistinct() varies the flags by pass to tell them apart, so one pass cannot be relied
        // on to raise them all. Here each must differ from its reset value 0, or a reset that
        // forgets one would go unnoticed.
        for (const IteTable* t :
             {&tablaRiteES(), &tablaRiteES2(), &tablaRiteES3(), &tablaRite(), &tablaRite2()})
            for (const db::records::ColumnDef& c : t->columns())
                if (c.kind == db::records::Kind::Flag || c.kind == db::records::Kind::Boolean)
                    t->assign(c, r, qint64(-1));
        // Set by name, as expectResetState() also checks them by name; all eight must return to 0.
        gITE.Pagina1 = gITE.Pagina2 = gITE.Pagina3 = gITE.Pagina4 = gITE.Pagina5 = gITE.Pagina6 = -1;
        gITE.Sub11 = gITE.Sub12 = -1;
        // This flag resets to true, so its dirty value is false. It must be set after the loop
        // above, which has just written -1 to it and would hide a reset that skips it.
        gITE.CliePersonaFisica = false;
        // These four are what a reset must leave alone. expectResetState() looks for the same
        // values, so change both places together.
        gTitular.escalera = QStringLiteral("esc");
        gTitular.movil = QStringLiteral("600");
        gProyecto.FaxEmpresa = QStringLiteral("fax");
        gProyecto.EsInstalador = -1;
    }

    // Every member the reset sets holds its reset value; the members no ITE table
    // stores and the master data are as dirty() left them.
    static void expectResetState()
    {
        // Walks the columns of both formats, whichever loader ran, so values left over from a
        // certificate of the other format are caught too.
        IteRecords r = registrosITE();
        for (const IteTable* t :
             {&tablaRiteES(), &tablaRiteES2(), &tablaRiteES3(), &tablaRite(), &tablaRite2()})
            for (const db::records::ColumnDef& c : t->columns()) {
                // Company and technician columns belong to the master data, which a reset keeps;
                // compared with a reset value they would fail on what dirty() wrote. A constant
                // column says nothing about a reset.
                if (c.isConstant() || c.isMemberOf<DatosEmpresa>() || c.isMemberOf<DatosTecnico>())
                    continue;
                const QVariant v = t->value(c, r);
                // The exception among the flags: reset means true, which value() gives as a qint64
                // of -1.
                if (c.name == QLatin1String("CliePersonaFisica")) {
                    EXPECT_EQ(v, qint64(-1));
                } else if (c.kind == db::records::Kind::Text) {
                    // A null and an empty QString compare equal in Qt, so either counts as reset.
                    EXPECT_EQ(v, QString()) << c.name.toStdString();
                } else {
                    EXPECT_EQ(v.toDouble(), 0.0) << c.name.toStdString();
                }
            }
        EXPECT_EQ((std::array<qint16, 8>{gITE.Pagina1, gITE.Pagina2, gITE.Pagina3, gITE.Pagina4, gITE.Pagina5,
                                         gITE.Pagina6, gITE.Sub11, gITE.Sub12}),
                  (std::array<qint16, 8>{}));
        EXPECT_EQ(gTitular.escalera, QStringLiteral("esc"));
        EXPECT_EQ(gTitular.movil, QStringLiteral("600"));
        EXPECT_EQ(gProyecto.FaxEmpresa, QStringLiteral("fax"));
        EXPECT_EQ(gProyecto.EsInstalador, -1);
        // Asked only not to be empty: what matters is that the master data survive, not which text
        // they hold.
        EXPECT_FALSE(gEmpresa.registro.isEmpty());
        EXPECT_FALSE(gTecnico.NombreCompleto.isEmpty());
    }
};

// Project 99 is not saved here, so the loader finds no row. dirty() must come first: on fresh
// records a loader that did nothing at all would pass.
TEST_F(IteLoad, AMissingCurrentCertificateGivesTheResetStateSilently)
{
    dirty();
    CargarCertificadoRiteES(cn, 99);
    expectResetState();
    EXPECT_TRUE(boxes().isEmpty());
}

// The earlier format has two tables of its own, yet members that only the current format stores
// must be cleared as well.
TEST_F(IteLoad, AMissingEarlierCertificateGivesTheResetStateSilently)
{
    dirty();
    CargarCertificadoRite(cn, 99);
    expectResetState();
    EXPECT_TRUE(boxes().isEmpty());
}

// The expected state is the one after both resets have run; neither is claimed to reach it alone.
TEST_F(IteLoad, ANewCertificateStartsFromBothResets)
{
    dirty();
    IniciarProyectoRite();
    IniciarProyectoRiteES();
    expectResetState();
}

// Each page gets one member that completes it: Cliente for page 1, Subclase2 for 2, SolAcs for 3,
// NomEmpresa for 4, Proves3 for 5 and ObservacionsRite for 6.
TEST_F(IteLoad, CurrentFormatSetsEveryPageOfAFullCertificate)
{
    gTitular.Cliente = QStringLiteral("Anna");
    gITE.Subclase2 = -1;
    gProyecto.NomEmpresa = QStringLiteral("Calor SL");
    gITE.Proves3 = QStringLiteral("3/3/2019");
    gProyecto.ObservacionsRite = QStringLiteral("cap");
    gITE.SolAcs = -1;
    ASSERT_TRUE(GrabarCertificadoRiteES(cn, 2));
    // Without this the members set above would still be in memory, and the load would prove
    // nothing.
    resetSharedRecords();
    CargarCertificadoRiteES(cn, 2);
    // The test never sets these flags itself; the loader derives them from the members it has just
    // read.
    EXPECT_EQ((std::array<qint16, 6>{gITE.Pagina1, gITE.Pagina2, gITE.Pagina3, gITE.Pagina4, gITE.Pagina5,
                                     gITE.Pagina6}),
              (std::array<qint16, 6>{-1, -1, -1, -1, -1, -1}));
}

struct SolarCase
{
    const char* name;
    // In the table below 0 is off and -1 is on.
    qint16 calefaccio, acs, refrigera;
    qint16 pagina3;
};

void PrintTo(const SolarCase& c, std::ostream* os)
{
    *os << c.name;
}

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test beside the one the store fixture already has.
class SolarPage : public IteStoreTest, public ::testing::WithParamInterface<SolarCase>
{
};

// The flags travel through a save and a load because page 3 is decided by the loader, not by
// marcarPaginasCompletas().
TEST_P(SolarPage, FollowsTheThreeObjectsOfTheSolarInstallation)
{
    const SolarCase& sc = GetParam();
    gITE.SolCalefaccio = sc.calefaccio;
    gITE.SolAcs = sc.acs;
    gITE.SolRefrigera = sc.refrigera;
    ASSERT_TRUE(GrabarCertificadoRiteES(cn, 4));
    resetSharedRecords();
    CargarCertificadoRiteES(cn, 4);
    EXPECT_EQ(gITE.Pagina3, sc.pagina3);
}

// Each object is tried alone, so none can lean on another: 0, 0, -1 still gives page 3 = -1.
const SolarCase kSolarCases[] = {
    {"None", 0, 0, 0, 0},
    {"Heating", -1, 0, 0, -1},
    {"HotWater", 0, -1, 0, -1},
    {"RefrigerationAlone", 0, 0, -1, -1},
};

INSTANTIATE_TEST_SUITE_P(Cases, SolarPage, ::testing::ValuesIn(kSolarCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(IteLoad, EarlierFormatNeverSetsTheSolarPage)
{
    gTitular.Cliente = QStringLiteral("Anna");
    gITE.SolAcs = -1;
    gITE.SolRefrigera = -1;
    ASSERT_TRUE(GrabarCertificadoRite(cn, 4));
    resetSharedRecords();
    // Raised after the reset, so the 0 expected below has to be written by the load itself.
    gITE.Pagina3 = -1;
    CargarCertificadoRite(cn, 4);
    // Shows that the row was found and read; without it the 0 of page 3 could be just the reset
    // state of an absent row.
    EXPECT_EQ(gITE.Pagina1, -1);
    EXPECT_EQ(gITE.Pagina3, 0);
}

TEST_F(IteLoad, AStoredFlagOfOneLoadsAsOneAndCompletesNoPage)
{
    ASSERT_TRUE(GrabarCertificadoRite(cn, 6));
    // Written by SQL because a save is no way to get a 1 into the column: the next test shows, for
    // the current format, that a nonzero flag is stored as -1.
    exec(QStringLiteral("UPDATE Rite SET Subclase1 = 1 WHERE IdProyecto = 6"));
    CargarCertificadoRite(cn, 6);
    // The loader takes the number as it stands, and the page rule then turns it down for not being
    // -1.
    EXPECT_EQ(gITE.Subclase1, 1);
    EXPECT_EQ(gITE.Pagina2, 0);
}

TEST_F(IteLoad, ANonzeroFlagIsStoredAsTrueAndComesBackAsMinusOne)
{
    // Two different nonzero values, 1 and 5, must both end as -1.
    gITE.FontBiomassa = 1;
    gITE.GeneradorCaptador = 5;
    ASSERT_TRUE(GrabarCertificadoRiteES(cn, 8));
    // Read straight from the column before any load, which places the conversion in the save.
    EXPECT_EQ(stored(QStringLiteral("RiteES3"), QStringLiteral("FontBiomassa"), 8), qint64(-1));
    resetSharedRecords();
    CargarCertificadoRiteES(cn, 8);
    EXPECT_EQ(gITE.FontBiomassa, -1);
    EXPECT_EQ(gITE.GeneradorCaptador, -1);
}

// ---------------------------------------------------------------------------
// Rows written before the upgrade, and an old database
// ---------------------------------------------------------------------------

// Inserts a row into the table with a value in every column the table has now.
void insertFullRow(db::Connection& cn, const QString& table, qint16 IdProyecto, const QString& cliente)
{
    QStringList names;
    QVariantList values;
    // table_info yields one row per column with its name and declared type, so the insert fits
    // whatever schema the database has at this moment.
    db::Recordset info = cn.openRecordset(QStringLiteral("PRAGMA table_info('%1')").arg(table));
    for (; !info.IsEOF(); info.MoveNext()) {
        const QString name = info.asString("name");
        // SQLite keeps the declared type as it was written, so it is brought to upper case before
        // the comparisons.
        const QString type = info.asString("type").toUpper();
        names.append(name);
        // The two named columns go before the tests on type: by the text rule Cliente would hold
        // "Clien", the first five letters of its name.
        if (name.compare(QLatin1String("IdProyecto"), Qt::CaseInsensitive) == 0)
            values.append(IdProyecto);
        else if (name.compare(QLatin1String("Cliente"), Qt::CaseInsensitive) == 0)
            values.append(cliente);
        else if (type.startsWith(QLatin1String("TEXT")) || type.startsWith(QLatin1String("CHAR")))
            values.append(name.left(5));
        else if (type == QLatin1String("YESNO"))
            values.append(-1);
        else
            values.append(2);
    }
    // Opened before execute(), so that the description of a failure is there to be printed below.
    ErrorScope scope;
    // Column names cannot be bound as parameters, so they are joined into the text. The values are
    // bound in the order they were appended, one mark each: three columns give VALUES (?,?,?).
    EXPECT_TRUE(cn.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                               .arg(table, names.join(QLatin1Char(',')),
                                    QStringList(names.size(), QStringLiteral("?")).join(QLatin1Char(','))),
                           values))
        << scope.failure().description.toStdString();
}

TEST_F(IteLoad, CertificatesStoredBeforeTheUpgradeOpenSilently)
{
    // The rows must go in between this call and upgrade(): insertFullRow() fills the columns that
    // exist then, so those the upgrade adds get no value from it.
    openBaseDatabase();
    // One holder has a client card and the other has none: Maria Puig must end with IdCliente 3,
    // Pere Sense Fitxa with 0.
    exec(QStringLiteral("INSERT INTO Clientes (IdCliente, titular) VALUES (3, 'Maria Puig')"));
    insertFullRow(cn, QStringLiteral("RiteES"), 4, QStringLiteral("Maria Puig"));
    // Project 4 gets rows in two of the three current tables, and project 5 in one of the two
    // earlier ones; both loads must still be silent.
    insertFullRow(cn, QStringLiteral("RiteES2"), 4, QString());
    insertFullRow(cn, QStringLiteral("Rite"), 5, QStringLiteral("Pere Sense Fitxa"));
    upgrade();

    CargarCertificadoRiteES(cn, 4);
    // GoogleTest evaluates the streamed message only when the check fails, so boxes()[0] is not
    // reached on an empty list.
    EXPECT_TRUE(boxes().isEmpty()) << boxes()[0].text.toStdString();
    EXPECT_EQ(gTitular.Cliente, QStringLiteral("Maria Puig"));
    EXPECT_EQ(gTitular.IdCliente, 3);
    EXPECT_EQ(gTitular.Via, QString());
    // The insert gave the name to Cliente alone, yet the representative's name must follow it.
    EXPECT_EQ(gITE.NomRepre, QStringLiteral("Maria Puig"));
    EXPECT_TRUE(gITE.CliePersonaFisica);
    EXPECT_EQ(gITE.TipusEnergiaCalor, QString());
    EXPECT_EQ(gProyecto.TelfEmpresa, QString());
    EXPECT_EQ(gITE.Pagina1, -1);

    // Drops the boxes of the first load, so the second is judged by its own.
    dialogs.clear();
    CargarCertificadoRite(cn, 5);
    EXPECT_TRUE(boxes().isEmpty()) << boxes()[0].text.toStdString();
    EXPECT_EQ(gTitular.Cliente, QStringLiteral("Pere Sense Fitxa"));
    EXPECT_EQ(gTitular.IdCliente, 0);
    EXPECT_EQ(gITE.NomRepre, QStringLiteral("Pere Sense Fitxa"));
    // Still the reset value; the filler for number columns would read 2.
    EXPECT_EQ(gITE.Refrigerant1, 0.0);
    EXPECT_EQ(gITE.Pagina1, -1);
}

TEST_F(IteLoad, AColumnMissingFromAnOldDatabaseFailsAloneOnSaveAndLoad)
{
    // The two other members set below share the table, which lets the test see that one absent
    // column does not take the rest of the row with it.
    exec(QStringLiteral("ALTER TABLE RiteES2 DROP COLUMN EmailEmpresa"));
    gITE.MarcaCaptador = QStringLiteral("Sol");
    gProyecto.TelfEmpresa = QStringLiteral("931234567");
    gProyecto.EmailEmpresa = QStringLiteral("a@b.cat");

    // This save reports failure and still writes what it can: false and one box, with
    // MarcaCaptador and TelefonoEmpresa in the row.
    EXPECT_FALSE(GrabarProyectoRiteES2(cn, 3));
    ASSERT_EQ(boxes().size(), 1);
    EXPECT_EQ(boxes()[0].title, kTituloGrabarRite);
    EXPECT_EQ(stored(QStringLiteral("RiteES2"), QStringLiteral("MarcaCaptador"), 3), QStringLiteral("Sol"));
    EXPECT_EQ(stored(QStringLiteral("RiteES2"), QStringLiteral("TelefonoEmpresa"), 3),
              QStringLiteral("931234567"));

    dialogs.clear();
    // Reset first, marker second; the other way round the reset would wipe the marker. After the
    // load "Sol" can only have come from the row, and "kept" shows that the member of the absent
    // column was not touched.
    IniciarProyectoRiteES();
    gProyecto.EmailEmpresa = QStringLiteral("kept");
    CargarProyectoRiteES2(cn, 3);
    EXPECT_EQ(gITE.MarcaCaptador, QStringLiteral("Sol"));
    EXPECT_EQ(gProyecto.EmailEmpresa, QStringLiteral("kept"));
    // The loader returns nothing, so the box is what tells the user that a column failed.
    ASSERT_EQ(boxes().size(), 1);
    EXPECT_EQ(boxes()[0].title, kTituloCargarRite);
}

} // namespace
} // namespace vorlu::test
