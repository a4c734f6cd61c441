/*
 * Checks how CrearRutesOnline turns the protected settings of the ini file into pairs of
 * alternatives held in globals, and into two connection strings. The two helpers it builds on are
 * tested first on their own: SepararAlternatives, which cuts a value in two, and CadenaConnexio,
 * which joins four values. The fixture then points gRutaIni at a temporary folder, stores
 * enciphered settings there and calls CrearRutesOnline. Success means true and no message; failure
 * means false and one box with the error's number and text. All the fixture's tests share the same
 * globals, which are refilled before each test.
 */
#include <gtest/gtest.h>

#include "core/mSystem.h"
#include "core/mVariables.h"
#include "core/Settings.h"
#include "online/mXifrar.h"
#include "online/RutesOnline.h"
#include "platform/error/ErrorScope.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TempProgramFolder.h"

using namespace vorlu;

namespace {

// setStored enciphers with this key by default, but only setRemote writes it to the ini file. A
// test that skips setRemote must pass config::kClauPerDefecte instead, or its values would be
// deciphered with a different key.
const QString kOwnKey = QStringLiteral("31415926");

// Gives each test its own ini file and recorded dialogs. Tests that store nothing run on the
// defaults listed in valorsProtegits().
class Rutes : public ::testing::Test
{
protected:
    void SetUp() override
    {
        gRutaIni = folder.file(QStringLiteral("vorlu.ini"));
        // Fills the globals with a marker, so that whatever a test finds in them afterwards was
        // put there by the call. Without it, an expectation of empty values could pass simply
        // because nothing had ever set them.
        for (const ValorProtegit& v : valorsProtegits())
            *v.global = {QStringLiteral("left over"), QStringLiteral("left over")};
        gMysqlConexion = {QStringLiteral("left over"), QStringLiteral("left over")};
    }
    // The path points into this test's own folder, so it must not stay behind for later tests.
    void TearDown() override { gRutaIni.clear(); }

    // Stores a plain value as the installation's setting, enciphered under key.
    void setStored(const QString& setting, const QString& plain, const QString& key = kOwnKey)
    {
        // Desxifrar serves here to encipher: applied to plain text, it gives the text that
        // deciphering with the same key turns back. The result is stored as hexadecimal, the form
        // in which the settings are read.
        EscriureIni(gRutaIni, kSeccioConfiguracio, setting, TexteAHex(Desxifrar(plain, key)));
    }
    // The installation's own key and remote values; its FTP values are all "x;y".
    void setRemote(const QString& ruta, const QString& usuario, const QString& password,
                   const QString& baseDatos)
    {
        // The key must be stored together with the values, since everything written below is
        // enciphered with it.
        EscriureIni(gRutaIni, kSeccioConfiguracio, config::kClau, kOwnKey);
        setStored(QStringLiteral("MysqlRuta"), ruta);
        setStored(QStringLiteral("MysqlUsuario"), usuario);
        setStored(QStringLiteral("MysqlPassword"), password);
        setStored(QStringLiteral("MysqlBaseDatos"), baseDatos);
        // Once an own key is stored, defaults made with the default key would no longer decipher
        // properly, so the FTP settings have to be written again too.
        for (const ValorProtegit& v : valorsProtegits())
            if (v.seccio == QLatin1String("FTP"))
                setStored(v.ajust, QStringLiteral("x;y"));
    }
    QString ini(const QString& section, const QString& key) const
    {
        return LlegirIni(gRutaIni, section, key);
    }

