/*
 * Declares the overrides through which code that holds only a DialogService asks for messages,
 * text, passwords, files, folders and modal windows; the class is final, so none of them can be
 * overridden further.
 */
#pragma once

#include "platform/dialogs/DialogService.h"

namespace vorlu {

// The dialog service on real Qt dialogs.
class QtDialogService final : public DialogService
{
public:
    MsgResult message(const MessageRequest& request) override;
    QString inputBox(const QString& prompt, const QString& title, const QString& defaultText) override;
    QString passwordBox(const QString& prompt, const QString& title) override;
    QString openFile(const FileRequest& request) override;
    QString browseFolder(const QString& title, const QString& root) override;
    int runModal(QWidget* window) override;
};

} // namespace vorlu
