#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <utility>

#include "platform/dialogs/DialogService.h"

namespace vorlu::test {

// One call the program made to the dialog service.
struct DialogCall
{
    enum Kind { Message, Input, OpenFile, Folder, Modal, Password } kind;
    MessageRequest message; // Message
    QString prompt;         // Input and Password: prompt; OpenFile and Folder: title
    QString title;          // Input and Password: title
    QString objectName;     // Modal: the window's object name
};

// A dialog service for tests: records every call and answers as the test said.
// Installs itself for its lifetime. A message with only an OK button needs no
// scripted answer; any other unanswered question fails the test and takes the
// default button. As the program's service, it gives the focus back once a
// message or modal window is done.
class ScriptedDialogs final : public DialogService
{
public:
    ScriptedDialogs();
    ~ScriptedDialogs() override;

    void answer(MsgResult result) { m_answers.push_back(result); }
    void input(const QString& text) { m_inputs.push_back(text); }
    // The next masked entry's answer (the empty text cancels); the call recorded
    // keeps the prompt and title, never the answer.
    void password(const QString& text) { m_passwords.push_back(text); }
    void file(const QString& path) { m_files.push_back(path); }
    void folder(const QString& path) { m_folders.push_back(path); }
    // What to do with the next modal window (set fields, press a button); its
    // result is the window's. Without one, a modal window gets 0 and is not shown.
    // The number returned takes the action back (withdrawModal).
    int onModal(std::function<int(QWidget*)> action);
    // Takes back an action queued by onModal that no modal window has taken yet,
    // so that it never runs: a step that gave up waiting for its window removes
    // what it queued. False when a window took it (or it was taken back before).
    bool withdrawModal(int id);
    // How many actions wait for a modal window.
    int queuedModals() const { return int(m_modals.size()); }
    // What happens while each message is shown, before it is answered (another
    // program's work, say); empty: nothing.
    void onMessage(std::function<void(const MessageRequest&)> action) { m_onMessage = std::move(action); }

    const QList<DialogCall>& calls() const { return m_calls; }
    QList<MessageRequest> messages() const;
    QStringList messageTexts() const;
    QStringList messageTitles() const;
    // The last message; fails the test when there is none.
    MessageRequest lastMessage() const;
    void clear() { m_calls.clear(); }

    MsgResult message(const MessageRequest& request) override;
    QString inputBox(const QString& prompt, const QString& title, const QString& defaultText) override;
    QString passwordBox(const QString& prompt, const QString& title) override;
    QString openFile(const FileRequest& request) override;
    QString browseFolder(const QString& title, const QString& root) override;
    int runModal(QWidget* window) override;

private:
    QList<DialogCall> m_calls;
    std::deque<MsgResult> m_answers;
    std::deque<QString> m_inputs;
    std::deque<QString> m_passwords;
    std::deque<QString> m_files;
    std::deque<QString> m_folders;
    std::deque<std::pair<int, std::function<int(QWidget*)>>> m_modals;
    int m_nextModal = 1;
    std::function<void(const MessageRequest&)> m_onMessage;
};

} // namespace vorlu::test
