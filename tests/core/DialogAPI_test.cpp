/*
 * Checks that SeleccionarCarpeta hands its prompt and its root to the installed DialogService and
 * returns what that gives, with ScriptedDialogs as the service for the answers and RootRecorder
 * for the root.
 */
#include <gtest/gtest.h>

#include "core/DialogAPI.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TempProgramFolder.h"

using namespace vorlu;

TEST(DialogAPI, SeleccionarCarpetaGivesTheChosenFolder)
{
    test::ScriptedDialogs dialogs;
    dialogs.folder(QStringLiteral("/home/u/PDF"));
    EXPECT_EQ(SeleccionarCarpeta(QStringLiteral("Seleccioni la carpeta")), QStringLiteral("/home/u/PDF"));
    ASSERT_EQ(dialogs.calls().size(), 1);
    EXPECT_EQ(dialogs.calls()[0].kind, test::DialogCall::Folder);
    EXPECT_EQ(dialogs.calls()[0].prompt, QStringLiteral("Seleccioni la carpeta"));
}

TEST(DialogAPI, SeleccionarCarpetaCancelGivesEmptyText)
{
    test::ScriptedDialogs dialogs;
    // A null QString is the scripted Cancel; no message may follow it.
    dialogs.folder(QString());
    EXPECT_EQ(SeleccionarCarpeta(QStringLiteral("Carpeta")), QString());
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

// A service that keeps the root it was given.
class RootRecorder final : public DialogService
{
public:
    // Installs itself for its own lifetime, so the calls under test must run while it exists.
    RootRecorder() { setDialogService(this); }
    ~RootRecorder() override { setDialogService(nullptr); }
    QString root;
    MsgResult message(const MessageRequest&) override { return MsgResult::OK; }
    QString inputBox(const QString&, const QString&, const QString&) override { return {}; }
    QString openFile(const FileRequest&) override { return {}; }
    QString browseFolder(const QString&, const QString& r) override
    {
        root = r;
        return {};
    }
    int runModal(QWidget*) override { return 0; }
};

TEST(DialogAPI, RootMayBeAPathOrASpecialFolderNumber)
{
    test::TempProgramFolder home;
    RootRecorder service;
    SeleccionarCarpeta(QStringLiteral("t"), QStringLiteral("/srv/docs"));
    EXPECT_EQ(service.root, QStringLiteral("/srv/docs"));
    // Text that is a number is taken as a special folder: "37" arrives as the odbc folder under
    // home, the path CarpetaEspecial(37) gives.
    SeleccionarCarpeta(QStringLiteral("t"), QStringLiteral("37"));
    EXPECT_EQ(service.root, home.path() + QStringLiteral("/odbc"));
    // Without a root the service gets an empty text, which also overwrites the path left by the
    // call before.
    SeleccionarCarpeta(QStringLiteral("t"));
    EXPECT_EQ(service.root, QString());
}
