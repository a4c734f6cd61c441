#pragma once

#include <QString>

class QWidget;

namespace vorlu {

enum class MsgIcon { None, Critical, Question, Exclamation, Information };
enum class MsgButtons { OK, OKCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel };
// Answers carry the old runtime's numbers, so stored or compared values keep their meaning.
enum class MsgResult { OK = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

// What a question's answer may cost: a Yes that discards typed work or replaces
// what another copy saved (Discards) is given by no plain letter typed ahead,
// only by Alt with its letter, or the arrows or Tab with Return or Space.
enum class MsgKind { Ordinary, Discards };

// The program's title, used by every box shown without a title of its own.
inline const QString kProgramTitle = QStringLiteral("Vorlu");

struct MessageRequest
{
    QString text;
    QString title; // empty: the program's title
    MsgIcon icon = MsgIcon::None;
    MsgButtons buttons = MsgButtons::OK;
    int defaultButton = 1; // 1 to 3, counted from the left
    MsgKind kind = MsgKind::Ordinary;
};

struct FileRequest
{
    QString title;
    QString filter;     // Qt form: "Imatges (*.jpg *.bmp)"
    QString initialDir; // empty: the current folder
};

// Every box, input, file or folder dialog and modal window of the program goes
// through this service, so tests can answer them without a screen.
class DialogService
{
public:
    virtual ~DialogService() = default;
    virtual MsgResult message(const MessageRequest& request) = 0;
    // The typed text; the empty text when cancelled.
    virtual QString inputBox(const QString& prompt, const QString& title, const QString& defaultText) = 0;
    // A masked entry for a password; the typed text, or the empty text when
    // cancelled. The caller must neither keep nor log it. Services without a
    // screen answer as cancelled.
    virtual QString passwordBox(const QString& prompt, const QString& title);
    // The chosen file's path; the empty text when cancelled.
    virtual QString openFile(const FileRequest& request) = 0;
    // The chosen folder's path; the empty text when cancelled. root: empty for the desktop.
    virtual QString browseFolder(const QString& title, const QString& root) = 0;
    // Shows a window modally and gives its result once it closes.
    virtual int runModal(QWidget* window) = 0;
};

// The installed service; the Qt one unless a test installed another.
DialogService& dialogs();
// Installs a service (nullptr restores the default). The caller keeps ownership.
void setDialogService(DialogService* service);
// The service installed by setDialogService; nullptr when none is.
DialogService* installedDialogService();
// Installs the service used when none is set (the program's Qt service).
void setDefaultDialogService(DialogService* service);

// Shorthand for the usual box.
MsgResult MsgBox(const QString& text, MsgButtons buttons = MsgButtons::OK, MsgIcon icon = MsgIcon::None,
                 const QString& title = {}, int defaultButton = 1, MsgKind kind = MsgKind::Ordinary);

} // namespace vorlu
