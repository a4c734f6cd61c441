/*
 * Checks how clients are stored, read, deleted and searched, by calling the functions directly on
 * a copy of the real database. AceptarCliente checks and tidies the typed fields, asks where the
 * identity number looks wrong, and writes under a new or a chosen key; EliminarCliente first looks
 * for a table that uses the client. The tests compare the returned result, the boxes shown and the
 * rows left in Clientes. When AceptarCliente meets a database failure it shows no box but leaves
 * the error pending in the ErrorScope. tecleados is the typed input and kGuardado the row it must
 * become.
 */
#include "core/mVariables.h"
#include "masterdata/Clientes.h"
#include "platform/db/Recordset.h"
#include "platform/error/ErrorScope.h"
#include "tests/masterdata/MasterdataFixture.h"
#include "tests/support/OtherCopy.h"
#include "tests/support/StatementHook.h"

namespace vorlu::test {
namespace {

// 12345678Z passes the identity check.
CamposCliente tecleados()
{
    // The texts carry what storing must tidy: blanks at the ends, dots and dashes in the numbers,
    // names in lower case. kGuardado is the same client after that, so a change to one needs a
    // change to the other.
    CamposCliente c;
    c.titular = QStringLiteral("  maria puig  ");
    c.dni = QStringLiteral(" 12.345.678-z ");
    c.tipusvia = QStringLiteral("Avinguda");
    c.direccion = QStringLiteral("  Diagonal ");
    c.numero = QStringLiteral(" 12 ");
    c.piso = QStringLiteral("3 ");
    c.puerta = QStringLiteral(" 2a");
    c.poblacion = QStringLiteral(" l'hospitalet ");
    c.codigopostal = QStringLiteral(" 08901 ");
    c.provincia = QStringLiteral(" barcelona ");
    c.telefono = QStringLiteral(" 93-123.45 67 ");
    c.fax = QStringLiteral("93.000.00.00");
    // Only separators are removed, not letters: this is stored as 600ext1.
    c.movil = QStringLiteral("600 ext-1");
    return c;
}

// Its helpers write and read rows with plain SQL, apart from the functions under test, so that
// AceptarCliente and LeerCliente are not checked against themselves.
class ClientesTest : public MasterdataTest
{
protected:
    // Names three columns only. A Null variant for dni gives a client without an identity number.
    void addClient(int id, const QString& titular, const QVariant& dni = QStringLiteral("12345678Z"))
    {
        exec(QStringLiteral("INSERT INTO Clientes (IdCliente, titular, dni) VALUES (?, ?, ?)"),
             {id, titular, dni});
    }
    // A failed query fails the test by itself, even where the count it returns happens to be the
    // expected one.
    int count(const QString& sql, const QVariantList& params = {})
    {
        ErrorScope scope;
        db::Recordset rs = gConexion.openRecordset(sql, params);
        EXPECT_FALSE(scope.pending()) << scope.failure().description.toStdString();
        return rs.RecordCount();
    }
    // The row of the key as text, columns in the register's order.
    QStringList row(int id)
    {
        ErrorScope scope;
        db::Recordset rs =
            gConexion.openRecordset(QStringLiteral("SELECT * FROM Clientes WHERE IdCliente = ?"), {id});
        // A missing row gives an empty list, which cannot equal an expected row of thirteen
        // columns.
        if (rs.RecordCount() != 1)
            return {};
        QStringList out;
        // A Null column is written as <null>, so that it is not taken for an empty text. The order
        // of the names must stay that of kGuardado.
        for (const char* c : {"titular", "dni", "tipusvia", "direccion", "numero", "piso", "puerta",
                              "poblacion", "codigopostal", "provincia", "telefono", "fax", "movil"})
            out << (rs.IsNull(c) ? QStringLiteral("<null>") : rs.asString(c));
        return out;
    }
    // Titulars the grid query finds for a search text, in the table's order.
    QStringList search(const QString& text)
    {
        ErrorScope scope;
        // Runs the query exactly as it was built, the searched text passed through its parameters.
        const ConsultaClientes q = ConsultaBusqueda(text);
        db::Recordset rs = gConexion.openRecordset(q.sql, q.params);
        EXPECT_FALSE(scope.pending()) << scope.failure().description.toStdString();
        QStringList out;
        for (; !rs.IsEOF(); rs.MoveNext())
            out << rs.asString("Titular");
        return out;
    }
};

// What tecleados becomes, in the column order of row(): titular, town and province in upper case,
// the address trimmed but otherwise as typed, and the numbers without separators, so that
// "93-123.45 67" gives 931234567.
const QStringList kGuardado = {
    QStringLiteral("MARIA PUIG"), QStringLiteral("12345678Z"),    QStringLiteral("Avinguda"),
    QStringLiteral("Diagonal"),   QStringLiteral("12"),           QStringLiteral("3"),
    QStringLiteral("2a"),         QStringLiteral("L'HOSPITALET"), QStringLiteral("08901"),
    QStringLiteral("BARCELONA"),  QStringLiteral("931234567"),    QStringLiteral("930000000"),
    QStringLiteral("600ext1")};

TEST_F(ClientesTest, AddStoresTheTreatedFieldsUnderTheNextKey)
{
    ErrorScope scope;
    // Adding needs no chosen client, hence the empty key; the new one is taken from the table.
    const Aceptacion a = AceptarCliente(modo::Afegir, QString(), tecleados());
    EXPECT_EQ(a.resultado, ResultadoAceptar::Guardado);
    EXPECT_EQ(a.idCliente, QStringLiteral("1")); // first client of an empty table
    EXPECT_EQ(row(1), kGuardado);
    EXPECT_EQ(dialogs.messageTexts(), QStringList{QStringLiteral("Client Afegit")});
    EXPECT_EQ(dialogs.lastMessage().icon, MsgIcon::Information);
    EXPECT_EQ(dialogs.lastMessage().title, QStringLiteral("Clients"));

    // Keys 1 and 7 are now in use. The next is 8, one past the largest; the gap from 2 to 6 is not
    // filled.
    addClient(7, QStringLiteral("ALTRE"));
    EXPECT_EQ(AceptarCliente(modo::Afegir, QStringLiteral("7"), tecleados()).idCliente, QStringLiteral("8"));
    EXPECT_EQ(row(8), kGuardado);
    EXPECT_FALSE(scope.pending());
}

TEST_F(ClientesTest, ModifyRewritesTheChosenClientOnly)
{
    addClient(3, QStringLiteral("VELL"));
    addClient(4, QStringLiteral("ALTRE"));
    const Aceptacion a = AceptarCliente(modo::Modificar, QStringLiteral("3"), tecleados());
    EXPECT_EQ(a.resultado, ResultadoAceptar::Guardado);
    EXPECT_EQ(a.idCliente, QStringLiteral("3"));
    EXPECT_EQ(row(3), kGuardado);
    // The neighbouring client shows that the update is limited to the chosen key.
    EXPECT_EQ(row(4).value(0), QStringLiteral("ALTRE"));
    EXPECT_EQ(count(QStringLiteral("SELECT * FROM Clientes")), 2);
    EXPECT_EQ(dialogs.messageTexts(), QStringList{QStringLiteral("Client Actualitzat")});
    EXPECT_EQ(dialogs.lastMessage().icon, MsgIcon::Information);

    // A key that no row has: nothing written, nothing said.
    dialogs.clear();
    // A result apart from Rechazado: the fields were accepted, but there was no row to change.
    EXPECT_EQ(AceptarCliente(modo::Modificar, QStringLiteral("9"), tecleados()).resultado,
              ResultadoAceptar::SinEscribir);
    EXPECT_TRUE(dialogs.calls().isEmpty());
    EXPECT_EQ(count(QStringLiteral("SELECT * FROM Clientes")), 2);
}

TEST_F(ClientesTest, ReadThenWriteBackKeepsTheClient)
{
    // The values are already in their stored form, so tidying them a second time must change
    // nothing.
    exec(QStringLiteral(
        "INSERT INTO Clientes (IdCliente, titular, dni, tipusvia, direccion, numero, piso, puerta, "
        "poblacion, codigopostal, provincia, telefono, fax, movil) VALUES "
        "(5, 'ANNA ROCA', '12345678Z', 'Passeig', 'Gràcia', '1', '2', '3', 'GIRONA', '17001', "
        "'GIRONA', '972000000', '972000001', '600000000')"));
    const QStringList before = row(5);
    const auto leido = LeerCliente(5);
    ASSERT_TRUE(leido);
    EXPECT_EQ(leido->IdCliente, QStringLiteral("5"));
    CamposCliente c = leido->campos;
    // The street type is read apart from the other fields and has to pass through ViaModificar,
    // which gives the name to show; without this step it would be missing from what is written
    // back.
    c.tipusvia = ViaModificar(leido->tipusvia);
    EXPECT_EQ(c.tipusvia, QStringLiteral("Passeig"));
    EXPECT_EQ(AceptarCliente(modo::Modificar, leido->IdCliente, c).resultado, ResultadoAceptar::Guardado);
    EXPECT_EQ(row(5), before);
    EXPECT_EQ(LeerCliente(6), std::nullopt);
}

TEST_F(ClientesTest, NullColumnsReadAsEmptyFields)
{
    exec(QStringLiteral("INSERT INTO Clientes (IdCliente, titular) VALUES (2, 'NOMÉS NOM')"));
    ErrorScope scope;
    const auto leido = LeerCliente(2);
    ASSERT_TRUE(leido);
    EXPECT_FALSE(scope.pending()) << scope.failure().description.toStdString();
    EXPECT_EQ(leido->campos.titular, QStringLiteral("NOMÉS NOM"));
    for (const QString* f : {&leido->campos.dni, &leido->campos.direccion, &leido->campos.provincia,
                             &leido->campos.movil, &leido->campos.codigopostal})
        EXPECT_TRUE(f->isEmpty());
    // Unlike the other fields, a missing street type stays Null until ViaModificar turns it into
    // Carrer.
    EXPECT_TRUE(leido->tipusvia.isNull());
    EXPECT_EQ(ViaModificar(leido->tipusvia), QStringLiteral("Carrer"));
}

TEST_F(ClientesTest, ModifyLooksTheStreetTypeUpByName)
{
    // Blanks and letter case do not count, and the name comes back as the table spells it. A text
    // that is no known name gives Carrer.
    EXPECT_EQ(ViaModificar(QStringLiteral(" avinguda ")), QStringLiteral("Avinguda"));
    EXPECT_EQ(ViaModificar(QStringLiteral("AV")), QStringLiteral("Carrer")); // an Id is no name
    EXPECT_EQ(ViaModificar(QStringLiteral("Ronda de dalt")), QStringLiteral("Carrer"));
    EXPECT_EQ(ViaModificar(QString()), QStringLiteral("Carrer"));
}

// One input that must be refused, with the box that says why. The texts are UTF-8 and are decoded
// in the test.
struct RefusalCase
{
    // Becomes part of the test's name, so it must be unique and keep to letters, digits and
    // underscores.
    const char* name;
    const char* titular;
    const char* dni;
    // nullopt where the refusal comes without a question.
    std::optional<MsgResult> answer; // to the identity-number question
    const char* message;             // the first box shown
};

// Joins the parameter to the client fixture, so that each refusal runs on a database of its own.
class AcceptRefusals : public ClientesTest, public ::testing::WithParamInterface<RefusalCase>
{
};

TEST_P(AcceptRefusals, NothingIsWritten)
{
    const RefusalCase& c = GetParam();
    // An answer is queued only for the cases that ask, so none is left over in the others.
    if (c.answer)
        dialogs.answer(*c.answer);
    CamposCliente campos = tecleados();
    campos.titular = QString::fromUtf8(c.titular);
    campos.dni = QString::fromUtf8(c.dni);
    const Aceptacion a = AceptarCliente(modo::Afegir, QString(), campos);
    EXPECT_EQ(a.resultado, ResultadoAceptar::Rechazado);
    EXPECT_TRUE(a.idCliente.isEmpty());
    EXPECT_EQ(count(QStringLiteral("SELECT * FROM Clientes")), 0);
    // Exactly one box, as the first refusal ends the check. With both fields empty it is the
    // identity number that is named, so that one is looked at before the titular.
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.messages().first().text, QString::fromUtf8(c.message));
    EXPECT_EQ(dialogs.messages().first().icon, MsgIcon::Critical);
}

// 12345678A ends in the wrong letter and is asked about as a DNI/NIF; 123 is too short and gets
// the wording that names NIE and CIF too. In both cases it is the answer No that refuses.
INSTANTIATE_TEST_SUITE_P(
    Clientes, AcceptRefusals,
    ::testing::Values(RefusalCase{"BothEmpty", "", "", std::nullopt, "El DNI/CIF no pot estar buit"},
                      RefusalCase{"EmptyDni", "MARIA", "", std::nullopt, "El DNI/CIF no pot estar buit"},
                      RefusalCase{"EmptyTitular", "", "12345678Z", std::nullopt,
                                  "El Titular no pot estar buit"},
                      RefusalCase{"BadDniAnsweredNo", "MARIA", "12345678A", MsgResult::No,
                                  "El DNI/NIF no és correcte, vol continuar?"},
                      RefusalCase{"ShortNumberAnsweredNo", "MARIA", "123", MsgResult::No,
                                  "El DNI/NIF/NIE/CIF no és correcte, vol continuar?"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClientesTest, AWrongNumberAcceptedAnywayIsStoredNormalised)
{
    // Yes lets a number through that fails the check. It is still tidied before storing: "
    // 12.345.678-a " becomes 12345678A.
    dialogs.answer(MsgResult::Yes);
    CamposCliente campos = tecleados();
    campos.dni = QStringLiteral(" 12.345.678-a ");
    EXPECT_EQ(AceptarCliente(modo::Afegir, QString(), campos).resultado, ResultadoAceptar::Guardado);
    EXPECT_EQ(row(1).value(1), QStringLiteral("12345678A"));
    // Two boxes in turn: first the question, titled Error, then the notice that the client was
    // added.
    EXPECT_EQ(dialogs.messages().first().title, QStringLiteral("Error"));
    EXPECT_EQ(dialogs.lastMessage().text, QStringLiteral("Client Afegit"));
}

TEST_F(ClientesTest, NewKeyIsLargestPlusOneAndReturnsAfterTheLargestIsDeleted)
{
    // An empty table gives 1; keys 1 and 5 give 6; with 5 deleted the next is 2. Keys are thus
    // handed out again, and a row elsewhere that still named a deleted client could come to point
    // at another one.
    EXPECT_EQ(NuevoIdCliente(gConexion), std::optional<qint16>(1));
    addClient(1, QStringLiteral("A"));
    addClient(5, QStringLiteral("B"));
    EXPECT_EQ(NuevoIdCliente(gConexion), std::optional<qint16>(6));
    exec(QStringLiteral("DELETE FROM Clientes WHERE IdCliente = 5"));
    EXPECT_EQ(NuevoIdCliente(gConexion), std::optional<qint16>(2));
}

// Two copies of the program add a client at once: the other copy's add meets
// this one's right after its key is read. The key is taken under the write
// lock, so the other waits and takes the next: both clients are stored, and
// nobody is told that a titular exists.
TEST_F(ClientesTest, TwoCopiesAddingAtOnceStoreBoth)
{
    addClient(1, QStringLiteral("PRIMER"));
    // A second user of the same database file, to compete with gConexion for the write lock.
    OtherCopy altra(folder.file(QStringLiteral("vorlu.mdb")));
    // Set inside the hook: true when the other copy's insert could not go through at once.
    bool waited = false;
    // Waits for the statement that reads the largest key, recognised by ultimId, and steps in
    // before the one that follows. That is the moment when two copies could both hold the same new
    // key.
    StatementHook between(
        gConexion, QStringLiteral("ultimId"),
        [&] {
            waited = !altra.write({QStringLiteral("INSERT INTO Clientes (IdCliente, titular, dni) SELECT "
                                                  "MAX(IdCliente) + 1, 'ALTRA', '11111111H' FROM Clientes")});
        },
        StatementHook::When::Next);
    const Aceptacion a = AceptarCliente(modo::Afegir, QString(), tecleados());
    // Had the hook not run, the rest could pass without the two copies ever having met.
    EXPECT_TRUE(between.ran());
    EXPECT_TRUE(waited);
    // The lock is free by now, so the waiting insert can be finished. Its MAX + 1 counts this
    // copy's key 2 and gives 3.
    altra.afterLock();
    EXPECT_EQ(a.resultado, ResultadoAceptar::Guardado);
    EXPECT_EQ(a.idCliente, QStringLiteral("2"));
    EXPECT_EQ(row(2), kGuardado);
    EXPECT_EQ(row(3).value(0), QStringLiteral("ALTRA"));
    EXPECT_EQ(dialogs.messageTexts(), QStringList{QStringLiteral("Client Afegit")});
}

TEST_F(ClientesTest, NoKeyLeftIsAnErrorNeverAReusedKey)
{
    // The largest value a qint16 holds, so one more does not fit.
    addClient(32767, QStringLiteral("DARRER"));
    {
        // A scope of its own, so that this overflow is not mistaken for the failure that
        // AceptarCliente must leave in the next one.
        ErrorScope scope;
        EXPECT_EQ(NuevoIdCliente(gConexion), std::nullopt);
        EXPECT_EQ(scope.failure().number, err::Overflow);
    }
    ErrorScope scope;
    const Aceptacion a = AceptarCliente(modo::Afegir, QString(), tecleados());
    EXPECT_EQ(a.resultado, ResultadoAceptar::Rechazado);
    EXPECT_TRUE(scope.pending());
    EXPECT_EQ(count(QStringLiteral("SELECT * FROM Clientes")), 1);
    EXPECT_TRUE(dialogs.messages().isEmpty()); // the caller shows the failure
    // Modifying still works.
    scope.clear();
    // Modifying keeps the client's key and asks for no new one, so a used-up range does not stop
    // it. The scope was cleared for the last check to see only this call.
    EXPECT_EQ(AceptarCliente(modo::Modificar, QStringLiteral("32767"), tecleados()).resultado,
              ResultadoAceptar::Guardado);
    EXPECT_FALSE(scope.pending());
}

TEST_F(ClientesTest, AFailedWriteIsNoSuccess)
{
    // With the table gone the fields are still good and only the database fails. There must be no
    // notice of success, and the pending error is what the caller has to go by.
    exec(QStringLiteral("DROP TABLE Clientes"));
    ErrorScope scope;
    const Aceptacion a = AceptarCliente(modo::Afegir, QString(), tecleados());
    EXPECT_EQ(a.resultado, ResultadoAceptar::Rechazado);
    EXPECT_TRUE(scope.pending());
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(ClientesTest, AcceptWithoutAKeyToActOn)
{
    // An empty key means that no client was chosen, which is refused with a message; a key that
    // merely has no row gives SinEscribir and stays silent.
    EXPECT_EQ(AceptarCliente(modo::Modificar, QString(), tecleados()).resultado, ResultadoAceptar::Rechazado);
    EXPECT_EQ(dialogs.lastMessage().text,
              QStringLiteral("No ha seleccionat cap opció (afegir, eliminar, modificar)"));
    EXPECT_EQ(count(QStringLiteral("SELECT * FROM Clientes")), 0);
}

// The parameter is the name of a table that refers to clients through IdCliente.
class DeleteRefusal : public ClientesTest, public ::testing::WithParamInterface<const char*>
{
};

TEST_P(DeleteRefusal, AClientNamedByACertificateStays)
{
    const QString table = QString::fromLatin1(GetParam());
    addClient(4, QStringLiteral("en ús"));
    addClient(5, QStringLiteral("lliure"));
    // The table's name is put into the SQL text, because a statement parameter can stand for a
    // value but not for a table.
    exec(QStringLiteral("INSERT INTO %1 (IdProyecto, IdCliente) VALUES (1, 4)").arg(table));
    // The answer is the name of the table that uses the client, or an empty text when none does.
    EXPECT_EQ(TablaQueUsaCliente(4), table);
    EXPECT_EQ(TablaQueUsaCliente(5), QString());

    // Passed by reference and set to Eliminar when the question is asked. Starting from Modificar
    // shows that a client in use is refused before that.
    qint16 Modo = modo::Modificar;
    EXPECT_EQ(EliminarCliente(QStringLiteral("4"), QStringLiteral("en ús"), Modo), ResultadoEliminar::EnUso);
    EXPECT_EQ(Modo, modo::Modificar); // no question asked
    ASSERT_EQ(dialogs.messages().size(), 1);
    // The name is shown in upper case, accent included: "en ús" becomes "EN ÚS".
    EXPECT_EQ(dialogs.lastMessage().text, QStringLiteral("El Client EN ÚS no es pot eliminar"));
    EXPECT_EQ(dialogs.lastMessage().icon, MsgIcon::Critical);
    EXPECT_EQ(dialogs.lastMessage().title, QStringLiteral("Clients"));
    EXPECT_EQ(count(QStringLiteral("SELECT * FROM Clientes WHERE IdCliente = 4")), 1);
}

// A further table that refers to clients needs a place in this list as well as in the check.
INSTANTIATE_TEST_SUITE_P(Clientes, DeleteRefusal,
                         ::testing::Values("Rite", "RiteES", "Mante", "Petroleos", "Siete", "Frigo"));

TEST_F(ClientesTest, ACheckThatCannotRunRefusesTheDelete)
{
    addClient(4, QStringLiteral("X"));
    // With one table missing the check cannot tell whether the client is in use, and that counts
    // as in use. A refusal can be repeated later, while a wrong delete would leave a certificate
    // without its client.
    exec(QStringLiteral("DROP TABLE Siete"));
    qint16 Modo = modo::Modificar;
    EXPECT_EQ(EliminarCliente(QStringLiteral("4"), QStringLiteral("x"), Modo), ResultadoEliminar::EnUso);
    EXPECT_EQ(dialogs.messageTexts(), QStringList{QStringLiteral("El Client X no es pot eliminar")});
    EXPECT_EQ(count(QStringLiteral("SELECT * FROM Clientes")), 1);
}

TEST_F(ClientesTest, DeleteAsksThenDeletes)
{
    addClient(4, QStringLiteral("Joan"));
    addClient(5, QStringLiteral("Pere"));

    // Starts at Afegir, so that the change to Eliminar can be seen. It is made when the question
    // is put and stays after a No.
    qint16 Modo = modo::Afegir;
    dialogs.answer(MsgResult::No);
    EXPECT_EQ(EliminarCliente(QStringLiteral("4"), QStringLiteral("Joan"), Modo),
              ResultadoEliminar::NoConfirmado);
    EXPECT_EQ(Modo, modo::Eliminar);
    const MessageRequest question = dialogs.lastMessage();
    EXPECT_EQ(question.text, QStringLiteral("Atenció, el Client  JOAN  s'eliminarà. Continuar?"));
    EXPECT_EQ(question.buttons, MsgButtons::YesNo);
    EXPECT_EQ(question.icon, MsgIcon::Question);
    EXPECT_EQ(question.defaultButton, 1);
    EXPECT_EQ(question.title, QStringLiteral("Vorlu"));
    EXPECT_EQ(count(QStringLiteral("SELECT * FROM Clientes")), 2);

    // Forgets the first round, so that the last message below can only come from the second.
    dialogs.clear();
    dialogs.answer(MsgResult::Yes);
    EXPECT_EQ(EliminarCliente(QStringLiteral("4"), QStringLiteral("Joan"), Modo),
              ResultadoEliminar::Eliminado);
    EXPECT_EQ(dialogs.lastMessage().text, QStringLiteral("Client Eliminat"));
    EXPECT_EQ(dialogs.lastMessage().icon, MsgIcon::Information);
    EXPECT_EQ(count(QStringLiteral("SELECT * FROM Clientes WHERE IdCliente = 4")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT * FROM Clientes WHERE IdCliente = 5")), 1);

    dialogs.clear();
    // An empty key ends with a single notice: no question is asked, though Modo still says
    // Eliminar from before.
    EXPECT_EQ(EliminarCliente(QString(), QString(), Modo), ResultadoEliminar::SinCliente);
    EXPECT_EQ(dialogs.messageTexts(), QStringList{QStringLiteral("No ha seleccionat cap Client")});
}

TEST_F(ClientesTest, SearchMatchesTheTypedTextLiterally)
{
    // Counts the keys, and stays the number of clients added through addClient.
    int id = 0;
    // Names chosen in pairs that a wildcard would confuse: 100% beside 1000, A_B beside AXB, NÚM#1
    // beside NÚM 1. In LIKE patterns *, ? and # are special to Jet, % and _ to standard SQL.
    for (const char* t : {"CAL PERE", "D'ARC SL", "100% SOLAR", "1000 SOLAR", "A_B", "AXB", "ÀNGEL COSTA",
                          "ANGEL ROS", "ESTRELLA*", "PREGUNTA?", "NÚM#1", "NÚM 1", "BARRA\\INVERSA"}) {
        ++id;
        // The identity numbers run from X1 to X13, which lets a search for x2 find one client by
        // number alone.
        addClient(id, QString::fromUtf8(t), QStringLiteral("X%1").arg(id));
    }
    // This client has no number, and the one inserted next has neither number nor name. A
    // comparison with Null is not true in SQL, so an empty search could easily lose them.
    addClient(++id, QStringLiteral("SENSE DNI"), QVariant());
    exec(QStringLiteral("INSERT INTO Clientes (IdCliente) VALUES (99)"));

    const QStringList all = search(QString()); // every client, one without name or number too
    // id is 14 by now, and the row with key 99 makes 15.
    EXPECT_EQ(all.size(), id + 1);
    EXPECT_EQ(all.last(), QString());
    EXPECT_EQ(search(QStringLiteral("d'arc")), QStringList{QStringLiteral("D'ARC SL")});
    EXPECT_EQ(search(QStringLiteral("'")), QStringList{QStringLiteral("D'ARC SL")});
    // Read as a wildcard, the percent sign would bring 1000 SOLAR as well.
    EXPECT_EQ(search(QStringLiteral("0%")), QStringList{QStringLiteral("100% SOLAR")});
    EXPECT_EQ(search(QStringLiteral("%")), QStringList{QStringLiteral("100% SOLAR")});
    EXPECT_EQ(search(QStringLiteral("A_B")), QStringList{QStringLiteral("A_B")});
    EXPECT_EQ(search(QStringLiteral("*")), QStringList{QStringLiteral("ESTRELLA*")});
    EXPECT_EQ(search(QStringLiteral("?")), QStringList{QStringLiteral("PREGUNTA?")});
    EXPECT_EQ(search(QStringLiteral("#1")), QStringList{QStringLiteral("NÚM#1")});
    EXPECT_EQ(search(QStringLiteral("\\")), QStringList{QStringLiteral("BARRA\\INVERSA")});
    // Accents count, letter case does not.
    EXPECT_EQ(search(QStringLiteral("àngel")), QStringList{QStringLiteral("ÀNGEL COSTA")});
    EXPECT_EQ(search(QStringLiteral("angel")), QStringList{QStringLiteral("ANGEL ROS")});
    EXPECT_EQ(search(QStringLiteral("núm")), (QStringList{QStringLiteral("NÚM#1"), QStringLiteral("NÚM 1")}));
    // The identity number is searched too.
    EXPECT_EQ(search(QStringLiteral("x2")), QStringList{QStringLiteral("D'ARC SL")});
    // Found by its name although its number is Null.
    EXPECT_EQ(search(QStringLiteral("sense")), QStringList{QStringLiteral("SENSE DNI")});
    EXPECT_TRUE(search(QStringLiteral("zzz")).isEmpty());
}

TEST_F(ClientesTest, SearchGridColumns)
{
    ErrorScope scope;
    // The names the query gives its columns are compared in order, so renaming or moving one shows
    // here. The table is empty, as the columns can be read without any row.
    const ConsultaClientes q = ConsultaBusqueda(QString());
    db::Recordset rs = gConexion.openRecordset(q.sql, q.params);
    QStringList names;
    for (int i = 0; i < rs.fieldCount(); ++i)
        names << rs.fieldName(i);
    EXPECT_EQ(names, (QStringList{"Id", "Dni", "Titular", "Direcció", "Núm", "Pis", "Porta", "Població",
                                  "Telèfon"}));
}

} // namespace
} // namespace vorlu::test
