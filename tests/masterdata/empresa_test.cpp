/*
 * Exercises the company window's data path against a real database: the check of what was typed,
 * the save into the Empresa and Tecnicos tables, and the reads that bring it back.
 * ComprobarEmpresa yields the identity numbers that GrabarEmpresa takes along with the form, and
 * AceptarEmpresa runs the whole sequence with its questions. The tests share the connection
 * gConexion and the scripted dialogs of the fixture, so answers are queued before the call and the
 * recorded messages are inspected after it. Technicians sit in zero-based slots on the form, while
 * their rows are numbered from 1.
 */
#include "core/mVariables.h"
#include "masterdata/Cargar.h"
#include "masterdata/Empresa.h"
#include "masterdata/Lookups.h"
#include "masterdata/Registros.h"
#include "platform/db/Recordset.h"
#include "platform/error/ErrorScope.h"
#include "tests/masterdata/MasterdataFixture.h"
#include "tests/support/OtherProgramLock.h"

#include <chrono>
#include <sqlite3.h>
#include <thread>

namespace vorlu::test {
namespace {

// Adds a valid starting form and small database readers to the shared fixture. The readers go
// straight to the tables with their own SQL, so a save is judged by what was stored and not by
// what the load functions make of it.
class EmpresaTest : public MasterdataTest
{
protected:
    // A company that passes every check: a valid CIF and one valid technician in slot 1.
    static FichaEmpresa valida()
    {
        FichaEmpresa f;
        f.nombre = QStringLiteral("Calor SL");
        // The last digit is the control digit. For 1234567 the even places give 2+4+6=12, the odd
        // ones doubled with their digits summed give 2+6+1+5=14, and 26 needs 4 more to reach a
        // multiple of ten.
        f.dni = QStringLiteral("B12345674");
        f.via = QStringLiteral("Carrer");
        f.tecnicos[0].nombre = QStringLiteral("Joan");
        f.tecnicos[0].apellidos = QStringLiteral("Puig");
        // The letter follows from the remainder: 12345678 divided by 23 leaves 14, which stands
        // for Z. Changing the letter alone therefore gives a wrong number of the right shape, as
        // 12345678A in the cases below.
        f.tecnicos[0].dni = QStringLiteral("12345678Z");
        // Name, number and card are the three values a slot in use must have; a test that blanks
        // one of them gets the matching message.
        f.tecnicos[0].carnet = QStringLiteral("C1");
        return f;
    }

    // The values of one row, column by column, Null as "<null>".
    QMap<QString, QString> row(const QString& sql)
    {
        QMap<QString, QString> values;
        db::Recordset rs = gConexion.openRecordset(sql);
        EXPECT_EQ(rs.RecordCount(), 1) << sql.toStdString();
        // The expectation above records the failure but does not leave the function, because
        // ASSERT macros only work in functions returning void. This return keeps valueAt from
        // being called without a single row to read; the caller then gets an empty map.
        if (rs.RecordCount() != 1)
            return values;
        // Keys are lower-cased so that tests can write e["dni"] however the column is spelled in
        // the schema. Null becomes a visible marker, which lets a test tell a stored empty text
        // from a column that was not written.
        for (int i = 0; i < rs.fieldCount(); ++i)
            values.insert(rs.fieldName(i).toLower(),
                          rs.valueAt(i).isValid() ? rs.valueAt(i).toString() : QStringLiteral("<null>"));
        return values;
    }

    // Reads the row numbers in ascending order, so the result can be compared with a literal list:
    // {1, 3} means slots 1 and 3 are stored and slot 2 is not.
    QList<int> technicianNumbers()
    {
        QList<int> ids;
        db::Recordset rs =
            gConexion.openRecordset(QStringLiteral("SELECT IdTecnico FROM Tecnicos ORDER BY IdTecnico"));
        for (; !rs.IsEOF(); rs.MoveNext())
            ids << rs.asLong("IdTecnico");
        return ids;
    }

