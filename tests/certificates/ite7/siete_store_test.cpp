// The ITE-7 store: table Siete against the upgraded schema, a certificate with a
// value of its own in every column saved and loaded back, the equipment rows it
// leaves alone, the page flags a load gives, a load saved under other numbers,
// the Null columns, and the records it shares with the maintenance certificate.
#include "certificates/ite7/CertificatSiete.h"
#include "certificates/maintenance/CertificatMante.h"
#include "certificates/maintenance/TablasMante.h"
#include "core/mVariables.h"
#include "platform/db/Recordset.h"
#include "tests/support/CertificateFixture.h"
#include "tests/support/ColumnesFixades.h"
#include "tests/support/TempDatabase.h"
#include "tests/support/ValorsDistints.h"

#include <functional>
#include <set>

namespace vorlu::test {
namespace {

// Title of the load's error box. The Null test compares the full list of titles with it, so a
// second box fails the test just as a missing one does.
const QString kCargar = QStringLiteral("Funciones - CargarProyectoRite");

// The record without its page flags, which no column stores.
ProyectoSiete sensePagines(ProyectoSiete s)
{
    // A load sets the four flags from what the row holds, while a copy taken before the save keeps
    // whatever they were then. Both sides of a comparison go through here, or they would differ
    // without any column being wrong.
    s.Pagina1 = s.Pagina2 = s.Pagina3 = s.Pagina4 = 0;
    return s;
}

// Rows 2 to 6 of the equipment and the maintenance-only members, each its own text.
void omplirNomesMante(EquiposInstalacion& e, const QString& marca)
{
    e.Fred = marca + QStringLiteral("fred");
    e.SupCaptacio = marca + QStringLiteral("sup");
    e.NumCaptadors = marca + QStringLiteral("num");
    // These three have no column in Siete for any row, so all seven elements are filled. With the
    // prefix "m-", Unitats[3] becomes "m-u3".
    for (int i = 0; i < 7; ++i) {
        e.Unitats[i] = marca + QStringLiteral("u%1").arg(i);
        e.PotFred[i] = marca + QStringLiteral("pf%1").arg(i);
        e.Refrigerant[i] = marca + QStringLiteral("r%1").arg(i);
    }
    // Starts at 2 because elements 0 and 1 of these arrays are stored in Siete, in the columns
    // ending in 1 and 2.
    for (int i = 2; i < 7; ++i) {
        e.Tipus[i] = marca + QStringLiteral("t%1").arg(i);
        e.MarcaModel[i] = marca + QStringLiteral("m%1").arg(i);
        e.PotCalor[i] = marca + QStringLiteral("p%1").arg(i);
        e.FontEnergia[i] = marca + QStringLiteral("f%1").arg(i);
    }
}

// Gives each test empty ITE-7, equipment and maintenance records and a way to read a stored row
// without going through the loader, so that a save can be checked on its own.
class SieteStore : public CertificateTest
{
protected:
    void SetUp() override
    {
        // The records are globals that outlive a test, so without these resets a value left by one
        // test could fill a column in the next.
        gSiete = {};
        gEquipos = {};
        gMante = {};
        CertificateTest::SetUp();
    }

