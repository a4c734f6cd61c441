/*
 * Computes a hub's page buttons as a chain of values: createState or modifyState gives the first
 * state, and pageOpened and pageClosed take one and return the next, so the caller must keep the
 * result. What a page unlocks comes from its rule in the list, at page number less one, and
 * reaches the buttons through setEnabled. Apart from the state, the functions at the end ask the
 * user before saving or closing and put dates in their stored form.
 */
#include "widgets/hub/HubModel.h"

#include "platform/dialogs/DialogService.h"
#include "platform/vb/VbDate.h"

namespace vorlu::hub {

namespace {

// A number that is neither kAccept nor an existing page is ignored, so a rule may name a page the
// hub lacks.
void setEnabled(HubState& state, int button, bool enabled)
{
    if (button == kAccept)
        state.acceptEnabled = enabled;
    else if (button >= 1 && button <= state.pages.size())
        state.pages[button - 1].enabled = enabled;
}

Unlock unlocksOf(const PageRule& rule, qint16 kind, Closing how)
{
    return rule.unlocks ? rule.unlocks(kind, how) : Unlock{};
}

} // namespace

bool HubState::enabled(int button) const
{
    // Unlike setEnabled, this needs a valid number: page() indexes the list directly.
    return button == kAccept ? acceptEnabled : page(button).enabled;
}

PageRule unlocking(QList<int> buttons, CancelLock lock)
{
    PageRule rule;
    rule.unlocks = [buttons](qint16, Closing) { return Unlock{buttons, {}}; };
    rule.cancelLock = lock;
    return rule;
}

HubState createState(int pageCount)
{
    HubState state;
    state.pages.fill(ButtonState{}, pageCount);
    if (pageCount > 0)
        state.pages[0].enabled = true;
    return state;
}

HubState modifyState(const QList<PageRule>& rules, ModifyEnable policy, const QList<bool>& complete,
                     qint16 kind)
{
    HubState state = createState(int(rules.size()));
    // value() gives false past the end of the list, so a page without an entry counts as not
    // complete.
    for (int n = 1; n <= rules.size(); ++n)
        state.pages[n - 1].colour = complete.value(n - 1) ? kComplete : kFace;
    switch (policy) {
    case ModifyEnable::All:
        for (int n = 1; n <= rules.size(); ++n) {
            const PageRule& rule = rules.at(n - 1);
            state.pages[n - 1].enabled = !rule.available || rule.available(kind);
        }
        state.acceptEnabled = true;
        break;
    // With chain(4, 4) and pages 1 and 3 complete, pages 1, 2 and 4 are usable; page 3 stays
    // locked, though complete, because page 2 is not. Only the enable lists are applied here.
    case ModifyEnable::Chain:
        // A button is unlocked only by the complete page that unlocks it.
        for (int n = 1; n <= rules.size(); ++n)
            if (complete.value(n - 1))
                for (int b : unlocksOf(rules.at(n - 1), kind, Closing::Accepted).enable)
                    setEnabled(state, b, true);
        break;
    }
    return state;
}

HubState pageOpened(HubState state, int page)
{
    state.pages[page - 1].colour = kOpen;
    return state;
}

HubState pageClosed(HubState state, const QList<PageRule>& rules, int page, Closing how, bool complete,
                    qint16 kind, bool creating)
{
    const PageRule& rule = rules.at(page - 1);
    if (how == Closing::Accepted || complete) {
        state.pages[page - 1].colour = kComplete;
        const Unlock u = unlocksOf(rule, kind, how);
        // Enabling goes first, so a button named in both lists ends up locked.
        for (int b : u.enable)
            setEnabled(state, b, true);
        for (int b : u.disable)
            setEnabled(state, b, false);
        return state;
    }
    state.pages[page - 1].colour = kFace;
    const bool lock =
        rule.cancelLock == CancelLock::Always || (rule.cancelLock == CancelLock::WhenCreating && creating);
    // Locks just the buttons this page's rule names, without following their own rules further,
    // and leaves their colours as they are.
    if (lock)
        for (int b : unlocksOf(rule, kind, how).enable)
            setEnabled(state, b, false);
    return state;
}

bool runAcceptChecks(const QList<AcceptCheck>& checks)
{
    for (const AcceptCheck& check : checks) {
        // A check without a function counts as not met.
        if (check.met && check.met())
            continue;
        if (check.kind == AcceptCheck::Missing) {
            MsgBox(check.message, MsgButtons::OK, MsgIcon::Information, kInfoTitle);
            return false;
        }
        // Yes moves on to the next check, so several questions may be asked before the final one.
        if (MsgBox(check.message, MsgButtons::YesNo, MsgIcon::Information, kInfoTitle, 1) != MsgResult::Yes)
            return false;
    }
    return MsgBox(kSaveQuestion, MsgButtons::YesNo, MsgIcon::Critical, kInfoTitle, 1) == MsgResult::Yes;
}

bool confirmClose()
{
    // The 2 makes No the default button, so Enter alone does not discard the data.
    return MsgBox(kCloseQuestion, MsgButtons::YesNo, MsgIcon::Critical, kInfoTitle, 2, MsgKind::Discards) ==
           MsgResult::Yes;
}

QString normaliseDate(const QString& text)
{
    const std::optional<QDate> date = vb::parseDate(text);
    return date ? vb::dateText(*date) : text;
}

} // namespace vorlu::hub
