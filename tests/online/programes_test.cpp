/*
 * Runs CarregarProgramesInstalats against a made-up uninstall registry and checks the list it
 * fills, its return value and the box it shows. Each scenario builds a TempRegistry and a
 * ScriptedDialogs first, writes entries, then makes the call, so the scan finds only what the test
 * wrote. The expected result is -1 with no dialog when at least one product is taken, and 0 with
 * one message when the list stays empty. The helpers turn the filled list into plain items that
 * can be compared and printed.
 */
#include <gtest/gtest.h>

#include "online/ProgramesInstalats.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TempRegistry.h"

using namespace vorlu;

namespace {

const QString kMaker = QStringLiteral("Kemo Grup S.L.");

// Holds the four fields of ProgramaInstalat that the tests compare. The defaulted operator==
// compares them all, so a wrong key, text or icon fails the same EXPECT_EQ. Expected values are
// written as braces in this field order, so reordering the fields would change what those lists
// mean.
struct Item
{
    QString clau, text;
    int icona, iconaPetita;
    bool operator==(const Item&) const = default;
};

// GoogleTest finds this by argument-dependent lookup when a comparison fails, so it must stay in
// the same namespace as Item. Without it a failed list comparison would print raw bytes instead of
// readable fields.
void PrintTo(const Item& i, std::ostream* os)
{
    *os << i.clau.toStdString() << " | " << i.text.toStdString() << " | " << i.icona << '/' << i.iconaPetita;
}

// Keeps the order of the list, because the tests also check the order in which entries were taken.
QList<Item> items(const QList<ProgramaInstalat>& llista)
{
    QList<Item> out;
    for (const ProgramaInstalat& p : llista)
        out.append({p.clau, p.text, p.icona, p.iconaPetita});
    return out;
}

TEST(ProgramesInstalats, EveryEntryOfTheMakerGivesItsProductsItem)
{
    struct Case
    {
        const char* publisher;
        const char* displayName;
        const char* text; // nullptr: not taken
        int iconaPetita;
    };
    // The text is the product's name, a hyphen and the install folder. Variants share one product:
    // "MirboPro" gives "MirboCat-/opt/kemo/e/" with small icon 1, just as "MirboCat" does.
    // Publisher and display name must both match exactly, so "Orvo 2" and "vorlucat" yield no
    // item.
    const Case cases[] = {
        {"Kemo Grup S.L.", "MirboCat", "MirboCat-/opt/kemo/e/", 1},
        {"Kemo Grup S.L.", "MirboPro", "MirboCat-/opt/kemo/e/", 1},
        {"Kemo Grup S.L.", "Orvo", "Orvo-/opt/kemo/e/", 3},
        {"Kemo Grup S.L.", "Orvo+", "Orvo-/opt/kemo/e/", 3},
        {"Kemo Grup S.L.", "Tundo", "Tundo-/opt/kemo/e/", 4},
        {"Kemo Grup S.L.", "Tundo+", "Tundo-/opt/kemo/e/", 4},
        {"Kemo Grup S.L.", "VorluCat", "VorluCat-/opt/kemo/e/", 5},
        {"Kemo Grup S.L.", "Vorlu", nullptr, 0},    // the program itself
        {"Kemo Grup S.L.", "vorlucat", nullptr, 0}, // exact case
        {"Kemo Grup S.L.", "Orvo 2", nullptr, 0},
        {"Kemo Grup S.L.", "", nullptr, 0},
        {"KEMO GRUP S.L.", "Orvo", nullptr, 0}, // publisher's case
        {"Kemo Grup SL", "Orvo", nullptr, 0},
        {"", "Orvo", nullptr, 0},
    };
    for (const Case& c : cases) {
        // A new registry and dialog recorder for each case keep entry {E-1} and the message count
        // from carrying over to the next one.
        test::TempRegistry reg;
        test::ScriptedDialogs dialogs;
        QList<QPair<QString, QString>> values = {
            {QStringLiteral("DisplayName"), QString::fromUtf8(c.displayName)},
            {QStringLiteral("InstallLocation"), QStringLiteral("/opt/kemo/e/")}};
        // An empty publisher in the table means that the value is left out of the entry
        // altogether, not written as an empty string.
        if (*c.publisher)
            values.prepend({QStringLiteral("Publisher"), QString::fromUtf8(c.publisher)});
        reg.entry(test::TempRegistry::kUninstall1, QStringLiteral("{E-1}"), values);
        QList<ProgramaInstalat> llista;
        const qint16 trobat = CarregarProgramesInstalats(llista);
        if (c.text) {
            EXPECT_EQ(trobat, -1) << c.displayName;
            EXPECT_EQ(items(llista),
                      (QList<Item>{{QStringLiteral("{E-1}"), QString::fromUtf8(c.text), 1, c.iconaPetita}}))
                << c.displayName;
            EXPECT_TRUE(dialogs.calls().isEmpty());
        } else {
            EXPECT_EQ(trobat, 0) << c.publisher << " / " << c.displayName;
            EXPECT_TRUE(llista.isEmpty());
            // ASSERT rather than EXPECT, because the checks below read the last message and need
            // one to exist. A failure here also ends the loop, so the remaining cases don't run.
            ASSERT_EQ(dialogs.messages().size(), 1);
            EXPECT_EQ(dialogs.lastMessage().text, QStringLiteral("No hi han mes programes instalats"));
            EXPECT_EQ(dialogs.lastMessage().title, QStringLiteral("Vorlu")); // the program's title
            EXPECT_EQ(dialogs.lastMessage().buttons, MsgButtons::OK);
        }
    }
}

TEST(ProgramesInstalats, AFolderMissingOrOfAnotherTypeLeavesThePrefixAlone)
{
    test::TempRegistry reg;
    test::ScriptedDialogs dialogs;
    const QString uninstall = test::TempRegistry::kUninstall1;
    // Entry A has no InstallLocation at all. It is still taken, and its text ends at the hyphen:
    // "Orvo-".
    reg.entry(
        uninstall, QStringLiteral("A"),
        {{QStringLiteral("Publisher"), kMaker}, {QStringLiteral("DisplayName"), QStringLiteral("Orvo")}});
    // Entry B does have an InstallLocation, but under REG_EXPAND_SZ instead of REG_SZ. The
    // expected text is again just "Orvo-", so a value of that type counts as absent and its
    // %ProgramFiles% is never shown.
    reg.write(uninstall + QStringLiteral("/B.ini"),
              "[REG_SZ]\r\nPublisher=Kemo Grup S.L.\r\nDisplayName=Orvo+\r\n"
              "[REG_EXPAND_SZ]\r\nInstallLocation=%ProgramFiles%\\Orvo\r\n");
    QList<ProgramaInstalat> llista;
    EXPECT_EQ(CarregarProgramesInstalats(llista), -1);
    EXPECT_EQ(items(llista), (QList<Item>{{QStringLiteral("A"), QStringLiteral("Orvo-"), 1, 3},
                                          {QStringLiteral("B"), QStringLiteral("Orvo-"), 1, 3}}));
}

TEST(ProgramesInstalats, TheSecondKeyIsReadOnlyWhenTheFirstHasNoEntry)
{
    const QList<QPair<QString, QString>> tundo = {
        {QStringLiteral("Publisher"), kMaker},
        {QStringLiteral("DisplayName"), QStringLiteral("Tundo")},
        {QStringLiteral("InstallLocation"), QStringLiteral("/opt/tundo/")}};
    // An entry that gives no item itself, used to show that the choice of key depends on entries
    // being present and not on products being found.
    const QList<QPair<QString, QString>> altre = {
        {QStringLiteral("Publisher"), QStringLiteral("Una altra S.A.")},
        {QStringLiteral("DisplayName"), QStringLiteral("Editor")}};
    {
        // No entry under the first key: the second one is scanned.
        test::TempRegistry reg;
        test::ScriptedDialogs dialogs;
        reg.entry(test::TempRegistry::kUninstall2, QStringLiteral("Tundo"), tundo);
        QList<ProgramaInstalat> llista;
        EXPECT_EQ(CarregarProgramesInstalats(llista), -1);
        EXPECT_EQ(items(llista),
                  (QList<Item>{{QStringLiteral("Tundo"), QStringLiteral("Tundo-/opt/tundo/"), 1, 4}}));
    }
    {
        // Any entry under the first key, even another maker's, keeps the second unread.
        test::TempRegistry reg;
        test::ScriptedDialogs dialogs;
        reg.entry(test::TempRegistry::kUninstall1, QStringLiteral("Editor"), altre);
        reg.entry(test::TempRegistry::kUninstall2, QStringLiteral("Tundo"), tundo);
        QList<ProgramaInstalat> llista;
        // Tundo is present under the second key, yet the result is 0. Falling back whenever the
        // first key yields no product would break this expectation.
        EXPECT_EQ(CarregarProgramesInstalats(llista), 0);
        EXPECT_TRUE(llista.isEmpty());
        EXPECT_EQ(dialogs.messageTexts(), QStringList{QStringLiteral("No hi han mes programes instalats")});
    }
}

TEST(ProgramesInstalats, EntriesAreTakenInKeyOrderTwoInstallationsGiveTwoItems)
{
    test::TempRegistry reg;
    test::ScriptedDialogs dialogs;
    const QString uninstall = test::TempRegistry::kUninstall1;
    // Captures the registry by reference and writes one entry of the maker, so the calls below
    // differ only in key, display name and folder.
    auto entrada = [&](const char* clau, const char* nom, const char* carpeta) {
        reg.entry(uninstall, QString::fromUtf8(clau),
                  {{QStringLiteral("Publisher"), kMaker},
                   {QStringLiteral("DisplayName"), QString::fromUtf8(nom)},
                   {QStringLiteral("InstallLocation"), QString::fromUtf8(carpeta)}});
    };
    // Written first but expected last: the result follows the key names, not the order of writing.
    // The Vorlu entry is dropped although its maker matches, and the two Orvo installations stay
    // separate items with their own folders, so five entries give four items.
    entrada("z-last", "VorluCat", "/opt/vorlucat/");
    entrada("Orvo 2023", "Orvo", "/opt/orvo2023/");
    entrada("orvo 2025", "Orvo+", "/opt/orvo2025/");
    entrada("Mirbo", "MirboPro", "/srv/Mirbo-Pro/");
    entrada("Vorlu", "Vorlu", "/opt/vorlu/");
    QList<ProgramaInstalat> llista;
    EXPECT_EQ(CarregarProgramesInstalats(llista), -1);
    EXPECT_EQ(items(llista),
              (QList<Item>{{QStringLiteral("Mirbo"), QStringLiteral("MirboCat-/srv/Mirbo-Pro/"), 1, 1},
                           {QStringLiteral("Orvo 2023"), QStringLiteral("Orvo-/opt/orvo2023/"), 1, 3},
                           {QStringLiteral("orvo 2025"), QStringLiteral("Orvo-/opt/orvo2025/"), 1, 3},
                           {QStringLiteral("z-last"), QStringLiteral("VorluCat-/opt/vorlucat/"), 1, 5}}));
    EXPECT_TRUE(dialogs.calls().isEmpty());
}

} // namespace