    // A stored row, column by column by name.
    QVariantMap row(const QString& table, qint16 n)
    {
        // A missing row is reported but does not stop the test: the loop checks the end again and
        // an empty map comes back. Lookups in the map are case-sensitive, so callers must spell a
        // column as fieldName gives it.
        QVariantMap m;
        db::Recordset rs =
            gConexion.openRecordset(QStringLiteral("SELECT * FROM %1 WHERE IdProyecto = %2").arg(table).arg(n));
        EXPECT_FALSE(rs.IsEOF()) << table.toStdString() << " " << n;
        for (int i = 0; !rs.IsEOF() && i < rs.fieldCount(); ++i)
            m.insert(rs.fieldName(i), rs.valueAt(i));
        return m;
    }
};

TEST_F(SieteStore, DescribesExactlyTheColumnsOfTheUpgradedTable)
{
    // The key is in the set from the start, so it takes part in the comparison with the schema but
    // is never counted in dades.
    std::set<std::string> described{"idproyecto"};
    int dades = 0;
    // insert tells whether the name is new, so a column bound to two members counts once.
    // PoblacionEmpresa is such a column: the layout in the next test has 58 entries for 57
    // columns.
    for (const db::records::ColumnDef& c : tablaSiete().columns())
        if (described.insert(c.name.toLower().toStdString()).second)
            ++dades;
    // Equality of the sets works both ways: a column described but absent from the table fails,
    // and so does one in the table that nothing describes. Names are lower-cased here, so
    // schemaColumns has to give them in lower case too.
    EXPECT_EQ(described, schemaColumns(gConexion, QStringLiteral("Siete")));
    // 56 columns as created besides the key, and IdCliente added later.
    EXPECT_EQ(dades, 57);
    for (const char* c : {"tipus1", "tipus2", "familia2", "forma1", "fontenergia2"})
        EXPECT_TRUE(described.count(c)) << c;
    // The table keeps two equipment rows, so the third element of Tipus has no column.
    EXPECT_FALSE(described.count("tipus3"));
}

// Each column holds the member the certificate's layout gives it; a column bound
// to another member fails. The key IdProyecto is the saver's argument.
TEST_F(SieteStore, EachColumnHoldsItsMemberOfTheLayout)
{
    // Array elements count from 0 and columns from 1, so Tipus[0] belongs to Tipus1.
    // PoblacionEmpresa appears twice because it serves both the project and the company. A new
    // column needs an entry here and a new total in the test above.
    const std::vector<ColumnaFixada> layout{
        COLUMNA("Fecha", gProyecto.Fecha),
        COLUMNA("Carnet", gTecnico.carnet),
        COLUMNA("Rite", gEmpresa.registro),
        COLUMNA("Cliente", gTitular.Cliente),
        COLUMNA("Dni", gTitular.Dni),
        COLUMNA("Via", gTitular.Via),
        COLUMNA("Direccion", gTitular.Direccion),
        COLUMNA("Num", gTitular.Num),
        COLUMNA("Piso", gTitular.Piso),
        COLUMNA("Puerta", gTitular.Puerta),
        COLUMNA("CPostal", gTitular.CPostal),
        COLUMNA("IdPob", gTitular.IdPob),
        COLUMNA("Poblacion", gTitular.Poblacion),
        COLUMNA("Provincia", gTitular.Provincia),
        COLUMNA("Email", gTitular.Email),
        COLUMNA("Telefono", gTitular.Telefono),
        COLUMNA("Fax", gTitular.Fax),
        COLUMNA("ObjCalefaccion", gProyecto.ObjCalefaccion),
        COLUMNA("ObjAcs", gProyecto.ObjAcs),
        COLUMNA("NumRite", gSiete.NumRite),
        COLUMNA("CanviCaldera", gSiete.CanviCaldera),
        COLUMNA("CanviCombustible", gSiete.CanviCombustible),
        COLUMNA("Calor", gEquipos.Calor),
        COLUMNA("Solar", gEquipos.Solar),
        COLUMNA("NomEmpresa", gProyecto.NomEmpresa),
        COLUMNA("DniEmpresa", gProyecto.DniEmpresa),
        COLUMNA("DireccionEmpresa", gProyecto.DireccionEmpresa),
        COLUMNA("CPostalEmpresa", gProyecto.CPostalEmpresa),
        COLUMNA("PoblacionEmpresa", gProyecto.PoblacionEmpresa),
        COLUMNA("PoblacionEmpresa", gEmpresa.poblacion),
        COLUMNA("NumRegistre", gProyecto.NumRegistre),
        COLUMNA("Especialitat", gProyecto.Especialitat),
        COLUMNA("TelfEmpresa", gProyecto.TelfEmpresa),
        COLUMNA("FaxEmpresa", gProyecto.FaxEmpresa),
        COLUMNA("EmailEmpresa", gProyecto.EmailEmpresa),
        COLUMNA("ObservacionsRite", gProyecto.ObservacionsRite),
        COLUMNA("Campo1", gTecnico.NombreCompleto),
        COLUMNA("Campo2", gTecnico.dni),
        COLUMNA("EsInstalador", gProyecto.EsInstalador),
        COLUMNA("CarnetITE", gProyecto.CarnetITE),
        COLUMNA("CarnetIMCA", gProyecto.CarnetIMCA),
        COLUMNA("CarnetIMCL", gProyecto.CarnetIMCL),
        COLUMNA("AnyInstalacio", gEquipos.AnyInstalacio),
        COLUMNA("Tipus1", gEquipos.Tipus[0]),
        COLUMNA("Tipus2", gEquipos.Tipus[1]),
        COLUMNA("MarcaModel1", gEquipos.MarcaModel[0]),
        COLUMNA("MarcaModel2", gEquipos.MarcaModel[1]),
        COLUMNA("PotCalor1", gEquipos.PotCalor[0]),
        COLUMNA("PotCalor2", gEquipos.PotCalor[1]),
        COLUMNA("FontEnergia1", gEquipos.FontEnergia[0]),
        COLUMNA("FontEnergia2", gEquipos.FontEnergia[1]),
        COLUMNA("Familia1", gSiete.Familia[0]),
        COLUMNA("Familia2", gSiete.Familia[1]),
        COLUMNA("Forma1", gSiete.Forma[0]),
        COLUMNA("Forma2", gSiete.Forma[1]),
        COLUMNA("RutaCroquis", gProyecto.RutaCroquis),
        COLUMNA("RutaEmplaza", gProyecto.RutaEmplaza),
        COLUMNA("IdCliente", gTitular.IdCliente),
    };
    SieteRecords records = registrosSiete();
    EXPECT_EQ(columnesDe(tablaSiete(), records, layout), columnesEsperades(layout));
}

// Seven passes, so that any two flags differ in one of them; each pass saved
// over the last and loaded into records holding another certificate. Rows 2 to 6
// and the maintenance-only members are never touched.
TEST_F(SieteStore, EveryColumnComesBackIntoItsMemberAndTheOtherRowsStay)
{
    // The test relies on these records reaching the globals: a fill made through them is what
    // GrabarProyectoSiete then saves and what CargarProyectoSiete has to replace.
    SieteRecords records = registrosSiete();
    // Marks every member Siete has no column for, before the first pass, so that a save, a load or
    // a reset that touches one of them shows up below.
    omplirNomesMante(gEquipos, QStringLiteral("m-"));
    gSiete.Familia[2] = QStringLiteral("F3");
    gSiete.Forma[2] = QStringLiteral("S3");
    const EquiposInstalacion abans = gEquipos;
    // Blanks the equipment members that Siete stores and keeps the others. It takes its argument
    // by value, so neither gEquipos nor abans changes.
    auto soloMante = [](EquiposInstalacion e) {
        e.Calor = e.Solar = e.AnyInstalacio = QString();
        for (int i : {0, 1})
            e.Tipus[i] = e.MarcaModel[i] = e.PotCalor[i] = e.FontEnergia[i] = QString();
        return e;
    };
    for (int pass = 0; pass < 7; ++pass) {
        SCOPED_TRACE(pass);
        fillDistinct(tablaSiete(), records, pass);
        // The copies are taken before the save because the second fill overwrites the globals, and
        // they are what the load is compared with.
        const DatosProyecto proyecto = gProyecto;
        const DatosTitular titular = gTitular;
        const ProyectoSiete siete = gSiete;
        const EquiposInstalacion equips = gEquipos;
        const QString campo1 = gTecnico.NombreCompleto;
        const QString campo2 = gTecnico.dni;
        const QString poblacio = gProyecto.PoblacionEmpresa;
        // Every pass saves under the same number, so from the second one on the save has to
        // replace a row that exists. The count at the end expects a single row after seven saves.
        ASSERT_TRUE(GrabarProyectoSiete(gConexion, 9));
        // The save changes nothing.
        EXPECT_EQ(gEquipos, equips);
        EXPECT_EQ(gSiete, siete);

        // Puts another pass's values in memory, for instance those of pass 1 during pass 5. The
        // shift of 3 never lands on the same pass, so a member the load skipped cannot pass by
        // still holding the right value.
        fillDistinct(tablaSiete(), records, (pass + 3) % 7);
        // The company's town shares its column with the project's. The marker shows that the load
        // writes this second member as well, giving it the same text as
        // gProyecto.PoblacionEmpresa.
        gEmpresa.poblacion = QStringLiteral("abans");
        CargarProyectoSiete(gConexion, 9);
        EXPECT_EQ(gProyecto, proyecto);
        EXPECT_EQ(gTitular, titular);
        EXPECT_EQ(sensePagines(gSiete), sensePagines(siete));
        EXPECT_EQ(gEquipos, equips);
        // The check above uses a copy made in this pass, after the fill, and would miss a change
        // made by the fill or by an earlier pass. This one goes back to the values set before the
        // loop.
        EXPECT_EQ(soloMante(gEquipos), soloMante(abans));
        EXPECT_EQ(gSiete.Familia[2], QStringLiteral("F3"));
        EXPECT_EQ(gSiete.Forma[2], QStringLiteral("S3"));
        EXPECT_EQ(gTecnico.NombreCompleto, campo1);
        EXPECT_EQ(gTecnico.dni, campo2);
        EXPECT_EQ(gEmpresa.poblacion, poblacio);
    }
    // The reset must clear just what Siete stores: the first two rows and the three single texts
    // become empty, while the maintenance members and the third Familia stay.
    IniciarProyectoSiete();
    EXPECT_EQ(gEquipos, soloMante(abans));
    // The extra parentheses are needed because the preprocessor would otherwise split the macro's
    // argument at the commas inside the braces.
    EXPECT_EQ(gSiete.Familia, (std::array<QString, 3>{QString(), QString(), QStringLiteral("F3")}));
    EXPECT_TRUE(dialogs.messages().isEmpty());
    EXPECT_EQ(count(QStringLiteral("Siete"), QStringLiteral("1 = 1")), 1);
}

// The columns of the equipment and fuel rows, each from its element.
TEST_F(SieteStore, RowsZeroAndOneGoToTheColumnsOneAndTwo)
{
    // The third text sits at index 2, for which Siete has no column.
    gEquipos.Tipus = {QStringLiteral("Estanca"), QStringLiteral("Condensació"), QStringLiteral("x")};
    gEquipos.MarcaModel[0] = QStringLiteral("Roca P-30");
    gEquipos.MarcaModel[1] = QStringLiteral("Vaillant ecoTEC");
    // Only the second element is set, so a shift by one row would put the text in PotCalor1, which
    // is expected to be empty below. The power is kept as text, so its decimal comma comes back
    // unchanged.
    gEquipos.PotCalor[1] = QStringLiteral("24,5");
    gEquipos.FontEnergia[0] = QStringLiteral("Gasoil");
    gSiete.Familia[0] = QStringLiteral("2a");
    gSiete.Familia[1] = QStringLiteral("2H");
    gSiete.Forma[1] = QStringLiteral("Canalitzat");
    ASSERT_TRUE(GrabarProyectoSiete(gConexion, 2));
    const QVariantMap r = row(QStringLiteral("Siete"), 2);
    EXPECT_EQ(r.value("Tipus1").toString(), QStringLiteral("Estanca"));
    EXPECT_EQ(r.value("Tipus2").toString(), QStringLiteral("Condensació"));
    EXPECT_EQ(r.value("MarcaModel1").toString(), QStringLiteral("Roca P-30"));
    EXPECT_EQ(r.value("MarcaModel2").toString(), QStringLiteral("Vaillant ecoTEC"));
    EXPECT_EQ(r.value("PotCalor2").toString(), QStringLiteral("24,5"));
    EXPECT_EQ(r.value("FontEnergia1").toString(), QStringLiteral("Gasoil"));
    EXPECT_EQ(r.value("Familia1").toString(), QStringLiteral("2a"));
    EXPECT_EQ(r.value("Familia2").toString(), QStringLiteral("2H"));
    EXPECT_EQ(r.value("Forma2").toString(), QStringLiteral("Canalitzat"));
    // Written, never Null: the empty members as empty texts, flags as false.
    EXPECT_FALSE(r.value("PotCalor1").isNull());
    EXPECT_EQ(r.value("PotCalor1").toString(), QString());
    EXPECT_EQ(r.value("CanviCaldera").toInt(), 0);
}

// Each case resets the records, sets what it names, saves, loads and compares the four flags. A
// set flag is -1, as are the ticks. A text made only of blanks leaves its page at 0.
TEST_F(SieteStore, PageFlagsFollowWhatTheRowHolds)
{
    const struct
    {
        const char* cas;
        std::function<void()> fill;
        QList<qint16> flags; // pages 1 to 4
    } cases[] = {
        {"nothing", [] {}, {0, 0, 0, 0}},
        {"titular of blanks", [] { gTitular.Cliente = QStringLiteral("   "); }, {0, 0, 0, 0}},
        {"titular", [] { gTitular.Cliente = QStringLiteral("Anna"); }, {-1, 0, 0, 0}},
        {"company of blanks", [] { gProyecto.NomEmpresa = QStringLiteral(" "); }, {0, 0, 0, 0}},
        {"company", [] { gProyecto.NomEmpresa = QStringLiteral("Vall"); }, {0, -1, 0, 0}},
        {"heating", [] { gProyecto.ObjCalefaccion = -1; }, {0, 0, -1, 0}},
        {"hot water", [] { gProyecto.ObjAcs = -1; }, {0, 0, -1, 0}},
        {"boiler change", [] { gSiete.CanviCaldera = -1; }, {0, 0, -1, 0}},
        {"fuel change", [] { gSiete.CanviCombustible = -1; }, {0, 0, -1, 0}},
        {"texts without a tick",
         [] {
             // Three texts that belong to page 3 are filled, yet its flag stays 0: the cases above
             // raise it with a tick, and a text does not replace one.
             gEquipos.AnyInstalacio = QStringLiteral("2001");
             gSiete.NumRite = QStringLiteral("R-1");
             gEquipos.Tipus[0] = QStringLiteral("Estanca");
         },
         {0, 0, 0, 0}},
        {"observations of blanks", [] { gProyecto.ObservacionsRite = QStringLiteral("   "); }, {0, 0, 0, 0}},
        {"observations", [] { gProyecto.ObservacionsRite = QStringLiteral("Cap"); }, {0, 0, 0, -1}},
    };
    // Each case gets a row of its own, 1 to 12, so no value saved by an earlier case can be read
    // back by a later one.
    qint16 n = 0;
    for (const auto& c : cases) {
        // Needed between cases: the client's name set in the third would otherwise still be saved
        // in the fourth and raise page 1 there.
        IniciarProyectoSiete();
        c.fill();
        ASSERT_TRUE(GrabarProyectoSiete(gConexion, ++n));
        // With two flags wrong beforehand, a load that only raised flags and never lowered them
        // would fail in the first case, where all four must come back as 0.
        gSiete.Pagina1 = gSiete.Pagina4 = -1; // the load starts from the reset
        CargarProyectoSiete(gConexion, n);
        const ProyectoSiete& s = gSiete;
        EXPECT_EQ((QList<qint16>{s.Pagina1, s.Pagina2, s.Pagina3, s.Pagina4}), c.flags) << c.cas;
    }
}

// The project list's copy: project 5 loaded once and saved under 9 and 10; the
// copies equal it but for the key, and the card and registry numbers of the
// technician and company current then.
TEST_F(SieteStore, ACertificateSavedUnderOtherNumbersEqualsItButForTheKey)
{
    SieteRecords records = registrosSiete();
    fillDistinct(tablaSiete(), records, 2);
    // Set after the fill, since Carnet and Rite are columns of the table and the fill gives their
    // members values too.
    gTecnico.carnet = QStringLiteral("C-1");
    gEmpresa.registro = QStringLiteral("000000001");
    ASSERT_TRUE(GrabarProyectoSiete(gConexion, 5));

    // Another certificate and other numbers are in memory when project 5 is loaded. The load has
    // to replace the first but leave the card and registry numbers alone, because the copies are
    // expected to carry C-2 and not C-1.
    fillDistinct(tablaSiete(), records, 5);
    gTecnico.carnet = QStringLiteral("C-2");
    gEmpresa.registro = QStringLiteral("000000002");
    CargarProyectoSiete(gConexion, 5);
    ASSERT_TRUE(GrabarProyectoSiete(gConexion, 9));
    // Saved again without a second load, so the first save must have left the records as they
    // were.
    ASSERT_TRUE(GrabarProyectoSiete(gConexion, 10));

    // Read after both copies were saved, so the check of C-1 at the end also shows that saving
    // them did not rewrite row 5.
    const QVariantMap original = row(QStringLiteral("Siete"), 5);
    for (qint16 n : {9, 10}) {
        QVariantMap copia = row(QStringLiteral("Siete"), n);
        EXPECT_EQ(copia.value("IdProyecto").toInt(), n);
        EXPECT_EQ(copia.value("Carnet").toString(), QStringLiteral("C-2"));
        EXPECT_EQ(copia.value("Rite").toString(), QStringLiteral("000000002"));
        // A fresh copy for each number, because the three columns that may differ are removed from
        // it. Every column left has to be equal.
        QVariantMap esperat = original;
        for (const char* c : {"IdProyecto", "Carnet", "Rite"}) {
            esperat.remove(QString::fromLatin1(c));
            copia.remove(QString::fromLatin1(c));
        }
        EXPECT_EQ(copia, esperat) << n;
    }
    EXPECT_EQ(original.value("Carnet").toString(), QStringLiteral("C-1"));
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(SieteStore, ANullClientKeyLoadsSilentlyAndAnotherNullGivesOneBox)
{
    gTitular.Cliente = QStringLiteral("Anna");
    gTitular.IdCliente = 7;
    gTecnico.NombreCompleto = QStringLiteral("Joan Roca");
    ASSERT_TRUE(GrabarProyectoSiete(gConexion, 3));
    // IdCliente came to the table after it was created, and a Null in it is read as 0, meaning no
    // client, without a message. No WHERE is needed, as the table holds one row.
    exec(QStringLiteral("UPDATE Siete SET IdCliente = NULL"));
    CargarProyectoSiete(gConexion, 3);
    EXPECT_TRUE(dialogs.messages().isEmpty());
    EXPECT_EQ(gTitular.IdCliente, 0);
    EXPECT_EQ(gTitular.Cliente, QStringLiteral("Anna"));
    EXPECT_EQ(gSiete.Pagina1, -1);

    // Two columns are Null but one box is expected: the load reports once, not once for each
    // column.
    exec(QStringLiteral("UPDATE Siete SET Campo1 = NULL, Dni = NULL"));
    // A different name goes in memory first, so the check can tell that a Null Campo1 leaves the
    // technician's name as it was, neither emptied nor set to the name saved earlier.
    gTecnico.NombreCompleto = QStringLiteral("Pere Vila");
    CargarProyectoSiete(gConexion, 3);
    EXPECT_EQ(dialogs.messageTitles(), QStringList{kCargar});
    // Only the fixed opening is compared, which leaves the detail after it free to change.
    EXPECT_TRUE(dialogs.lastMessage().text.startsWith(QStringLiteral("S´ha produït el següent error:")));
    EXPECT_EQ(gTecnico.NombreCompleto, QStringLiteral("Pere Vila"));
    EXPECT_EQ(gTitular.Cliente, QStringLiteral("Anna"));
}

TEST_F(SieteStore, NoRowLeavesTheResetAndNumberZeroIsRefused)
{
    // Old values go in first, so empty members afterwards show that the load resets the records
    // even when it finds no row, and that it does so without a message.
    gTitular.Cliente = QStringLiteral("abans");
    gSiete.CanviCaldera = -1;
    gSiete.Pagina3 = -1;
    gEquipos.Tipus[1] = QStringLiteral("abans");
    CargarProyectoSiete(gConexion, 40);
    EXPECT_TRUE(gTitular.Cliente.isEmpty());
    EXPECT_EQ(gSiete, ProyectoSiete{});
    EXPECT_TRUE(gEquipos.Tipus[1].isEmpty());
    EXPECT_TRUE(dialogs.messages().isEmpty());

    // Refusal means both a false result and no row written, hence the count.
    EXPECT_FALSE(GrabarProyectoSiete(gConexion, 0));
    EXPECT_EQ(count(QStringLiteral("Siete"), QStringLiteral("1 = 1")), 0);

    // Bare keys are enough, since the next number comes from the rows in the table and not from
    // the records in memory.
    for (qint16 k = 1; k <= 7; ++k)
        exec(QStringLiteral("INSERT INTO Siete (IdProyecto) VALUES (?)"), {k});
    EXPECT_EQ(SiguienteNumeroSiete(gConexion), 8);
}

// The columns of a stored row other than those named, as texts ("0" for false).
QStringList filled(const QVariantMap& r, const QStringList& except)
{
    QStringList f;
    // A Null gives an empty text and so counts as not filled. False is tested in two spellings
    // because the text depends on the type the value comes back as. Returning names makes a failed
    // comparison show which columns leaked.
    for (auto it = r.begin(); it != r.end(); ++it)
        if (!except.contains(it.key(), Qt::CaseInsensitive) && !it.value().toString().isEmpty() &&
            it.value().toString() != QLatin1String("0") && it.value().toString() != QLatin1String("false"))
            f << it.key();
    return f;
}

// The records the two certificates share: a maintenance certificate loaded, then
// an ITE-7 certificate created and saved, then a maintenance one created. Each
// new one starts clean of the other's values, and neither writes the other's.
TEST_F(SieteStore, MaintenanceAndIte7CertificatesDoNotLeakIntoEachOther)
{
    // Left out of the leak checks: the key always has a value, and the other four come from the
    // current technician and company, whichever certificate is being written.
    const QStringList tecnicEmpresa{"IdProyecto", "Carnet", "Rite", "Campo1", "Campo2"};
    gTecnico.NombreCompleto = QStringLiteral("Joan Roca");
    gTecnico.dni = QStringLiteral("12345678Z");
    gTecnico.carnet = QStringLiteral("C-1");
    gEmpresa.registro = QStringLiteral("000000001");

    ManteRecords mante = registrosMante();
    for (const ManteTable* t : {&tablaMante(), &tablaMante2(), &tablaMante3()})
        fillDistinct(*t, mante, 1);
    gTecnico.NombreCompleto = QStringLiteral("Joan Roca");
    gTecnico.dni = QStringLiteral("12345678Z");
    ASSERT_TRUE(GrabarCertificadoMante(gConexion, 1));
    // Reset before loading, so what is in memory afterwards was read from the tables and not left
    // over from the fill.
    IniciarProyectoMante();
    CargarCertificadoMante(gConexion, 1);
    // Without maintenance values in memory the checks that follow would pass for nothing, so the
    // test stops here if the load brought none.
    ASSERT_FALSE(gEquipos.Unitats[3].isEmpty());
    const EquiposInstalacion equipsMante = gEquipos;

    // The reset is what keeps the maintenance values out: the save writes whatever the shared
    // records hold, and row 1 must come out with no column filled.
    IniciarProyectoSiete();
    ASSERT_TRUE(GrabarProyectoSiete(gConexion, 1));
    EXPECT_EQ(filled(row(QStringLiteral("Siete"), 1), tecnicEmpresa), QStringList{});
    // What only the maintenance certificate uses stays for it.
    EXPECT_EQ(gEquipos.Unitats, equipsMante.Unitats);
    EXPECT_EQ(gEquipos.Tipus[4], equipsMante.Tipus[4]);

    gTitular.Cliente = QStringLiteral("Anna");
    gEquipos.Tipus[0] = QStringLiteral("Estanca");
    gSiete.Familia[1] = QStringLiteral("2H");
    gSiete.NumRite = QStringLiteral("R-9");
    ASSERT_TRUE(GrabarProyectoSiete(gConexion, 2));
    const QVariantMap siete = row(QStringLiteral("Siete"), 2);
    // Only Tipus[0] was set for this certificate, so a text here could only be the maintenance
    // certificate's second row.
    EXPECT_EQ(siete.value("Tipus2").toString(), QString());

    IniciarProyectoMante();
    ASSERT_TRUE(GrabarCertificadoMante(gConexion, 2));
    for (const char* t : {"Mante", "Mante2", "Mante3"})
        EXPECT_EQ(filled(row(QString::fromLatin1(t), 2), tecnicEmpresa), QStringList{}) << t;
    // R-9 was put in gSiete.NumRite, and the new maintenance certificate must not pick it up as
    // its own number.
    EXPECT_EQ(gMante.NumRegRite, QString());
    // Compares the complete row with the one read before the maintenance save, which used the same
    // number 2 in its own tables.
    EXPECT_EQ(row(QStringLiteral("Siete"), 2), siete);
}

} // namespace
} // namespace vorlu::test
