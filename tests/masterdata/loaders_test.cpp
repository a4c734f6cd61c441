/*
 * Checks the two loaders that copy a database row into the global records gEmpresa and gTecnico.
 * They share their rules: values arrive as stored, NULL becomes an empty string, a missing row
 * leaves the record as it was without a word, and a failed query shows one box titled with the
 * loader's name. The tests seed the record with "earlier" or another known value before the call
 * where they must tell overwritten from untouched.
 */
#include "masterdata/Cargar.h"
#include "masterdata/Registros.h"
#include "tests/masterdata/MasterdataFixture.h"

namespace vorlu::test {
namespace {

using LoadersTest = MasterdataTest;

TEST_F(LoadersTest, CompanyRowFillsEveryMemberNullAsEmpty)
{
    exec(QStringLiteral(
        "INSERT INTO Empresa (IdEmpresa, nombre, Dni, registro, categoria, via, calle, numero, piso, puerta, "
        "codigopostal, poblacion, provincia, Telefono, Fax, movil, inscrita, especialidad, Email) VALUES "
        "(1, 'Calor SL', 'B12345674', '000001234', 'IMCA ', 'AV', 'Diagonal', '12', '3', '2a', '17190', "
        "'Salt', 'Girona', '972000000', NULL, '600000000', 'Gencat', 'Calefaccio', 'info@calor.cat')"));
    // A value left from before, to show that the NULL fax overwrites it instead of being skipped.
    gEmpresa.fax = QStringLiteral("earlier");
    CargarDatosEmpresa();
    const DatosEmpresa e = gEmpresa;
    EXPECT_EQ(e.nombre, "Calor SL");
    EXPECT_EQ(e.dni, "B12345674");
    EXPECT_EQ(e.registro, "000001234");
    EXPECT_EQ(e.categoria, "IMCA "); // as stored
    EXPECT_EQ(e.via, "AV");
    EXPECT_EQ(e.calle, "Diagonal");
    EXPECT_EQ(e.numero, "12");
    EXPECT_EQ(e.piso, "3");
    EXPECT_EQ(e.puerta, "2a");
    EXPECT_EQ(e.codigopostal, "17190");
    EXPECT_EQ(e.poblacion, "Salt");
    EXPECT_EQ(e.telefono, "972000000");
    EXPECT_EQ(e.fax, QString());
    EXPECT_EQ(e.inscrita, "Gencat");
    EXPECT_EQ(e.especialidad, "Calefaccio");
    EXPECT_EQ(e.email, "info@calor.cat");
    EXPECT_TRUE(dialogs.calls().isEmpty());
}

TEST_F(LoadersTest, NoCompanyRowChangesNothingSilently)
{
    gEmpresa.nombre = QStringLiteral("earlier");
    CargarDatosEmpresa();
    EXPECT_EQ(gEmpresa.nombre, "earlier");
    EXPECT_TRUE(dialogs.calls().isEmpty());
}

TEST_F(LoadersTest, FailedCompanyQueryShowsTheBox)
{
    // Dropping the table makes the query itself fail, unlike the test before, where it works and
    // finds no row.
    exec(QStringLiteral("DROP TABLE Empresa"));
    gEmpresa.nombre = QStringLiteral("earlier");
    CargarDatosEmpresa();
    EXPECT_EQ(gEmpresa.nombre, "earlier");
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.lastMessage().title, QStringLiteral("Funciones - CargarDatosEmpresa"));
    EXPECT_TRUE(dialogs.lastMessage().text.startsWith(QStringLiteral("S´ha produït el següent error:")));
}

TEST_F(LoadersTest, MissingCompanyColumnKeepsItsMemberAndIsReported)
{
    // The row can be read but lacks one column. The other members are still filled, and the
    // missing one costs a single message and keeps its old value.
    exec(QStringLiteral("ALTER TABLE Empresa DROP COLUMN Email"));
    exec(QStringLiteral("INSERT INTO Empresa (IdEmpresa, nombre) VALUES (1, 'Calor SL')"));
    gEmpresa.email = QStringLiteral("earlier");
    CargarDatosEmpresa();
    EXPECT_EQ(gEmpresa.nombre, "Calor SL");
    EXPECT_EQ(gEmpresa.email, "earlier");
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.lastMessage().title, QStringLiteral("Funciones - CargarDatosEmpresa"));
}

TEST_F(LoadersTest, TechnicianRowFillsAllButItsNumberUntrimmed)
{
    exec(QStringLiteral(
        "INSERT INTO Tecnicos (IdTecnico, Nombre, Apellidos, Dni, Carnet, Categoria, Expedit1, "
        "Identificador, Expedit2) VALUES (3, 'Joan', ' ', '12345678Z', 'C-1', 'ITE ', 'Gencat', "
        "NULL, NULL)"));
    // The number is the caller's to set: the loader takes it as an argument and fills the other
    // members. The old expedit2 shows that NULL clears it.
    gTecnico.IdTecnico = 3;
    gTecnico.expedit2 = QStringLiteral("earlier");
    CargarDatosTecnico(gTecnico.IdTecnico);
    EXPECT_EQ(gTecnico.IdTecnico, 3);
    // "Joan", the joining blank and the stored blank surname, hence two blanks. Trimming here
    // would break the match by name in the chooser.
    EXPECT_EQ(gTecnico.NombreCompleto, "Joan  "); // the blank surname stays
    EXPECT_EQ(gTecnico.dni, "12345678Z");
    EXPECT_EQ(gTecnico.carnet, "C-1");
    EXPECT_EQ(gTecnico.categoria, "ITE ");
    EXPECT_EQ(gTecnico.expedit1, "Gencat");
    EXPECT_EQ(gTecnico.identificador, QString());
    EXPECT_EQ(gTecnico.expedit2, QString());
    EXPECT_TRUE(dialogs.calls().isEmpty());
}

TEST_F(LoadersTest, TechnicianWithBothNamesNullIsOneBlank)
{
    exec(QStringLiteral("INSERT INTO Tecnicos (IdTecnico) VALUES (1)"));
    CargarDatosTecnico(1);
    // Two empty names around the joining blank leave just that blank, so the full name of an
    // existing technician is not empty even here.
    EXPECT_EQ(gTecnico.NombreCompleto, " ");
}

TEST_F(LoadersTest, DeletedTechnicianLeavesTheRecordSilently)
{
    gTecnico.NombreCompleto = QStringLiteral("Anna Puig");
    // No technician 4 is inserted, so the query finds nothing and the name set above must survive.
    CargarDatosTecnico(4);
    EXPECT_EQ(gTecnico.NombreCompleto, "Anna Puig");
    EXPECT_TRUE(dialogs.calls().isEmpty());
}

TEST_F(LoadersTest, FailedTechnicianQueryShowsTheBox)
{
    exec(QStringLiteral("DROP TABLE Tecnicos"));
    CargarDatosTecnico(1);
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.lastMessage().title, QStringLiteral("Funciones - CargarDatosTecnico"));
}

} // namespace
} // namespace vorlu::test
