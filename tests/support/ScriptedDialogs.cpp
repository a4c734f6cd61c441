/*
 * Plays the user's part in tests: the object sets itself as the dialog service, so the program's
 * dialog calls arrive in the overrides here. Each override first appends a DialogCall to m_calls
 * and then takes the front entry of the queue for its own kind, so a test queues its answers
 * before the call, in the order they will be needed. With an empty queue a text dialog gives an
 * empty string, a modal window 0 and a message its default button. The query methods read m_calls
 * alone, so they work whether or not a call had a scripted answer.
 */
#include "tests/support/ScriptedDialogs.h"

#include <algorithm>
#include <QWidget>
#include <gtest/gtest.h>

#include "platform/dialogs/qt/RetornFocus.h"

namespace vorlu::test {

namespace {

// Buttons count from 1 in defaultButton, and a number that fits no button falls back to the first:
// YesNo gives No for 2, but Yes for 0, 1 or 3.
MsgResult defaultAnswer(const MessageRequest& r)
{
    const int d = r.defaultButton;
    switch (r.buttons) {
    case MsgButtons::OK:
        return MsgResult::OK;
    case MsgButtons::OKCancel:
        return d == 2 ? MsgResult::Cancel : MsgResult::OK;
    case MsgButtons::AbortRetryIgnore:
        return d == 2 ? MsgResult::Retry : d == 3 ? MsgResult::Ignore : MsgResult::Abort;
    case MsgButtons::YesNoCancel:
        return d == 2 ? MsgResult::No : d == 3 ? MsgResult::Cancel : MsgResult::Yes;
    case MsgButtons::YesNo:
        return d == 2 ? MsgResult::No : MsgResult::Yes;
    case MsgButtons::RetryCancel:
        return d == 2 ? MsgResult::Cancel : MsgResult::Retry;
    }
    return MsgResult::OK;
}

} // namespace

ScriptedDialogs::ScriptedDialogs()
{
    setDialogService(this);
}

ScriptedDialogs::~ScriptedDialogs()
{
    // No earlier service is remembered to be put back, so keep only one of these objects alive at
    // a time.
    setDialogService(nullptr);
}

QList<MessageRequest> ScriptedDialogs::messages() const
{
    QList<MessageRequest> out;
    for (const DialogCall& c : m_calls)
        if (c.kind == DialogCall::Message)
            out.append(c.message);
    return out;
}

QStringList ScriptedDialogs::messageTexts() const
{
    QStringList out;
    for (const MessageRequest& m : messages())
        out.append(m.text);
    return out;
}

QStringList ScriptedDialogs::messageTitles() const
{
    QStringList out;
    for (const MessageRequest& m : messages())
        out.append(m.title);
    return out;
}

MessageRequest ScriptedDialogs::lastMessage() const
{
    const QList<MessageRequest> all = messages();
    if (all.isEmpty()) {
        // A non-fatal failure: the test goes on, with a default-made request in place of the
        // missing one.
        ADD_FAILURE() << "no message was shown";
        return {};
    }
    return all.last();
}

MsgResult ScriptedDialogs::message(const MessageRequest& request)
{
    // As the program's own service does when a box closes.
    const RetornFocus retorn;
    DialogCall call{DialogCall::Message, request, {}, {}, {}};
    // Only the recorded copy gets the title, so m_onMessage and messageTitles() see kProgramTitle
    // where the caller gave none.
    if (call.message.title.isEmpty())
        call.message.title = kProgramTitle;
    // Recorded before m_onMessage runs, so the action already finds this message in messages().
    // The answers are looked at after it, so the action may still queue the one used here.
    m_calls.append(call);
    if (m_onMessage)
        m_onMessage(call.message);
    if (!m_answers.empty()) {
        const MsgResult r = m_answers.front();
        m_answers.pop_front();
        return r;
    }
    if (request.buttons != MsgButtons::OK)
        ADD_FAILURE() << "unanswered question: " << request.text.toStdString();
    return defaultAnswer(request);
}

QString ScriptedDialogs::inputBox(const QString& prompt, const QString& title, const QString&)
{
    // The default text is neither recorded nor used: with nothing queued the caller gets an empty
    // string, not its own default.
    m_calls.append({DialogCall::Input, {}, prompt, title, {}});
    if (m_inputs.empty())
        return {};
    const QString r = m_inputs.front();
    m_inputs.pop_front();
    return r;
}

QString ScriptedDialogs::passwordBox(const QString& prompt, const QString& title)
{
    m_calls.append({DialogCall::Password, {}, prompt, title, {}});
    if (m_passwords.empty())
        return {};
    const QString r = m_passwords.front();
    m_passwords.pop_front();
    return r;
}

QString ScriptedDialogs::openFile(const FileRequest& request)
{
    m_calls.append({DialogCall::OpenFile, {}, request.title, {}, {}});
    if (m_files.empty())
        return {};
    const QString r = m_files.front();
    m_files.pop_front();
    return r;
}

QString ScriptedDialogs::browseFolder(const QString& title, const QString&)
{
    m_calls.append({DialogCall::Folder, {}, title, {}, {}});
    if (m_folders.empty())
        return {};
    const QString r = m_folders.front();
    m_folders.pop_front();
    return r;
}

int ScriptedDialogs::runModal(QWidget* window)
{
    const RetornFocus retorn;
    m_calls.append({DialogCall::Modal, {}, {}, {}, window ? window->objectName() : QString()});
    if (m_modals.empty())
        return 0;
    // Moved out and popped before it runs, since the action may itself open a modal window or
    // queue another action. Left at the front, it would be taken a second time by the nested call.
    auto action = std::move(m_modals.front().second);
    m_modals.pop_front();
    return action(window);
}

int ScriptedDialogs::onModal(std::function<int(QWidget*)> action)
{
    // Numbers are not used again after an action is taken, so a late withdrawModal finds nothing
    // instead of removing someone else's action.
    const int id = m_nextModal++;
    m_modals.emplace_back(id, std::move(action));
    return id;
}

bool ScriptedDialogs::withdrawModal(int id)
{
    const auto it =
        std::find_if(m_modals.begin(), m_modals.end(), [id](const auto& m) { return m.first == id; });
    if (it == m_modals.end())
        return false;
    m_modals.erase(it);
    return true;
}

} // namespace vorlu::test
