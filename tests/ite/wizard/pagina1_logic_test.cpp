/*
 * Checks page 1 of the wizard without its window: the town key, the checks made before accepting,
 * and the way the page's data go to the shared records and come back. EscriurePagina1 and
 * LlegirPagina1 meet in the globals gTitular, gITE and gProyecto, so the tests set or compare
 * those directly. ComprovarPagina1 works on its arguments alone and needs no fixture. The last
 * test reads client rows through gConexion in the form the picker takes them.
 */
#include "core/mVariables.h"
#include "ite/store/Registros.h"
#include "ite/wizard/Pagina1.h"
#include "masterdata/gui/picker/Adreca.h"
#include "masterdata/gui/picker/FitxaClient.h"
#include "tests/ite/wizard/WizardFixture.h"

namespace vorlu::test {
namespace {

class Pagina1Logic : public WizardTest
{
protected:
    void SetUp() override
    {
        // The base fixture comes first and the towns are added to what it prepares. 08195 names
        // one town and 25001 two, the two outcomes a lookup by postcode must tell apart.
        WizardTest::SetUp();
        addTown(QStringLiteral("08195SC"), QStringLiteral("Sant Cugat del Vallès"), QStringLiteral("08195"));
        // Two towns share one postcode.
        addTown(QStringLiteral("25001A"), QStringLiteral("Lleida"), QStringLiteral("25001"));
        addTown(QStringLiteral("25001B"), QStringLiteral("Butsènit"), QStringLiteral("25001"));
    }
};

// A postcode of exactly one town gives that town's stored key whatever town was typed: "Sant
// Cugat" is not the stored name and still gives 08195SC. Otherwise the key is the trimmed town in
// upper case, a dash and the postcode, so two empty texts give "-".
TEST_F(Pagina1Logic, TownKeyFromThePostcodeOrTheTownAndPostcode)
{
    const struct
    {
        const char* town;
        const char* postcode;
        const char* key;
    } cases[] = {
        {"Sant Cugat", "08195", "08195SC"},
        {"Sant Cugat", " 08195 ", "08195SC"}, // the postcode is trimmed
        {" Sant Cugat ", "08199", "SANT CUGAT-08199"},
        {"Lleida", "25001", "LLEIDA-25001"}, // several towns: none is taken
        {"", "", "-"},
        {"L'Hospitalet", "08'01", "L'HOSPITALET-08'01"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ObtenerIdPob(QString::fromUtf8(c.town), QString::fromUtf8(c.postcode)),
                  QString::fromUtf8(c.key))
            << c.town << " / " << c.postcode;
    // No case may raise a message, the one with quotes in both texts included.
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

// Acceptar's checks, in order: sketch path, site-plan path (at most 100
// characters once trimmed), then a chosen client.
TEST(ComprovarPagina1, PathsFirstThenTheClient)
{
    const QString p100 = QString(100, u'a');
    const QString p101 = QString(101, u'a');
    const QString croquis = QStringLiteral("Ruta Croquis massa llarga (màx.100 dígits)");
    const QString emplaza = QStringLiteral("Ruta Emplaçament massa llarga (màx.100 dígits)");
    const QString client = QStringLiteral("Falta SELECCIONAR Client");
    const QString anna = QStringLiteral("Anna");
    // Rows with several faults prove the order: with both paths at 101 characters the sketch is
    // named, and a missing client counts only once both paths fit. The padded path is 104
    // characters long and passes, as its length is taken after trimming.
    const struct
    {
        QString croquis, emplaza, titular;
        // nullopt when the page may be accepted, else the text of the first check that failed.
        std::optional<QString> message;
    } cases[] = {
        {p100, p100, anna, std::nullopt},
        {QStringLiteral("  ") + p100 + QStringLiteral("  "), p100, anna, std::nullopt},
        {p101, p100, anna, croquis},
        {p100, p101, anna, emplaza},
        {p101, p101, anna, croquis},
        {p101, p100, QString(), croquis},
        {p100, QString(), QString(), client},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ComprovarPagina1(c.croquis, c.emplaza, c.titular), c.message)
            << c.croquis.size() << " " << c.emplaza.size() << " " << c.titular.toStdString();
}

// The client's key and name come as arguments of their own, not with the page's data.
TEST_F(Pagina1Logic, AcceptWritesTheRecords)
{
    DadesPagina1 d;
    d.Dni = QStringLiteral("12345678Z");
    d.Fisica = false;
    d.Via = QStringLiteral("Avinguda");
    d.Direccion = QStringLiteral(" Major ");
    d.Poblacion = QStringLiteral("Sant Cugat del Vallès");
    d.CPostal = QStringLiteral("08195");
    d.Telefono = QStringLiteral("93 111 22 33");
    d.Fax = QStringLiteral("93-111-22-34");
    d.Croquis = QStringLiteral(" /tmp/c.jpg ");
    d.NomRepre = QStringLiteral("Pere");
    d.Pais = QStringLiteral("Espanya");
    EscriurePagina1(d, 4, QStringLiteral("Anna Puig"));
    EXPECT_EQ(gTitular.IdCliente, 4);
    EXPECT_EQ(gTitular.Cliente, QStringLiteral("Anna Puig"));
    // The street type is stored twice: its id with the titular and its name in gITE.
    EXPECT_EQ(gTitular.Via, QStringLiteral("2"));
    EXPECT_EQ(gITE.DescVia, QStringLiteral("Avinguda"));
    EXPECT_EQ(gTitular.Direccion, QStringLiteral(" Major ")); // as typed
    EXPECT_EQ(gTitular.IdPob, QStringLiteral("08195SC"));
    // Phone and fax lose their separators: "93-111-22-34" becomes 931112234.
    EXPECT_EQ(gTitular.Telefono, QStringLiteral("931112233"));
    EXPECT_EQ(gTitular.Fax, QStringLiteral("931112234"));
    // The path keeps its blanks, although ComprovarPagina1 measures it trimmed.
    EXPECT_EQ(gProyecto.RutaCroquis, QStringLiteral(" /tmp/c.jpg "));
    EXPECT_FALSE(gITE.CliePersonaFisica);
    EXPECT_EQ(gITE.NomRepre, QStringLiteral("Pere"));
    EXPECT_EQ(gITE.Pais, QStringLiteral("Espanya"));
    EXPECT_EQ(gITE.Pagina1, 0); // the hub's to set

    // A street type without a Vias row keeps its name but no id.
    d.Via = QStringLiteral("Passatge");
    // Written over the records of the first call, so the empty id also shows that the earlier 2
    // does not stay behind.
    EscriurePagina1(d, 4, QStringLiteral("Anna Puig"));
    EXPECT_TRUE(gTitular.Via.isEmpty());
    EXPECT_EQ(gITE.DescVia, QStringLiteral("Passatge"));
}

// The stored id is turned back into a name. A blank id and one without a row, such as 99, both
// show Carrer.
TEST_F(Pagina1Logic, ShownStreetTypeByNameOrCarrer)
{
    gTitular.Via = QStringLiteral("3");
    EXPECT_EQ(LlegirPagina1().Via, QStringLiteral("Plaça"));
    gTitular.Via = QStringLiteral("  ");
    EXPECT_EQ(LlegirPagina1().Via, QStringLiteral("Carrer"));
    gTitular.Via = QStringLiteral("99");
    EXPECT_EQ(LlegirPagina1().Via, QStringLiteral("Carrer"));
}

// A client's row as the picker takes it: Null columns empty, the street type by
// id or, as the register stores it, by name.
TEST_F(Pagina1Logic, ClientRowAsText)
{
    addClient(1, QStringLiteral("Anna Puig"), QString(), QStringLiteral("2"), QStringLiteral("Major"),
              QStringLiteral("Terrassa"), QStringLiteral("08221"));
    addClient(2, QStringLiteral("Pere Vila"), QStringLiteral("1A"), QStringLiteral("Plaça"), QString(),
              QString(), QString());
    addClient(3, QStringLiteral("Joan Roca"), QString(), QVariant(), QString(), QString(), QString());
    ResultatClient r = LlegirClient(gConexion, 1);
    // ASSERT, as the fields compared next mean something only for a row that was found.
    ASSERT_EQ(r.lectura, LecturaClient::Trobat);
    EXPECT_EQ(r.fitxa.nomVia, QStringLiteral("Avinguda"));
    EXPECT_EQ(r.fitxa.columna(QStringLiteral("DIRECCION")), QStringLiteral("Major"));
    EXPECT_TRUE(r.fitxa.columna(QStringLiteral("dni")).isEmpty());
    EXPECT_TRUE(r.fitxa.columna(QStringLiteral("piso")).isEmpty());
    EXPECT_EQ(LlegirClient(gConexion, 2).fitxa.nomVia, QStringLiteral("Plaça"));
    EXPECT_EQ(LlegirClient(gConexion, 3).fitxa.nomVia, QStringLiteral("Carrer"));
    // A key without a row has a result of its own, so it is not mistaken for a client with empty
    // columns.
    EXPECT_EQ(LlegirClient(gConexion, 9).lectura, LecturaClient::NoTrobat);
}

} // namespace
} // namespace vorlu::test
