// The petroleum-products store: table Petroleos against the upgraded schema, a
// certificate with a value of its own in every column saved and loaded back, the
// Null columns, the page flags a load gives and a load saved under another
// number.
#include "certificates/petroleum/CertificatPetroleos.h"
#include "core/mVariables.h"
#include "platform/db/Recordset.h"
#include "platform/error/ErrorScope.h"
#include "tests/support/CertificateFixture.h"
#include "tests/support/ColumnesFixades.h"
#include "tests/support/TempDatabase.h"
#include "tests/support/ValorsDistints.h"

#include <functional>
#include <set>

namespace vorlu::test {
namespace {

// Saves and loads certificates through the global records and compares what comes back. A test
// fills gTitular, gProyecto, gTecnico, gEmpresa and gPetroleos, GrabarProyectoPetroleos writes
// them as the row of a project number, and CargarProyectoPetroleos reads that row into the same
// globals. Between the two the globals are usually overwritten, since a load that did nothing
// would otherwise pass. The boxes shown are collected in dialogs, so a test can also require that
// a load stays silent.
const QString kCargar = QStringLiteral("Funciones - CargarProyectoRite");

// The record without its page flags, which no column stores.
ProyectoPetroleos sensePagines(ProyectoPetroleos p)
{
    // The parameter is a copy, so the global keeps its flags. Both sides of a comparison go
    // through here, because a load works the flags out from the row instead of reading them back.
    p.Pagina1 = p.Pagina2 = p.Pagina3 = p.Pagina4 = p.Pagina5 = p.Pagina6 = 0;
    return p;
}

class PetroleosStore : public CertificateTest
{
protected:
    void SetUp() override
    {
        // The record is a global that outlives the fixture, so without this reset one test would
        // save what the test before it left.
        gPetroleos = {};
        CertificateTest::SetUp();
    }
};

TEST_F(PetroleosStore, DescribesExactlyTheColumnsOfTheUpgradedTable)
{
    // The key is seeded by hand because the table's description covers only the data columns,
    // while the schema lists the key too. Names are compared in lower case.
    std::set<std::string> described{"idproyecto"};
    int dades = 0;
    // PoblacionEmpresa is described twice, once for each member it feeds. insert() gives second =
    // false for the repeat, so 66 descriptions count as 65 data columns, and the set ends with 66
    // names once the key is in.
    for (const db::records::ColumnDef& c : tablaPetroleos().columns())
        if (described.insert(c.name.toLower().toStdString()).second)
            ++dades;
    EXPECT_EQ(described, schemaColumns(gConexion, QStringLiteral("Petroleos")));
    EXPECT_EQ(dades, 65);
}

// Each column holds the member the certificate's layout gives it; a column bound
// to another member fails. The key IdProyecto is the saver's argument.
TEST_F(PetroleosStore, EachColumnHoldsItsMemberOfTheLayout)
{
    // Written out by hand so that the expected binding does not come from tablaPetroleos() itself.
    // PoblacionEmpresa has two entries because one column serves both gProyecto and gEmpresa; a
    // new column needs a line here and a higher count in the test above.
    const std::vector<ColumnaFixada> layout{
        COLUMNA("Fecha", gProyecto.Fecha),
        COLUMNA("Carnet", gTecnico.carnet),
        COLUMNA("Rite", gEmpresa.registro),
        COLUMNA("Cliente", gTitular.Cliente),
        COLUMNA("IdCliente", gTitular.IdCliente),
        COLUMNA("Dni", gTitular.Dni),
        COLUMNA("Via", gTitular.Via),
        COLUMNA("IdPob", gTitular.IdPob),
        COLUMNA("Direccion", gTitular.Direccion),
        COLUMNA("Num", gTitular.Num),
        COLUMNA("Piso", gTitular.Piso),
        COLUMNA("Puerta", gTitular.Puerta),
        COLUMNA("Poblacion", gTitular.Poblacion),
        COLUMNA("CPostal", gTitular.CPostal),
        COLUMNA("Provincia", gTitular.Provincia),
        COLUMNA("Email", gTitular.Email),
        COLUMNA("Telefono", gTitular.Telefono),
        COLUMNA("Fax", gTitular.Fax),
        COLUMNA("NomEmpresa", gProyecto.NomEmpresa),
        COLUMNA("DniEmpresa", gProyecto.DniEmpresa),
        COLUMNA("DireccionEmpresa", gProyecto.DireccionEmpresa),
        COLUMNA("PoblacionEmpresa", gProyecto.PoblacionEmpresa),
        COLUMNA("PoblacionEmpresa", gEmpresa.poblacion),
        COLUMNA("CPostalEmpresa", gProyecto.CPostalEmpresa),
        COLUMNA("IdPobEmpresa", gProyecto.IdPobEmpresa),
        COLUMNA("NumRegistre", gProyecto.NumRegistre),
        COLUMNA("Especialitat", gProyecto.Especialitat),
        COLUMNA("TelfEmpresa", gProyecto.TelfEmpresa),
        COLUMNA("FaxEmpresa", gProyecto.FaxEmpresa),
        COLUMNA("EmailEmpresa", gProyecto.EmailEmpresa),
        COLUMNA("Campo1", gTecnico.NombreCompleto),
        COLUMNA("Campo2", gTecnico.dni),
        COLUMNA("DestA", gPetroleos.DestA),
        COLUMNA("DestB", gPetroleos.DestB),
        COLUMNA("DestC", gPetroleos.DestC),
        COLUMNA("DestD", gPetroleos.DestD),
        COLUMNA("DestE", gPetroleos.DestE),
        COLUMNA("DestF", gPetroleos.DestF),
        COLUMNA("LitresDiposit", gPetroleos.LitresDiposit),
        COLUMNA("Diposits", gPetroleos.Diposits),
        COLUMNA("LitresTotal", gPetroleos.LitresTotal),
        COLUMNA("Material", gPetroleos.Material),
        COLUMNA("UNE", gPetroleos.UNE),
        COLUMNA("Fabricant", gPetroleos.Fabricant),
        COLUMNA("ProduC", gPetroleos.ProduC),
        COLUMNA("ProduD", gPetroleos.ProduD),
        COLUMNA("DobleParet", gPetroleos.DobleParet),
        COLUMNA("CertFabricant", gPetroleos.CertFabricant),
        COLUMNA("CertEIC", gPetroleos.CertEIC),
        COLUMNA("Aeri", gPetroleos.Aeri),
        COLUMNA("SemiSoterrat", gPetroleos.SemiSoterrat),
        COLUMNA("Soterrat", gPetroleos.Soterrat),
        COLUMNA("Fossa", gPetroleos.Fossa),
        COLUMNA("IntEdifici", gPetroleos.IntEdifici),
        COLUMNA("ExtEdifici", gPetroleos.ExtEdifici),
        COLUMNA("MotorsFixos", gPetroleos.MotorsFixos),
        COLUMNA("MotorsMobils", gPetroleos.MotorsMobils),
        COLUMNA("Armari", gPetroleos.Armari),
        COLUMNA("SalaInterior", gPetroleos.SalaInterior),
        COLUMNA("SalaExterior", gPetroleos.SalaExterior),
        COLUMNA("Proves", gPetroleos.Proves),
        COLUMNA("CertiA", gPetroleos.CertiA),
        COLUMNA("CertiB", gPetroleos.CertiB),
        COLUMNA("Observs", gPetroleos.Observs),
        COLUMNA("RutaCroquis", gProyecto.RutaCroquis),
        COLUMNA("RutaEmplaza", gProyecto.RutaEmplaza),
    };
    PetroRecords records = registrosPetroleos();
    EXPECT_EQ(columnesDe(tablaPetroleos(), records, layout), columnesEsperades(layout));
}

// Seven passes, so that any two flags differ in one of them; each pass saved
// over the last and loaded into records holding another certificate.
TEST_F(PetroleosStore, EveryColumnComesBackIntoItsMember)
{
    // Taken once and used in each pass: fillDistinct writes through it into the globals, which is
    // why the copies below are made after the fill and straight from the globals.
    PetroRecords records = registrosPetroleos();
    for (int pass = 0; pass < 7; ++pass) {
        SCOPED_TRACE(pass);
        fillDistinct(tablaPetroleos(), records, pass);
        const DatosProyecto proyecto = gProyecto;
        const DatosTitular titular = gTitular;
        const ProyectoPetroleos petroleos = gPetroleos;
        // gTecnico and gEmpresa are not compared whole, because a load leaves the card and the
        // registry number as they are; after the second fill those hold the other pass's values.
        const QString campo1 = gTecnico.NombreCompleto;
        // The expected town is taken from gProyecto although it is checked in gEmpresa as well:
        // the row has one PoblacionEmpresa, and the load puts it into both members.
        const QString poblacio = gProyecto.PoblacionEmpresa;
        ASSERT_TRUE(GrabarProyectoPetroleos(gConexion, 9));

        // Another pass's values go in before the load: pass 0 is overwritten with 3, pass 5 with
        // 1. The shift of 3 modulo 7 never gives the same pass, so a member the load skips shows
        // up as a difference.
        fillDistinct(tablaPetroleos(), records, (pass + 3) % 7);
        CargarProyectoPetroleos(gConexion, 9);
        EXPECT_EQ(gProyecto, proyecto);
        EXPECT_EQ(gTitular, titular);
        EXPECT_EQ(sensePagines(gPetroleos), sensePagines(petroleos));
        EXPECT_EQ(gTecnico.NombreCompleto, campo1);
        EXPECT_EQ(gEmpresa.poblacion, poblacio);
    }
    EXPECT_TRUE(dialogs.messages().isEmpty());
    // Seven saves under number 9 must leave a single row, so saving again replaces the certificate
    // and does not add one.
    EXPECT_EQ(count(QStringLiteral("Petroleos"), QStringLiteral("1 = 1")), 1);
}

TEST_F(PetroleosStore, GuardedNullsLoadSilentlyAndANullCompanyTownGivesOneBox)
{
    gTitular.Cliente = QStringLiteral("Anna");
    ASSERT_TRUE(GrabarProyectoPetroleos(gConexion, 3));
    // These columns may be Null without a word from the load. The UPDATE has no WHERE because the
    // table holds only the row just saved.
    for (const char* c : {"Via", "IdPob", "Num", "Piso", "Puerta", "CPostal", "Provincia", "CPostalEmpresa",
                          "IdPobEmpresa", "RutaCroquis", "RutaEmplaza", "IdCliente"})
        exec(QStringLiteral("UPDATE Petroleos SET %1 = NULL").arg(QString::fromUtf8(c)));
    // A value from before the load, so that the empty Num checked below can only come from the
    // load and not from a member that was empty already.
    gTitular.Num = QStringLiteral("abans");
    CargarProyectoPetroleos(gConexion, 3);
    EXPECT_TRUE(dialogs.messages().isEmpty());
    EXPECT_TRUE(gTitular.Num.isEmpty());
    EXPECT_EQ(gTitular.IdCliente, 0);
    EXPECT_EQ(gTitular.Cliente, QStringLiteral("Anna"));

    // The one guarded differently: a Null here gives a single box, leaves gEmpresa.poblacion at
    // its earlier "Vic" and gProyecto.PoblacionEmpresa empty. The client still comes from the row,
    // since a load empties gTitular.Cliente first.
    exec(QStringLiteral("UPDATE Petroleos SET PoblacionEmpresa = NULL"));
    gEmpresa.poblacion = QStringLiteral("Vic");
    CargarProyectoPetroleos(gConexion, 3);
    EXPECT_EQ(dialogs.messageTitles(), QStringList{kCargar});
    EXPECT_TRUE(dialogs.lastMessage().text.startsWith(QStringLiteral("Se ha producido el siguiente error:")));
    EXPECT_EQ(gEmpresa.poblacion, QStringLiteral("Vic"));
    EXPECT_TRUE(gProyecto.PoblacionEmpresa.isEmpty());
    EXPECT_EQ(gTitular.Cliente, QStringLiteral("Anna"));
}

TEST_F(PetroleosStore, PageFlagsFollowWhatTheRowHolds)
{
    // Flags are -1 for a page with data and 0 for one without. Blanks count differently by page: a
    // titular of spaces leaves page 1 at 0, observations of spaces set page 6. Page 4 goes by the
    // number of tanks, so 1000 litres with no tanks leave it at 0.
    const struct
    {
        const char* cas;
        std::function<void()> fill;
        QList<qint16> flags; // pages 1 to 6
    } cases[] = {
        {"nothing", [] {}, {0, 0, 0, 0, 0, 0}},
        {"titular of blanks", [] { gTitular.Cliente = QStringLiteral("   "); }, {0, 0, 0, 0, 0, 0}},
        {"titular", [] { gTitular.Cliente = QStringLiteral("Anna"); }, {-1, 0, 0, 0, 0, 0}},
        {"company", [] { gProyecto.NomEmpresa = QStringLiteral("Vall"); }, {0, -1, 0, 0, 0, 0}},
        {"destination f)", [] { gPetroleos.DestF = -1; }, {0, 0, -1, 0, 0, 0}},
        {"0 tanks", [] { gPetroleos.LitresDiposit = 1000; }, {0, 0, 0, 0, 0, 0}},
        {"2 tanks", [] { gPetroleos.Diposits = 2; }, {0, 0, 0, -1, 0, 0}},
        {"CertiB alone", [] { gPetroleos.CertiB = -1; }, {0, 0, 0, 0, -1, 0}},
        {"observations of blanks", [] { gPetroleos.Observs = QStringLiteral("  "); }, {0, 0, 0, 0, 0, -1}},
    };
    qint16 n = 0;
    for (const auto& c : cases) {
        // Empties the records so that a case stores only what its fill puts in; it has to come
        // before fill, which it would otherwise undo.
        IniciarProyectoPetroleos();
        c.fill();
        // Each case is stored under a number of its own, 1 to 9, so no row of an earlier case is
        // loaded by mistake.
        ASSERT_TRUE(GrabarProyectoPetroleos(gConexion, ++n));
        gPetroleos.Pagina1 = -1; // the load starts from the reset
        CargarProyectoPetroleos(gConexion, n);
        const ProyectoPetroleos& p = gPetroleos;
        EXPECT_EQ((QList<qint16>{p.Pagina1, p.Pagina2, p.Pagina3, p.Pagina4, p.Pagina5, p.Pagina6}), c.flags)
            << c.cas;
    }
}

// The project list's copy: loaded once, saved under another number, it keeps the
// certificate's technician but takes the current card and registry number.
TEST_F(PetroleosStore, ALoadSavedUnderAnotherNumberKeepsTheCertificatesTechnician)
{
    gTitular.Cliente = QStringLiteral("Anna");
    gProyecto.Fecha = QStringLiteral("01/02/2019");
    gTecnico.NombreCompleto = QStringLiteral("Joan Roca");
    gTecnico.dni = QStringLiteral("12345678Z");
    gTecnico.carnet = QStringLiteral("C-1");
    gEmpresa.registro = QStringLiteral("000000001");
    ASSERT_TRUE(GrabarProyectoPetroleos(gConexion, 1));

    // Another technician is at work when the copy is made. The load brings back the name and dni
    // stored with certificate 1 but not the card or the registry number, so the save under 2 mixes
    // Joan Roca's name with card C-2 and registry 000000002.
    gTecnico.NombreCompleto = QStringLiteral("Pere Vila");
    gTecnico.dni = QStringLiteral("22222222J");
    gTecnico.carnet = QStringLiteral("C-2");
    gEmpresa.registro = QStringLiteral("000000002");
    CargarProyectoPetroleos(gConexion, 1);
    ASSERT_TRUE(GrabarProyectoPetroleos(gConexion, 2));
    const QString where = QStringLiteral("IdProyecto = 2");
    EXPECT_EQ(stored(QStringLiteral("Petroleos"), QStringLiteral("Campo1"), where), QStringLiteral("Joan Roca"));
    EXPECT_EQ(stored(QStringLiteral("Petroleos"), QStringLiteral("Campo2"), where), QStringLiteral("12345678Z"));
    EXPECT_EQ(stored(QStringLiteral("Petroleos"), QStringLiteral("Carnet"), where), QStringLiteral("C-2"));
    EXPECT_EQ(stored(QStringLiteral("Petroleos"), QStringLiteral("Rite"), where), QStringLiteral("000000002"));
    EXPECT_EQ(stored(QStringLiteral("Petroleos"), QStringLiteral("Fecha"), where), QStringLiteral("01/02/2019"));
}

TEST_F(PetroleosStore, NoRowLeavesTheResetAndNumberZeroIsRefused)
{
    // Left over from another certificate. A load that found no row and returned before its reset
    // would leave these two values standing.
    gTitular.Cliente = QStringLiteral("abans");
    gPetroleos.Diposits = 3;
    CargarProyectoPetroleos(gConexion, 40);
    EXPECT_TRUE(gTitular.Cliente.isEmpty());
    EXPECT_EQ(gPetroleos, ProyectoPetroleos{});
    EXPECT_TRUE(dialogs.messages().isEmpty());

    EXPECT_FALSE(GrabarProyectoPetroleos(gConexion, 0));
    EXPECT_EQ(count(QStringLiteral("Petroleos"), QStringLiteral("1 = 1")), 0);

    // The gap from 2 to 4 is not filled: the next number is the largest stored plus one, so 1 and
    // 5 give 6.
    for (qint16 k : {1, 5})
        exec(QStringLiteral("INSERT INTO Petroleos (IdProyecto) VALUES (?)"), {k});
    EXPECT_EQ(SiguienteNumeroPetroleos(gConexion), 6);
}

} // namespace
} // namespace vorlu::test
