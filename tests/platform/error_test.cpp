#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include "platform/error/ErrorScope.h"
#include "platform/error/ErrorWords.h"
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

// A failure worded in both languages keeps both while it is passed on, and each
// box shows the one of its wording.
TEST(ErrorScope, AFailureInBothLanguagesShowsTheBoxsOwn)
{
    test::ScriptedDialogs dialogs;
    const auto fails = [] {
        Failure f;
        f.number = -2147467259;
        f.description = QStringLiteral("sense espai");
        f.spanish = QStringLiteral("sin espacio");
        raiseError(f);
    };
    {
        ErrorScope scope;
        EXPECT_FALSE(forwardingFailure(fails));
        MostrarError(Wording::Spanish, QStringLiteral("t"));
        EXPECT_FALSE(forwardingFailure(fails));
        MostrarError(Wording::Catalan, QStringLiteral("t"));
        EXPECT_FALSE(forwardingFailure(fails));
        MostrarError(QStringLiteral("No s'ha pogut:"), QStringLiteral("t"));
        // A plain report drops the other language.
        fails();
        raiseError(5, QStringLiteral("nova"));
        MostrarError(Wording::Spanish, QStringLiteral("t"));
    }
    ASSERT_EQ(dialogs.messages().size(), 4);
    EXPECT_EQ(dialogs.messages()[0].text, QStringLiteral("Se ha producido el siguiente error:\r\n-2147467259, sin espacio"));
    EXPECT_TRUE(dialogs.messages()[1].text.endsWith(QStringLiteral("\r\n-2147467259, sense espai")));
    EXPECT_EQ(dialogs.messages()[2].text, QStringLiteral("No s'ha pogut:\r\n-2147467259, sense espai"));
    EXPECT_EQ(dialogs.messages()[3].text, QStringLiteral("Se ha producido el siguiente error:\r\n5, nova"));
}

// Under a scope that holds boxes, the boxes of the procedures called and its
// own show nothing: the first failure is kept there, in both its languages (the
// later ones follow from it), for the holding procedure to tell.
TEST(ErrorScope, AHoldingScopeKeepsTheFirstBoxForItsOwn)
{
    test::ScriptedDialogs dialogs;
    ErrorScope outer;
    {
        ErrorScope holder;
        holder.holdBoxes();
        {
            ErrorScope callee;
            raiseError(Failure{-2147467259, QStringLiteral("ple"), QStringLiteral("lleno")});
            MostrarError(Wording::Catalan, QStringLiteral("Grabar"));
            EXPECT_FALSE(callee.pending());
        }
        procedureWithTwoFailures();
        MostrarError(Wording::Catalan, QStringLiteral("own step"));
        EXPECT_TRUE(dialogs.messages().isEmpty());
        ASSERT_TRUE(holder.pending());
        EXPECT_EQ(holder.failure().describedIn(false), QStringLiteral("ple"));
        outer.raise(holder.failure());
    }
    MostrarError(Wording::Spanish, QStringLiteral("Copia"));
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.lastMessage().text, QStringLiteral("Se ha producido el siguiente error:\r\n-2147467259, lleno"));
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

// What the libraries and the system write, without the error numbers in it: the
// words stay, whichever library put the number where.
TEST(ErrorWords, TheNumbersGoAndTheWordsStay)
{
    const struct
    {
        const char* text;
        const char* words;
    } cases[] = {
        {"System ERROR: errno=28 : No space left on device", "System ERROR: No space left on device"},
        {"System ERROR:\nerrno=28 : No space left on device", "System ERROR:\nNo space left on device"},
        {"ERROR: errno=27 : File too large : vorlu", "ERROR: File too large : vorlu"},
        {"OpenSSL SSL_read: error:0A000126:SSL routines::unexpected eof while reading, errno 0",
         "OpenSSL SSL_read: SSL routines::unexpected eof while reading"},
        {"OpenSSL SSL_read: SSL_ERROR_SYSCALL, errno 104", "OpenSSL SSL_read: SSL_ERROR_SYSCALL"},
        {"Unknown error 4321", "Unknown error"},
        {"Failed to connect to 127.0.0.1 port 21 after 0 ms: Couldn't connect to server",
         "Failed to connect to 127.0.0.1 port 21 after 0 ms: Couldn't connect to server"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(withoutErrorNumbers(QString::fromUtf8(c.text)), QString::fromUtf8(c.words)) << c.text;
    // The system's reasons in the boxes' languages, whatever the system's locale.
    EXPECT_EQ(systemWords(ENOSPC), QStringLiteral("No queda espai al dispositiu"));
    EXPECT_EQ(systemWords(ENOSPC, true), QStringLiteral("No queda espacio en el dispositivo"));
    EXPECT_EQ(systemWords(ENOEXEC), QStringLiteral("Format d'executable no reconegut"));
    EXPECT_EQ(systemWords(EACCES, true), QStringLiteral("Permiso denegado"));
    // One it does not word is named by its symbol, with no English.
    EXPECT_EQ(systemWords(EPROTO), QStringLiteral("Error del sistema EPROTO"));
    EXPECT_EQ(systemWords(100000), QStringLiteral("Error del sistema desconegut"));
    // A starter's words in the library's own language give their number back.
    EXPECT_EQ(systemError(QStringLiteral("Exec format error")), ENOEXEC);
    EXPECT_EQ(systemError(QStringLiteral("Permission denied")), EACCES);
    EXPECT_EQ(systemError(QStringLiteral("no such words")), 0);
    EXPECT_EQ(detailLine(QStringLiteral("errno=5 : Input/output error")), QStringLiteral("\nDetall: Input/output error"));
    EXPECT_EQ(detailLine(QStringLiteral("  ")), QString());
}
