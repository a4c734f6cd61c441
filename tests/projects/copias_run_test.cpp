/*
 * Runs the project copy functions against a real database and compares what they stored with the
 * source, column by column. A typical test fills the record globals, saves them as a project,
 * clears the globals and copies by number, so a match can come only from what was stored. Progress
 * callbacks are recorded, and some tests also use them to act between two copies. The later tests
 * make a copy fail through a trigger, a lock, a full or read-only disk or a number out of range,
 * then check which rows remain and which message box appeared.
 */
#include <gtest/gtest.h>
#include <QRegularExpression>
#include <functional>
#include <string>
#include <sqlite3.h>

#include "calc/solar_heating/CalculoACSSolar.h"
#include "calc/solar_heating/CalculoCalefaccion.h"
#include "calc/thermal_store/CalculoGeneradores.h"
#include "calc/thermal_store/TablasGeneradores.h"
#include "certificates/ite7/CertificatSiete.h"
#include "certificates/ite7/Registros.h"
#include "certificates/ite7/TablaSiete.h"
#include "certificates/maintenance/CertificatMante.h"
#include "certificates/maintenance/Registros.h"
#include "certificates/maintenance/TablasMante.h"
#include "certificates/petroleum/CertificatPetroleos.h"
#include "certificates/petroleum/Registros.h"
#include "certificates/petroleum/TablaPetroleos.h"
#include "certificates/refrigeration/CertificatFrigo.h"
#include "core/mVariables.h"
#include "ite/legacy/TablasRite.h"
#include "ite/store/Registros.h"
#include "ite/store/TablasRiteES.h"
#include "ite/wizard/ProyectoITE.h"
#include "masterdata/Registros.h"
#include "platform/db/Recordset.h"
#include "platform/error/ErrorScope.h"
#include "projects/CopiasCertificats.h"
#include "core/CertificateTypes.h"
#include "tests/projects/ProyectosFixture.h"
#include "tests/support/FailingStorage.h"
#include "tests/support/OtherProgramLock.h"
#include "tests/support/ValorsDistints.h"

using namespace vorlu;
using namespace vorlu::test;

namespace {

using Bar = std::vector<std::pair<int, int>>;

// Shared ground for the copy tests: clean record globals, row readers that leave out the project
// number, and a recorder for the progress calls.
class CopiasTest : public ProyectosTest
{
protected:
    // The record globals and the calculation flags outlive a test in the same process. Without
    // this reset a copy could match values left by an earlier test, or carry calculations its own
    // source never had.
    void SetUp() override
    {
        ProyectosTest::SetUp();
        gMante = {};
        gEquipos = {};
        gPetroleos = {};
        gSiete = {};
        gFrigo = {};
        gGeneradores = {};
        gACSSolar = {};
        gCalefaccion = {};
        gCalculGeneradores = 0;
        gCalculACSSolar = 0;
        gCalculCalefaccion = 0;
    }

    // The row's columns but IdProyecto, as "name=value", in the table's order.
    QStringList row(const QString& table, const QString& where)
    {
        // The scope holds a failure of the open, so the check after it can print the description.
        ErrorScope scope;
        db::Recordset rs;
        rs.open(gConexion, QStringLiteral("SELECT * FROM %1 WHERE %2").arg(table, where));
        EXPECT_FALSE(scope.pending()) << scope.failure().description.toStdString();
        QStringList out;
        // Anything but exactly one row gives a single entry such as "rows: 0", or "rows: -1" when
        // the table did not open. Compared with a real row it fails and the count shows in the
        // output.
        if (!rs.isOpen() || rs.RecordCount() != 1)
            return {QStringLiteral("rows: %1").arg(rs.isOpen() ? rs.RecordCount() : -1)};
        // IdProyecto is skipped because it is the one column where a copy must differ from its
        // source.
        for (int i = 0; i < rs.fieldCount(); ++i)
            if (rs.fieldName(i) != QLatin1String("IdProyecto"))
                out.append(rs.fieldName(i) + QLatin1Char('=') + rs.valueAt(i).toString());
        return out;
    }
    QStringList row(const QString& table, int id)
    {
        return row(table, QStringLiteral("IdProyecto = %1").arg(id));
    }
    // Calculation tables are keyed by project and TipoP together, so a calculation stored under
    // another kind is not found here.
    QStringList calcRow(const QString& table, int id, int tipoP)
    {
        return row(table, QStringLiteral("IdProyecto = %1 AND TipoP = %2").arg(id).arg(tipoP));
    }

    // The technician and company of the session differ from the source's.
    void anotherSession()
    {
        // Call this after the source is saved and before copying. A copy that took the card or
        // registration from the session would then differ from the source row.
        gTecnico.carnet = QStringLiteral("CARNET D'UN ALTRE");
        gEmpresa.registro = QStringLiteral("REGISTRE D'UNA ALTRA");
    }

