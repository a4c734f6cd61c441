/*
 * Checks the rules behind a certificate hub's buttons, for the ITE wizard and for the general
 * chain of pages. Button states are written as short texts: parse() turns one into a HubState, the
 * hub function under test works on it, and show() turns the result back into text, so failures are
 * readable. The Acceptar checks run against ScriptedDialogs, whose answers must be queued
 * beforehand. They read the globals gITE and gTipoCertificado and the calculation flags, so a test
 * sets those it depends on first.
 */
#include "core/CertificateTypes.h"
#include "core/mVariables.h"
#include "ite/store/Registros.h"
#include "ite/wizard/CalculsITE.h"
#include "ite/wizard/ProyectoITE.h"
#include "tests/support/ColorsBotons.h"
#include "tests/support/ScriptedDialogs.h"
#include "widgets/hub/FlagsPagina.h"
#include "widgets/hub/HubModel.h"

#include <gtest/gtest.h>

namespace vorlu::test {
namespace {

using hub::Closing;
using hub::HubState;

// A hub's buttons written as "G+ F- R- A+": per page its colour (F face, R open,
// G complete) and whether it is usable, then Acceptar.
HubState parse(const QString& text)
{
    // A page's number is its place among the tokens, so their order matters; the A token adds no
    // page.
    HubState s;
    const QStringList tokens = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& t : tokens) {
        // Each token needs two characters, since at(1) requires the second to exist. Anything but
        // + there means unusable.
        const bool enabled = t.at(1) == QLatin1Char('+');
        if (t.at(0) == QLatin1Char('A')) {
            s.acceptEnabled = enabled;
            continue;
        }
        // A letter other than G or R gives the plain face colour.
        const qint64 colour = t.at(0) == QLatin1Char('G')   ? kBotoComplet
                              : t.at(0) == QLatin1Char('R') ? kBotoObert
                                                            : kBotoCara;
        s.pages.append({colour, enabled});
    }
    return s;
}

// The reverse of parse(), always in one form: pages in order, single spaces, Acceptar last.
QString show(const HubState& s)
{
    QStringList t;
    for (const hub::ButtonState& b : s.pages)
        t << QString(b.colour == kBotoComplet ? u'G'
                     : b.colour == kBotoObert ? u'R'
                                              : u'F') +
                 (b.enabled ? u'+' : u'-');
    t << QStringLiteral("A") + (s.acceptEnabled ? u'+' : u'-');
    return t.join(QLatin1Char(' '));
}

struct UnlockCase
{
    const char* name;
    const char* before;
    // Counted from 1, so page 1 is the first token of the text.
    int page;
    Closing how;
    // Whether the page's data are complete as it closes, whichever way it was closed.
    bool complete;
    qint16 kind;
    // True for a new certificate, false when a stored one is modified.
    bool creating;
    const char* after;
};

class IteUnlocks : public ::testing::TestWithParam<UnlockCase>
{
};

// The ITE pages' effect on the hub as each page closes (the page was open: its
// button light red).
TEST_P(IteUnlocks, PageClosing)
{
    const UnlockCase& c = GetParam();
    const HubState after = hub::pageClosed(parse(QString::fromUtf8(c.before)), reglesPaginesITE(), c.page,
                                           c.how, c.complete, c.kind, c.creating);
    // The expected text goes through parse() and show() as well, so both sides have the same form
    // and spacing cannot cause a difference.
    EXPECT_EQ(show(after), show(parse(QString::fromUtf8(c.after))));
}

// In the table below a kSolar certificate goes from page 2 to page 3, while the other two kinds go
// from page 2 to page 4.
constexpr qint16 kSolar = tipus::ITE;
constexpr qint16 kSense = tipus::ITESenseSolar;
constexpr qint16 kAntic = tipus::ITEAntic;
// As a C++ name A is the accepted close; inside the button texts the letter A stands for Acceptar.
constexpr auto A = Closing::Accepted;
constexpr auto C = Closing::Cancelled;

// In P2AcceptSense page 2 turns green, page 3 stays green but loses its +, and page 4 becomes
// usable. For page 1 completeness outweighs the way it closed: P1CancelComplete ends like
// P1Accept. What a cancelled, incomplete page takes back varies: page 1 locks page 2, page 2 locks
// nothing, page 4 locks page 5 and Acceptar, and page 5 locks page 6 but leaves Acceptar usable.
INSTANTIATE_TEST_SUITE_P(
    Table, IteUnlocks,
    ::testing::Values(
        UnlockCase{"P1Accept", "R+ F- F- F- F- F- A-", 1, A, true, kSolar, true, "G+ F+ F- F- F- F- A-"},
        UnlockCase{"P1CancelComplete", "R+ F- F- F- F- F- A-", 1, C, true, kSolar, true,
                   "G+ F+ F- F- F- F- A-"},
        UnlockCase{"P1CancelNew", "R+ F+ F- F- F- F- A-", 1, C, false, kSolar, true, "F+ F- F- F- F- F- A-"},
        // Page 1 locks page 2 again even in a modify.
        UnlockCase{"P1CancelModify", "R+ F+ F- F+ F+ F+ A+", 1, C, false, kSense, false,
                   "F+ F- F- F+ F+ F+ A+"},
        UnlockCase{"P2AcceptSolar", "G+ R+ F- F- F- F- A-", 2, A, true, kSolar, true, "G+ G+ F+ F- F- F- A-"},
        UnlockCase{"P2AcceptSense", "G+ R+ G+ F- F- F- A-", 2, A, true, kSense, true, "G+ G+ G- F+ F- F- A-"},
        UnlockCase{"P2AcceptAntic", "G+ R+ F- F- F- F- A-", 2, A, true, kAntic, false,
                   "G+ G+ F- F+ F- F- A-"},
        UnlockCase{"P2CancelSolar", "G+ R+ F- F- F- F- A-", 2, C, true, kSolar, true, "G+ G+ F+ F- F- F- A-"},
        // Cancel·lar of a complete page 2 unlocks page 4 without locking page 3.
        UnlockCase{"P2CancelSense", "G+ R+ F+ F- F- F- A-", 2, C, true, kSense, true, "G+ G+ F+ F+ F- F- A-"},
        UnlockCase{"P2CancelNotComplete", "G+ R+ F+ F+ F- F- A-", 2, C, false, kSolar, true,
                   "G+ F+ F+ F+ F- F- A-"},
        UnlockCase{"P3Accept", "G+ G+ R+ F- F- F- A-", 3, A, true, kSolar, true, "G+ G+ G+ F+ F- F- A-"},
        UnlockCase{"P3CancelNotComplete", "G+ G+ R+ F+ F- F- A-", 3, C, false, kSolar, true,
                   "G+ G+ F+ F- F- F- A-"},
        UnlockCase{"P4Accept", "G+ G+ G+ R+ F- F- A-", 4, A, true, kSolar, true, "G+ G+ G+ G+ F+ F- A+"},
        UnlockCase{"P4CancelNotComplete", "G+ G+ F- R+ F+ F- A+", 4, C, false, kSense, false,
                   "G+ G+ F- F+ F- F- A-"},
        UnlockCase{"P5Accept", "G+ G+ G+ G+ R+ F- A+", 5, A, true, kSolar, true, "G+ G+ G+ G+ G+ F+ A+"},
        UnlockCase{"P5CancelNotComplete", "G+ G+ G+ G+ R+ F+ A+", 5, C, false, kSolar, true,
                   "G+ G+ G+ G+ F+ F- A+"},
        UnlockCase{"P6Accept", "G+ G+ G+ G+ G+ R+ A+", 6, A, true, kSolar, true, "G+ G+ G+ G+ G+ G+ A+"},
        UnlockCase{"P6CancelComplete", "G+ G+ G+ G+ G+ R+ A+", 6, C, true, kSolar, true,
                   "G+ G+ G+ G+ G+ G+ A+"},
        UnlockCase{"P6CancelNotComplete", "G+ G+ G+ G+ G+ R+ A+", 6, C, false, kSolar, true,
                   "G+ G+ G+ G+ G+ F+ A+"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HubModel, PageOpenedTurnsItsButtonLightRed)
{
    // Only the colour of page 2 changes; its + and the other buttons stay as they were.
    EXPECT_EQ(show(hub::pageOpened(parse(QStringLiteral("G+ F+ F- A-")), 2)), QStringLiteral("G+ R+ F- A-"));
}

TEST(HubModel, NewCertificateOnlyPageOneIsUsable)
{
    // The argument is the number of pages.
    EXPECT_EQ(show(hub::createState(6)), QStringLiteral("F+ F- F- F- F- F- A-"));
}

// A stored ITE certificate: every page and Acceptar usable, page 3 only with
// solar collectors; complete pages light green.
TEST(HubModel, ModifyOpensEveryPageAndPageThreeByKind)
{
    // Pages 4 and 6 are incomplete and still come out usable, as F+, because ModifyEnable::All
    // does not look at completeness. Page 3 is complete in all three calls, so it stays green even
    // where its button is locked.
    const QList<bool> complete = {true, true, true, false, true, false};
    EXPECT_EQ(show(hub::modifyState(reglesPaginesITE(), hub::ModifyEnable::All, complete, kSolar)),
              QStringLiteral("G+ G+ G+ F+ G+ F+ A+"));
    EXPECT_EQ(show(hub::modifyState(reglesPaginesITE(), hub::ModifyEnable::All, complete, kSense)),
              QStringLiteral("G+ G+ G- F+ G+ F+ A+"));
    EXPECT_EQ(show(hub::modifyState(reglesPaginesITE(), hub::ModifyEnable::All, complete, kAntic)),
              QStringLiteral("G+ G+ G- F+ G+ F+ A+"));
}

// The variants the other certificates use: a page that locks its successor on
// Cancel·lar only for a new certificate, and a stored certificate whose buttons
// follow the complete pages (page 3 unlocking 4, 5 and Acceptar).
TEST(HubModel, LockWhenCreatingAndChainedModify)
{
    using hub::CancelLock;
    // One rule per page, in page order. hub::kAccept stands in a list beside page numbers and
    // means the Acceptar button; the last two pages unlock nothing.
    const QList<hub::PageRule> rules = {hub::unlocking({2}, CancelLock::WhenCreating),
                                        hub::unlocking({3}, CancelLock::WhenCreating),
                                        hub::unlocking({4, 5, hub::kAccept}, CancelLock::WhenCreating),
                                        hub::unlocking({}), hub::unlocking({})};
    const HubState open = parse(QStringLiteral("R+ F+ F- F- F- A-"));
    // The two calls differ only in their last argument: the same cancelled, incomplete page 1
    // locks page 2 when creating and leaves it at F+ otherwise.
    EXPECT_EQ(show(hub::pageClosed(open, rules, 1, C, false, 0, true)), QStringLiteral("F+ F- F- F- F- A-"));
    EXPECT_EQ(show(hub::pageClosed(open, rules, 1, C, false, 0, false)), QStringLiteral("F+ F+ F- F- F- A-"));

    // With Chain a button is usable when a complete page unlocks it, and page 1 is usable from the
    // start. Pages 1 and 2 are incomplete, so 2 and 3 stay locked; page 3 is complete and opens 4,
    // 5 and Acceptar although its own button is locked.
    const QList<bool> complete = {false, false, true, true, false};
    EXPECT_EQ(show(hub::modifyState(rules, hub::ModifyEnable::Chain, complete, 0)),
              QStringLiteral("F+ F- G- G+ F+ A+"));
}

// Six pages in a chain, Acceptar with page 3: each accepted page unlocks the next
// (page 3 Acceptar too, page 6 nothing); a page cancelled before it was complete
// locks its successor again only for a new certificate.
TEST(HubModel, ChainOfPages)
{
    const QList<hub::PageRule> rules = hub::chain(6, 3);
    // The cases below close pages up to number 6, so there must be a rule for each of them.
    ASSERT_EQ(rules.size(), 6);
    // The fifth and sixth rows both cancel an incomplete page 3: for a new certificate page 4 and
    // Acceptar lose their +, for a stored one they keep it. The last row cancels a complete page,
    // which counts as finished and turns green.
    const struct
    {
        const char* before;
        int page;
        Closing how;
        bool complete;
        bool creating;
        const char* after;
    } cases[] = {
        {"R+ F- F- F- F- F- A-", 1, A, true, true, "G+ F+ F- F- F- F- A-"},
        {"G+ G+ R+ F- F- F- A-", 3, A, true, true, "G+ G+ G+ F+ F- F- A+"},
        {"G+ G+ G+ G+ R+ F- A+", 5, A, true, true, "G+ G+ G+ G+ G+ F+ A+"},
        {"G+ G+ G+ G+ G+ R+ A+", 6, A, true, true, "G+ G+ G+ G+ G+ G+ A+"},
        {"G+ G+ R+ F+ F- F- A+", 3, C, false, true, "G+ G+ F+ F- F- F- A-"},
        {"G+ G+ R+ F+ F+ F+ A+", 3, C, false, false, "G+ G+ F+ F+ F+ F+ A+"},
        {"G+ R+ F+ F- F- F- A-", 2, C, true, true, "G+ G+ F+ F- F- F- A-"},
    };
    // The loop gives every row the same place in the source, so the starting state and the page
    // are streamed to tell which one failed.
    for (const auto& c : cases)
        EXPECT_EQ(show(hub::pageClosed(parse(QString::fromUtf8(c.before)), rules, c.page, c.how, c.complete,
                                       0, c.creating)),
                  QString::fromUtf8(c.after))
            << c.before << " page " << c.page;

    // Four pages, Acceptar with the last.
    const QList<hub::PageRule> quatre = hub::chain(4, 4);
    // The last page has no successor, so accepting it frees Acceptar alone.
    EXPECT_EQ(show(hub::pageClosed(parse(QStringLiteral("G+ G+ G+ R+ A-")), quatre, 4, A, true, 0, true)),
              QStringLiteral("G+ G+ G+ G+ A+"));
    // Here Acceptar hangs on page 4, so completing page 3 opens page 4 and leaves Acceptar locked.
    EXPECT_EQ(show(hub::pageClosed(parse(QStringLiteral("G+ G+ R+ F- A-")), quatre, 3, A, true, 0, true)),
              QStringLiteral("G+ G+ G+ F+ A-"));
}

// A flag's check reads the flag as it runs; only -1 marks the page complete.
TEST(HubModel, FlagCheckReadsTheFlagWhenItRuns)
{
    // The check is given the address of the flag, so the flag must outlive it, and the assignments
    // below reach it without building a new check.
    qint16 flag = 0;
    const hub::AcceptCheck check = hub::flagCheck(
        hub::AcceptCheck::Question, QStringLiteral("Falten les Observacions, vol continuar?"), &flag);
    EXPECT_EQ(check.kind, hub::AcceptCheck::Question);
    EXPECT_EQ(check.message, QStringLiteral("Falten les Observacions, vol continuar?"));
    EXPECT_FALSE(check.met());
    flag = -1;
    EXPECT_TRUE(check.met());
    // Nonzero but not -1: a plain truth test would accept it.
    flag = 1;
    EXPECT_FALSE(check.met());
}

struct ChecksCase
{
    const char* name;
    const char* complete; // pages 1 to 6 complete: "110100"
    qint16 calculation;   // gCalculCalefaccion
    qint16 kind;
    // Queued in the order the boxes appear. A row that ends at a box with only an OK button needs
    // none.
    std::vector<MsgResult> answers;
    // Every text shown, in order, so one box too many fails as surely as one too few.
    QStringList messages;
    bool save;
};

class IteChecks : public ::testing::TestWithParam<ChecksCase>
{
};

// The ITE hub's Acceptar: what it says, in order, and whether it saves.
TEST_P(IteChecks, MessageSequence)
{
    const ChecksCase& c = GetParam();
    // In page order, to match the characters of the case: "110100" puts -1 in Pagina1, Pagina2 and
    // Pagina4 and 0 in the rest. All six are written, because gITE keeps what the previous case
    // left.
    qint16* flags[] = {&gITE.Pagina1, &gITE.Pagina2, &gITE.Pagina3,
                       &gITE.Pagina4, &gITE.Pagina5, &gITE.Pagina6};
    for (int i = 0; i < 6; ++i)
        *flags[i] = c.complete[i] == '1' ? -1 : 0;
    // Zeroed so that only the calculation flag of the case can stand for page 2.
    gCalculGeneradores = gCalculACSSolar = 0;
    gCalculCalefaccion = c.calculation;
    gTipoCertificado = c.kind;
    // Must exist, with its answers queued, before the checks run and open their boxes.
    ScriptedDialogs dialogs;
    for (MsgResult r : c.answers)
        dialogs.answer(r);
    EXPECT_EQ(hub::runAcceptChecks(comprovacionsITE()), c.save);
    EXPECT_EQ(dialogs.messageTexts(), c.messages);
    for (const MessageRequest& m : dialogs.messages())
        EXPECT_EQ(m.title, QStringLiteral("Info"));
}

// The texts of pages 1 to 4 refuse the save; those of pages 5 and 6 and the last one are
// questions, where Yes moves on and No ends the sequence.
const QString kP1 = QStringLiteral("Falten Dades de la Instal·lació");
const QString kP2 = QStringLiteral("Falten Característiques Generals de la Instal·lació");
const QString kP3 = QStringLiteral("Falten Característiques Específiques de la Instal·lació Solar");
const QString kP4 = QStringLiteral("Falta Empresa Instal·ladora-Mantenidora");
const QString kP5 = QStringLiteral("Falten les Proves, vol continuar?");
const QString kP6 = QStringLiteral("Falten les Observacions, vol continuar?");
const QString kSave = QStringLiteral("Vol guardar el Projecte Actual?");
constexpr MsgResult Yes = MsgResult::Yes;
constexpr MsgResult No = MsgResult::No;

// The first gap among pages 1 to 4 ends the sequence: with "000000" only kP1 appears, although
// every page is incomplete. WithoutSolarSkipsPageThree goes furthest: page 3 is not asked for,
// pages 5 and 6 each raise a question answered Yes, and the Yes to kSave makes the result true.
INSTANTIATE_TEST_SUITE_P(
    Table, IteChecks,
    ::testing::Values(
        ChecksCase{"Nothing", "000000", 0, kSolar, {}, {kP1}, false},
        ChecksCase{"PageOneOnly", "100000", 0, kSolar, {}, {kP2}, false},
        // A calculation stands for page 2.
        ChecksCase{"CalculationIsPageTwo", "100000", -1, kSolar, {}, {kP3}, false},
        ChecksCase{"SolarWithoutPageThree", "110111", 0, kSolar, {}, {kP3}, false},
        ChecksCase{
            "WithoutSolarSkipsPageThree", "110100", 0, kSense, {Yes, Yes, Yes}, {kP5, kP6, kSave}, true},
        ChecksCase{"EarlierFormatSkipsPageThree", "110000", 0, kAntic, {}, {kP4}, false},
        ChecksCase{"NoToTests", "111100", 0, kSolar, {No}, {kP5}, false},
        ChecksCase{"NoToRemarks", "111100", 0, kSolar, {Yes, No}, {kP5, kP6}, false},
        ChecksCase{"NoToSave", "111111", 0, kSolar, {No}, {kSave}, false},
        ChecksCase{"Complete", "111111", 0, kSolar, {Yes}, {kSave}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HubModel, AcceptBoxesIconsAndDefaults)
{
    // Pages 5 and 6 stay at 0 after the reset, so three questions follow: tests, remarks and
    // saving. Each queued Yes lets the next one appear.
    gITE = {};
    gITE.Pagina1 = gITE.Pagina2 = gITE.Pagina3 = gITE.Pagina4 = -1;
    gTipoCertificado = kSolar;
    ScriptedDialogs dialogs;
    dialogs.answer(Yes);
    dialogs.answer(Yes);
    dialogs.answer(Yes);
    EXPECT_TRUE(hub::runAcceptChecks(comprovacionsITE()));
    const QList<MessageRequest> m = dialogs.messages();
    ASSERT_EQ(m.size(), 3);
    EXPECT_EQ(m[0].icon, MsgIcon::Information);
    EXPECT_EQ(m[0].buttons, MsgButtons::YesNo);
    // Button 1 is the default for these questions, whereas confirmClose() below defaults to button
    // 2.
    EXPECT_EQ(m[0].defaultButton, 1);
    EXPECT_EQ(m[2].icon, MsgIcon::Critical);
    EXPECT_EQ(m[2].defaultButton, 1);
    // Their Sí discards nothing: a letter typed ahead may answer them.
    EXPECT_EQ(m[0].kind, MsgKind::Ordinary);
    EXPECT_EQ(m[2].kind, MsgKind::Ordinary);

    // An incomplete page 1 is refused with a plain OK box, so no answer is queued this time.
    gITE.Pagina1 = 0;
    dialogs.clear();
    EXPECT_FALSE(hub::runAcceptChecks(comprovacionsITE()));
    EXPECT_EQ(dialogs.lastMessage().icon, MsgIcon::Information);
    EXPECT_EQ(dialogs.lastMessage().buttons, MsgButtons::OK);

    dialogs.clear();
    // No to the close question makes confirmClose() return false.
    dialogs.answer(No);
    EXPECT_FALSE(hub::confirmClose());
    EXPECT_EQ(dialogs.lastMessage().text, hub::kCloseQuestion);
    EXPECT_EQ(dialogs.lastMessage().icon, MsgIcon::Critical);
    EXPECT_EQ(dialogs.lastMessage().defaultButton, 2);
    // Its Sí discards what was typed: no plain letter answers it.
    EXPECT_EQ(dialogs.lastMessage().kind, MsgKind::Discards);
}

TEST(HubModel, DateIsStoredAsDayMonthYear)
{
    // A date that can be read is padded and joined with slashes: " 5-3-24 " loses its spaces and
    // becomes 05/03/2024, with 24 taken as 2024. Text that is no real date is kept as typed:
    // 31/02/2020 has the right form but no such day exists, so it passes unchanged, as do "abc"
    // and the empty text.
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("5/3/2024"), QStringLiteral("05/03/2024")},
        {QStringLiteral("05/03/2024"), QStringLiteral("05/03/2024")},
        {QStringLiteral(" 5-3-24 "), QStringLiteral("05/03/2024")},
        {QStringLiteral("31/02/2020"), QStringLiteral("31/02/2020")},
        {QStringLiteral("abc"), QStringLiteral("abc")},
        {QString(), QString()},
    };
    for (const auto& [typed, storedText] : cases)
        EXPECT_EQ(hub::normaliseDate(typed), storedText) << typed.toStdString();
}

TEST(HubModel, CaptionFollowsTheKind)
{
    // Compared letter by letter: the captions write LACIO without an accent, unlike the messages
    // above, which end in "lació".
    EXPECT_EQ(TitolITE(kSolar), QStringLiteral("CERTIFICAT DE LA INSTAL·LACIO AMB ENERGIA SOLAR"));
    EXPECT_EQ(TitolITE(kSense), QStringLiteral("CERTIFICAT DE LA INSTAL·LACIO SENSE ENERGIA SOLAR"));
    EXPECT_EQ(TitolITE(kAntic), QStringLiteral("CERTIFICAT DE LA INSTAL·LACIO ANTIGA"));
}

} // namespace
} // namespace vorlu::test