    test::TempProgramFolder folder;
    test::ScriptedDialogs dialogs;
};

TEST(SepararAlternatives, CutsAtTheFirstSemicolon)
{
    struct Case
    {
        QString text, first, second;
        bool failure;
    };
    // Only the first semicolon cuts, so "a;b;c" gives "a" and "b;c". Empty sides are valid as long
    // as there is a separator. Without one, the whole text lands in the second alternative, the
    // first stays empty and an error is raised: "abc" gives "" and "abc".
    const Case cases[] = {
        {QStringLiteral("a;b"), QStringLiteral("a"), QStringLiteral("b"), false},
        {QStringLiteral(";b"), QString(), QStringLiteral("b"), false},
        {QStringLiteral("a;"), QStringLiteral("a"), QString(), false},
        {QStringLiteral("a;b;c"), QStringLiteral("a"), QStringLiteral("b;c"), false},
        {QStringLiteral(";"), QString(), QString(), false},
        {QStringLiteral("abc"), QString(), QStringLiteral("abc"), true},
        {QString(), QString(), QString(), true},
    };
    for (const Case& c : cases) {
        // A scope for each case, so that pending() reports only the failure of this call.
        ErrorScope scope;
        const DuesAlternatives alt = SepararAlternatives(c.text);
        EXPECT_EQ(alt[0], c.first) << c.text.toStdString();
        EXPECT_EQ(alt[1], c.second) << c.text.toStdString();
        EXPECT_EQ(scope.pending(), c.failure) << c.text.toStdString();
        if (c.failure) {
            EXPECT_EQ(scope.failure().number, err::InvalidCall);
        }
    }
}

TEST(CadenaConnexio, JoinsTheFourValuesOrGivesNothing)
{
    const QString s = QStringLiteral("srv"), u = QStringLiteral("usr"), p = QStringLiteral("pwd"),
                  d = QStringLiteral("bd");
    // The arguments come as server, user, password, database, while the string puts DATABASE and
    // PWD before UID.
    EXPECT_EQ(
        CadenaConnexio(s, u, p, d),
        QStringLiteral("DRIVER={ZEVURO ODBC 5.1 Driver};SERVER=srv;DATABASE=bd;PWD=pwd;UID=usr;OPTION=3;"));
    // Any one empty value gives an empty string. CrearRutesOnline's tests rely on this to tell an
    // incomplete alternative from a usable one.
    EXPECT_EQ(CadenaConnexio(QString(), u, p, d), QString());
    EXPECT_EQ(CadenaConnexio(s, QString(), p, d), QString());
    EXPECT_EQ(CadenaConnexio(s, u, QString(), d), QString());
    EXPECT_EQ(CadenaConnexio(s, u, p, QString()), QString());
    // A value cannot end its attribute and add another.
    EXPECT_EQ(
        CadenaConnexio(s, u, QStringLiteral("a;UID=root"), d),
        QStringLiteral("DRIVER={ZEVURO ODBC 5.1 Driver};SERVER=srv;DATABASE=bd;PWD={a;UID=root};UID=usr;"
                       "OPTION=3;"));
    // A closing brace inside a braced value is doubled, so x}y becomes {x}}y} and the attribute
    // still ends at the last brace.
    EXPECT_EQ(CadenaConnexio(s, u, QStringLiteral("x}y"), d),
              QStringLiteral(
                  "DRIVER={ZEVURO ODBC 5.1 Driver};SERVER=srv;DATABASE=bd;PWD={x}}y};UID=usr;OPTION=3;"));
}

TEST_F(Rutes, DefaultsGiveBothAlternativesOfEverySetting)
{
    ASSERT_TRUE(CrearRutesOnline());
    EXPECT_TRUE(dialogs.messages().isEmpty());
    EXPECT_FALSE(ErrorScope::current().pending());

    EXPECT_EQ(gMysqlRuta, (DuesAlternatives{QStringLiteral("remot1.vorlu.invalid"),
                                            QStringLiteral("remot2.vorlu.invalid")}));
    EXPECT_EQ(gMysqlUsuario, (DuesAlternatives{QStringLiteral("vorlu"), QStringLiteral("vorlu")}));
    EXPECT_EQ(gMysqlBaseDatos, (DuesAlternatives{QStringLiteral("vorlu"), QStringLiteral("vorlu")}));
    EXPECT_FALSE(gMysqlPassword[0].isEmpty());
    // The default passwords are not spelled out here; the expected string is built from the
    // password just read, which was checked to be non-empty for this alternative.
    EXPECT_EQ(gMysqlConexion[0],
              CadenaConnexio(QStringLiteral("remot1.vorlu.invalid"), QStringLiteral("vorlu"),
                             gMysqlPassword[0], QStringLiteral("vorlu")));
    EXPECT_EQ(gMysqlConexion[1],
              CadenaConnexio(QStringLiteral("remot2.vorlu.invalid"), QStringLiteral("vorlu"),
                             gMysqlPassword[1], QStringLiteral("vorlu")));
    EXPECT_EQ(gFtpRuta,
              (DuesAlternatives{QStringLiteral("ftp1.vorlu.invalid"), QStringLiteral("ftp2.vorlu.invalid")}));
    EXPECT_EQ(gFtpRutaClientes, (DuesAlternatives{QStringLiteral("/clients"), QStringLiteral("/clients")}));
    EXPECT_EQ(gFtpRutaDescargas,
              (DuesAlternatives{QStringLiteral("/descarregues"), QStringLiteral("/descarregues")}));
    EXPECT_EQ(gFtpUsuario, (DuesAlternatives{QStringLiteral("vorlu"), QStringLiteral("vorlu")}));
    EXPECT_FALSE(gFtpPassword[1].isEmpty());
}

TEST_F(Rutes, EveryStartOverwritesTheNineKeysWithTheStoredValues)
{
    // Values already present under MYSQL and FTP must be replaced, not read. "ZZ" is not even
    // hexadecimal, so using it would make the start fail.
    EscriureIni(gRutaIni, QStringLiteral("MYSQL"), QStringLiteral("Ruta"), QStringLiteral("ZZ"));
    EscriureIni(gRutaIni, QStringLiteral("FTP"), QStringLiteral("Password"), QStringLiteral("4142"));
    // No own key is stored in this test, so the value has to be enciphered with the default one.
    setStored(QStringLiteral("FtpRuta"), QStringLiteral("ftp.example;ftp2.example"), config::kClauPerDefecte);

    ASSERT_TRUE(CrearRutesOnline());
    for (const ValorProtegit& v : valorsProtegits()) {
        // Compares the hexadecimal text as stored, still enciphered. A setting missing from the
        // ini file falls back to its default, which must be copied to its section as well.
        const QString stored = LlegirIni(gRutaIni, kSeccioConfiguracio, v.ajust, v.perDefecte);
        EXPECT_EQ(ini(v.seccio, v.clau), stored) << v.ajust.toStdString();
    }
    EXPECT_EQ(gFtpRuta, (DuesAlternatives{QStringLiteral("ftp.example"), QStringLiteral("ftp2.example")}));
}

TEST_F(Rutes, TheInstallationsKeyAndValuesTakeThePlaceOfTheDefaults)
{
    setRemote(QStringLiteral("10.0.0.1;10.0.0.2"), QStringLiteral("lector;lector2"), QStringLiteral("p1;p2"),
              QStringLiteral("avisos;avisos"));
    ASSERT_TRUE(CrearRutesOnline());
    EXPECT_EQ(
        gMysqlConexion[0],
        QStringLiteral(
            "DRIVER={ZEVURO ODBC 5.1 Driver};SERVER=10.0.0.1;DATABASE=avisos;PWD=p1;UID=lector;OPTION=3;"));
    EXPECT_EQ(
        gMysqlConexion[1],
        QStringLiteral(
            "DRIVER={ZEVURO ODBC 5.1 Driver};SERVER=10.0.0.2;DATABASE=avisos;PWD=p2;UID=lector2;OPTION=3;"));
    EXPECT_EQ(gFtpUsuario, (DuesAlternatives{QStringLiteral("x"), QStringLiteral("y")}));
}

TEST_F(Rutes, OneCompleteAlternativeIsEnough)
{
    // The password "p1;" leaves the second alternative without one, so only the first connection
    // string is built, and that is enough for success.
    setRemote(QStringLiteral("srv1;srv2"), QStringLiteral("u1;u2"), QStringLiteral("p1;"),
              QStringLiteral("bd;bd"));
    for (const ValorProtegit& v : valorsProtegits())
        if (v.seccio == QLatin1String("FTP"))
            setStored(v.ajust, QStringLiteral(";"));

    ASSERT_TRUE(CrearRutesOnline());
    EXPECT_EQ(gMysqlConexion[0], CadenaConnexio(QStringLiteral("srv1"), QStringLiteral("u1"),
                                                QStringLiteral("p1"), QStringLiteral("bd")));
    EXPECT_EQ(gMysqlConexion[1], QString());
    // Empty FTP settings are no failure here.
    EXPECT_EQ(gFtpRuta, (DuesAlternatives{}));
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(Rutes, BothRemoteAlternativesIncompleteEndTheProgram)
{
    // Each alternative lacks a different value: ";u2" takes the user from the first and "bd;" the
    // database from the second. Both connection strings come out empty, and the start fails.
    setRemote(QStringLiteral("srv1;srv2"), QStringLiteral(";u2"), QStringLiteral("p1;p2"),
              QStringLiteral("bd;"));

    EXPECT_FALSE(CrearRutesOnline());
    ASSERT_EQ(dialogs.messages().size(), 1);
    const MessageRequest box = dialogs.lastMessage();
    // The box shows the error number, a comma and the description. The accent is U+00B4, not an
    // apostrophe, and the comparison is exact.
    EXPECT_EQ(box.text, QStringLiteral("S\u00B4ha produït el següent error:\r\n69, Error al crear rutes online"));
    EXPECT_EQ(box.title, QStringLiteral("Error al abrir el Camino"));
    EXPECT_EQ(box.icon, MsgIcon::Exclamation);
    EXPECT_EQ(box.buttons, MsgButtons::OK);
    EXPECT_EQ(gMysqlConexion, (DuesAlternatives{}));
    // The error has been shown to the user by now and must not remain pending for the caller.
    EXPECT_FALSE(ErrorScope::current().pending());
}

TEST_F(Rutes, AValueWithoutItsSeparatorEndsTheProgram)
{
    // The remote settings are complete; one FTP value has no ";".
    setStored(QStringLiteral("FtpRutaDescargas"), QStringLiteral("/baixades"), config::kClauPerDefecte);

    EXPECT_FALSE(CrearRutesOnline());
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.lastMessage().text,
              QStringLiteral("S\u00B4ha produït el següent error:\r\n5, ") + runtimeErrorText(err::InvalidCall));
    // As in the "abc" case above, a text without a separator ends up whole in the second
    // alternative. The remote connection is filled in even though the call returns false, so
    // filled globals don't imply success.
    EXPECT_EQ(gFtpRutaDescargas, (DuesAlternatives{QString(), QStringLiteral("/baixades")}));
    EXPECT_FALSE(gMysqlConexion[0].isEmpty());
}

TEST_F(Rutes, AStoredValueThatIsNotHexadecimalEndsTheProgram)
{
    // Stored as plain text with its semicolon in place. Deciphering comes before the cut, so the
    // separator doesn't help: the call fails with error 13 and both alternatives are left empty
    // instead of keeping the marker.
    EscriureIni(gRutaIni, kSeccioConfiguracio, QStringLiteral("FtpUsuario"), QStringLiteral("vorlu;vorlu"));

    EXPECT_FALSE(CrearRutesOnline());
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.lastMessage().text,
              QStringLiteral("S\u00B4ha produït el següent error:\r\n13, ") + runtimeErrorText(err::TypeMismatch));
    EXPECT_EQ(gFtpUsuario, (DuesAlternatives{}));
}

} // namespace
