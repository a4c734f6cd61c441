// The refrigeration store: tables Frigo and FrigoProves against the upgraded
// schema, a certificate of three systems saved and loaded back, the system rows
// found by project number and name, the page flags a load gives, the system ids
// and the failures of a load and a save.
#include "certificates/refrigeration/CertificatFrigo.h"
#include "core/mVariables.h"
#include "platform/db/Recordset.h"
#include "platform/error/ErrorScope.h"
#include "tests/support/CertificateFixture.h"
#include "tests/support/ColumnesFixades.h"
#include "tests/support/TempDatabase.h"

#include <functional>
#include <set>

namespace vorlu::test {
namespace {

// Stores refrigeration certificates and reads them back, one row in Frigo and one in FrigoProves
// for each system that has data. A test starts with nou, sets the globals and the systems' flags,
// saves with GrabarProyectoFrigo and opens the result with obrir, which resets before it loads.
// The reset also hands out three ids, counted on from the largest in FrigoProves, so the order of
// resets and saves decides which ids a test expects. The flags decide which system rows a save
// writes and which it removes.
const QString kWording = QStringLiteral("Se ha producido el siguiente error:");

// The twelve values of system s as a test writes them: "s.k" (k = 1..12).
QString valor(int s, int k)
{
    // valor(2, 5) gives "2.5", so a value that lands in another system or another column shows
    // where it came from.
    return QStringLiteral("%1.%2").arg(s).arg(k);
}

// Gives system s (1..3) data in the record, as page 3 does.
void ambDades(int s)
{
    // Systems are numbered from 1 in the tests and in their names, but from 0 in the record:
    // system 3 is index 2.
    const int k = s - 1;
    // sis is a local copy, so the twelve values reach the record only through posarSistemaFrigo.
    // There they are spread by column: the second value of system 1 ends up in gFrigo.Camp2[0].
    SistemaFrigo sis = sistemaFrigo(gFrigo, k);
    for (int c = 0; c < 12; ++c)
        sis.Camp[c] = valor(s, c + 1);
    posarSistemaFrigo(gFrigo, k, sis);
    // The name is half of the key: together with the project number it finds the system's row, so
    // SF1 may occur once in every project.
    nomSistemaFrigo(gFrigo, k) = QStringLiteral("SF%1").arg(s);
    // Without the flag the values would stay in the record and no row would be saved for them.
    ambDadesSistemaFrigo(gFrigo, k) = -1;
}

void senseDades(int s)
{
    // Only the flag is lowered; name and values stay in the record. The next save goes by the flag
    // and removes the system's row.
    ambDadesSistemaFrigo(gFrigo, s - 1) = 0;
}

// The helpers are public because the case lambdas reach them through a FrigoStore&, and C++ does
// not let a derived test class use protected members through a reference to its base.
class FrigoStore : public CertificateTest
{
protected:
    void SetUp() override
    {
        gFrigo = {};
        CertificateTest::SetUp();
    }

public:
    // The steps the tables of cases take.
    using CertificateTest::count;
    using CertificateTest::stored;

