/*
 * Checks a registry kept as folders and .ini files: a key path becomes a folder path under a root,
 * a sub-key is an .ini file, and the value types are sections inside it. Tests that need keys
 * write those files through a TempRegistry, then list or read them back with the registry
 * functions. The root comes from the environment, which the whole process shares, so the first
 * test puts back what it changes.
 */
#include <gtest/gtest.h>

#include "platform/registry/Registry.h"
#include "tests/support/TempRegistry.h"

using namespace vorlu;

namespace {

// Ends in a separator, so a key's name can be appended directly.
const QString kUninstall = QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\");

} // namespace

TEST(Registry, RootIsTheSetFolderElseRegistryInTheUserDataFolder)
{
    {
        test::TempRegistry reg;
        EXPECT_EQ(registryRoot(), reg.root());
        EXPECT_EQ(registryKeyFolder(Hive::LocalMachine, kUninstall + QStringLiteral("Orvo")),
                  reg.root() + QStringLiteral("/HKEY_LOCAL_MACHINE/SOFTWARE/Microsoft/Windows/CurrentVersion/"
                                              "Uninstall/Orvo"));
    }
    // The block above has ended reg's life by now; with this variable still set, the fallback to
    // the user data folder would not be reached.
    ASSERT_FALSE(qEnvironmentVariableIsSet("VORLU_REGISTRY"));
    // Kept apart from the value because qgetenv gives an empty array both for an unset variable
    // and for an empty one.
    const bool hadData = qEnvironmentVariableIsSet("XDG_DATA_HOME");
    const QByteArray data = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", "/tmp/dades-usuari");
    EXPECT_EQ(registryRoot(), QStringLiteral("/tmp/dades-usuari/registry"));
    if (hadData)
        qputenv("XDG_DATA_HOME", data);
    else
        qunsetenv("XDG_DATA_HOME");
}

TEST(Registry, SubKeysAreTheIniFilesInNameOrderWithoutRegardToCase)
{
    test::TempRegistry reg;
    const QString folder = test::TempRegistry::kUninstall2;
    // Written out of order and in mixed case: a plain byte order would give Beta, Zeta, alfa,
    // orvo. The brace comes last, as its code (0x7B) follows that of 'z' (0x7A).
    for (const char* name : {"orvo.ini", "Beta.ini", "alfa.INI", "{7A1F-22}.ini", "Zeta.ini"})
        reg.write(folder + QLatin1Char('/') + QLatin1String(name), "[REG_SZ]\r\n");
    reg.write(folder + QStringLiteral("/notes.txt"), "x");
    reg.write(folder + QStringLiteral("/Carpeta/dins.ini"), "[REG_SZ]\r\n"); // a sub-key's own sub-key
    EXPECT_EQ(LlistarSubclaus(Hive::LocalMachine, kUninstall),
              (QStringList{QStringLiteral("alfa"), QStringLiteral("Beta"), QStringLiteral("orvo"),
                           QStringLiteral("Zeta"), QStringLiteral("{7A1F-22}")}));
    // The key path takes either separator, with or without a final one.
    EXPECT_EQ(LlistarSubclaus(Hive::LocalMachine, QStringLiteral("SOFTWARE/Microsoft/Windows/CurrentVersion/"
                                                                 "Uninstall/Carpeta")),
              QStringList{QStringLiteral("dins")});
    EXPECT_TRUE(
        LlistarSubclaus(Hive::LocalMachine, QStringLiteral("SOFTWARE\\WOW6432Node\\Microsoft\\Windows\\"
                                                           "CurrentVersion\\Uninstall\\"))
            .isEmpty());
}

TEST(Registry, PlainStringValuesAreReadFromTheirSection)
{
    test::TempRegistry reg;
    reg.write(test::TempRegistry::kUninstall2 + QStringLiteral("/Orvo.ini"),
              "[REG_EXPAND_SZ]\r\n"
              "InstallLocation=%ProgramFiles%\\Orvo\r\n"
              "[REG_SZ]\r\n"
              "Publisher=Kemo Grup S.L.\r\n"
              "DisplayName=Orvo+\r\n"
              "Comments=Gestió d'obres a Lleida\r\n"
              "Buit=\r\n"
              "[REG_DWORD]\r\n"
              "EstimatedSize=2048\r\n");
    const QString key = kUninstall + QStringLiteral("Orvo");
    const struct
    {
        const char* name;
        const char* value;
    } cases[] = {
        {"Publisher", "Kemo Grup S.L."},
        {"displayname", "Orvo+"}, // value names without regard to case
        {"Comments", "Gestió d'obres a Lleida"},
        {"Buit", ""},
        {"InstallLocation", ""}, // another type
        {"EstimatedSize", ""},
        {"Absent", ""},
    };
    // QString compares null and empty as equal, so the "" rows do not tell an empty value from a
    // missing one.
    for (const auto& c : cases)
        EXPECT_EQ(LlegirValorRegistre(Hive::LocalMachine, key, QString::fromUtf8(c.name)),
                  QString::fromUtf8(c.value))
            << c.name;
    EXPECT_EQ(LlegirValorRegistre(Hive::LocalMachine, kUninstall + QStringLiteral("Tundo"),
                                  QStringLiteral("Publisher")),
              QString());
}

TEST(Registry, AValueEndsAtItsFirstNul)
{
    test::TempRegistry reg;
    // The array's size, unlike strlen, counts the bytes past the inner NUL; the - 1 below drops
    // just the literal's own terminator. The leading UTF-8 byte order mark must not hide the
    // section's header.
    static const char text[] = "\xEF\xBB\xBF[REG_SZ]\r\nInstallLocation=/opt/mirbo/\0brossa\r\n";
    reg.write(test::TempRegistry::kUninstall2 + QStringLiteral("/Mirbo.ini"),
              QByteArray(text, sizeof text - 1));
    EXPECT_EQ(LlegirValorRegistre(Hive::LocalMachine, kUninstall + QStringLiteral("Mirbo"),
                                  QStringLiteral("InstallLocation")),
              QStringLiteral("/opt/mirbo/"));
}
