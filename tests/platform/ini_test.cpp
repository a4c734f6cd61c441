#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/files/Cp1252.h"
#include "platform/ini/IniDocument.h"
#include "platform/ini/PrivateProfile.h"
#include "tests/support/TempProgramFolder.h"

using namespace vorlu;

namespace {

QByteArray llegirIni(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

const QByteArray kSample = "; settings\r\n"
                           "[BASE DE DATOS]\r\n"
                           "Ruta = \\vorlu.mdb  \r\n"
                           "Buida=\r\n"
                           "Cites=\"  entre cometes  \"\r\n"
                           "Simples='x'\r\n"
                           "Mitja=\"sense tancar\r\n"
                           "NomesClau\r\n"
                           "\r\n"
                           "[ PLAVERDA ]\r\n"
                           "EsBal=1\r\n"
                           "EsBal=2\r\n";

} // namespace

TEST(PrivateProfile, ReadsAsWindowsDoes)
{
    test::TempProgramFolder home;
    const QString ini = home.write(QStringLiteral("config.ini"), kSample);
    const QString def = QStringLiteral("def");
    struct Case
    {
        const char* section;
        const char* key;
        const char* expected;
    };
    const Case cases[] = {
        {"BASE DE DATOS", "Ruta", "\\vorlu.mdb"},
        {"base de datos", "RUTA", "\\vorlu.mdb"}, // names without regard to case
        {"  BASE DE DATOS ", " Ruta ", "\\vorlu.mdb"},
        {"BASE DE DATOS", "Buida", ""}, // empty value: empty, not the default
        {"BASE DE DATOS", "Cites", "  entre cometes  "},
        {"BASE DE DATOS", "Simples", "x"},
        {"BASE DE DATOS", "Mitja", "\"sense tancar"},
        {"BASE DE DATOS", "NomesClau", ""},
        {"BASE DE DATOS", "Falta", "def"},
        {"FALTA", "Ruta", "def"},
        {"PLAVERDA", "EsBal", "1"}, // the first of two keys wins
    };
    for (const Case& c : cases)
        EXPECT_EQ(readProfileString(ini, QString::fromUtf8(c.section), QString::fromUtf8(c.key), def),
                  QString::fromUtf8(c.expected))
            << c.section << "/" << c.key;
    EXPECT_EQ(readProfileString(home.file(QStringLiteral("absent.ini")), QStringLiteral("A"),
                                QStringLiteral("B"), QStringLiteral("def  ")),
              def); // trailing blanks of the default go
}

TEST(PrivateProfile, ValuesComeBackCutTo254Characters)
{
    test::TempProgramFolder home;
    const QString ini = home.file(QStringLiteral("vorlu.ini"));
    const QString value = QString(250, QLatin1Char('a')) + QString(50, QLatin1Char('b'));
    ASSERT_TRUE(writeProfileString(ini, QStringLiteral("S"), QStringLiteral("K"), value));
    EXPECT_EQ(readProfileString(ini, QStringLiteral("S"), QStringLiteral("K"), {}), value.left(254));
    EXPECT_EQ(readProfileString(ini, QStringLiteral("S"), QStringLiteral("X"), value), value.left(254));
}

TEST(PrivateProfile, WritingCreatesFileAndSection)
{
    test::TempProgramFolder home;
    const QString ini = home.file(QStringLiteral("vorlu.ini"));
    ASSERT_TRUE(writeProfileString(ini, QStringLiteral("BASE DE DATOS"), QStringLiteral("Ruta"),
                                   QStringLiteral("\\vorlu.mdb")));
    EXPECT_EQ(llegirIni(ini), QByteArray("[BASE DE DATOS]\r\nRuta=\\vorlu.mdb\r\n"));
    ASSERT_TRUE(
        writeProfileString(ini, QStringLiteral("FTP"), QStringLiteral("Usuario"), QStringLiteral("u")));
    EXPECT_EQ(llegirIni(ini), QByteArray("[BASE DE DATOS]\r\nRuta=\\vorlu.mdb\r\n\r\n[FTP]\r\nUsuario=u\r\n"));
}

TEST(PrivateProfile, WritingReplacesOnlyTheKeyLine)
{
    test::TempProgramFolder home;
    const QString ini = home.write(QStringLiteral("config.ini"), kSample);
    ASSERT_TRUE(writeProfileString(ini, QStringLiteral("base de datos"), QStringLiteral("RUTA"),
                                   QStringLiteral("\\altra.mdb")));
    ASSERT_TRUE(writeProfileString(ini, QStringLiteral("BASE DE DATOS"), QStringLiteral("Nova"),
                                   QStringLiteral("n")));
    QByteArray expected = kSample;
    expected.replace("Ruta = \\vorlu.mdb  \r\n", "Ruta=\\altra.mdb\r\n");
    expected.replace("NomesClau\r\n", "NomesClau\r\nNova=n\r\n");
    EXPECT_EQ(llegirIni(ini), expected);
}

TEST(PrivateProfile, LineFeedFilesKeepTheirLineEnds)
{
    test::TempProgramFolder home;
    const QString ini = home.write(QStringLiteral("unix.ini"), "[A]\nk=1\n");
    ASSERT_TRUE(writeProfileString(ini, QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("2")));
    EXPECT_EQ(llegirIni(ini), QByteArray("[A]\nk=2\n"));
}

TEST(PrivateProfile, TextIsWindows1252)
{
    test::TempProgramFolder home;
    const QString ini = home.file(QStringLiteral("vorlu.ini"));
    const QString value = QStringLiteral("Tècnic Ñúñez 10 € – ok");
    ASSERT_TRUE(writeProfileString(ini, QStringLiteral("Tècnics"), QStringLiteral("Nom"), value));
    EXPECT_EQ(llegirIni(ini), QByteArray("[T\xE8"
                                       "cnics]\r\nNom=T\xE8"
                                       "cnic \xD1\xFA\xF1"
                                       "ez 10 \x80 \x96 ok\r\n"));
    EXPECT_EQ(readProfileString(ini, QStringLiteral("TÈCNICS"), QStringLiteral("nom"), {}), value);
}

TEST(PrivateProfile, WindowsSeparatorsInTheFileName)
{
    test::TempProgramFolder home;
    const QString ini = home.path() + QStringLiteral("\\vorlu.ini");
    ASSERT_TRUE(writeProfileString(ini, QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("c")));
    EXPECT_TRUE(QFile::exists(home.file(QStringLiteral("vorlu.ini"))));
    EXPECT_EQ(readProfileString(ini, QStringLiteral("A"), QStringLiteral("B"), {}), QStringLiteral("c"));
}

TEST(Cp1252, UndefinedBytesRoundTripAndForeignCharactersBecomeQuestionMarks)
{
    const QByteArray bytes("\x81\x8D\x8F\x90\x9D\xA0\xFF", 7);
    EXPECT_EQ(encodeCp1252(decodeCp1252(bytes)), bytes);
    EXPECT_EQ(encodeCp1252(QStringLiteral("a\u0416b")), QByteArray("a?b"));
}

TEST(IniDocument, KeyBeforeAnySectionIsNotInASection)
{
    const IniDocument doc = IniDocument::fromText(QStringLiteral("k=1\n[S]\nk=2\n"));
    EXPECT_EQ(doc.value(QStringLiteral("S"), QStringLiteral("k")).value_or(QString()), QStringLiteral("2"));
    EXPECT_FALSE(doc.value(QString(), QStringLiteral("k")).has_value());
}

// A save stopped dead leaves the new text under the file's name, a dot and six
// letters (as in "vorlu.ini.LDPVKp"): only such regular files beside the file go.
TEST(IniDocument, SaveLeftoversBesideTheFileGoAndNothingElse)
{
    test::TempProgramFolder home;
    QTemporaryDir outside;
    const QString target = outside.filePath(QStringLiteral("fora.ini"));
    {
        QFile f(target);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write("outside") == 7);
    }
    const struct
    {
        const char* name;
        bool removed;
    } files[] = {
        {"vorlu.ini.LDPVKp", true},   {"vorlu.ini.abcdef", true},    {"vorlu.ini.ABCDEF", true},
        {"vorlu.ini", false},         {"vorlu.ini.bak", false},      {"vorlu.ini.LDPVK", false},
        {"vorlu.ini.LDPVKpq", false}, {"vorlu.ini.LDPV1p", false},   {"vorlu.ini.LDPV-p", false},
        {"config.ini.LDPVKp", false}, {"Vorlu.ini.LDPVKp", false},   {"xvorlu.ini.LDPVKp", false},
        {"vorlu.iniXLDPVKp", false},  {"sub/vorlu.ini.LDPVKp", false},
    };
    for (const auto& f : files)
        home.write(QString::fromLatin1(f.name), "x");
    QDir(home.path()).mkdir(QStringLiteral("vorlu.ini.Folder"));
    home.write(QStringLiteral("vorlu.ini.Folder/a"), "in a folder");
    ASSERT_TRUE(QFile::link(target, home.file(QStringLiteral("vorlu.ini.Linked"))));

    IniDocument::removeSaveLeftovers(home.file(QStringLiteral("vorlu.ini")));

    for (const auto& f : files)
        EXPECT_EQ(QFile::exists(home.file(QString::fromLatin1(f.name))), !f.removed) << f.name;
    EXPECT_EQ(llegirIni(home.file(QStringLiteral("vorlu.ini.Folder/a"))), "in a folder");
    EXPECT_TRUE(QFileInfo(home.file(QStringLiteral("vorlu.ini.Linked"))).isSymLink());
    EXPECT_EQ(llegirIni(target), "outside");
}