    // A new certificate as the hub starts one.
    void nou() { IniciarProyectoFrigo(gConexion); }
    // A stored one as the hub opens it.
    void obrir(qint16 n)
    {
        // The reset has to come first: a Null column leaves its member alone, so without it the
        // previous certificate would show through.
        IniciarProyectoFrigo(gConexion);
        CargarProyectoFrigo(gConexion, n);
    }
    // System rows of project n as "Nom_SF:Id" in name order.
    QStringList files(qint16 n)
    {
        // Names and ids together show in one comparison which rows exist and whether a save kept
        // their ids. A row with an empty name comes first in the order and reads ":50" for id 50.
        QStringList out;
        db::Recordset rs = gConexion.openRecordset(
            QStringLiteral("SELECT Nom_SF, Id FROM FrigoProves WHERE IdProyectoF = ? ORDER BY Nom_SF"), {n});
        for (; !rs.IsEOF(); rs.MoveNext())
            out << rs.asString("Nom_SF") + QLatin1Char(':') + rs.asString("Id");
        return out;
    }
    void addSystemRow(qint32 id, qint16 project, const QString& name)
    {
        // Goes round the store, so a test can plant an id of any size, a row of another project or
        // a row with an empty name.
        exec(QStringLiteral("INSERT INTO FrigoProves (Id, IdProyectoF, Nom_SF, Camp1) VALUES (?, ?, ?, ?)"),
             {id, project, name, QStringLiteral("x")});
    }
};

TEST_F(FrigoStore, DescribesExactlyTheColumnsOfTheUpgradedTables)
{
    // IdEmpresa is seeded along with the key because the table's description leaves it out, yet
    // the schema has it.
    std::set<std::string> frigo{"idproyecto", "idempresa"};
    // Here a repeated name is an error, unlike in the petroleum table, where one column feeds two
    // members. The 23 described columns and the 2 seeded ones make 25.
    for (const db::records::ColumnDef& c : tablaFrigo().columns())
        EXPECT_TRUE(frigo.insert(c.name.toLower().toStdString()).second) << c.name.toStdString();
    EXPECT_EQ(frigo, schemaColumns(gConexion, QStringLiteral("Frigo")));
    EXPECT_EQ(frigo.size(), 25u);

    // The seeds are the two parts of the key. Id is described like a data column, so Id and Camp1
    // to Camp12 make 13, and 15 with the seeds.
    std::set<std::string> proves{"idproyectof", "nom_sf"};
    for (const db::records::ColumnDef& c : tablaFrigoProves().columns())
        EXPECT_TRUE(proves.insert(c.name.toLower().toStdString()).second) << c.name.toStdString();
    EXPECT_EQ(proves, schemaColumns(gConexion, QStringLiteral("FrigoProves")));
    EXPECT_EQ(proves.size(), 15u);
}

// Each column of Frigo holds the member the certificate's layout gives it; a
// column bound to another member fails. The key IdProyecto is the saver's
// argument; IdEmpresa is never written or read; PaisCliente is always written
// empty.
TEST_F(FrigoStore, EachColumnHoldsItsMemberOfTheLayout)
{
    // Expected bindings written out by hand, so that they do not come from tablaFrigo() itself.
    // PaisCliente has no member and is listed as a constant; swapping two lines of the same type
    // would be caught here even if a save and a load agreed with each other.
    const std::vector<ColumnaFixada> layout{
        COLUMNA("Fecha", gProyecto.Fecha),
        COLUMNA("NombreEmpresa", gProyecto.NomEmpresa),
        COLUMNA("DniEmpresa", gProyecto.DniEmpresa),
        COLUMNA("NombreTec", gTecnico.NombreCompleto),
        COLUMNA("NifTec", gTecnico.dni),
        COLUMNA("IdCliente", gTitular.IdCliente),
        COLUMNA("NombreCliente", gTitular.Cliente),
        COLUMNA("DniCliente", gTitular.Dni),
        COLUMNA("ViaCliente", gTitular.Via),
        COLUMNA("CalleCliente", gTitular.Direccion),
        COLUMNA("NumCliente", gTitular.Num),
        COLUMNA("PobCliente", gTitular.Poblacion),
        COLUMNA("MuniCliente", gFrigo.MuniCliente),
        COLUMNA("PoligCliente", gFrigo.PoligCliente),
        COLUMNA("CPCliente", gTitular.CPostal),
        {QStringLiteral("PaisCliente"), nullptr, QStringLiteral("constant")},
        COLUMNA("Prova1", gFrigo.Prova1),
        COLUMNA("Prova2", gFrigo.Prova2),
        COLUMNA("Prova3", gFrigo.Prova3),
        COLUMNA("Prova4", gFrigo.Prova4),
        COLUMNA("Doc1", gFrigo.Doc1),
        COLUMNA("Doc2", gFrigo.Doc2),
        COLUMNA("Obs", gFrigo.Obs),
    };
    FrigoRecords records = registrosFrigo();
    EXPECT_EQ(columnesDe(tablaFrigo(), records, layout), columnesEsperades(layout));
}

// Every member written into the column the certificate's layout names, and read
// back into a record that held another certificate.
TEST_F(FrigoStore, ACertificateOfThreeSystemsComesBack)
{
    nou();
    gProyecto.Fecha = QStringLiteral("03/04/2019");
    gProyecto.NomEmpresa = QStringLiteral("Fred SL");
    gProyecto.DniEmpresa = QStringLiteral("B12345678");
    gTecnico.NombreCompleto = QStringLiteral("Pere Puig");
    gTecnico.dni = QStringLiteral("12345678Z");
    gTitular.IdCliente = 7;
    gTitular.Cliente = QStringLiteral("Cambres Osona");
    gTitular.Dni = QStringLiteral("A08000000");
    gTitular.Via = QStringLiteral("Avinguda");
    gTitular.Direccion = QStringLiteral("Diagonal");
    gTitular.Num = QStringLiteral("12");
    gTitular.Poblacion = QStringLiteral("Vic");
    gTitular.CPostal = QStringLiteral("08500");
    gFrigo.MuniCliente = QStringLiteral("Vic");
    gFrigo.PoligCliente = QStringLiteral("Malloles");
    gFrigo.Prova1 = gFrigo.Prova3 = gFrigo.Doc2 = -1;
    gFrigo.Obs = QStringLiteral("Revisat");
    for (int s = 1; s <= 3; ++s)
        ambDades(s);
    ASSERT_TRUE(GrabarProyectoFrigo(gConexion, 4));

    const QString w = QStringLiteral("IdProyecto = 4");
    // Values are written as literals, not read from the globals, so the check does not depend on
    // what the save may have done to them. A ticked box is stored as -1, an unticked one as 0.
    const struct
    {
        const char* column;
        QVariant value;
    } frigo[] = {
        {"Fecha", "03/04/2019"},      {"NombreEmpresa", "Fred SL"}, {"DniEmpresa", "B12345678"},
        {"NombreTec", "Pere Puig"},   {"NifTec", "12345678Z"},      {"IdCliente", 7},
        {"NombreCliente", "Cambres Osona"}, {"DniCliente", "A08000000"}, {"ViaCliente", "Avinguda"},
        {"CalleCliente", "Diagonal"}, {"NumCliente", "12"},         {"PobCliente", "Vic"},
        {"MuniCliente", "Vic"},       {"PoligCliente", "Malloles"}, {"CPCliente", "08500"},
        {"PaisCliente", ""},          {"Prova1", -1},               {"Prova2", 0},
        {"Prova3", -1},               {"Prova4", 0},                {"Doc1", 0},
        {"Doc2", -1},                 {"Obs", "Revisat"},
    };
    for (const auto& c : frigo) {
        const QVariant v = stored(QStringLiteral("Frigo"), QString::fromUtf8(c.column), w);
        // Checked apart from the text, because a Null also turns into an empty string and
        // PaisCliente has to be stored as empty, not Null.
        EXPECT_FALSE(v.isNull()) << c.column;
        EXPECT_EQ(v.toString(), c.value.toString()) << c.column;
    }
    EXPECT_TRUE(stored(QStringLiteral("Frigo"), QStringLiteral("IdEmpresa"), w).isNull());
    EXPECT_EQ(files(4), (QStringList{"SF1:1", "SF2:2", "SF3:3"}));
    for (int s = 1; s <= 3; ++s)
        for (int k = 1; k <= 12; ++k)
            EXPECT_EQ(stored(QStringLiteral("FrigoProves"), QStringLiteral("Camp%1").arg(k),
                             QStringLiteral("IdProyectoF = 4 AND Nom_SF = 'SF%1'").arg(s))
                          .toString(),
                      valor(s, k));

    // Copies of what was saved, taken before the records are spoilt. The system ids are part of
    // gFrigo, so the comparison below also proves that they come back.
    const ProyectoFrigo desat = gFrigo;
    const DatosTitular titular = gTitular;
    const DatosProyecto proyecto = gProyecto;
    const DatosTecnico tecnico = gTecnico;
    // Another certificate in the records, then the reset and the load.
    gProyecto.NomEmpresa = QStringLiteral("Altra");
    gTecnico.NombreCompleto = QStringLiteral("Altre");
    // Flags lowered so that the load has to raise them again from the rows it finds.
    for (int s = 1; s <= 3; ++s)
        senseDades(s);
    obrir(4);
    ProyectoFrigo esperat = desat;
    // The load sets the page flags from the row, and here each page has something: the titular,
    // the company, Prova1, Doc2 and the observations.
    esperat.Pagina1 = esperat.Pagina2 = esperat.Pagina3 = esperat.Pagina4 = esperat.Pagina5 = -1;
    EXPECT_EQ(gFrigo, esperat);
    EXPECT_EQ(gTitular, titular);
    EXPECT_EQ(gProyecto, proyecto);
    EXPECT_EQ(gTecnico.NombreCompleto, tecnico.NombreCompleto);
    EXPECT_EQ(gTecnico.dni, tecnico.dni);
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(FrigoStore, SystemRowsFollowTheFlags)
{
    // Each case is a whole sequence of steps and gets the fixture as an argument, since the ids it
    // expects depend on every save made before within that case.
    const struct
    {
        const char* cas;
        std::function<void(FrigoStore&)> run;
    } cases[] = {
        {"one system: one row with the first id; the others never stored",
         [](FrigoStore& t) {
             // Id 40 belongs to another project but still counts: the reset hands out 41, 42 and
             // 43. Only system 1 has data, so 42 and 43 are never used.
             t.addSystemRow(40, 99, QStringLiteral("SF1"));
             t.nou();
             ambDades(1);
             ASSERT_TRUE(GrabarProyectoFrigo(gConexion, 1));
             EXPECT_EQ(t.files(1), QStringList{"SF1:41"});
             EXPECT_EQ(t.count(QStringLiteral("FrigoProves"), QStringLiteral("Id IN (42, 43)")), 0);
         }},
        {"empty table: ids 1, 2 and 3",
         [](FrigoStore& t) {
             t.nou();
             EXPECT_EQ((QList<qint32>{gFrigo.IdSF1, gFrigo.IdSF2, gFrigo.IdSF3}), (QList<qint32>{1, 2, 3}));
         }},
        {"system 2 emptied: its row goes, another project's stays",
         [](FrigoStore& t) {
             t.nou();
             ambDades(1);
             ambDades(2);
             ASSERT_TRUE(GrabarProyectoFrigo(gConexion, 1));
             // Project 1 stored ids 1 and 2, and its third id was never saved, so this reset
             // starts again at 3. That is why project 2 has SF1:3 and SF2:4 below.
             t.nou();
             ambDades(1);
             ambDades(2);
             ASSERT_TRUE(GrabarProyectoFrigo(gConexion, 2));
             t.obrir(1);
             senseDades(2);
             ASSERT_TRUE(GrabarProyectoFrigo(gConexion, 1));
             EXPECT_EQ(t.files(1), QStringList{"SF1:1"});
             EXPECT_EQ(t.files(2), (QStringList{"SF1:3", "SF2:4"}));
         }},
        {"saved without page 3: every row kept with its id and values",
         [](FrigoStore& t) {
             t.nou();
             ambDades(1);
             ambDades(3);
             ASSERT_TRUE(GrabarProyectoFrigo(gConexion, 1));
             // Opened and saved with only the observations changed. The load has raised the flags
             // of systems 1 and 3 and read their ids and values, so the save writes the same rows
             // back, SF3 still with id 3.
             t.obrir(1);
             gFrigo.Obs = QStringLiteral("nou");
             ASSERT_TRUE(GrabarProyectoFrigo(gConexion, 1));
             EXPECT_EQ(t.files(1), (QStringList{"SF1:1", "SF3:3"}));
             EXPECT_EQ(t.stored(QStringLiteral("FrigoProves"), QStringLiteral("Camp12"),
                                QStringLiteral("Nom_SF = 'SF3'")),
                       QVariant(valor(3, 12)));
         }},
        {"B after A: only SF1 flagged, B keeps its one row",
         [](FrigoStore& t) {
             t.nou();
             for (int s = 1; s <= 3; ++s)
                 ambDades(s);
             ASSERT_TRUE(GrabarProyectoFrigo(gConexion, 1));
             t.nou();
             ambDades(1);
             ASSERT_TRUE(GrabarProyectoFrigo(gConexion, 2));
             // Opening project 1 raises all three flags; opening 2 right after has to lower the
             // last two, or its save would give project 2 rows that belong to project 1.
             t.obrir(1);
             t.obrir(2);
             EXPECT_EQ((QList<qint16>{gFrigo.AmbDadesSF1, gFrigo.AmbDadesSF2, gFrigo.AmbDadesSF3}),
                       (QList<qint16>{-1, 0, 0}));
             ASSERT_TRUE(GrabarProyectoFrigo(gConexion, 2));
             EXPECT_EQ(t.files(2), QStringList{"SF1:4"});
             EXPECT_EQ(t.files(1).size(), 3);
         }},
        {"saved twice: one Frigo row, one row per system",
         [](FrigoStore& t) {
             t.nou();
             ambDades(1);
             ambDades(2);
             ASSERT_TRUE(GrabarProyectoFrigo(gConexion, 5));
             ASSERT_TRUE(GrabarProyectoFrigo(gConexion, 5));
             EXPECT_EQ(t.count(QStringLiteral("Frigo"), QStringLiteral("IdProyecto = 5")), 1);
             EXPECT_EQ(t.files(5), (QStringList{"SF1:1", "SF2:2"}));
         }},
        {"a row with an empty name: passed over by the load, untouched by the save",
         [](FrigoStore& t) {
             // Planted in project 1 itself. No system is called by an empty name, so the load
             // raises no flag for it, and the save that removes SF2 has to leave this row alone.
             t.addSystemRow(50, 1, QStringLiteral(""));
             t.nou();
             ambDades(2);
             ASSERT_TRUE(GrabarProyectoFrigo(gConexion, 1));
             t.obrir(1);
             EXPECT_EQ((QList<qint16>{gFrigo.AmbDadesSF1, gFrigo.AmbDadesSF2, gFrigo.AmbDadesSF3}),
                       (QList<qint16>{0, -1, 0}));
             senseDades(2);
             ASSERT_TRUE(GrabarProyectoFrigo(gConexion, 1));
             EXPECT_EQ(t.files(1), QStringList{":50"});
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cas);
        // Both tables are emptied before each case, because ids follow the largest one stored and
        // the cases count on starting from 1.
        exec(QStringLiteral("DELETE FROM Frigo"));
        exec(QStringLiteral("DELETE FROM FrigoProves"));
        gFrigo = {};
        c.run(*this);
    }
    // Looked at once, after all the cases: none of these sequences may show a box.
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(FrigoStore, PageFlagsFollowWhatTheRowHolds)
{
    // Page 3 goes by Prova1 alone: the other three tests and three systems with data still leave
    // it at 0. Blanks do not count for the titular or the company, but they do for the
    // observations.
    const struct
    {
        const char* cas;
        std::function<void()> fill;
        QList<qint16> flags; // pages 1 to 5
    } cases[] = {
        {"nothing", [] {}, {0, 0, 0, 0, 0}},
        {"titular of blanks", [] { gTitular.Cliente = QStringLiteral("   "); }, {0, 0, 0, 0, 0}},
        {"titular", [] { gTitular.Cliente = QStringLiteral("Anna"); }, {-1, 0, 0, 0, 0}},
        {"company of blanks", [] { gProyecto.NomEmpresa = QStringLiteral(" "); }, {0, 0, 0, 0, 0}},
        {"company", [] { gProyecto.NomEmpresa = QStringLiteral("Fred SL"); }, {0, -1, 0, 0, 0}},
        {"Prova1 False, other tests and three systems",
         [] {
             gFrigo.Prova2 = gFrigo.Prova3 = gFrigo.Prova4 = -1;
             for (int s = 1; s <= 3; ++s)
                 ambDades(s);
         },
         {0, 0, 0, 0, 0}},
        {"Prova1", [] { gFrigo.Prova1 = -1; }, {0, 0, -1, 0, 0}},
        {"Doc2 alone", [] { gFrigo.Doc2 = -1; }, {0, 0, 0, -1, 0}},
        {"observations of blanks", [] { gFrigo.Obs = QStringLiteral("  "); }, {0, 0, 0, 0, -1}},
    };
    qint16 n = 0;
    for (const auto& c : cases) {
        IniciarProyectoFrigo(gConexion);
        // Cleared by hand after the reset, so that a case has a company only when its own fill
        // gives it one.
        gProyecto.NomEmpresa.clear();
        c.fill();
        ASSERT_TRUE(GrabarProyectoFrigo(gConexion, ++n));
        obrir(n);
        const ProyectoFrigo& f = gFrigo;
        EXPECT_EQ((QList<qint16>{f.Pagina1, f.Pagina2, f.Pagina3, f.Pagina4, f.Pagina5}), c.flags) << c.cas;
    }
}

// Nulls keep the members (the Yes/No columns cannot hold one); the company is never the previous certificate's, the
// technician is the one chosen when the certificate names none.
TEST_F(FrigoStore, NullColumnsLoadSilently)
{
    nou();
    // NombreCliente is the text column left out of the list below, so page 1 must still be flagged
    // and the name must come back.
    gTitular.Cliente = QStringLiteral("Anna");
    ambDades(1);
    ASSERT_TRUE(GrabarProyectoFrigo(gConexion, 3));
    // The column name is put into the text of the statement because SQL parameters can stand only
    // for values. One UPDATE per column is enough, as the table has a single row.
    for (const char* c : {"Fecha", "NombreEmpresa", "DniEmpresa", "NombreTec", "NifTec", "IdCliente", "DniCliente",
                          "ViaCliente", "CalleCliente", "NumCliente", "PobCliente", "MuniCliente", "PoligCliente",
                          "CPCliente", "Obs"})
        exec(QStringLiteral("UPDATE Frigo SET %1 = NULL").arg(QString::fromUtf8(c)));
    exec(QStringLiteral("UPDATE FrigoProves SET Camp1 = NULL, Camp7 = NULL"));
    // What the previous certificate left behind. The company has to be gone after opening, since
    // it would pass for this certificate's own; the technician has to stay, as the row names none.
    gProyecto.NomEmpresa = QStringLiteral("Anterior SL");
    gProyecto.DniEmpresa = QStringLiteral("B00000000");
    gTecnico.NombreCompleto = QStringLiteral("Triat");
    gTecnico.dni = QStringLiteral("1Z");
    obrir(3);
    EXPECT_TRUE(dialogs.messages().isEmpty());
    EXPECT_TRUE(gProyecto.NomEmpresa.isEmpty());
    EXPECT_TRUE(gProyecto.DniEmpresa.isEmpty());
    EXPECT_EQ(gTecnico.NombreCompleto, QStringLiteral("Triat"));
    EXPECT_EQ(gTecnico.dni, QStringLiteral("1Z"));
    EXPECT_EQ(gTitular.Cliente, QStringLiteral("Anna"));
    EXPECT_EQ(gTitular.IdCliente, 0);
    EXPECT_EQ(gFrigo.Pagina1, -1);
    EXPECT_EQ(gFrigo.Pagina2, 0);
    EXPECT_EQ(gFrigo.AmbDadesSF1, -1);
    // The Null Camp1 comes back empty while its neighbour Camp2 keeps "1.2": one Null value does
    // not stop the rest of the system from loading.
    EXPECT_TRUE(gFrigo.Camp1[0].isEmpty());
    EXPECT_EQ(gFrigo.Camp2[0], valor(1, 2));
}

TEST_F(FrigoStore, SystemIdsRunPastSixteenBits)
{
    // 32767 is the largest signed 16-bit number, so the next id, 32768, would already turn
    // negative if it were narrowed on the way; 70000 starts beyond that limit.
    for (const qint32 largest : {32767, 70000}) {
        SCOPED_TRACE(largest);
        exec(QStringLiteral("DELETE FROM FrigoProves"));
        addSystemRow(largest, 50, QStringLiteral("SF1"));
        nou();
        EXPECT_EQ((QList<qint32>{gFrigo.IdSF1, gFrigo.IdSF2, gFrigo.IdSF3}),
                  (QList<qint32>{largest + 1, largest + 2, largest + 3}));
        // System 2 is left without data, so its id is skipped: from 32767 the rows stored are
        // 32768 and 32770.
        ambDades(1);
        ambDades(3);
        ASSERT_TRUE(GrabarProyectoFrigo(gConexion, 1));
        EXPECT_EQ(files(1), (QStringList{QStringLiteral("SF1:%1").arg(largest + 1),
                                         QStringLiteral("SF3:%1").arg(largest + 3)}));
        // Opening resets first, which hands out ids from the largest now stored: after 32770 the
        // third would be 32773. Finding 32770 in IdSF3 proves that the load replaced it with the
        // row's own id.
        obrir(1);
        EXPECT_EQ(gFrigo.IdSF3, largest + 3);
    }
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

// The system rows cannot be read: the load says so, and the save leaves them
// as stored until the systems are entered again.
TEST_F(FrigoStore, UnreadSystemRowsAreLeftAsStored)
{
    nou();
    ambDades(1);
    ambDades(2);
    ASSERT_TRUE(GrabarProyectoFrigo(gConexion, 1));
    // With the table renamed its rows are still there but cannot be read, which sets a failed read
    // apart from a project without systems.
    ASSERT_TRUE(gConexion.executeNative(QStringLiteral("ALTER TABLE FrigoProves RENAME TO FrigoProvesApart")));
    gFrigo = {};
    obrir(1);
    EXPECT_EQ(dialogs.messageTitles(), (QStringList{QStringLiteral("Funciones - ObtenerNumProyecto"),
                                        QStringLiteral("Funciones - CargarProyectoFrigo")}));
    EXPECT_TRUE(dialogs.lastMessage().text.startsWith(kWording));
    // The flag is 0 although the row exists. A save that went by the flags alone would now remove
    // both rows.
    EXPECT_EQ(gFrigo.AmbDadesSF1, 0);
    // The table is back under its name before the save, so nothing but the failed load can keep
    // the save from touching the rows.
    ASSERT_TRUE(gConexion.executeNative(QStringLiteral("ALTER TABLE FrigoProvesApart RENAME TO FrigoProves")));

    gFrigo.Obs = QStringLiteral("desat");
    ASSERT_TRUE(GrabarProyectoFrigo(gConexion, 1));
    EXPECT_EQ(files(1), (QStringList{"SF1:1", "SF2:2"}));
    EXPECT_EQ(stored(QStringLiteral("Frigo"), QStringLiteral("Obs"), QStringLiteral("IdProyecto = 1")),
              QVariant(QStringLiteral("desat")));

    // Page 3 accepted since: its systems are saved.
    ambDades(3);
    // Tells the save that the flags can be believed again. Only system 3 is flagged, so SF3 is
    // written and the rows of SF1 and SF2 go, leaving one.
    gFrigo.SistemesLlegits = true;
    ASSERT_TRUE(GrabarProyectoFrigo(gConexion, 1));
    EXPECT_EQ(files(1).size(), 1);
}

TEST_F(FrigoStore, ARefusedSystemRowSavesNothing)
{
    // Only SF2 is refused, so the save fails part of the way through the systems, with other work
    // already under way. The two counts of 0 below require that nothing of it stays, neither the
    // Frigo row nor SF1.
    exec(QStringLiteral("CREATE TRIGGER refusa BEFORE INSERT ON FrigoProves WHEN NEW.Nom_SF = 'SF2' "
                        "BEGIN SELECT RAISE(ABORT, 'refusat'); END"));
    nou();
    gTitular.Cliente = QStringLiteral("Anna");
    for (int s = 1; s <= 3; ++s)
        ambDades(s);
    EXPECT_FALSE(GrabarProyectoFrigo(gConexion, 1));
    EXPECT_EQ(dialogs.messageTitles(), QStringList{QStringLiteral("Funciones - GrabarProyectoFrigo")});
    EXPECT_TRUE(dialogs.lastMessage().text.startsWith(kWording));
    EXPECT_EQ(count(QStringLiteral("Frigo"), QStringLiteral("1 = 1")), 0);
    EXPECT_EQ(count(QStringLiteral("FrigoProves"), QStringLiteral("1 = 1")), 0);
}

TEST_F(FrigoStore, NextProjectNumber)
{
    // An empty table gives 1, and 1 with 5 gives 6, the largest plus one. Number 0 is refused and
    // leaves no row.
    EXPECT_EQ(SiguienteNumeroFrigo(gConexion), 1);
    for (qint16 n : {1, 5})
        exec(QStringLiteral("INSERT INTO Frigo (IdProyecto) VALUES (?)"), {n});
    EXPECT_EQ(SiguienteNumeroFrigo(gConexion), 6);
    EXPECT_FALSE(GrabarProyectoFrigo(gConexion, 0));
    EXPECT_EQ(count(QStringLiteral("Frigo"), QStringLiteral("IdProyecto = 0")), 0);
}

} // namespace
} // namespace vorlu::test
