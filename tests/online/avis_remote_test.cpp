/*
 * Checks the reading of the remote notice, and the program start-up that depends on it, against a
 * running database server. The LlegirAvisRemot cases fill a database, read it through a connection
 * string and compare the AvisRemot that comes back. The IniciarRemot cases put the connection in
 * gMysqlConexion and the web address in vorlu.ini, run the start-up, then look at the window and
 * the recorded dialogs. Those globals and that ini file outlive a single test, so whatever a test
 * sets there has to be cleared again.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QMenuBar>
#include <QToolBar>

#include "core/mSystem.h"
#include "core/mVariables.h"
#include "core/Settings.h"
#include "database/BaseDatabase.h"
#include "online/AvisInici.h"
#include "online/mXifrar.h"
#include "online/OnlineStartup.h"
#include "platform/error/ErrorScope.h"
#include "shell/gui/MainWindowHost.h"
#include "tests/online/RemoteServer.h"
#include "tests/support/ScriptedDialogs.h"

using namespace vorlu;
using test::RemoteServer;

namespace {

// The server can be replaced so that a case aims the same account and database at an address that
// refuses the connection or stays silent.
QString reader(const QString& database, const QString& server = RemoteServer::server().address())
{
    return CadenaConnexio(server, RemoteServer::kReader, RemoteServer::kReaderPassword, database);
}

// A database of the two tables with the given rows.
QString database(const QString& name, const QString& rows)
{
    RemoteServer::createDatabase(name);
    // A failed insert is reported with the server's own error but does not stop the caller: the
    // ASSERT macros need a void function, and this one returns the name.
    if (!rows.isEmpty()) {
        EXPECT_TRUE(RemoteServer::server().run(rows, name)) << RemoteServer::server().error().toStdString();
    }
    return name;
}

TEST(LlegirAvisRemot, WhatTheRemoteTablesGive)
{
    struct Case
    {
        // Serves both as the database name and as the label of a failed check.
        const char* name;
        QString rows;
        AvisRemot expected;
    };
    const Case cases[] = {
        {"avis_complet",
         QStringLiteral("INSERT INTO Missatgeria VALUES ('Vorlu', '  Nova versió disponible  ', 1, 0),"
                        " ('Orvo', 'Un altre programa', 0, 0); INSERT INTO Sistema VALUES ('3.3', '9.9');"),
         {QStringLiteral("Nova versió disponible"), 1, 0, 3300, 3240}},
        // No row for the program: no notice; the versions are read all the same.
        {"avis_sense_fila",
         QStringLiteral(
             "INSERT INTO Missatgeria VALUES ('Orvo', 'Un altre', 1, 1); INSERT INTO Sistema VALUES "
             "('3.3', '1');"),
         {QString(), 0, 0, 3300, 3240}},
        // A Null notice: nothing read after it fails, the version query skipped.
        {"avis_nul",
         QStringLiteral("INSERT INTO Missatgeria VALUES ('Vorlu', NULL, 1, 1); INSERT INTO Sistema VALUES "
                        "('3.3', '1');"),
         {QString(), 1, 1, 0, 0}},
        // An update flag that cannot be read stays 0 and the versions are not read.
        {"avis_flag_nul",
         QStringLiteral(
             "INSERT INTO Missatgeria VALUES ('Vorlu', 'Avís', NULL, 1); INSERT INTO Sistema VALUES "
             "('3.3', '1');"),
         {QStringLiteral("Avís"), 0, 1, 0, 0}},
        // Two rows of versions: none is taken.
        {"avis_dues_versions",
         QStringLiteral("INSERT INTO Missatgeria VALUES ('Vorlu', 'Avís', 1, 0); INSERT INTO Sistema VALUES "
                        "('3.3', '1'), ('3.4', '1');"),
         {QStringLiteral("Avís"), 1, 0, 0, 0}},
        // A version that is no number leaves the remote one at 0.
        {"avis_versio_text",
         QStringLiteral("INSERT INTO Missatgeria VALUES ('Vorlu', 'Avís', 1, 0); INSERT INTO Sistema VALUES "
                        "('tres', '1');"),
         {QStringLiteral("Avís"), 1, 0, 0, 3240}},
        {"avis_versio_nul",
         QStringLiteral("INSERT INTO Missatgeria VALUES ('Vorlu', 'Avís', 1, 0); INSERT INTO Sistema VALUES "
                        "(NULL, '1');"),
         {QStringLiteral("Avís"), 1, 0, 0, 3240}},
    };
    for (const Case& c : cases) {
        const QString name = database(QString::fromLatin1(c.name), c.rows);
        // Opened before the read, so that an error the call leaves pending shows in the check
        // below.
        ErrorScope scope;
        const AvisRemot avis =
            LlegirAvisRemot({reader(name), QString()}, QStringLiteral("Vorlu"), QStringLiteral("3.24"));
        EXPECT_EQ(avis.missatge, c.expected.missatge) << c.name;
        EXPECT_EQ(avis.actualitzacio, c.expected.actualitzacio) << c.name;
        EXPECT_EQ(avis.obligatoria, c.expected.obligatoria) << c.name;
        EXPECT_EQ(avis.versioRemota, c.expected.versioRemota) << c.name;
        EXPECT_EQ(avis.versioLocal, c.expected.versioLocal) << c.name;
        // Holds for the Null and non-numeric rows too: a value that cannot be read ends as an
        // empty text or a 0 and not as an error.
        EXPECT_FALSE(scope.pending()) << c.name;
        // The connection is closed again on each of these paths, including those that give up
        // before the versions.
        EXPECT_FALSE(gConexionRemota.isOpen()) << c.name;
    }
}

// The second connection string is tried when the first does not open, whatever the reason. The
// notice read is the same in each successful case, so the label tells which reason failed.
TEST(LlegirAvisRemot, TheSecondConnectionWhenTheFirstFails)
{
    const QString name =
        database(QStringLiteral("avis_alternatives"),
                 QStringLiteral("INSERT INTO Missatgeria VALUES ('Vorlu', 'Per la segona', 0, 0);"
                                "INSERT INTO Sistema VALUES ('3.24', '1');"));
    // An account whose password needs its braces in the connection string.
    ASSERT_TRUE(RemoteServer::server().run(
        QStringLiteral("CREATE USER 'claus'@'%' IDENTIFIED BY 'p;w}x'; GRANT SELECT ON %1.* TO 'claus'@'%';")
            .arg(name)));

    // Nothing listens here, so a connection is refused. The silent address below has a listener
    // that is not a database server, and there a timeout has to end the attempt.
    const QString nowhere = test::freeLoopbackAddress();
    const QString silentAddress = test::freeLoopbackAddress();
    test::LoopbackListener silent(silentAddress, test::kMySqlPort);
    // Without the listener the silent case would be one more refused connection, and the timeout
    // would go untested.
    ASSERT_TRUE(silent.listening());
    const QString good = reader(name);
    struct Case
    {
        const char* label;
        DuesAlternatives connexions;
        // Whether one of the two alternatives is expected to deliver the notice.
        bool read;
    };
    // In an ODBC connection string a value with a semicolon goes inside braces and a closing brace
    // within it is doubled, so the password p;w}x has to travel as {p;w}}x}.
    const Case cases[] = {
        {"first good", {good, QStringLiteral("DRIVER={none};")}, true},
        {"first empty", {QString(), good}, true},
        {"first refused", {reader(name, nowhere), good}, true},
        {"first wrong password",
         {CadenaConnexio(RemoteServer::server().address(), RemoteServer::kReader, QStringLiteral("no"), name),
          good},
         true},
        {"first silent", {reader(name, silentAddress), good}, true},
        {"password with ; and }",
         {QString(), CadenaConnexio(RemoteServer::server().address(), QStringLiteral("claus"),
                                    QStringLiteral("p;w}x"), name)},
         true},
        {"neither", {reader(name, nowhere), QString()}, false},
    };
    for (const Case& c : cases) {
        ErrorScope scope;
        QElapsedTimer elapsed;
        elapsed.start();
        const AvisRemot avis = LlegirAvisRemot(c.connexions, QStringLiteral("Vorlu"), QStringLiteral("3.24"),
                                               odbc::Timeouts{3, 3});
        // When neither connection opens, the result is an empty notice with version 0, and no
        // error is left pending.
        EXPECT_EQ(avis.missatge, c.read ? QStringLiteral("Per la segona") : QString()) << c.label;
        EXPECT_EQ(avis.versioRemota, c.read ? 3240 : 0) << c.label;
        // Milliseconds: each case, the silent server included, must end within 15 seconds.
        EXPECT_LT(elapsed.elapsed(), 15000) << c.label;
        EXPECT_FALSE(scope.pending()) << c.label;
    }
}

// The main window as the start-up leaves it, with the remote database holding a
// notice for the program.
class IniciarRemot : public ::testing::Test
{
protected:
    void SetUp() override
    {
        gVersion = QStringLiteral("3.24");
        gEsBal = QStringLiteral("0");
        // Web names the database server's own port, an address that answers, so the start-up goes
        // on to read the notice.
        setWeb(RemoteServer::server().address() + QStringLiteral(":3306"));
    }
    void TearDown() override
    {
        // The window goes first, while the globals still hold the values it was started with.
        host.reset();
        gMysqlConexion = {};
        gVersion.clear();
        gEsBal.clear();
        setWeb(QString());
    }
    // Writes to the ini file of the shared program folder; TearDown passes an empty text to undo
    // it.
    static void setWeb(const QString& web)
    {
        EscriureIni(RemoteServer::programFolder() + QStringLiteral("/vorlu.ini"), kSeccioConfiguracio,
                    QStringLiteral("Web"), web);
    }
    // Must run before IniciarPrograma, which takes its connections from gMysqlConexion. There is
    // no second alternative, so the notice can come only from this database.
    void remoteNotice(const QString& name, int actualitzacio, int obligatoria, const QString& versio)
    {
        database(name,
                 QStringLiteral("INSERT INTO Missatgeria VALUES ('Vorlu', 'Hi ha una versió nova', %1, %2);"
                                "INSERT INTO Sistema VALUES ('%3', '1');")
                     .arg(actualitzacio)
                     .arg(obligatoria)
                     .arg(versio));
        gMysqlConexion = {reader(name), QString()};
    }
    // Lists the data of each action and not its text, because the text of the update button
    // changes to "(1) Actualitzar" when an update is offered.
    QStringList visibleButtons() const
    {
        QStringList shown;
        for (QAction* button : host->window()->Toolbar1->actions())
            if (button->isVisible())
                shown.append(button->data().toString());
        return shown;
    }
    QStringList visibleMenus() const
    {
        QStringList shown;
        for (QAction* menu : host->window()->menuBar()->actions())
            if (menu->isVisible())
                shown.append(menu->text());
        return shown;
    }

    // Declared before host, so it is in place when the host is made and is destroyed after it.
    test::ScriptedDialogs dialogs;
    std::unique_ptr<MainWindowHost> host = std::make_unique<MainWindowHost>();
};

// Both flags are 1 and 3.3 (3300) is above the local 3.24 (3240), which makes the update
// compulsory.
TEST_F(IniciarRemot, ACompulsoryUpdateLeavesOnlyActualitzarAndSortir)
{
    remoteNotice(QStringLiteral("inici_obligatoria"), 1, 1, QStringLiteral("3.3"));

    IniciarPrograma(QStringLiteral("Vorlu"), *host);

    // The checks that follow dereference the window, so a missing one ends the test here.
    ASSERT_NE(host->window(), nullptr);
    EXPECT_TRUE(host->window()->isVisible());
    EXPECT_TRUE(visibleMenus().isEmpty());
    EXPECT_EQ(visibleButtons(), (QStringList{QStringLiteral("Actualitzar"), QStringLiteral("Sortir")}));
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.lastMessage().text, QStringLiteral("Hi ha una versió nova"));
    EXPECT_EQ(dialogs.lastMessage().title, QStringLiteral("Sistema"));
    EXPECT_EQ(dialogs.lastMessage().icon, MsgIcon::Critical);
}

// Same versions as the compulsory case, but with that flag at 0: the menus stay and only the
// button's text changes.
TEST_F(IniciarRemot, AnOfferedUpdateMarksTheButton)
{
    remoteNotice(QStringLiteral("inici_oferta"), 1, 0, QStringLiteral("3.3"));

    IniciarPrograma(QStringLiteral("Vorlu"), *host);

    EXPECT_EQ(host->window()->toolbarButton(QStringLiteral("Actualitzar"))->text(),
              QStringLiteral("(1) Actualitzar"));
    EXPECT_FALSE(visibleMenus().isEmpty());
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.lastMessage().icon, MsgIcon::Exclamation);
    EXPECT_EQ(dialogs.lastMessage().title, QStringLiteral("Sistema"));
}

// 3240 is not above 3240, so the notice is dropped even with both flags at 1.
TEST_F(IniciarRemot, AnUpdateToTheSameVersionShowsNothing)
{
    remoteNotice(QStringLiteral("inici_igual"), 1, 1, QStringLiteral("3.24"));

    IniciarPrograma(QStringLiteral("Vorlu"), *host);

    EXPECT_TRUE(host->window()->isVisible());
    EXPECT_TRUE(dialogs.calls().isEmpty());
    EXPECT_EQ(host->window()->toolbarButton(QStringLiteral("Actualitzar"))->text(),
              QStringLiteral("Actualitzar"));
    // As many visible buttons as there are actions means that none was hidden.
    EXPECT_EQ(visibleButtons().size(), host->window()->Toolbar1->actions().size());
}

// With the update flag at 0 the notice would be shown whatever the versions, so the absence of a
// dialog can only come from the failed check of the web address.
TEST_F(IniciarRemot, WithoutInternetTheNoticeIsNotRead)
{
    remoteNotice(QStringLiteral("inici_sense_internet"), 0, 0, QStringLiteral("3.3"));
    // Replaces the address written by SetUp with a port where nothing listens.
    setWeb(test::freeLoopbackAddress(8080) + QStringLiteral(":8080"));

    IniciarPrograma(QStringLiteral("Vorlu"), *host);

    EXPECT_TRUE(host->window()->isVisible());
    EXPECT_TRUE(dialogs.calls().isEmpty());
}

// Does not use remoteNotice: here the connections have to come from the ini file by way of
// CarregaSistema.
TEST_F(IniciarRemot, TheWholeStartUpReadsTheNoticeWithTheInstallationsSettings)
{
    const QString name = QStringLiteral("inici_complet");
    database(name, QStringLiteral("INSERT INTO Missatgeria VALUES ('Vorlu', 'Benvinguts', 0, 0);"
                                  "INSERT INTO Sistema VALUES ('3.24', '1');"));
    const QString ini = RemoteServer::programFolder() + QStringLiteral("/vorlu.ini");
    const QString key = QStringLiteral("27182818");
    // Puts a setting in its stored form: the plain text goes through Desxifrar with the key and
    // the result is written as hexadecimal text.
    const auto store = [&](const QString& setting, const QString& plain) {
        EscriureIni(ini, kSeccioConfiguracio, setting, TexteAHex(Desxifrar(plain, key)));
    };
    // The key is written as it is, since the other settings cannot be read without it.
    EscriureIni(ini, kSeccioConfiguracio, config::kClau, key);
    // The first alternative names a server where nothing listens.
    store(QStringLiteral("MysqlRuta"),
          test::freeLoopbackAddress() + QLatin1Char(';') + RemoteServer::server().address());
    // Each setting holds two alternatives split by a semicolon. Account, password and database are
    // the same in both, so only the server tells them apart.
    store(QStringLiteral("MysqlUsuario"), RemoteServer::kReader + QLatin1Char(';') + RemoteServer::kReader);
    store(QStringLiteral("MysqlPassword"),
          RemoteServer::kReaderPassword + QLatin1Char(';') + RemoteServer::kReaderPassword);
    store(QStringLiteral("MysqlBaseDatos"), name + QLatin1Char(';') + name);
    const QStringList ftp = {QStringLiteral("FtpRuta"), QStringLiteral("FtpRutaClientes"),
                             QStringLiteral("FtpRutaDescargas"), QStringLiteral("FtpUsuario"),
                             QStringLiteral("FtpPassword")};
    for (const QString& setting : ftp)
        store(setting, QStringLiteral(";"));
    QString error;
    // The start-up also opens the local database, which therefore has to exist before
    // CarregaSistema runs.
    ASSERT_TRUE(createBaseDatabase(RemoteServer::programFolder() + QStringLiteral("/vorlu.mdb"), &error));

    ASSERT_TRUE(CarregaSistema(onlineStartup(), *host))
        << dialogs.messageTexts().join(QLatin1Char('|')).toStdString();

    EXPECT_TRUE(host->window()->isVisible());
    ASSERT_EQ(dialogs.messages().size(), 1) << dialogs.messageTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(dialogs.lastMessage().text, QStringLiteral("Benvinguts"));
    EXPECT_EQ(dialogs.lastMessage().icon, MsgIcon::Information);
    EXPECT_FALSE(gConexionRemota.isOpen());

    // TearDown clears only Web, so the settings stored by this test are emptied here.
    for (const QString& setting :
         ftp + QStringList{config::kClau, QStringLiteral("MysqlRuta"), QStringLiteral("MysqlUsuario"),
                           QStringLiteral("MysqlPassword"), QStringLiteral("MysqlBaseDatos")})
        EscriureIni(ini, kSeccioConfiguracio, setting, QString());
    gConexion.close();
}

} // namespace
