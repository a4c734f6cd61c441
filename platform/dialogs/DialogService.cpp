#include "platform/dialogs/DialogService.h"

#include "platform/error/ErrorScope.h"

namespace vorlu {

namespace {

// Used when no service is installed at all: answers without a screen, as a
// headless run must not block.
class NullDialogService final : public DialogService
{
public:
    MsgResult message(const MessageRequest& r) override
    {
        switch (r.buttons) {
        case MsgButtons::OK:
            return MsgResult::OK;
        case MsgButtons::OKCancel:
            return r.defaultButton == 2 ? MsgResult::Cancel : MsgResult::OK;
        case MsgButtons::YesNo:
        case MsgButtons::YesNoCancel:
            return r.defaultButton == 1 ? MsgResult::Yes : r.defaultButton == 2 ? MsgResult::No
                                                                                 : MsgResult::Cancel;
        case MsgButtons::AbortRetryIgnore:
            return MsgResult::Abort;
        case MsgButtons::RetryCancel:
            return MsgResult::Cancel;
        }
        return MsgResult::OK;
    }
    QString inputBox(const QString&, const QString&, const QString&) override { return {}; }
    QString openFile(const FileRequest&) override { return {}; }
    QString browseFolder(const QString&, const QString&) override { return {}; }
    int runModal(QWidget*) override { return 0; }
};

DialogService* gInstalled = nullptr;
DialogService* gDefault = nullptr;

} // namespace

QString DialogService::passwordBox(const QString&, const QString&)
{
    return {};
}

DialogService& dialogs()
{
    if (gInstalled)
        return *gInstalled;
    if (gDefault)
        return *gDefault;
    static NullDialogService null;
    return null;
}

void setDialogService(DialogService* service)
{
    gInstalled = service;
}

DialogService* installedDialogService()
{
    return gInstalled;
}

void setDefaultDialogService(DialogService* service)
{
    gDefault = service;
}

MsgResult MsgBox(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title, int defaultButton,
                 MsgKind kind)
{
    MessageRequest r;
    r.text = text;
    r.title = title.isEmpty() ? kProgramTitle : title;
    r.icon = icon;
    r.buttons = buttons;
    r.kind = kind;
    r.defaultButton = defaultButton;
    return dialogs().message(r);
}

} // namespace vorlu
