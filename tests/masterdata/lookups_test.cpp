/*
 * Tests the helpers behind the entry forms: town by postcode, street type by key or name, identity
 * numbers and telephone cleaning. The lookups find something only when the match is unique, and
 * they treat a failed query like a search without result, with no message. The identity check
 * strips and capitalises the number first, then decides between passing, asking and refusing. It
 * is run once per table entry and answer, each time with fresh scripted dialogs.
 */
#include "masterdata/Lookups.h"
#include "tests/masterdata/MasterdataFixture.h"

namespace vorlu::test {
namespace {

using LookupsTest = MasterdataTest;

TEST_F(LookupsTest, PostcodeGivesTheTownOnlyWhenExactlyOneMatches)
{
    EXPECT_EQ(BuscarPoblacionCP(QStringLiteral("17190")), std::optional<QString>(QStringLiteral("Salt")));
    EXPECT_EQ(BuscarPoblacionCP(QStringLiteral("17852")), std::nullopt);  // several towns
    EXPECT_EQ(BuscarPoblacionCP(QStringLiteral("99999")), std::nullopt);  // none
    EXPECT_EQ(BuscarPoblacionCP(QStringLiteral(" 17190")), std::nullopt); // matched as typed
    EXPECT_EQ(BuscarPoblacionCP(QString()), std::nullopt);
}

TEST_F(LookupsTest, StreetTypeNameFromIdOrName)
{
    EXPECT_EQ(NombreVia(QVariant()), QStringLiteral("Carrer"));
    EXPECT_EQ(NombreVia(QStringLiteral("AV")), QStringLiteral("Avinguda"));
    // Blanks around the key and its case do not count, while the postcode search above takes its
    // text exactly as typed.
    EXPECT_EQ(NombreVia(QStringLiteral(" av ")), QStringLiteral("Avinguda"));
    // The client register stores the name.
    EXPECT_EQ(NombreVia(QStringLiteral("Passeig")), QStringLiteral("Passeig"));
    // A name that is not in the table falls back to Carrer, as a null or empty value does.
    EXPECT_EQ(NombreVia(QStringLiteral("Ronda de dalt")), QStringLiteral("Carrer"));
    EXPECT_EQ(NombreVia(QString()), QStringLiteral("Carrer"));
}

TEST_F(LookupsTest, StreetTypeIdFromName)
{
    EXPECT_EQ(IdVia(QStringLiteral(" Avinguda ")), QStringLiteral("AV"));
    EXPECT_EQ(IdVia(QStringLiteral("Ronda de dalt")), QString());
    // A second row with the same name makes the answer ambiguous, and no key is given rather than
    // the first one found.
    exec(QStringLiteral("INSERT INTO Vias (Id, Nombre) VALUES ('AVG', 'Avinguda')"));
    EXPECT_EQ(IdVia(QStringLiteral("Avinguda")), QString()); // two rows share the name
}

TEST_F(LookupsTest, FailedQueriesFindNothingAndShowNothing)
{
    // Both tables are dropped so that the queries fail. The callers get their usual defaults:
    // Carrer, an empty key and no town.
    exec(QStringLiteral("DROP TABLE Vias"));
    exec(QStringLiteral("DROP TABLE Poblaciones"));
    EXPECT_EQ(NombreVia(QStringLiteral("AV")), QStringLiteral("Carrer"));
    EXPECT_EQ(IdVia(QStringLiteral("Avinguda")), QString());
    EXPECT_EQ(BuscarPoblacionCP(QStringLiteral("17190")), std::nullopt);
    EXPECT_TRUE(dialogs.calls().isEmpty());
}

// One number as typed, and what the check should make of it.
struct DocumentCase
{
    const char* typed;
    // Words put into the message after the kind of number. They bring their own leading blank, as
    // in "El DNI/NIF" followed by " de l'empresa".
    const char* subject;
    bool required;
    const char* normalised;
    const char* question; // empty: none asked
};

// GoogleTest finds this by its name and argument type and uses it to print the case; otherwise it
// would show the raw bytes of the struct.
void PrintTo(const DocumentCase& c, std::ostream* os)
{
    *os << '"' << c.typed << "\" required=" << c.required;
}

class ValidarDocumentoTest : public ::testing::TestWithParam<DocumentCase>
{
};

TEST_P(ValidarDocumentoTest, AsksTheRightQuestionAndHonoursTheAnswer)
{
    const DocumentCase c = GetParam();
    for (const MsgResult answer : {MsgResult::Yes, MsgResult::No}) {
        // New dialogs for each answer, so the count of messages starts at zero in both rounds.
        ScriptedDialogs dialogs;
        // An answer is queued only where a question is expected.
        if (*c.question)
            dialogs.answer(answer);
        const DocumentoValidado r =
            ValidarDocumento(QString::fromUtf8(c.typed), QString::fromUtf8(c.subject), c.required);
        // The cleaned number is returned even when the user answers No.
        EXPECT_EQ(r.numero, QString::fromUtf8(c.normalised));
        if (!*c.question) {
            EXPECT_TRUE(r.continuar);
            EXPECT_TRUE(dialogs.calls().isEmpty());
            continue;
        }
        ASSERT_EQ(dialogs.messages().size(), 1);
        const MessageRequest m = dialogs.lastMessage();
        EXPECT_EQ(m.text, QString::fromUtf8(c.question));
        EXPECT_EQ(m.title, QStringLiteral("Error"));
        EXPECT_EQ(m.icon, MsgIcon::Critical);
        EXPECT_EQ(m.buttons, MsgButtons::YesNo);
        EXPECT_EQ(m.defaultButton, 1);
        EXPECT_EQ(r.continuar, answer == MsgResult::Yes);
    }
}

// The shape of the cleaned number picks the question: 12345678A has eight digits and a wrong
// letter and gets the DNI/NIF text, x1234567a starts with a letter and gets the CIF or NIE text,
// and 12345678 or 1234 fit neither and get the general one. " -. " is empty once cleaned; as it is
// not required, it still gets a question and not a refusal.
INSTANTIATE_TEST_SUITE_P(
    Cases, ValidarDocumentoTest,
    ::testing::Values(
        DocumentCase{" 12.345.678-z ", "", false, "12345678Z", ""},
        DocumentCase{"X1234567L", " de l'empresa", true, "X1234567L", ""},
        DocumentCase{"B-1234567-4", "", false, "B12345674", ""},
        DocumentCase{"12345678A", "", false, "12345678A", "El DNI/NIF no és correcte, vol continuar?"},
        DocumentCase{"x1234567a", "", false, "X1234567A", "El CIF o NIE no és correcte, vol continuar?"},
        DocumentCase{"12345678", "", false, "12345678", "El DNI/NIF/NIE/CIF no és correcte, vol continuar?"},
        DocumentCase{" -. ", "", false, "", "El DNI/NIF/NIE/CIF no és correcte, vol continuar?"},
        DocumentCase{"12345678A", " de l'empresa", true, "12345678A",
                     "El DNI/NIF de l'empresa no és correcte, vol continuar?"},
        DocumentCase{"A1234567Z", " del tècnic 3", false, "A1234567Z",
                     "El CIF o NIE del tècnic 3 no és correcte, vol continuar?"},
        DocumentCase{"1234", " del tècnic 5", false, "1234",
                     "El DNI/NIF/NIE/CIF del tècnic 5 no és correcte, vol continuar?"}));

TEST(ValidarDocumentoRequired, AnEmptyRequiredNumberIsRefused)
{
    ScriptedDialogs dialogs;
    // Only blanks, a dash and a point are typed, so the requirement is tested on the cleaned
    // number and not on the typed text. There is nothing to answer: the box has just OK.
    const DocumentoValidado r =
        ValidarDocumento(QStringLiteral(" - . "), QStringLiteral(" de l'empresa"), true);
    EXPECT_FALSE(r.continuar);
    EXPECT_EQ(r.numero, QString());
    ASSERT_EQ(dialogs.messages().size(), 1);
    const MessageRequest m = dialogs.lastMessage();
    EXPECT_EQ(m.text, QStringLiteral("El DNI/NIF/NIE/CIF de l'empresa és obligatori"));
    EXPECT_EQ(m.title, QStringLiteral("Error"));
    EXPECT_EQ(m.icon, MsgIcon::Critical);
    EXPECT_EQ(m.buttons, MsgButtons::OK);
}

TEST(LimpiarTelefono, LosesBlanksDashesAndPointsKeepsTheRest)
{
    // Inner blanks, dashes and points go wherever they stand, while plus signs, brackets, letters
    // and tabs remain.
    const std::pair<const char*, const char*> cases[] = {
        {" 93 123-45.67 ", "931234567"},
        {"+34 (93) 111-22-33 ext", "+34(93)1112233ext"}, // the case stays
        {"Ext. 12", "Ext12"},
        {"\t93 1\t", "\t931\t"}, // only blanks are trimmed
        {"", ""},
    };
    for (const auto& [typed, stored] : cases)
        EXPECT_EQ(LimpiarTelefono(QString::fromUtf8(typed)), QString::fromUtf8(stored)) << typed;
}

} // namespace
} // namespace vorlu::test