    // The boxes shown, title and text, for a failure's message.
    static std::string shown(const QList<MessageRequest>& boxes)
    {
        QStringList texts;
        for (const MessageRequest& b : boxes)
            texts.append(b.title + QStringLiteral(": ") + b.text);
        return texts.join(QStringLiteral("\n---\n")).toStdString();
    }

    Bar bar;
    // Appends each call in order, so a test can compare the whole run of the bar, repeated values
    // included.
    ProgresoCopia progres = [this](int valor, int maxim) { bar.emplace_back(valor, maxim); };
};

// The source is 7 but the largest stored number is 12, so three copies become 13, 14 and 15.
// Numbering from the source would give 8 to 10 instead.
TEST_F(CopiasTest, PetroleumCopiesTakeTheNumbersAfterTheLargestAndEqualTheSource)
{
    PetroRecords r = registrosPetroleos();
    // The save below receives only the connection and the number, not r. The test relies on r
    // reaching the globals which that save writes.
    fillDistinct(tablaPetroleos(), r, 3);
    ASSERT_TRUE(GrabarProyectoPetroleos(gConexion, 7));
    addProject(QStringLiteral("Petroleos"), 12, QStringLiteral("ALTRE"));
    const QStringList source = row(QStringLiteral("Petroleos"), 7);
    // With the globals emptied, the copies can equal the source only if the run reads project 7
    // back from the database.
    gPetroleos = {};
    gTitular = {};
    gProyecto = {};
    anotherSession();

    ASSERT_TRUE(CrearCopiasPetro(gConexion, 7, 3, progres));

    for (int id : {13, 14, 15})
        EXPECT_EQ(row(QStringLiteral("Petroleos"), id), source) << id;
    // Source, the other project and three copies: 1 + 1 + 3 = 5.
    EXPECT_EQ(count(QStringLiteral("Petroleos"), QStringLiteral("1 = 1")), 5);
    // One call opens the bar at 0 and one follows for each copy, with the number of copies as the
    // maximum from the start.
    EXPECT_EQ(bar, (Bar{{0, 3}, {1, 3}, {2, 3}, {3, 3}}));
    // The card is the source's, not the session technician's.
    EXPECT_FALSE(source.filter(QRegularExpression(QStringLiteral("^Carnet=.+"))).isEmpty());
    // The check before this one shows that the source has a card at all. Otherwise two empty cards
    // would pass as a faithful copy.
    EXPECT_FALSE(source.contains(QStringLiteral("Carnet=CARNET D'UN ALTRE")));
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

// Each copy has the source's systems under ids after the largest stored one,
// three per copy; the source's rows and another project's stay.
TEST_F(CopiasTest, RefrigerationCopiesTakeNewSystemIds)
{
    IniciarProyectoFrigo(gConexion);
    gTitular.Cliente = QStringLiteral("Cambres Osona");
    gFrigo.Prova1 = -1;
    // Only the first and third systems are filled. The gap shows whether a copy keeps each system
    // in its position instead of closing up the ids.
    for (int k : {0, 2}) {
        SistemaFrigo s = sistemaFrigo(gFrigo, k);
        // The texts run from "0-0" to "2-11", different for each system and field, so a swapped
        // column or system changes the comparison.
        for (int c = 0; c < 12; ++c)
            s.Camp[c] = QStringLiteral("%1-%2").arg(k).arg(c);
        // s is a separate value, so the filled fields have to be put back into gFrigo before the
        // save.
        posarSistemaFrigo(gFrigo, k, s);
        nomSistemaFrigo(gFrigo, k) = nomSistemaFrigo(k);
        ambDadesSistemaFrigo(gFrigo, k) = -1;
    }
    ASSERT_TRUE(GrabarProyectoFrigo(gConexion, 3));
    exec(QStringLiteral("INSERT INTO Frigo (IdProyecto) VALUES (9)"));
    // Project 9 and system id 20 are now the largest of their tables. The copies therefore start
    // at project 10 and system id 21, far from the source's own 3 and 1.
    exec(QStringLiteral("INSERT INTO FrigoProves (Id, IdProyectoF, Nom_SF) VALUES (20, 9, 'SF2')"));
    const QStringList frigo = row(QStringLiteral("Frigo"), 3);
    // Gives one line per stored system, its name and id followed by the twelve fields, ordered by
    // name so that two projects can be compared line by line.
    const auto systems = [](int project) {
        QStringList out;
        db::Recordset rs = gConexion.openRecordset(
            QStringLiteral("SELECT * FROM FrigoProves WHERE IdProyectoF = ? ORDER BY Nom_SF"), {project});
        for (; !rs.IsEOF(); rs.MoveNext()) {
            QString line = rs.asString("Nom_SF") + QLatin1Char(':') + rs.asString("Id");
            for (int c = 1; c <= 12; ++c)
                line += QLatin1Char(' ') + rs.asString(QStringLiteral("Camp%1").arg(c));
            out << line;
        }
        return out;
    };
    const QStringList source = systems(3);
    gFrigo = {};
    gTitular = {};

    ASSERT_TRUE(CrearCopiasFrigo(gConexion, 3, 2, progres));

    EXPECT_EQ(row(QStringLiteral("Frigo"), 10), frigo);
    EXPECT_EQ(row(QStringLiteral("Frigo"), 11), frigo);
    QStringList first = source;
    // The first copy counts from 20: the system in position 1 gets 21 and the one in position 3
    // gets 23. Id 22 stays free for the empty second position. The space after the id keeps the
    // replacement to the whole number.
    first.replaceInStrings(QStringLiteral("SF1:1 "), QStringLiteral("SF1:21 "));
    first.replaceInStrings(QStringLiteral("SF3:3 "), QStringLiteral("SF3:23 "));
    EXPECT_EQ(systems(10), first);
    QStringList second = source;
    // The largest id is now 23, so the second copy uses 23 + 1 = 24 and 23 + 3 = 26.
    second.replaceInStrings(QStringLiteral("SF1:1 "), QStringLiteral("SF1:24 "));
    second.replaceInStrings(QStringLiteral("SF3:3 "), QStringLiteral("SF3:26 "));
    EXPECT_EQ(systems(11), second);
    EXPECT_EQ(systems(3), source);
    // Two systems of the source, one of project 9 and two for each of the two copies: 2 + 1 + 4 =
    // 7.
    EXPECT_EQ(count(QStringLiteral("FrigoProves"), QStringLiteral("1 = 1")), 7);
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

// Another copy of the program saves a project of the kind, and refrigeration
// systems, while the run goes on: the copies after it take the next free numbers
// and ids, and what the other program saved stays its own.
TEST_F(CopiasTest, NumbersAnotherProgramTakesDuringTheRunAreLeftToIt)
{
    PetroRecords r = registrosPetroleos();
    fillDistinct(tablaPetroleos(), r, 3);
    ASSERT_TRUE(GrabarProyectoPetroleos(gConexion, 7));
    const QStringList source = row(QStringLiteral("Petroleos"), 7);
    // A second connection to the same file plays the other program.
    db::Connection other;
    ASSERT_TRUE(other.open(gConexion.path()));
    // The bar moves to n before copy n is stored, so at 2 project 8 exists and 9 is still free.
    // The insert can succeed only if the run holds no write lock between copies, since SQLite
    // allows one writer at a time.
    ProgresoCopia otherSaves = [&](int valor, int) {
        ErrorScope scope;
        if (valor == 2) { // before the second copy
            EXPECT_TRUE(
                other.execute(QStringLiteral("INSERT INTO Petroleos (IdProyecto, Cliente) VALUES (9, 'ALTRE')")));
        }
    };

    ASSERT_TRUE(CrearCopiasPetro(gConexion, 7, 3, otherSaves));

    // The copies land on 8, 10 and 11. Numbers fixed once at the start would have made the second
    // copy collide with the other program's 9.
    EXPECT_EQ(row(QStringLiteral("Petroleos"), 8), source);
    EXPECT_TRUE(row(QStringLiteral("Petroleos"), 9).contains(QStringLiteral("Cliente=ALTRE")));
    EXPECT_EQ(row(QStringLiteral("Petroleos"), 10), source);
    EXPECT_EQ(row(QStringLiteral("Petroleos"), 11), source);
    EXPECT_EQ(count(QStringLiteral("Petroleos"), QStringLiteral("1 = 1")), 5);
    EXPECT_TRUE(dialogs.messages().isEmpty());

    // Refrigeration: project 3 with systems 1 to 3, so the copies' are 4 to 6
    // and 7 to 9; the other program stores project 5 with system 8 before the
    // second copy, which then takes project 6 and systems 9 to 11.
    IniciarProyectoFrigo(gConexion);
    for (int k = 0; k < 3; ++k) {
        nomSistemaFrigo(gFrigo, k) = nomSistemaFrigo(k);
        ambDadesSistemaFrigo(gFrigo, k) = -1;
    }
    ASSERT_TRUE(GrabarProyectoFrigo(gConexion, 3));
    gFrigo = {};
    // The same callback variable is given a new body for refrigeration, where both the project
    // number and a system id are taken.
    otherSaves = [&](int valor, int) {
        ErrorScope scope;
        if (valor == 2) {
            EXPECT_TRUE(
                other.execute(QStringLiteral("INSERT INTO Frigo (IdProyecto, NombreCliente) VALUES (5, 'ALTRE')")));
            EXPECT_TRUE(other.execute(
                QStringLiteral("INSERT INTO FrigoProves (Id, IdProyectoF, Nom_SF) VALUES (8, 5, 'ALTRE')")));
        }
    };

    ASSERT_TRUE(CrearCopiasFrigo(gConexion, 3, 2, otherSaves));

    const auto ids = [](int project) {
        QList<int> out;
        db::Recordset rs = gConexion.openRecordset(
            QStringLiteral("SELECT Id FROM FrigoProves WHERE IdProyectoF = ? ORDER BY Id"), {project});
        for (; !rs.IsEOF(); rs.MoveNext())
            out << rs.asLong("Id");
        return out;
    };
    EXPECT_EQ(ids(3), QList<int>({1, 2, 3}));
    EXPECT_EQ(ids(4), QList<int>({4, 5, 6}));
    EXPECT_EQ(ids(5), QList<int>({8}));
    // Id 7 stays unused: numbering goes on from the largest stored id, 8, and does not fill gaps
    // below it.
    EXPECT_EQ(ids(6), QList<int>({9, 10, 11}));
    EXPECT_TRUE(row(QStringLiteral("Frigo"), 5).contains(QStringLiteral("NombreCliente=ALTRE")));
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

// The limit is the largest 32-bit integer, 2147483647. The stored id is two below it, and a copy
// takes three ids even when the source has a single system.
TEST_F(CopiasTest, RefrigerationSystemIdsPastTheirRangeWriteNothing)
{
    exec(QStringLiteral("INSERT INTO Frigo (IdProyecto, NombreCliente) VALUES (3, 'FONT')"));
    exec(QStringLiteral("INSERT INTO FrigoProves (Id, IdProyectoF, Nom_SF) VALUES (2147483645, 3, 'SF1')"));

    // Ids 2147483646 to 2147483648 would be needed.
    EXPECT_FALSE(CrearCopiasFrigo(gConexion, 3, 1, progres));

    // Project number 4 is free and would fit, yet no Frigo row may remain without its systems.
    // Both tables keep just the source.
    EXPECT_EQ(count(QStringLiteral("Frigo"), QStringLiteral("1 = 1")), 1);
    EXPECT_EQ(count(QStringLiteral("FrigoProves"), QStringLiteral("1 = 1")), 1);
    ASSERT_FALSE(dialogs.messages().isEmpty());
    EXPECT_EQ(dialogs.lastMessage().title, QStringLiteral("Funciones - CrearCopiasFrigo"));
    EXPECT_TRUE(dialogs.lastMessage().text.startsWith(QStringLiteral("Se ha producido el siguiente error:")));
}

// Here the source is also the largest number, so the copies simply follow it: 5 gives 6 and 7.
TEST_F(CopiasTest, SieteCopiesEqualTheSourceWithTheBarCountingCopies)
{
    SieteRecords r = registrosSiete();
    fillDistinct(tablaSiete(), r, 4);
    ASSERT_TRUE(GrabarProyectoSiete(gConexion, 5));
    const QStringList source = row(QStringLiteral("Siete"), 5);
    gSiete = {};
    gEquipos = {};
    gTitular = {};
    // The session changes after the source row was read, so a copy stamped with the current card
    // or registration would not match it.
    anotherSession();

    ASSERT_TRUE(CrearCopiasSiete(gConexion, 5, 2, progres));

    EXPECT_EQ(row(QStringLiteral("Siete"), 6), source);
    EXPECT_EQ(row(QStringLiteral("Siete"), 7), source);
    EXPECT_EQ(bar, (Bar{{0, 2}, {1, 2}, {2, 2}}));
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

// Adds the project kind as a parameter to the common fixture, so the same test body runs once for
// each kind.
class CopiasITETest : public CopiasTest, public ::testing::WithParamInterface<int>
{
};

// An ITE project of the kind with thermal loads and heating (no solar hot
// water), copied twice.
TEST_P(CopiasITETest, CalculationsTravelUnderTheListsKind)
{
    // The kind is passed to the save and to the copy, and is the TipoP under which the calculation
    // rows are looked up.
    const qint16 kind = qint16(GetParam());
    IteRecords r = registrosITE();
    fillDistinct(tablaRiteES(), r, 2);
    fillDistinct(tablaRiteES2(), r, 2);
    fillDistinct(tablaRiteES3(), r, 2);
    fillDistinct(tablaGeneradores(), gGeneradores, 4);
    fillDistinct(tablaGeneradores2(), gGeneradores, 4);
    fillDistinct(tablaGeneradores3(), gGeneradores, 4);
    fillDistinct(taulaCalefaccion(), gCalefaccion, 5);
    fillDistinct(taulaCalefaccion2(), gCalefaccion, 5);
    // The flags tell the save which calculations the project has. gCalculACSSolar stays 0 from
    // SetUp, which is why no ACSSolar row is expected in the copies.
    gCalculGeneradores = -1;
    gCalculCalefaccion = -1;
    ASSERT_TRUE(GrabarProyectoITE(gConexion, 5, kind, calculsITE()));
    const QStringList tables = {QStringLiteral("RiteES"), QStringLiteral("RiteES2"), QStringLiteral("RiteES3")};
    const QStringList calcs = {QStringLiteral("Generadores"), QStringLiteral("Generadores2"),
                               QStringLiteral("Generadores3"), QStringLiteral("Calefaccion"),
                               QStringLiteral("Calefaccion2")};
    // Holds the three project rows and then the five calculation rows. Each copy is gathered in
    // the same order, so a single comparison covers the eight tables.
    QList<QStringList> source;
    for (const QString& t : tables)
        source.append(row(t, 5));
    for (const QString& t : calcs)
        source.append(calcRow(t, 5, kind));
    // The flags are cleared along with the data, so the run has to find out from the stored
    // project which calculations to carry.
    gITE = {};
    gGeneradores = {};
    gCalefaccion = {};
    gCalculGeneradores = 0;
    gCalculCalefaccion = 0;
    anotherSession();

    ASSERT_TRUE(CrearCopiasRiteES(gConexion, kind, 5, 2, progres));

    for (int id : {6, 7}) {
        QList<QStringList> copy;
        for (const QString& t : tables)
            copy.append(row(t, id));
        for (const QString& t : calcs)
            copy.append(calcRow(t, id, kind));
        EXPECT_EQ(copy, source) << id;
        // calcRow looks only under the list's kind. This count ignores TipoP, so it would reveal a
        // second row stored under another kind.
        EXPECT_EQ(count(QStringLiteral("Generadores"), QStringLiteral("IdProyecto = %1").arg(id)), 1);
    }
    EXPECT_EQ(count(QStringLiteral("ACSSolar"), QStringLiteral("IdProyecto IN (6, 7)")), 0);
    // 15 while loading, 8 loads, then 8 + 2 x (3 + 3 + 1).
    ASSERT_GE(bar.size(), 3u);
    EXPECT_EQ(bar.front(), std::make_pair(0, 15));
    EXPECT_NE(std::find(bar.begin(), bar.end(), std::make_pair(8, 15)), bar.end());
    EXPECT_EQ(bar.back(), std::make_pair(22, 22));
    // The last step goes from 15 to 22 at once: a copy moves the bar by its whole 3 + 3 + 1 = 7
    // rather than table by table.
    EXPECT_EQ(bar[bar.size() - 2], std::make_pair(15, 22));
}

// Kinds 2 and -2 use the same tables, so TipoP is all that tells their calculations apart.
INSTANTIATE_TEST_SUITE_P(Kinds, CopiasITETest, ::testing::Values(2, -2));

// Project 5 has calculations and is the one in memory, while project 8, the one copied, has none.
// Loading 8 must drop what 5 left, or copies 9 and 10 would receive the calculations of 5.
TEST_F(CopiasTest, AProjectWithoutCalculationsCarriesNoneOfTheProjectOpenBefore)
{
    addITE(5, QStringLiteral("AMB CALCULS"), true);
    addCalculations(5, 2);
    addITE(8, QStringLiteral("SENSE CALCULS"), true);
    CargarProyectoITE(gConexion, 5, 2, calculsITE());
    // Makes sure the flag really is set beforehand. Without it the test could pass with nothing to
    // carry over.
    ASSERT_EQ(gCalculGeneradores, -1);

    ASSERT_TRUE(CrearCopiasRiteES(gConexion, 2, 8, 2, progres));

    EXPECT_EQ(count(QStringLiteral("RiteES"), QStringLiteral("IdProyecto IN (9, 10)")), 2);
    for (const char* t : {"Generadores", "Generadores2", "Generadores3", "ACSSolar", "Calefaccion"})
        EXPECT_EQ(count(QLatin1String(t), QStringLiteral("IdProyecto IN (9, 10)")), 0) << t;
    // Without calculations a copy counts only its three project tables, so the bar ends at 8 + 2 x
    // 3 = 14.
    EXPECT_EQ(bar.back(), std::make_pair(8 + 2 * 3, 8 + 2 * 3));
}

// CrearCopiasRite takes no kind, so the calculations must be read and written under TipoP 1 by the
// function itself. The project rows go to Rite and Rite2 instead of the RiteES tables.
TEST_F(CopiasTest, EarlierFormatCopiesItsCalculationsUnderKindOne)
{
    IteRecords r = registrosITE();
    fillDistinct(tablaRite(), r, 1);
    fillDistinct(tablaRite2(), r, 1);
    fillDistinct(tablaGeneradores(), gGeneradores, 6);
    fillDistinct(taulaACSSolar(), gACSSolar, 6);
    gCalculGeneradores = -1;
    // Generators and solar hot water are present this time and heating is not, the opposite choice
    // to the kinds 2 and -2 test.
    gCalculACSSolar = -1;
    ASSERT_TRUE(GrabarProyectoITE(gConexion, 4, 1, calculsITE()));
    const QStringList rite = row(QStringLiteral("Rite"), 4);
    const QStringList rite2 = row(QStringLiteral("Rite2"), 4);
    const QStringList generadores = calcRow(QStringLiteral("Generadores"), 4, 1);
    const QStringList acs = calcRow(QStringLiteral("ACSSolar"), 4, 1);
    gITE = {};
    gGeneradores = {};
    gACSSolar = {};
    gCalculGeneradores = 0;
    gCalculACSSolar = 0;
    anotherSession();

    ASSERT_TRUE(CrearCopiasRite(gConexion, 4, 1, progres));

    EXPECT_EQ(row(QStringLiteral("Rite"), 5), rite);
    EXPECT_EQ(row(QStringLiteral("Rite2"), 5), rite2);
    EXPECT_EQ(calcRow(QStringLiteral("Generadores"), 5, 1), generadores);
    EXPECT_EQ(calcRow(QStringLiteral("ACSSolar"), 5, 1), acs);
    EXPECT_EQ(count(QStringLiteral("Generadores"), QStringLiteral("IdProyecto = 5 AND TipoP <> 1")), 0);
    // 13 while loading, 7 loads, then 7 + 1 x (2 + 3 + 1).
    EXPECT_EQ(bar.front(), std::make_pair(0, 13));
    EXPECT_NE(std::find(bar.begin(), bar.end(), std::make_pair(7, 13)), bar.end());
    // With a single copy the final maximum equals the one shown while loading, 13. It would grow
    // by 6 for each further copy.
    EXPECT_EQ(bar.back(), std::make_pair(13, 13));
}

TEST_F(CopiasTest, MaintenanceCopiesItsThreeTablesPerCopy)
{
    ManteRecords r = registrosMante();
    fillDistinct(tablaMante(), r, 2);
    fillDistinct(tablaMante2(), r, 2);
    fillDistinct(tablaMante3(), r, 2);
    // The three maintenance tables are filled beforehand and stored by this one save under number
    // 3, so each of them has a source row to compare.
    ASSERT_TRUE(GrabarCertificadoMante(gConexion, 3));
    QList<QStringList> source;
    for (const char* t : {"Mante", "Mante2", "Mante3"})
        source.append(row(QLatin1String(t), 3));
    gMante = {};
    gEquipos = {};
    anotherSession();

    ASSERT_TRUE(CrearCopiasMante(gConexion, 3, 2, progres));

    for (int id : {4, 5}) {
        QList<QStringList> copy;
        for (const char* t : {"Mante", "Mante2", "Mante3"})
            copy.append(row(QLatin1String(t), id));
        EXPECT_EQ(copy, source) << id;
    }
    // 6 while loading, 3 loads, then 3 + 3 x 2.
    EXPECT_EQ(bar, (Bar{{0, 6}, {1, 6}, {2, 6}, {3, 6}, {3, 9}, {6, 9}, {9, 9}}));
}

// Four copies of project 3 would be 4 to 7. The third is refused, which ends the run: 4 and 5 stay
// complete and 7 is never stored.
TEST_F(CopiasTest, AFailedCopyKeepsTheEarlierOnesAndLeavesNoTraceOfItself)
{
    ManteRecords r = registrosMante();
    fillDistinct(tablaMante(), r, 1);
    fillDistinct(tablaMante2(), r, 1);
    fillDistinct(tablaMante3(), r, 1);
    ASSERT_TRUE(GrabarCertificadoMante(gConexion, 3));
    {
        ErrorScope scope;
        // The trigger refuses project 6 in Mante3 alone. Its rows in Mante and Mante2 are
        // acceptable by themselves, so finding none of them shows that a copy is stored in all
        // three tables or in none.
        ASSERT_TRUE(gConexion.executeNative(
            QStringLiteral("CREATE TRIGGER refusa BEFORE INSERT ON Mante3 WHEN NEW.IdProyecto = 6 "
                           "BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    }

    EXPECT_FALSE(CrearCopiasMante(gConexion, 3, 4, progres));

    for (int id : {4, 5})
        for (const char* t : {"Mante", "Mante2", "Mante3"})
            EXPECT_EQ(count(QLatin1String(t), QStringLiteral("IdProyecto = %1").arg(id)), 1) << t << id;
    // The condition is >= 6 and not = 6, so it also catches a run that went on to copy 7 after the
    // refusal.
    for (const char* t : {"Mante", "Mante2", "Mante3"})
        EXPECT_EQ(count(QLatin1String(t), QStringLiteral("IdProyecto >= 6")), 0) << t;
    // One box: the store's refusal, then the copy that was not saved.
    const QList<MessageRequest> boxes = dialogs.messages();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].text.contains(QStringLiteral("refused")));
    EXPECT_EQ(boxes[0].title, QStringLiteral("Funciones - CrearCopiasRite"));
    EXPECT_TRUE(boxes[0].text.startsWith(QStringLiteral("S´ha produït el següent error:")));
    // Two numbers identify the failed copy: 3 is its place in the run and 6 the project number it
    // would have had.
    EXPECT_TRUE(boxes[0].text.endsWith(QStringLiteral("refused\nLa còpia 3 (projecte 6) no s'ha desat; les anteriors sí.")))
        << boxes[0].text.toStdString();
}

// Another program keeps the whole database locked past the wait: the copy's
// only box is the one that says the database is in use; nothing is copied.
TEST_F(CopiasTest, ACopyUnderAnotherProgramsLockShowsOnlyTheInUseBox)
{
    const struct
    {
        qint16 tipo;
        const char* taula;
    } kinds[] = {{tipus::Siete, "Siete"}, {tipus::Petrolis, "Petroleos"}, {tipus::Manteniment, "Mante"}};
    // Each kind needs a source under number 1. Otherwise a failure could come from a missing
    // project instead of the lock.
    for (const auto& k : kinds) {
        addProject(QLatin1String(k.taula), 1, QStringLiteral("FONT"));
    }
    addFrigo(1, QStringLiteral("FONT"), QStringLiteral("MAJOR"), QStringLiteral("1"), QStringLiteral("SALT"));
    const QString path = gConexion.path();
    test::LockWaitFor shortWait(100);
    // The connection is opened again while the shorter wait is in force, so the test does not sit
    // through the usual one.
    ASSERT_TRUE(gConexion.open(path));
    for (const qint16 tipo : {tipus::Siete, tipus::Petrolis, tipus::Manteniment, tipus::Frigo}) {
        SCOPED_TRACE(tipo);
        dialogs.clear();
        {
            // The lock lasts only for this block. It has to be released before the counts at the
            // end, because an exclusive lock in SQLite may keep other connections from reading
            // too.
            test::OtherProgramLock other(path, test::OtherProgramLock::Kind::Exclusive);
            EXPECT_FALSE(CrearCopias(tipo, 1, 2, progres));
        }
        const QList<MessageRequest> boxes = dialogs.messages();
        ASSERT_EQ(boxes.size(), 1);
        // The kinds do not share one language for their messages, so either wording is accepted.
        EXPECT_TRUE(boxes[0].text.contains(QStringLiteral("està en ús per un altre programa")) ||
                    boxes[0].text.contains(QStringLiteral("está en uso por otro programa")))
            << boxes[0].text.toStdString();
    }
    for (const auto& k : kinds)
        EXPECT_EQ(count(QLatin1String(k.taula), QStringLiteral("1 = 1")), 1) << k.taula;
    EXPECT_EQ(count(QStringLiteral("Frigo"), QStringLiteral("1 = 1")), 1);
}

// The disk fills once the first of three copies is saved: one box, in the copy's
// language, names the cause and says which copy was not saved and that the
// earlier one was; the first copy stays, the second leaves no trace.
TEST_F(CopiasTest, ACopyThatMeetsAFullDiskShowsOneBoxWithTheCauseAndTheCopy)
{
    const QString ple = QStringLiteral("S\u00B4ha produït el següent error:\r\n-2147467259, No s'ha pogut escriure a "
                                       "la base de dades '%1': no hi ha prou espai al disc. Alliberi espai i torni-ho "
                                       "a provar.\nLa còpia 2 (projecte 3) no s'ha desat; les anteriors sí.");
    const QString lleno = QStringLiteral("Se ha producido el siguiente error:\r\n-2147467259, No se ha podido escribir "
                                         "en la base de datos '%1': no hay espacio suficiente en el disco. Libere "
                                         "espacio y vuelva a intentarlo.\nLa copia 2 (proyecto 3) no se ha guardado; "
                                         "las anteriores sí.");
    const struct
    {
        qint16 tipo;
        const char* taula;
        // A reference to one of the two texts above, which outlive the table.
        const QString& caixa;
        std::function<bool()> font; // stores project 1
    } kinds[] = {{tipus::Manteniment, "Mante", ple,
                  [] {
                      ManteRecords r = registrosMante();
                      fillDistinct(tablaMante(), r, 1);
                      fillDistinct(tablaMante2(), r, 1);
                      fillDistinct(tablaMante3(), r, 1);
                      return GrabarCertificadoMante(gConexion, 1);
                  }},
                 {tipus::Petrolis, "Petroleos", lleno,
                  [] {
                      PetroRecords r = registrosPetroleos();
                      fillDistinct(tablaPetroleos(), r, 3);
                      return GrabarProyectoPetroleos(gConexion, 1);
                  }},
                 // Its store's box is Catalan, the copy's Spanish.
                 {tipus::Siete, "Siete", lleno, [] {
                      SieteRecords r = registrosSiete();
                      fillDistinct(tablaSiete(), r, 4);
                      return GrabarProyectoSiete(gConexion, 1);
                  }}};
    // The sources are stored first, while writing still works normally.
    for (const auto& k : kinds)
        ASSERT_TRUE(k.font()) << k.taula;
    const QString path = gConexion.path();
    FailingStorage storage;
    // Opened again only now that the failing storage exists, so that the copies meet its limits.
    ASSERT_TRUE(gConexion.open(path));
    // The expected text is built with the file name as SQLite itself reports it, which may be
    // written differently from the path used to open it.
    const QString file = QString::fromUtf8(sqlite3_db_filename(gConexion.handle(), "main"));
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.taula);
        dialogs.clear();
        const QString taula = QLatin1String(k.taula);
        // No room left once the first copy is in.
        const ProgresoCopia omple = [&](int, int) {
            if (count(taula, QStringLiteral("IdProyecto = 2")) == 1)
                storage.fullAfter(0);
        };
        EXPECT_FALSE(CrearCopias(k.tipo, 1, 3, omple));
        // Lifts the limit again, because the next kind has to store its own first copy before its
        // disk fills.
        storage.fullAfter(-1);

        const QList<MessageRequest> boxes = dialogs.messages();
        EXPECT_EQ(count(taula, QStringLiteral("IdProyecto = 2")), 1);
        EXPECT_EQ(count(taula, QStringLiteral("IdProyecto > 2")), 0);
        EXPECT_EQ(boxes.size(), 1) << shown(boxes);
        // Without exactly one box there is nothing to index, but the remaining kinds are still
        // worth running, so the loop goes on instead of ending the test.
        if (boxes.size() != 1)
            continue;
        EXPECT_EQ(boxes[0].title, QStringLiteral("Funciones - CrearCopiasRite"));
        EXPECT_EQ(boxes[0].text, k.caixa.arg(file));
    }
}

// On a read-only disk the first copy fails: nothing was copied, so the one box
// names the cause alone.
TEST_F(CopiasTest, ACopyOnAReadOnlyDiskShowsOnlyTheCause)
{
    ManteRecords r = registrosMante();
    fillDistinct(tablaMante(), r, 1);
    ASSERT_TRUE(GrabarCertificadoMante(gConexion, 1));
    const QString path = gConexion.path();
    FailingStorage storage;
    // Set before the connection is opened again, after the source was saved, so the source is
    // there to read but no copy can be written.
    storage.readOnly(true);
    ASSERT_TRUE(gConexion.open(path));
    const QString file = QString::fromUtf8(sqlite3_db_filename(gConexion.handle(), "main"));

    EXPECT_FALSE(CrearCopiasMante(gConexion, 1, 3, progres));

    EXPECT_EQ(count(QStringLiteral("Mante"), QStringLiteral("1 = 1")), 1);
    const QList<MessageRequest> boxes = dialogs.messages();
    ASSERT_EQ(boxes.size(), 1) << shown(boxes);
    EXPECT_EQ(boxes[0].title, QStringLiteral("Funciones - CrearCopiasRite"));
    // The whole text is compared. An added line about earlier copies being saved would be untrue
    // here and would make the test fail.
    EXPECT_EQ(boxes[0].text, QStringLiteral("S\u00B4ha produït el següent error:\r\n-2147467259, No s'ha pogut "
                                            "escriure a la base de dades '%1': és només de lectura (el fitxer, la "
                                            "seva carpeta o el disc no admeten canvis).")
                                 .arg(file));
}

// One box says so: the copy's, or the next number's own when that number is
// already past the range.
TEST_F(CopiasTest, NumbersPastTheSixteenBitRangeWriteNothing)
{
    // With 32766 stored, two copies need 32767 and 32768. The first would fit, but nothing is
    // written, so the range is checked for the run as a whole. With 32767 stored there is no next
    // number at all, hence the other title. The last case would reach 30000 + 5000 = 35000.
    const struct
    {
        int largest;
        int copies;
        const char* title;
        const char* wording;
    } cases[] = {{32766, 2, "Funciones - CrearCopiasRite", "Se ha producido el siguiente error:"},
                 {32767, 1, "Funciones - ObtenerNumProyecto", "S\u00B4ha produït el següent error:"},
                 {30000, 5000, "Funciones - CrearCopiasRite", "Se ha producido el siguiente error:"}};
    for (const auto& c : cases) {
        // Each case starts from an empty table, because the largest stored number decides the
        // outcome.
        exec(QStringLiteral("DELETE FROM Petroleos"));
        addProject(QStringLiteral("Petroleos"), 1, QStringLiteral("FONT"));
        addProject(QStringLiteral("Petroleos"), c.largest, QStringLiteral("ALTRE"));
        dialogs.clear();

        EXPECT_FALSE(CrearCopiasPetro(gConexion, 1, qint16(c.copies), progres)) << c.largest;

        // Only the source and the project with the largest number remain, so not even the copies
        // that would have fitted were stored.
        EXPECT_EQ(count(QStringLiteral("Petroleos"), QStringLiteral("1 = 1")), 2) << c.largest;
        ASSERT_EQ(dialogs.messages().size(), 1) << c.largest;
        EXPECT_EQ(dialogs.lastMessage().title, QString::fromUtf8(c.title));
        EXPECT_TRUE(dialogs.lastMessage().text.startsWith(QString::fromUtf8(c.wording) + QStringLiteral("\r\n6, ")))
            << dialogs.lastMessage().text.toStdString();
    }
}

// Zero or a negative count is a successful run with nothing to do: it returns true, shows no box
// and does not even open the bar at 0. The value -32768 is the lowest a 16-bit count can hold.
TEST_F(CopiasTest, ACountBelowOneCopiesNothing)
{
    addProject(QStringLiteral("Petroleos"), 1, QStringLiteral("FONT"));
    for (int n : {0, -1, -32768}) {
        EXPECT_TRUE(CrearCopiasPetro(gConexion, 1, qint16(n), progres));
        EXPECT_EQ(count(QStringLiteral("Petroleos"), QStringLiteral("1 = 1")), 1);
    }
    EXPECT_TRUE(dialogs.messages().isEmpty());
    EXPECT_TRUE(bar.empty());
}

} // namespace