    // Counts the whole table instead of asking for IdEmpresa=1, so a save that added a second
    // company row would show up.
    int companyRows()
    {
        return gConexion.openRecordset(QStringLiteral("SELECT * FROM Empresa")).RecordCount();
    }
};

TEST_F(EmpresaTest, SaveStoresTheNormalisedForms)
{
    // Slot 2 needs a row beforehand, because the save is expected to delete the row of a slot that
    // is no longer in use.
    exec(QStringLiteral("INSERT INTO Tecnicos (IdTecnico, Nombre, Apellidos, Dni, Carnet) "
                        "VALUES (2, 'Pere', 'Roca', '87654321X', 'C2')"));
    FichaEmpresa f;
    f.nombre = QStringLiteral("  Calor SL ");
    // Spaces, hyphens and dots are dropped and the letter is raised, so this must be stored as
    // B12345674. The other fields show the contrast: most are only trimmed, while the e-mail keeps
    // its outer blanks.
    f.dni = QStringLiteral(" b-1234567.4 ");
    f.registro = QStringLiteral(" 123 ");
    f.categoria = QStringLiteral(" IMCA ");
    f.especialidad = QStringLiteral(" Calefaccio ");
    f.via = QStringLiteral(" Avinguda ");
    f.calle = QStringLiteral(" Diagonal ");
    f.numero = QStringLiteral(" 12 ");
    f.piso = QStringLiteral(" 3 ");
    f.puerta = QStringLiteral(" 2a ");
    f.poblacion = QStringLiteral(" Salt ");
    f.codigopostal = QStringLiteral(" 17190 ");
    f.provincia = QStringLiteral(" Girona ");
    f.telefono = QStringLiteral(" 972 00-00.00 ");
    f.fax = QStringLiteral("972-111 111");
    f.movil = QStringLiteral("600.000.000 ext");
    f.inscrita = QStringLiteral(" Gencat ");
    f.email = QStringLiteral(" info@calor.cat ");
    // Slot 1 filled with an empty surname; slot 2 emptied of name, number and card
    // (its surname and category do not keep it); slot 3 filled.
    f.tecnicos[0] = {QStringLiteral("  "),           QStringLiteral(" Joan "), QStringLiteral(" c-12.3 "),
                     QStringLiteral("12.345.678-z"), QStringLiteral(" ITE "),  QStringLiteral(" Gencat "),
                     QStringLiteral(" PE-1 "),       QStringLiteral(" ICAEN ")};
    f.tecnicos[1].apellidos = QStringLiteral("Roca");
    f.tecnicos[1].categoria = QStringLiteral("IMCL");
    f.tecnicos[2] = {QStringLiteral(" Puig "),
                     QStringLiteral("Anna"),
                     QStringLiteral("C3"),
                     QStringLiteral("x1234567l"),
                     {},
                     {},
                     {},
                     {}};

    dialogs.answer(MsgResult::Yes); // the save question
    const std::optional<DocumentosEmpresa> docs = ComprobarEmpresa(f);
    // Must stop the test here on failure: the next line dereferences the optional, which is
    // undefined when it is empty.
    ASSERT_TRUE(docs);
    ASSERT_TRUE(GrabarEmpresa(f, *docs));

    const auto e = row(QStringLiteral("SELECT * FROM Empresa WHERE IdEmpresa=1"));
    EXPECT_EQ(e["nombre"], "Calor SL");
    EXPECT_EQ(e["dni"], "B12345674");
    // An all-digit registration number is padded with zeros to nine places, so 123 gains six of
    // them.
    EXPECT_EQ(e["registro"], "000000123");
    EXPECT_EQ(e["categoria"], "IMCA");
    EXPECT_EQ(e["especialidad"], "Calefaccio");
    // The form holds the street type in words and the table holds its code. Reading the row back
    // through LeerEmpresa turns the code into words again.
    EXPECT_EQ(e["via"], "AV");
    EXPECT_EQ(e["calle"], "Diagonal");
    EXPECT_EQ(e["numero"], "12");
    EXPECT_EQ(e["piso"], "3");
    EXPECT_EQ(e["puerta"], "2a");
    EXPECT_EQ(e["poblacion"], "Salt");
    EXPECT_EQ(e["codigopostal"], "17190");
    EXPECT_EQ(e["provincia"], "Girona");
    EXPECT_EQ(e["telefono"], "972000000");
    EXPECT_EQ(e["fax"], "972111111");
    EXPECT_EQ(e["movil"], "600000000ext"); // case kept
    EXPECT_EQ(e["inscrita"], "Gencat");
    EXPECT_EQ(e["email"], " info@calor.cat "); // as typed
    // These columns are written as empty text; a Null would come back from row() as its marker and
    // fail the comparison.
    for (const char* campo : {"campo1", "campo2", "campo3", "campo4", "campo5"})
        EXPECT_EQ(e[campo], "") << campo;

    EXPECT_EQ(technicianNumbers(), QList<int>({1, 3}));
    const auto t1 = row(QStringLiteral("SELECT * FROM Tecnicos WHERE IdTecnico=1"));
    EXPECT_EQ(t1["nombre"], "Joan");
    EXPECT_EQ(t1["apellidos"], " ");
    EXPECT_EQ(t1["dni"], "12345678Z");
    EXPECT_EQ(t1["carnet"], "C123");
    EXPECT_EQ(t1["categoria"], "ITE");
    EXPECT_EQ(t1["expedit1"], "Gencat");
    EXPECT_EQ(t1["identificador"], "PE-1");
    EXPECT_EQ(t1["expedit2"], "ICAEN");
    // The save writes back into the form it is given: a surname of blanks becomes one single blank
    // both in the row and here. Callers must therefore pass a form they accept seeing changed.
    EXPECT_EQ(f.tecnicos[0].apellidos, " "); // the window shows the blank
    const auto t3 = row(QStringLiteral("SELECT * FROM Tecnicos WHERE IdTecnico=3"));
    EXPECT_EQ(t3["apellidos"], " Puig "); // as typed
    EXPECT_EQ(t3["dni"], "X1234567L");
}

TEST_F(EmpresaTest, SaveUpdatesTheExistingRows)
{
    // Both rows exist already, with values in columns the new form leaves empty. The save must
    // overwrite them instead of adding rows or keeping leftovers such as '600' and 'old'.
    exec(QStringLiteral("INSERT INTO Empresa (IdEmpresa, nombre, movil) VALUES (1, 'Vella', '600')"));
    exec(QStringLiteral("INSERT INTO Tecnicos (IdTecnico, Nombre, Apellidos, Dni, Carnet, Expedit2) "
                        "VALUES (1, 'Vell', 'X', '1', '1', 'old')"));
    FichaEmpresa f = valida();
    f.registro = QStringLiteral("123456789");
    // Calling the save directly skips the checks and the question, so no answer is queued and no
    // dialog may appear. The second argument gives the company's number first and then the
    // technicians' numbers in slot order.
    ASSERT_TRUE(GrabarEmpresa(f, {QStringLiteral("B12345674"), {QStringLiteral("12345678Z")}}));
    EXPECT_EQ(companyRows(), 1);
    const auto e = row(QStringLiteral("SELECT * FROM Empresa WHERE IdEmpresa=1"));
    EXPECT_EQ(e["nombre"], "Calor SL");
    EXPECT_EQ(e["movil"], "");
    EXPECT_EQ(e["registro"], "123456789");
    EXPECT_EQ(e["via"], "C");
    const auto t = row(QStringLiteral("SELECT * FROM Tecnicos WHERE IdTecnico=1"));
    EXPECT_EQ(t["nombre"], "Joan");
    EXPECT_EQ(t["expedit2"], "");
    EXPECT_TRUE(dialogs.calls().isEmpty());
}

// Text is trimmed first. If only digits remain they are padded to nine places, and otherwise the
// trimmed text stays as it is: the comma in 12,5 is enough to prevent padding, and an empty text
// stays empty instead of becoming nine zeros.
TEST(FormatearRegistroTest, OnlyDigitsTakeThePicture)
{
    EXPECT_EQ(FormatearRegistro(QStringLiteral(" 123 ")), "000000123");
    EXPECT_EQ(FormatearRegistro(QStringLiteral("000123")), "000000123");
    EXPECT_EQ(FormatearRegistro(QStringLiteral("123456789")), "123456789");
    EXPECT_EQ(FormatearRegistro(QString()), "");
    EXPECT_EQ(FormatearRegistro(QStringLiteral(" B-123 ")), "B-123");
    EXPECT_EQ(FormatearRegistro(QStringLiteral("12,5")), "12,5");
}

// The comparison ignores case and the last match wins, so carrer matches entries 1 and 3 and gives
// 3. Without a match the first entry is chosen, and -1 is left for a list that has no entry to
// choose.
TEST(EntradaViaTest, LastEqualEntryElseTheFirst)
{
    const QStringList vias{"Avinguda", "Carrer", "Passeig", "CARRER"};
    EXPECT_EQ(EntradaVia(vias, QStringLiteral("carrer")), 3);
    EXPECT_EQ(EntradaVia(vias, QStringLiteral("Passeig")), 2);
    EXPECT_EQ(EntradaVia(vias, QStringLiteral("Ronda")), 0);
    EXPECT_EQ(EntradaVia({}, QStringLiteral("Carrer")), -1);
}

// One Acceptar: what is typed, the answers given, the messages expected in order
// and whether it reaches the save.
struct AcceptarCase
{
    const char* name;
    // Applied to a form that is valid as it stands, so a case states only its departure from it.
    std::function<void(FichaEmpresa&)> edit;
    // Queued before the call and used up in order, one for each question. Boxes that only offer OK
    // need no entry here.
    QList<MsgResult> answers;
    // Leaves out the restart notice, which the test body adds itself when the case saves.
    QStringList messages;
    bool saves;
};

// Found by GoogleTest through the namespace of AcceptarCase, so it must stay beside the type.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const AcceptarCase& c, std::ostream* os)
{
    *os << c.name;
}

// The texts several cases share. They are compared in full, accents included, so a change of
// wording in the dialogs has to be repeated here.
const QString kPregunta = QStringLiteral("Està segur que vol guardar les dades de l'empresa i tècnic/s?");
const QString kNom = QStringLiteral("El Nom del tècnic és obligatori");
const QString kCarnet = QStringLiteral(
    "El carnet del tècnic és obligatori. En el cas de no tenir-ne, introdueixi el DNI un altre cop");
const QString kDni = QStringLiteral("El Dni del tècnic és obligatori");

// Joins the database and dialog fixture with the case parameter, so each case runs on its own
// fixture object.
class AcceptarTest : public EmpresaTest, public ::testing::WithParamInterface<AcceptarCase>
{
};

TEST_P(AcceptarTest, AsksInOrderAndStopsWhereItShould)
{
    const AcceptarCase& c = GetParam();
    FichaEmpresa f = valida();
    c.edit(f);
    for (const MsgResult a : c.answers)
        dialogs.answer(a);
    // The result tells the caller whether to end the program, which is wanted only after a
    // successful save.
    const bool fin = AceptarEmpresa(f);
    QStringList expected = c.messages;
    if (c.saves)
        expected << kAvisoReiniciar;
    // Compares the complete list, so a surplus message or a changed order fails as well as a
    // missing one.
    EXPECT_EQ(dialogs.messageTexts(), expected);
    EXPECT_EQ(fin, c.saves);
    // Checks the table as well as the return value: a refused or abandoned form must leave no
    // company row behind.
    EXPECT_EQ(companyRows(), c.saves ? 1 : 0);
}

// The cases fix the order of the checks: company number, then the slots from 1 to 5, then the save
// question. A wrong number is a question the user may override, while a missing value ends the
// attempt. The last argument makes each case name part of the test name, so names must be unique
// and contain only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, AcceptarTest,
    ::testing::Values(
        AcceptarCase{"AllValid", [](FichaEmpresa&) {}, {MsgResult::Yes}, {kPregunta}, true},
        AcceptarCase{"QuestionAnsweredNo", [](FichaEmpresa&) {}, {MsgResult::No}, {kPregunta}, false},
        AcceptarCase{"CompanyNumberEmpty",
                     [](FichaEmpresa& f) { f.dni = QStringLiteral(" -. "); },
                     {},
                     {QStringLiteral("El DNI/NIF/NIE/CIF de l'empresa és obligatori")},
                     false},
        AcceptarCase{"CompanyNumberWrongNo",
                     [](FichaEmpresa& f) { f.dni = QStringLiteral("12345678A"); },
                     {MsgResult::No},
                     {QStringLiteral("El DNI/NIF de l'empresa no és correcte, vol continuar?")},
                     false},
        AcceptarCase{"EveryNumberWrongAnsweredYes",
                     [](FichaEmpresa& f) {
                         // The shape of the number picks the wording. Eight digits and a letter
                         // are called DNI/NIF, a leading X gives CIF o NIE, and ten digits or a
                         // bare 1234 fit neither and get the long form. Four overridden numbers
                         // plus the save question make the five answers.
                         f.dni = QStringLiteral("1234567890");
                         f.tecnicos[0].dni = QStringLiteral("12345678A");
                         // Copying slot 1 fills name and card, so the slot gets past the
                         // missing-value checks and only its number is questioned. Slots 2 and 4
                         // stay empty and raise no message.
                         f.tecnicos[2] = f.tecnicos[0];
                         f.tecnicos[2].dni = QStringLiteral("X1234567A");
                         f.tecnicos[4] = f.tecnicos[0];
                         f.tecnicos[4].dni = QStringLiteral("1234");
                     },
                     {MsgResult::Yes, MsgResult::Yes, MsgResult::Yes, MsgResult::Yes, MsgResult::Yes},
                     {QStringLiteral("El DNI/NIF/NIE/CIF de l'empresa no és correcte, vol continuar?"),
                      QStringLiteral("El DNI/NIF del tècnic 1 no és correcte, vol continuar?"),
                      QStringLiteral("El CIF o NIE del tècnic 3 no és correcte, vol continuar?"),
                      QStringLiteral("El DNI/NIF/NIE/CIF del tècnic 5 no és correcte, vol continuar?"),
                      kPregunta},
                     true},
        AcceptarCase{"TechnicianNumberAnsweredNoStops",
                     [](FichaEmpresa& f) {
                         // Slot 2 is complete but has a wrong number, and the No given to its
                         // question must end the checks before slot 4 is looked at. Otherwise the
                         // name alone in slot 4 would raise a second message.
                         f.tecnicos[1] = f.tecnicos[0];
                         f.tecnicos[1].dni = QStringLiteral("X1234567A");
                         f.tecnicos[3].nombre = QStringLiteral("Anna"); // never reached
                     },
                     {MsgResult::No},
                     {QStringLiteral("El CIF o NIE del tècnic 2 no és correcte, vol continuar?")},
                     false},
        AcceptarCase{"OnlyANumber",
                     [](FichaEmpresa& f) { f.tecnicos[1].dni = QStringLiteral("12345678Z"); },
                     {},
                     {kNom},
                     false},
        AcceptarCase{"NameAndNumberWithoutCard",
                     [](FichaEmpresa& f) {
                         // Having a name and number puts the slot in use, so the card becomes
                         // compulsory. When several values are missing the name is asked for
                         // first, as the cases with only a number or only a card show.
                         f.tecnicos[1].nombre = QStringLiteral("Anna");
                         f.tecnicos[1].dni = QStringLiteral("12345678Z");
                     },
                     {},
                     {kCarnet},
                     false},
        AcceptarCase{"NameAndCardWithoutNumber",
                     [](FichaEmpresa& f) {
                         f.tecnicos[1].nombre = QStringLiteral("Anna");
                         f.tecnicos[1].carnet = QStringLiteral("C2");
                     },
                     {},
                     {kDni},
                     false},
        AcceptarCase{"CardOnlyAsksForTheNameFirst",
                     [](FichaEmpresa& f) { f.tecnicos[4].carnet = QStringLiteral("C5"); },
                     {},
                     {kNom},
                     false},
        AcceptarCase{
            "EarlierSlotQuestionThenLaterSlotMissing",
            [](FichaEmpresa& f) {
                // Shows that each slot is checked completely before the next. Slot 1's wrong
                // number is asked about first, and only after the Yes does slot 4's missing card
                // come up; a separate earlier pass for missing values would have reported the card
                // alone.
                f.tecnicos[0].dni = QStringLiteral("1234");
                f.tecnicos[3].nombre = QStringLiteral("Anna");
                f.tecnicos[3].dni = QStringLiteral("12345678Z");
            },
            {MsgResult::Yes},
            {QStringLiteral("El DNI/NIF/NIE/CIF del tècnic 1 no és correcte, vol continuar?"), kCarnet},
            false},
        AcceptarCase{"SurnameCategoryAndIssuersAloneAreNotInUse",
                     [](FichaEmpresa& f) {
                         // Only name, number or card put a slot in use. These four fields on their
                         // own neither make the missing values compulsory nor stop the save.
                         f.tecnicos[1].apellidos = QStringLiteral("Roca");
                         f.tecnicos[1].categoria = QStringLiteral("ITE");
                         f.tecnicos[1].expedit1 = QStringLiteral("Gencat");
                         f.tecnicos[1].identificador = QStringLiteral("PE");
                     },
                     {MsgResult::Yes},
                     {kPregunta},
                     true}),
    [](const ::testing::TestParamInfo<AcceptarCase>& info) { return std::string(info.param.name); });

TEST_F(EmpresaTest, QuestionsAndNoticeLookAsTheyShould)
{
    FichaEmpresa f = valida();
    // A name made of blanks counts as missing, while the number set below keeps the slot in use.
    // No answer is queued because the resulting box only has OK.
    f.tecnicos[0].nombre = QStringLiteral(" ");
    f.tecnicos[0].carnet = QString();
    f.tecnicos[0].dni = QStringLiteral("12345678Z");
    EXPECT_FALSE(AceptarEmpresa(f));
    const MessageRequest falta = dialogs.lastMessage();
    EXPECT_EQ(falta.icon, MsgIcon::Critical);
    EXPECT_EQ(falta.buttons, MsgButtons::OK);
    EXPECT_EQ(falta.title, kProgramTitle);

    // Forgets the first attempt's box, so the list read below holds just the question and the
    // notice of the second attempt.
    dialogs.clear();
    f = valida();
    dialogs.answer(MsgResult::Yes);
    EXPECT_TRUE(AceptarEmpresa(f));
    const QList<MessageRequest> m = dialogs.messages();
    ASSERT_EQ(m.size(), 2);
    EXPECT_EQ(m[0].icon, MsgIcon::Information);
    EXPECT_EQ(m[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(m[0].defaultButton, 2); // No
    EXPECT_EQ(m[0].title, kProgramTitle);
    EXPECT_EQ(m[1].icon, MsgIcon::Information);
    EXPECT_EQ(m[1].buttons, MsgButtons::OK);
    EXPECT_EQ(m[1].title, kProgramTitle);
}

TEST_F(EmpresaTest, FailedSaveKeepsNothingShowsTheBoxAndDoesNotEnd)
{
    exec(QStringLiteral("INSERT INTO Tecnicos (IdTecnico, Nombre, Apellidos, Dni, Carnet) "
                        "VALUES (2, 'Pere', 'Roca', '87654321X', 'C2')"));
    {
        ErrorScope scope;
        // In SQLite, RAISE(ABORT) undoes only the failing statement and leaves the surrounding
        // transaction open. The company row can therefore disappear only if the save itself rolls
        // everything back, which the counts at the end verify.
        ASSERT_TRUE(gConexion.executeNative(QStringLiteral(
            "CREATE TRIGGER refusa BEFORE INSERT ON Tecnicos BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    }
    FichaEmpresa f = valida(); // slot 1 is added (refused), slot 2 emptied
    dialogs.answer(MsgResult::Yes);
    EXPECT_FALSE(AceptarEmpresa(f));
    const QStringList texts = dialogs.messageTexts();
    // Exactly the question and the error box. The restart notice must not follow a failed save, as
    // the program would then end with the user's entries lost.
    ASSERT_EQ(texts.size(), 2);
    EXPECT_EQ(texts[0], kPregunta);
    EXPECT_TRUE(texts[1].startsWith(QStringLiteral("S´ha produït el següent error:\r\n")));
    EXPECT_EQ(dialogs.lastMessage().title, QStringLiteral("Empresa"));
    EXPECT_FALSE(texts.contains(kAvisoReiniciar));
    EXPECT_EQ(companyRows(), 0);                     // the company row went back
    EXPECT_EQ(technicianNumbers(), QList<int>({2})); // and slot 2 was not deleted
}

// Two copies of the program save the company together: the second waits for the
// first's write lock instead of failing at its first write.
TEST_F(EmpresaTest, ASaveWaitsForAnotherCopysWriteLock)
{
    // The wait is set before the connection is opened again, and it is large against the 300 ms
    // for which the other lock is held.
    LockWaitFor wait(60000);
    ASSERT_TRUE(gConexion.open(gConexion.path()));
    // Taken before the thread starts and before the save, so the save is certain to find the lock
    // set unless the release comes first. It is also declared before the thread, which uses it by
    // reference.
    OtherProgramLock other(gConexion.path());
    std::thread release([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        other.release();
    });
    FichaEmpresa f = valida();
    const bool saved = GrabarEmpresa(f, {QStringLiteral("B12345674"), {QStringLiteral("12345678Z")}});
    // Joining comes before the expectations and before the lock object goes out of scope. A thread
    // that is still joinable when destroyed terminates the whole test program.
    release.join();
    EXPECT_TRUE(saved);
    EXPECT_EQ(companyRows(), 1);
    EXPECT_EQ(technicianNumbers(), QList<int>({1}));
    EXPECT_TRUE(dialogs.calls().isEmpty());
}

// A lock that outlasts the wait: nothing written, and the box names the other
// program in Catalan under the box's number.
TEST_F(EmpresaTest, ALockThatOutlastsTheWaitIsNamed)
{
    LockWaitFor wait(100);
    ASSERT_TRUE(gConexion.open(gConexion.path()));
    // The path is taken from SQLite, which reports the full name of the open file, because the
    // message is compared letter by letter and gConexion.path() may be written differently.
    const QString path = QString::fromUtf8(sqlite3_db_filename(gConexion.handle(), "main"));
    {
        // The block keeps the lock for the whole save, so the wait is bound to run out, and ends
        // it before the tables are read below.
        OtherProgramLock other(gConexion.path());
        FichaEmpresa f = valida();
        EXPECT_FALSE(GrabarEmpresa(f, {QStringLiteral("B12345674"), {QStringLiteral("12345678Z")}}));
    }
    EXPECT_EQ(companyRows(), 0);
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.lastMessage().text,
              QStringLiteral("S´ha produït el següent error:\r\n-2147467259, La base de dades '%1' està en ús per "
                             "un altre programa. Tanqui aquest programa i torni-ho a provar.")
                  .arg(path));
    EXPECT_EQ(dialogs.lastMessage().title, QStringLiteral("Empresa"));
}

TEST_F(EmpresaTest, LoadReadsTheRowsAsTheWindowShowsThem)
{
    exec(QStringLiteral(
        "INSERT INTO Empresa (IdEmpresa, nombre, Dni, registro, categoria, via, calle, codigopostal, "
        "poblacion, "
        "provincia, Telefono, Fax, movil, inscrita, especialidad, Email) VALUES "
        "(1, ' Calor SL', 'B12345674', '000000123', ' IMCA ', ' av ', 'Diagonal', '17190', 'Girona', "
        "'Girona', '972', NULL, '600', 'Gencat', 'Calefaccio', ' e@x.cat ')"));
    exec(QStringLiteral("INSERT INTO Tecnicos (IdTecnico, Nombre, Apellidos, Dni, Carnet, Categoria) "
                        "VALUES (3, 'Anna', ' ', '12345678Z', 'C3', ' ITE ')"));
    FichaEmpresa f;
    // With false the inscrita text is read from the row; with true, as further down, it comes back
    // empty although the row holds Gencat.
    ASSERT_TRUE(LeerEmpresa(f, false));
    EXPECT_EQ(f.nombre, " Calor SL"); // untrimmed
    EXPECT_EQ(f.categoria, "IMCA");
    // The stored code ' av ' is found despite its blanks and lower case, then shown as the full
    // word.
    EXPECT_EQ(f.via, "Avinguda");
    EXPECT_EQ(f.poblacion, "Girona"); // the postcode lookup is the window's
    EXPECT_EQ(f.fax, "");
    EXPECT_EQ(f.inscrita, "Gencat");
    EXPECT_EQ(f.email, " e@x.cat ");
    FichaEmpresa balear;
    ASSERT_TRUE(LeerEmpresa(balear, true));
    EXPECT_EQ(balear.inscrita, "");

    FichaTecnico t;
    // The argument is the zero-based slot: 0 looks for row 1, which does not exist, and 2 finds
    // row 3.
    EXPECT_FALSE(LeerTecnico(0, t));
    ASSERT_TRUE(LeerTecnico(2, t));
    EXPECT_EQ(t.nombre, "Anna");
    EXPECT_EQ(t.apellidos, " ");
    EXPECT_EQ(t.categoria, "ITE");
    EXPECT_TRUE(dialogs.calls().isEmpty());
}

// A row was found in both steps, so the read succeeds and only the street type falls back to
// Carrer. An unknown code is not passed on to the window.
TEST_F(EmpresaTest, LoadOfAStreetTypeThatIsNullOrUnknownGivesCarrer)
{
    exec(QStringLiteral("INSERT INTO Empresa (IdEmpresa, via) VALUES (1, NULL)"));
    FichaEmpresa f;
    ASSERT_TRUE(LeerEmpresa(f, false));
    EXPECT_EQ(f.via, "Carrer");
    exec(QStringLiteral("UPDATE Empresa SET via = 'ZZ'"));
    ASSERT_TRUE(LeerEmpresa(f, false));
    EXPECT_EQ(f.via, "Carrer");
}

TEST_F(EmpresaTest, LoadWithoutARowOrWithFailedQueries)
{
    FichaEmpresa f;
    f.nombre = QStringLiteral("kept");
    // Without a row the result is false and the form is left as it was, so a caller must not take
    // its contents for loaded data.
    EXPECT_FALSE(LeerEmpresa(f, false));
    EXPECT_EQ(f.nombre, "kept");

    exec(QStringLiteral("DROP TABLE Empresa"));
    exec(QStringLiteral("DROP TABLE Tecnicos"));
    // A failed query also returns false, like an absent row. The two are told apart by the error
    // left pending in the scope.
    ErrorScope scope;
    EXPECT_FALSE(LeerEmpresa(f, false));
    EXPECT_TRUE(scope.pending());
    // Clears the first failure, so that the pending error checked at the end can only come from
    // LeerTecnico.
    scope.clear();
    FichaTecnico t;
    EXPECT_FALSE(LeerTecnico(0, t));
    EXPECT_TRUE(scope.pending());
}

TEST_F(EmpresaTest, SavedCompanyReachesTheLoaders)
{
    FichaEmpresa f = valida();
    f.via = QStringLiteral("Passeig");
    f.registro = QStringLiteral("42");
    ASSERT_TRUE(GrabarEmpresa(f, {QStringLiteral("B12345674"), {QStringLiteral("12345678Z")}}));
    // Fills the global gEmpresa from the saved row. Unlike LeerEmpresa it keeps the street type as
    // the stored code, hence PG and not Passeig.
    CargarDatosEmpresa();
    EXPECT_EQ(gEmpresa.nombre, "Calor SL");
    EXPECT_EQ(gEmpresa.via, "PG");
    EXPECT_EQ(gEmpresa.registro, "000000042");
    // Here the technician is named by row number, so 1 is the form's slot 0. The full name is the
    // first name and surname joined by a blank.
    CargarDatosTecnico(1);
    EXPECT_EQ(gTecnico.NombreCompleto, "Joan Puig");
    EXPECT_EQ(gTecnico.dni, "12345678Z");
}

} // namespace
} // namespace vorlu::test
