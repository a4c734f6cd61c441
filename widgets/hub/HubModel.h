#pragma once

#include <functional>
#include <QList>
#include <QString>

// The hub-and-pages pattern of the certificates without windows: the state of the
// page buttons after each step (colour and lock), the Acceptar checks and the
// date the hub stores. Every certificate's hub is this with its own parameters.
namespace vorlu::hub {

// Page-button colours, as the program's colour numbers.
constexpr qint64 kFace = 0x8000000F;  // system button face: not complete
constexpr qint64 kOpen = 8421631;     // &H8080FF light red: the page is open
constexpr qint64 kComplete = 8454016; // &H80FF80 light green: the page is complete

// Buttons are numbered as the pages, from 1; kAccept is the hub's Acceptar.
constexpr int kAccept = 0;

struct ButtonState
{
    qint64 colour = kFace;
    bool enabled = false;
    bool operator==(const ButtonState&) const = default;
};

struct HubState
{
    QList<ButtonState> pages; // page n at n - 1
    bool acceptEnabled = false;
    bool operator==(const HubState&) const = default;

    const ButtonState& page(int n) const { return pages.at(n - 1); }
    // Whether button n (a page, or kAccept) is usable.
    bool enabled(int button) const;
};

// The buttons a complete page makes usable, and those it locks.
struct Unlock
{
    QList<int> enable;
    QList<int> disable;
};

enum class Closing
{
    Accepted,
    Cancelled,
};

// What Cancel·lar of a page that is not complete does to the buttons the page
// unlocks when complete: nothing, lock them, or lock them only for a new certificate.
enum class CancelLock
{
    Never,
    Always,
    WhenCreating,
};

struct PageRule
{
    // What the page unlocks once complete, by the certificate kind in force and
    // how the page closed.
    std::function<Unlock(qint16 kind, Closing how)> unlocks;
    CancelLock cancelLock = CancelLock::WhenCreating;
    // Whether the button is usable when a stored certificate opens with every page
    // available (ModifyEnable::All), by kind; empty: always.
    std::function<bool(qint16 kind)> available;
};

// A rule that enables the same buttons whatever the kind and the closing.
PageRule unlocking(QList<int> buttons, CancelLock lock = CancelLock::WhenCreating);

// Which buttons a stored certificate opens with: every available page and
// Acceptar, or only those the complete pages unlock in page order (page 1 always).
enum class ModifyEnable
{
    All,
    Chain,
};

// A new certificate: every page in the face colour, only page 1 usable, Acceptar locked.
HubState createState(int pageCount);

// A stored certificate: complete pages light green, the others face; locks by the policy.
HubState modifyState(const QList<PageRule>& rules, ModifyEnable policy, const QList<bool>& complete,
                     qint16 kind);

// The page's button while its page is open.
HubState pageOpened(HubState state, int page);

// The buttons once a page has closed. An accepted page is complete: light green,
// its unlocks applied. A cancelled complete page the same, with the cancel
// unlocks. A cancelled page that is not complete: face colour, and its unlocked
// buttons locked as its CancelLock says (creating: the hub opened for a new one).
HubState pageClosed(HubState state, const QList<PageRule>& rules, int page, Closing how, bool complete,
                    qint16 kind, bool creating);

// One check of the hub's Acceptar, in order: a missing page stops with an
// information box; a question (Yes the default) stops on No.
struct AcceptCheck
{
    enum Kind
    {
        Missing,
        Question,
    };
    Kind kind = Missing;
    QString message;
    std::function<bool()> met;
};

inline const QString kSaveQuestion = QStringLiteral("Vol guardar el Projecte Actual?");
inline const QString kCloseQuestion =
    QStringLiteral("Està segur que vol tancar el Projecte Actual, sense guardar les dades?");
inline const QString kModifySuffix = QStringLiteral(" -MODIFICACIÓ-");
inline const QString kInfoTitle = QStringLiteral("Info");

// Runs the checks through the dialog service (boxes titled "Info"), then asks
// kSaveQuestion (critical icon, Yes the default); true when the save may go on.
bool runAcceptChecks(const QList<AcceptCheck>& checks);

// Asks kCloseQuestion (critical icon, No the default); true for Yes.
bool confirmClose();

// The date box's text as the certificate stores it: a text that reads as a date
// (day first) becomes "dd/mm/yyyy"; any other text, the empty one too, stays.
QString normaliseDate(const QString& text);

} // namespace vorlu::hub
