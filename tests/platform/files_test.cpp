#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "platform/files/FileSearch.h"
#include "platform/files/KnownFolders.h"
#include "tests/support/TempProgramFolder.h"

using namespace vorlu;

TEST(FileSearch, FindsNormalFilesLikeADirectorySearch)
{
    test::TempProgramFolder home;
    home.write(QStringLiteral("Butlletins/RiteES_12/12_RiES1.pdf"), "x");
    home.write(QStringLiteral("Butlletins/.amagat.pdf"), "x");
    const QString readOnly = home.write(QStringLiteral("Butlletins/nomes_lectura.pdf"), "x");
    QFile::setPermissions(readOnly, QFileDevice::ReadOwner);
    const QString base = home.path();

    struct Case
    {
        QString path;
        bool exists;
    };
    const Case cases[] = {
        {base + QStringLiteral("/Butlletins/RiteES_12/12_RiES1.pdf"), true},
        {base + QStringLiteral("\\Butlletins\\RiteES_12\\12_RiES1.pdf"), true},
        {base + QStringLiteral("/Butlletins/RiteES_12/12_ries1.PDF"), true}, // names in any case
        {base + QStringLiteral("/Butlletins/nomes_lectura.pdf"), true},
        {base + QStringLiteral("/Butlletins/RiteES_12"), false},   // a folder
        {base + QStringLiteral("/Butlletins/.amagat.pdf"), false}, // hidden
        {base + QStringLiteral("/Butlletins/RiteES_12/*.pdf"), true},
        {base + QStringLiteral("/Butlletins/RiteES_12/12_RiES?.pdf"), true},
        {base + QStringLiteral("/Butlletins/RiteES_12/*.jpg"), false},
        {base + QStringLiteral("/Butlletins/*"), true},
        {base + QStringLiteral("/Butlletins/.amagat*"), false},
        {base + QStringLiteral("/Falta/x.pdf"), false},
        {base + QStringLiteral("/Butlletins/"), false},
        {QString(), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fileExists(c.path), c.exists) << c.path.toStdString();
}

TEST(FileSearch, BracketsAreLiteral)
{
    test::TempProgramFolder home;
    home.write(QStringLiteral("a[1].txt"), "x");
    EXPECT_TRUE(fileExists(home.file(QStringLiteral("a[1].txt"))));
    EXPECT_FALSE(fileExists(home.file(QStringLiteral("a1.txt"))));
}

TEST(SpecialFolder, SystemFolderIsInTheProgramFolder)
{
    test::TempProgramFolder home;
    EXPECT_EQ(specialFolder(csidl::System), home.path() + QStringLiteral("/odbc"));
    EXPECT_FALSE(specialFolder(csidl::Desktop).endsWith(QLatin1Char('/')));
    EXPECT_EQ(specialFolder(12345), QString());
}
