#include <gtest/gtest.h>

#include "platform/error/ErrorScope.h"
#include "platform/error/MostrarError.h"
#include "tests/support/ScriptedDialogs.h"

using namespace vorlu;

namespace {

// A procedure that goes on past two failures and ends with the common box.
void procedureWithTwoFailures()
{
    ErrorScope scope;
    raiseError(err::InvalidNull, QStringLiteral("first"));
    raiseError(-2147467259, QStringLiteral("second"));
    MostrarError(Wording::Spanish, QStringLiteral("Tècnics"));
}

// A helper without a scope of its own: its failure becomes its caller's.
bool helperThatFails()
{
    raiseRuntimeError(err::TypeMismatch);
    return false;
}

} // namespace

TEST(ErrorScope, LastFailureWinsAndOneBoxIsShown)
{
    test::ScriptedDialogs dialogs;
    procedureWithTwoFailures();
    ASSERT_EQ(dialogs.messages().size(), 1);
    const MessageRequest box = dialogs.lastMessage();
    EXPECT_EQ(box.text, QStringLiteral("Se ha producido el siguiente error:\r\n-2147467259, second"));
    EXPECT_EQ(box.title, QStringLiteral("Tècnics"));
    EXPECT_EQ(box.buttons, MsgButtons::OK);
    EXPECT_EQ(box.icon, MsgIcon::None);
}

TEST(ErrorScope, NoFailureNoBoxAndBoxClearsTheFailure)
{
    test::ScriptedDialogs dialogs;
    ErrorScope scope;
    MostrarError(Wording::Catalan, QStringLiteral("t"));
    EXPECT_TRUE(dialogs.calls().isEmpty());

    raiseError(err::InvalidNull, runtimeErrorText(err::InvalidNull));
    MostrarError(Wording::Catalan, QStringLiteral("t"));
    EXPECT_FALSE(scope.pending());
    MostrarError(Wording::Catalan, QStringLiteral("t"));
    EXPECT_EQ(dialogs.messages().size(), 1);
}

TEST(ErrorScope, HelperFailureBecomesCallersAndInnerScopeKeepsItsOwn)
{
    ErrorScope outer;
    EXPECT_FALSE(helperThatFails());
    EXPECT_TRUE(outer.pending());
    EXPECT_EQ(outer.failure().number, err::TypeMismatch);
    outer.clear();
    {
        ErrorScope inner;
        raiseError(1, QStringLiteral("inner"));
        EXPECT_TRUE(inner.pending());
    }
    EXPECT_FALSE(outer.pending());
}

TEST(ErrorScope, Wordings)
{
    struct Case
    {
        Wording wording;
        const char* text;
    };
    const Case cases[] = {
        {Wording::Catalan, "S\xC2\xB4ha produ\xC3\xAFt el seg\xC3\xBC"
                           "ent error:\r\n94, d"},
        {Wording::Spanish, "Se ha producido el siguiente error:\r\n94, d"},
        {Wording::CatalanPlain, "S'ha produit el seguent error:\r\n94, d"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(failureBoxText(c.wording, 94, QStringLiteral("d")), QString::fromUtf8(c.text));
}

TEST(ScriptedDialogs, AnswersInOrderAndRecordsEveryCall)
{
    test::ScriptedDialogs dialogs;
    dialogs.answer(MsgResult::No);
    dialogs.input(QStringLiteral("typed"));
    dialogs.folder(QStringLiteral("/tmp/x"));
    EXPECT_EQ(MsgBox(QStringLiteral("Segur?"), MsgButtons::YesNo, MsgIcon::Question, {}, 2), MsgResult::No);
    EXPECT_EQ(dialogs.inputBox(QStringLiteral("p"), QStringLiteral("t"), {}), QStringLiteral("typed"));
    EXPECT_EQ(dialogs.browseFolder(QStringLiteral("Carpeta"), {}), QStringLiteral("/tmp/x"));
    EXPECT_EQ(dialogs.openFile({}), QString());
    ASSERT_EQ(dialogs.calls().size(), 4);
    const MessageRequest m = dialogs.lastMessage();
    EXPECT_EQ(m.title, kProgramTitle);
    EXPECT_EQ(m.defaultButton, 2);
    EXPECT_EQ(m.icon, MsgIcon::Question);
    EXPECT_EQ(dialogs.calls()[2].kind, test::DialogCall::Folder);
}
