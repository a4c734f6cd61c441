// The maintenance store: its three tables saved and loaded through the shared
// records, the page flags the loaders raise, Nulls, the reset and a failed save.
#include "certificates/maintenance/CertificatMante.h"
#include "certificates/maintenance/Registros.h"
#include "certificates/maintenance/TablasMante.h"
#include "core/mVariables.h"
#include "ite/store/Registros.h"
#include "masterdata/Registros.h"
#include "platform/db/Recordset.h"
#include "platform/error/ErrorScope.h"
#include "tests/certificates/maintenance/ManteFixture.h"
#include "tests/support/ColumnesFixades.h"

#include <functional>

namespace vorlu::test {
namespace {

// Checks how a certificate travels between the shared records and the rows of Mante, Mante2 and
// Mante3. The usual path is omplirCertificat to fill the records, GrabarCertificadoMante to write
// them under a number, and CargarCertificadoMante to read them back; stored, row and count look at
// the tables directly, so an error in saving is not hidden by a matching one in loading. The
// records are global, so tests overwrite or reset them between saving and loading. Page flags are
// not stored: the loaders work them out from the rows, and the first loader must run before the
// other two.
const QString kCargar = QStringLiteral("Funciones - CargarProyectoRite");
// Titles of the message boxes a failing load and a failing save show; tests compare them to tell
// which procedure complained and how often.
const QString kGrabar = QStringLiteral("Funciones - GrabarProyectoRite");

// The numbered equipment columns of Mante and their arrays.
const std::pair<const char*, std::array<QString, 7> EquiposInstalacion::*> kEquipos[] = {
    {"Unitats", &EquiposInstalacion::Unitats},         {"Tipus", &EquiposInstalacion::Tipus},
    {"MarcaModel", &EquiposInstalacion::MarcaModel},   {"PotCalor", &EquiposInstalacion::PotCalor},
    {"PotFred", &EquiposInstalacion::PotFred},         {"FontEnergia", &EquiposInstalacion::FontEnergia},
    {"Refrigerant", &EquiposInstalacion::Refrigerant},
};

// Every column of a row but the key, as stored.
QVariantList row(const QString& table, qint16 IdProyecto)
{
    ErrorScope scope;
    // Reads the first record only, in the table's column order, so two rows of one table compare
    // position by position. A table that cannot be opened or a number without a row gives an empty
    // list, which is why the test on copies first checks that its source is not empty.
    db::Recordset rs = gConexion.openRecordset(
        QStringLiteral("SELECT * FROM %1 WHERE IdProyecto = %2").arg(table).arg(IdProyecto));
    QVariantList values;
    for (int i = 0; rs.isOpen() && !rs.IsEOF() && i < rs.fieldCount(); ++i)
        if (rs.fieldName(i).compare(QStringLiteral("IdProyecto"), Qt::CaseInsensitive) != 0)
            values << rs.valueAt(i);
    return values;
}

using ManteStore = ManteTest;

TEST_F(ManteStore, EveryColumnAndElementRoundTrips)
{
    omplirCertificat(1);
    // The licence, the registration and the technician's details live in the company and
    // technician records but are saved with the certificate, so they get recognisable values here.
    gEmpresa.registro = QStringLiteral("REG-7");
    gTecnico.carnet = QStringLiteral("CARNET-9");
    gTecnico.NombreCompleto = QStringLiteral("Joan Serra");
    gTecnico.dni = QStringLiteral("22222222J");
    // The expected values are copied before the save, because the records themselves are filled
    // with another certificate before the load.
    const DatosProyecto proyecto = gProyecto;
    const DatosTitular titular = gTitular;
    const ProyectoMante mante = gMante;
    const EquiposInstalacion equipos = gEquipos;
    ASSERT_TRUE(GrabarCertificadoMante(gConexion, 5));

    // Column k of a run holds element k - 1.
    const QString where = QStringLiteral("IdProyecto = 5");
    // Each pair joins a column stem with a pointer to the array member, so the copy in equipos can
    // be read for it: "Tipus" with k = 3 compares column Tipus3 with equipos.Tipus[2].
    for (const auto& [stem, array] : kEquipos)
        for (int k = 1; k <= 7; ++k)
            EXPECT_EQ(stored(QStringLiteral("Mante"), QString::fromUtf8(stem) + QString::number(k), where),
                      (equipos.*array)[k - 1])
                << stem << k;
    for (int k = 1; k <= 50; ++k)
        EXPECT_EQ(stored(QStringLiteral("Mante2"), QStringLiteral("ProvesPreve%1").arg(k), where),
                  mante.ProvesPreve[k - 1]);
    for (int k = 1; k <= 24; ++k)
        EXPECT_EQ(stored(QStringLiteral("Mante3"), QStringLiteral("ProvesGestio%1").arg(k), where),
                  mante.ProvesGestio[k - 1]);
    // The column holds -1 or 0 whatever the element was, so the expected value is reduced the same
    // way before comparing.
    for (int k = 1; k <= 7; ++k)
        EXPECT_EQ(stored(QStringLiteral("Mante3"), QStringLiteral("Certifica%1").arg(k), where).toInt(),
                  mante.Certifica[k - 1] ? -1 : 0);
    EXPECT_EQ(stored(QStringLiteral("Mante"), QStringLiteral("Carnet"), where), QStringLiteral("CARNET-9"));
    EXPECT_EQ(stored(QStringLiteral("Mante"), QStringLiteral("Rite"), where), QStringLiteral("REG-7"));
    EXPECT_EQ(stored(QStringLiteral("Mante"), QStringLiteral("Campo1"), where), QStringLiteral("Joan Serra"));
    EXPECT_EQ(stored(QStringLiteral("Mante"), QStringLiteral("IdCliente"), where).toInt(), 4);

    // Another certificate in the records, then the stored one loaded over it.
    omplirCertificat(2);
    // Each of these differs from what was saved, so a member that the load forgets keeps the wrong
    // text and fails below. The licence is the exception: it is expected to stay.
    gTecnico.NombreCompleto = QStringLiteral("altre");
    gTecnico.dni = QStringLiteral("altre dni");
    gTecnico.carnet = QStringLiteral("carnet del moment");
    gEmpresa.poblacion = QStringLiteral("altra");
    CargarCertificadoMante(gConexion, 5);

    EXPECT_EQ(gProyecto, proyecto);
    EXPECT_EQ(gTitular, titular);
    EXPECT_EQ(gEquipos, equipos);
    ProyectoMante esperat = mante;
    // The flags have no column. Seed 1 puts something on each of the six pages, so the loaders
    // must raise them all, whatever mante held when it was copied.
    esperat.Pagina1 = esperat.Pagina2 = esperat.Pagina3 = esperat.Pagina4 = esperat.Pagina5 = -1;
    esperat.Pagina6 = -1;
    EXPECT_EQ(gMante, esperat);
    // The single column PoblacionEmpresa fills two members on loading, the company's town and the
    // project's copy of it.
    EXPECT_EQ(gEmpresa.poblacion, proyecto.PoblacionEmpresa);
    EXPECT_EQ(gTecnico.NombreCompleto, QStringLiteral("Joan Serra"));
    EXPECT_EQ(gTecnico.dni, QStringLiteral("22222222J"));
    // The column Carnet is written by the save but not read back into gTecnico, so the licence of
    // the moment survives the load.
    EXPECT_EQ(gTecnico.carnet, QStringLiteral("carnet del moment"));
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

// Each column of the three tables holds the member the certificate's layout
// gives it; a column bound to another member fails. The key IdProyecto is the
// procedures' argument. Numbered columns Stem k hold element k - 1.
TEST_F(ManteStore, EachColumnHoldsItsMemberOfTheLayout)
{
    // Pairs each column with the address of its member, written out by hand so that it does not
    // depend on the table definitions under test. PoblacionEmpresa is listed twice because it is
    // bound to two members.
    std::vector<ColumnaFixada> mante{
        COLUMNA("Fecha", gProyecto.Fecha),
        COLUMNA("Carnet", gTecnico.carnet),
        COLUMNA("Rite", gEmpresa.registro),
        COLUMNA("Cliente", gTitular.Cliente),
        COLUMNA("Dni", gTitular.Dni),
        COLUMNA("Direccion", gTitular.Direccion),
        COLUMNA("Num", gTitular.Num),
        COLUMNA("Piso", gTitular.Piso),
        COLUMNA("Puerta", gTitular.Puerta),
        COLUMNA("Poblacion", gTitular.Poblacion),
        COLUMNA("Email", gTitular.Email),
        COLUMNA("Telefono", gTitular.Telefono),
        COLUMNA("Fax", gTitular.Fax),
        COLUMNA("ObjCalefaccion", gProyecto.ObjCalefaccion),
        COLUMNA("ObjAcs", gProyecto.ObjAcs),
        COLUMNA("ObjClimatizacion", gProyecto.ObjClimatizacion),
        COLUMNA("ObjRefrigeracion", gProyecto.ObjRefrigeracion),
        COLUMNA("Calor", gEquipos.Calor),
        COLUMNA("Fred", gEquipos.Fred),
        COLUMNA("Solar", gEquipos.Solar),
        COLUMNA("SupCaptacio", gEquipos.SupCaptacio),
        COLUMNA("NumCaptadors", gEquipos.NumCaptadors),
        COLUMNA("NomEmpresa", gProyecto.NomEmpresa),
        COLUMNA("DniEmpresa", gProyecto.DniEmpresa),
        COLUMNA("DireccionEmpresa", gProyecto.DireccionEmpresa),
        COLUMNA("PoblacionEmpresa", gEmpresa.poblacion),
        COLUMNA("PoblacionEmpresa", gProyecto.PoblacionEmpresa),
        COLUMNA("NumRegistre", gProyecto.NumRegistre),
        COLUMNA("Especialitat", gProyecto.Especialitat),
        COLUMNA("TelfEmpresa", gProyecto.TelfEmpresa),
        COLUMNA("FaxEmpresa", gProyecto.FaxEmpresa),
        COLUMNA("EmailEmpresa", gProyecto.EmailEmpresa),
        COLUMNA("ObservacionsRite", gProyecto.ObservacionsRite),
        COLUMNA("Campo1", gTecnico.NombreCompleto),
        COLUMNA("Campo2", gTecnico.dni),
        COLUMNA("CarnetITE", gProyecto.CarnetITE),
        COLUMNA("CarnetIMCA", gProyecto.CarnetIMCA),
        COLUMNA("CarnetIMCL", gProyecto.CarnetIMCL),
        COLUMNA("AnyInstalacio", gEquipos.AnyInstalacio),
        COLUMNA("EsInstalador", gProyecto.EsInstalador),
        COLUMNA("EsTecnic", gMante.EsTecnic),
        COLUMNA("EsEmpreInstal", gMante.EsEmpreInstal),
        COLUMNA("EsEmpreTitul", gMante.EsEmpreTitul),
        COLUMNA("RutaCroquis", gProyecto.RutaCroquis),
        COLUMNA("RutaEmplaza", gProyecto.RutaEmplaza),
        COLUMNA("CPostal", gTitular.CPostal),
        COLUMNA("Provincia", gTitular.Provincia),
        COLUMNA("Via", gTitular.Via),
        COLUMNA("IdPob", gTitular.IdPob),
        COLUMNA("CPostalEmpresa", gProyecto.CPostalEmpresa),
        COLUMNA("IdCliente", gTitular.IdCliente),
    };
    // Adds the columns stem1 to stem<count>, each with the address and printed name of its
    // element: Tipus3 gets &gEquipos.Tipus[2] and "gEquipos.Tipus[2]". The array must come in by
    // reference, since a copy would give addresses that match no record and are gone after the
    // call.
    const auto serie = [](std::vector<ColumnaFixada>& layout, const QString& stem, const QString& membre,
                          const auto& array, int count) {
        for (int k = 1; k <= count; ++k)
            layout.push_back(
                {stem + QString::number(k), &array[k - 1], membre + QStringLiteral("[%1]").arg(k - 1)});
    };
    serie(mante, "Unitats", "gEquipos.Unitats", gEquipos.Unitats, 7);
    serie(mante, "Tipus", "gEquipos.Tipus", gEquipos.Tipus, 7);
    serie(mante, "MarcaModel", "gEquipos.MarcaModel", gEquipos.MarcaModel, 7);
    serie(mante, "PotCalor", "gEquipos.PotCalor", gEquipos.PotCalor, 7);
    serie(mante, "PotFred", "gEquipos.PotFred", gEquipos.PotFred, 7);
    serie(mante, "FontEnergia", "gEquipos.FontEnergia", gEquipos.FontEnergia, 7);
    serie(mante, "Refrigerant", "gEquipos.Refrigerant", gEquipos.Refrigerant, 7);
    std::vector<ColumnaFixada> mante2;
    serie(mante2, "ProvesPreve", "gMante.ProvesPreve", gMante.ProvesPreve, 50);
    std::vector<ColumnaFixada> mante3;
    serie(mante3, "ProvesGestio", "gMante.ProvesGestio", gMante.ProvesGestio, 24);
    // These two single columns are in Mante3, not in Mante, although IdPobEmpresa belongs with the
    // other company columns there.
    mante3.push_back(COLUMNA("IdPobEmpresa", gProyecto.IdPobEmpresa));
    mante3.push_back(COLUMNA("NumRegRite", gMante.NumRegRite));
    serie(mante3, "Certifica", "gMante.Certifica", gMante.Certifica, 7);

    // The bindings lead to the global records, so their members can be matched by address with the
    // lists above.
    ManteRecords records = registrosMante();
    EXPECT_EQ(columnesDe(tablaMante(), records, mante), columnesEsperades(mante));
    EXPECT_EQ(columnesDe(tablaMante2(), records, mante2), columnesEsperades(mante2));
    EXPECT_EQ(columnesDe(tablaMante3(), records, mante3), columnesEsperades(mante3));
}

TEST_F(ManteStore, SavingTwiceKeepsOneRowWithTheSecondValues)
{
    omplirCertificat(1);
    ASSERT_TRUE(GrabarCertificadoMante(gConexion, 3));
    // The second seed gives other values, so a save that added a row or left the old one in place
    // would show.
    omplirCertificat(2);
    ASSERT_TRUE(GrabarCertificadoMante(gConexion, 3));
    for (const char* table : {"Mante", "Mante2", "Mante3"})
        EXPECT_EQ(count(QString::fromUtf8(table), QStringLiteral("IdProyecto = 3")), 1) << table;
    // One column from each table is enough here; ProvesPreve50, the last of its run, holds element
    // 49.
    EXPECT_EQ(stored(QStringLiteral("Mante"), QStringLiteral("Cliente"), QStringLiteral("IdProyecto = 3")),
              gTitular.Cliente);
    EXPECT_EQ(
        stored(QStringLiteral("Mante2"), QStringLiteral("ProvesPreve50"), QStringLiteral("IdProyecto = 3")),
        gMante.ProvesPreve[49]);
    EXPECT_EQ(
        stored(QStringLiteral("Mante3"), QStringLiteral("NumRegRite"), QStringLiteral("IdProyecto = 3")),
        gMante.NumRegRite);
}

TEST_F(ManteStore, CopiesUnderConsecutiveNumbersAreEqualButForTheKey)
{
    omplirCertificat(1);
    ASSERT_TRUE(GrabarCertificadoMante(gConexion, 2));
    // The copies are made from the loaded records, not from those first filled in, so whatever the
    // load lost would be missing from rows 9 and 10.
    CargarCertificadoMante(gConexion, 2);
    // Two saves follow one load. The second copy can only equal the source if saving leaves the
    // records as they were.
    for (qint16 n : {9, 10})
        ASSERT_TRUE(GrabarCertificadoMante(gConexion, n));
    for (const char* t : {"Mante", "Mante2", "Mante3"}) {
        const QString table = QString::fromUtf8(t);
        const QVariantList source = row(table, 2);
        // Two missing rows would compare as equal empty lists, so the source must be shown to
        // exist first.
        ASSERT_FALSE(source.isEmpty()) << t;
        EXPECT_EQ(row(table, 9), source) << t;
        EXPECT_EQ(row(table, 10), source) << t;
    }
    // A 255-character remark comes back whole.
    gMante.ProvesGestio[22] = QString(255, QLatin1Char('x'));
    ASSERT_TRUE(GrabarCertificadoMante(gConexion, 11));
    CargarCertificadoMante(gConexion, 11);
    EXPECT_EQ(gMante.ProvesGestio[22].size(), 255);
}

// The page flags the loaders raise, from one saved certificate.
struct FlagCase
{
    // Also becomes the name of the test, after the characters GoogleTest does not allow have been
    // replaced.
    const char* name;
    // Changes the blank records just before the save. The case "nothing" leaves them alone and
    // fixes the starting point: no flag raised.
    std::function<void()> setUp;
    const char* flags; // pages 1 to 6, "1" for -1
};

// GoogleTest finds this by the type of its argument, so it must stay in the namespace of FlagCase.
// Without it a failure would print the raw bytes of the parameter.
void PrintTo(const FlagCase& c, std::ostream* os)
{
    *os << c.name;
}

class ManteFlags : public ManteTest, public ::testing::WithParamInterface<FlagCase>
{
};

// Anything other than -1 and 0 becomes "?", so a flag raised as 1 fails the comparison instead of
// passing for a raised one.
QString flags()
{
    QString s;
    for (qint16 f :
         {gMante.Pagina1, gMante.Pagina2, gMante.Pagina3, gMante.Pagina4, gMante.Pagina5, gMante.Pagina6})
        s += f == -1 ? QLatin1Char('1') : f == 0 ? QLatin1Char('0') : QLatin1Char('?');
    return s;
}

TEST_P(ManteFlags, LoadersRaiseFromWhatTheRowsHold)
{
    GetParam().setUp();
    ASSERT_TRUE(GrabarCertificadoMante(gConexion, 4));
    // Flags the user set before count for nothing: the load recomputes them.
    gMante.Pagina1 = gMante.Pagina2 = gMante.Pagina3 = gMante.Pagina4 = gMante.Pagina5 = gMante.Pagina6 = -1;
    // The string then shows which page each content belongs to. Page 4 has two sources, the
    // preventive results in Mante2 and certification a) in Mante3; either raises it alone. Texts
    // made of blanks raise nothing.
    CargarCertificadoMante(gConexion, 4);
    EXPECT_EQ(flags(), QString::fromUtf8(GetParam().flags));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ManteFlags,
    ::testing::Values(
        FlagCase{"nothing", [] {}, "000000"},
        FlagCase{"client", [] { gTitular.Cliente = QStringLiteral("Anna"); }, "100000"},
        FlagCase{"client of blanks", [] { gTitular.Cliente = QStringLiteral("   "); }, "000000"},
        FlagCase{"company", [] { gProyecto.NomEmpresa = QStringLiteral("Clima SL"); }, "010000"},
        FlagCase{"only refrigeration", [] { gProyecto.ObjRefrigeracion = -1; }, "001000"},
        FlagCase{"only hot water", [] { gProyecto.ObjAcs = -1; }, "001000"},
        FlagCase{"certification a) alone", [] { gMante.Certifica[0] = -1; }, "000100"},
        FlagCase{"certifications b) to g) without a)",
                 [] {
                     // Elements 1 to 6 are certifications b) to g). Even all six together leave
                     // page 4 down, while element 0 alone raises it in the case before.
                     for (int i = 1; i < 7; ++i)
                         gMante.Certifica[i] = -1;
                 },
                 "000000"},
        FlagCase{"last preventive result", [] { gMante.ProvesPreve[49] = QStringLiteral("OK"); }, "000100"},
        FlagCase{"preventive result of blanks", [] { gMante.ProvesPreve[0] = QStringLiteral("  "); },
                 "000000"},
        FlagCase{"one management result", [] { gMante.ProvesGestio[23] = QStringLiteral("12"); }, "000010"},
        FlagCase{"management result of blanks", [] { gMante.ProvesGestio[5] = QStringLiteral(" "); },
                 "000000"},
        FlagCase{"observations", [] { gProyecto.ObservacionsRite = QStringLiteral("cap"); }, "000001"},
        FlagCase{"blank observations", [] { gProyecto.ObservacionsRite = QStringLiteral("   "); }, "000000"}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores and must differ from one
        // another. "client of blanks" becomes client_of_blanks, and "certification a) alone"
        // becomes certification_a__alone, with one underscore for the bracket and one for the
        // blank. The cast is needed because isalnum is undefined for negative char values.
        std::string n;
        for (char c : std::string(info.param.name))
            n += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return n;
    });

TEST_F(ManteStore, SecondAndThirdTablesLoadedBeforeTheFirstComeOutEmpty)
{
    omplirCertificat(1);
    // Without this tick, Pagina4 at 0 would say less: both of its sources are filled, and it still
    // has to end lowered.
    gMante.Certifica[0] = -1;
    ASSERT_TRUE(GrabarCertificadoMante(gConexion, 6));
    IniciarProyectoMante();
    // The wrong order on purpose. The loader of Mante begins by resetting the records, so what the
    // other two have just read, and the flags they raised, are gone when it finishes.
    // CargarCertificadoMante depends on the opposite order.
    CargarProyectoMante2(gConexion, 6);
    CargarProyectoMante3(gConexion, 6);
    CargarProyectoMante(gConexion, 6);
    EXPECT_EQ(gMante.ProvesPreve, (std::array<QString, 50>{}));
    EXPECT_EQ(gMante.ProvesGestio, (std::array<QString, 24>{}));
    EXPECT_EQ(gMante.Certifica, (std::array<qint16, 7>{}));
    EXPECT_EQ(gMante.NumRegRite, QString());
    EXPECT_EQ(gProyecto.IdPobEmpresa, QString());
    EXPECT_EQ(gMante.Pagina4, 0);
    EXPECT_EQ(gMante.Pagina5, 0);
}

TEST_F(ManteStore, TheSecondAndThirdLoadersNeverLowerAFlag)
{
    ASSERT_TRUE(GrabarCertificadoMante(gConexion, 6)); // every result blank, no certification
    // Raised by hand after the save, since the blank rows give no reason for it. The two loaders
    // may only raise: page 4 draws on both tables, and if the third loader lowered it for lack of
    // certification a), it would undo what the second found among the results.
    gMante.Pagina4 = -1;
    gMante.Pagina5 = -1;
    CargarProyectoMante2(gConexion, 6);
    CargarProyectoMante3(gConexion, 6);
    EXPECT_EQ(gMante.Pagina4, -1);
    EXPECT_EQ(gMante.Pagina5, -1);
}

TEST_F(ManteStore, ANumberWithoutRowsLoadsTheResetStateSilently)
{
    // Fills the records so that the load has something to clear. A number without rows must not
    // leave the previous certificate on view.
    omplirCertificat(3);
    CargarCertificadoMante(gConexion, 40);
    EXPECT_EQ(gMante, ProyectoMante{});
    EXPECT_EQ(gEquipos, EquiposInstalacion{});
    EXPECT_EQ(gTitular.Cliente, QString());
    EXPECT_EQ(gTitular.IdCliente, 0);
    // Finding no row is not an error for the loader, unlike a Null in a column it does not guard.
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

// A Null in one stored column.
struct NullCase
{
    const char* table;
    const char* column;
    // A function and not a value, because the member has to be read after the load, long after the
    // list of cases was built.
    std::function<QVariant()> member;
    // Most text members end empty, but the company's town and the technician's name keep what they
    // had before, since the reset does not touch those records. For PoblacionEmpresa the case
    // joins both members, and "abans|" means the company kept its town while the project's copy is
    // empty.
    QVariant expected; // the member after the load
    // True where the Null must bring up the load's message, false where the loader takes it
    // silently as an empty text or 0.
    bool box;
};

void PrintTo(const NullCase& c, std::ostream* os)
{
    *os << c.table << "." << c.column;
}

class ManteNulls : public ManteTest, public ::testing::WithParamInterface<NullCase>
{
};

// A mark put in before the load. It tells a member the Null left alone from one that was set to
// empty.
const QString kAbans = QStringLiteral("abans");

TEST_P(ManteNulls, GuardedColumnsAreSilentAndPlainOnesGiveTheBox)
{
    const NullCase& c = GetParam();
    omplirCertificat(1);
    ASSERT_TRUE(GrabarCertificadoMante(gConexion, 8));
    const QString cliente = gTitular.Cliente;
    // The Null is written straight into the table after a normal save, so the rest of the row
    // stays filled and just one column can cause a message.
    exec(QStringLiteral("UPDATE %1 SET %2 = NULL WHERE IdProyecto = 8")
             .arg(QString::fromUtf8(c.table), QString::fromUtf8(c.column)));
    gEmpresa.poblacion = kAbans;
    gTecnico.NombreCompleto = kAbans;
    CargarCertificadoMante(gConexion, 8);
    // The case for Cliente joins Pagina1 and the name, so "0" means both that the name is empty
    // and that page 1 was not raised.
    EXPECT_EQ(c.member(), c.expected);
    // At most one box for a load, even though the columns after the Null are still read.
    EXPECT_EQ(dialogs.messageTitles(), c.box ? QStringList{kCargar} : QStringList{});
    // Where Cliente is itself the Null column there is no name left to compare.
    if (QString::fromUtf8(c.column) != QStringLiteral("Cliente")) {
        EXPECT_EQ(gTitular.Cliente, cliente); // the other columns loaded all the same
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, ManteNulls, ::testing::Values(
    NullCase{"Mante", "Num", [] { return QVariant(gTitular.Num); }, QString(), false},
    NullCase{"Mante", "Piso", [] { return QVariant(gTitular.Piso); }, QString(), false},
    NullCase{"Mante", "Puerta", [] { return QVariant(gTitular.Puerta); }, QString(), false},
    NullCase{"Mante", "CPostal", [] { return QVariant(gTitular.CPostal); }, QString(), false},
    NullCase{"Mante", "Provincia", [] { return QVariant(gTitular.Provincia); }, QString(), false},
    NullCase{"Mante", "Via", [] { return QVariant(gTitular.Via); }, QString(), false},
    NullCase{"Mante", "IdPob", [] { return QVariant(gTitular.IdPob); }, QString(), false},
    NullCase{"Mante", "CPostalEmpresa", [] { return QVariant(gProyecto.CPostalEmpresa); }, QString(), false},
    NullCase{"Mante", "RutaCroquis", [] { return QVariant(gProyecto.RutaCroquis); }, QString(), false},
    NullCase{"Mante", "RutaEmplaza", [] { return QVariant(gProyecto.RutaEmplaza); }, QString(), false},
    NullCase{"Mante", "IdCliente", [] { return QVariant(gTitular.IdCliente); }, qint16(0), false},
    NullCase{"Mante", "Cliente", [] { return QVariant(QString::number(gMante.Pagina1) + gTitular.Cliente); },
             QStringLiteral("0"), true},
    NullCase{"Mante", "PoblacionEmpresa", [] { return QVariant(gEmpresa.poblacion + "|" + gProyecto.PoblacionEmpresa); },
             QStringLiteral("abans|"), true},
    NullCase{"Mante", "Campo1", [] { return QVariant(gTecnico.NombreCompleto); }, kAbans, true},
    NullCase{"Mante", "Unitats7", [] { return QVariant(gEquipos.Unitats[6]); }, QString(), true},
    NullCase{"Mante2", "ProvesPreve1", [] { return QVariant(gMante.ProvesPreve[0]); }, QString(), true},
    NullCase{"Mante3", "IdPobEmpresa", [] { return QVariant(gProyecto.IdPobEmpresa); }, QString(), false},
    NullCase{"Mante3", "NumRegRite", [] { return QVariant(gMante.NumRegRite); }, QString(), true}),
    [](const auto& info) { return std::string(info.param.table) + "_" + info.param.column; });
// clang-format on

TEST_F(ManteStore, ResetClearsWhatAnIte7CertificateLeftAndKeepsTheRest)
{
    // What an ITE-7 certificate leaves in the shared records.
    gEquipos.Calor = QStringLiteral("24");
    // These three and the rows 0 and 1 below are filled although the call to omplirCertificat that
    // follows fills the equipment too; the reset has to leave nothing of either.
    gEquipos.Solar = QStringLiteral("3");
    gEquipos.AnyInstalacio = QStringLiteral("2015");
    for (int i : {0, 1}) {
        gEquipos.Tipus[i] = QStringLiteral("caldera");
        gEquipos.MarcaModel[i] = QStringLiteral("marca");
        gEquipos.PotCalor[i] = QStringLiteral("20");
        gEquipos.FontEnergia[i] = QStringLiteral("gas");
    }
    // The staircase and the mobile number are not among the columns of Mante, and the reset leaves
    // them alone.
    gTitular.escalera = QStringLiteral("B");
    gTitular.movil = QStringLiteral("600");
    gTitular.IdCliente = 12;
    gEmpresa.nombre = QStringLiteral("Clima SL");
    gEmpresa.poblacion = QStringLiteral("Reus");
    gTecnico.NombreCompleto = QStringLiteral("Joan Serra");
    gTecnico.carnet = QStringLiteral("C-1");
    omplirCertificat(1);
    // omplirCertificat writes to gTitular, so both are set once more to have known values just
    // before the reset.
    gTitular.escalera = QStringLiteral("B");
    gTitular.movil = QStringLiteral("600");

    IniciarProyectoMante();

    EXPECT_EQ(gEquipos, EquiposInstalacion{});
    EXPECT_EQ(gMante, ProyectoMante{});
    // The expected holder is blank but for the two members the reset keeps; comparing the whole
    // record also catches a member it forgot.
    DatosTitular titular;
    titular.escalera = QStringLiteral("B");
    titular.movil = QStringLiteral("600");
    EXPECT_EQ(gTitular, titular);
    EXPECT_EQ(gTitular.IdCliente, 0);
    EXPECT_EQ(gProyecto, DatosProyecto{});
    // Company and technician are master data, not part of the certificate, so they outlive the
    // reset and can serve the next one.
    EXPECT_EQ(gEmpresa.nombre, QStringLiteral("Clima SL"));
    EXPECT_EQ(gEmpresa.poblacion, QStringLiteral("Reus"));
    EXPECT_EQ(gTecnico.NombreCompleto, QStringLiteral("Joan Serra"));
    EXPECT_EQ(gTecnico.carnet, QStringLiteral("C-1"));
}

TEST_F(ManteStore, AFailedSaveWritesNothingAndSaysSo)
{
    omplirCertificat(1);
    ASSERT_TRUE(GrabarCertificadoMante(gConexion, 4));
    const QVariantList mante = row(QStringLiteral("Mante"), 4);
    const QVariantList mante2 = row(QStringLiteral("Mante2"), 4);
    // Only the third table is removed, so the writes to Mante and Mante2 could succeed by
    // themselves. The test then shows that they are undone when the last one fails.
    exec(QStringLiteral("DROP TABLE Mante3"));

    // Other values than those stored, so that a half-done save over number 4 would change its
    // rows.
    omplirCertificat(2);
    EXPECT_FALSE(GrabarCertificadoMante(gConexion, 4));
    // Number 4 tries the failure over existing rows and number 5 over none: the first must keep
    // its old content, the second must leave no row behind.
    EXPECT_FALSE(GrabarCertificadoMante(gConexion, 5));
    EXPECT_EQ(row(QStringLiteral("Mante"), 4), mante);
    EXPECT_EQ(row(QStringLiteral("Mante2"), 4), mante2);
    EXPECT_EQ(count(QStringLiteral("Mante"), QStringLiteral("IdProyecto = 5")), 0);
    EXPECT_EQ(count(QStringLiteral("Mante2"), QStringLiteral("IdProyecto = 5")), 0);
    // One message for each failed save, both with the title of the saving procedure.
    EXPECT_EQ(dialogs.messageTitles(), (QStringList{kGrabar, kGrabar}));
}

TEST_F(ManteStore, NoNumberIsSavedUnder)
{
    omplirCertificat(1);
    // Zero stands for no number, and the save refuses it with a message. The condition 1 = 1
    // counts the whole table, so a row under any other number would be noticed too.
    EXPECT_FALSE(GrabarCertificadoMante(gConexion, 0));
    EXPECT_EQ(count(QStringLiteral("Mante"), QStringLiteral("1 = 1")), 0);
    EXPECT_EQ(dialogs.messageTitles(), QStringList{kGrabar});
}

TEST_F(ManteStore, NextNumberFollowsTheLargestStored)
{
    // An empty table gives 1, the first number.
    EXPECT_EQ(SiguienteNumeroMante(gConexion), 1);
    for (qint16 n : {1, 2, 5})
        ASSERT_TRUE(GrabarCertificadoMante(gConexion, n));
    // The numbers 3 and 4 are free but are not given out: the next one is the largest plus one, 5
    // + 1 = 6.
    EXPECT_EQ(SiguienteNumeroMante(gConexion), 6);
}

} // namespace
} // namespace vorlu::test
