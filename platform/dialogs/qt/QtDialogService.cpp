#include "platform/dialogs/qt/QtDialogService.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

namespace vorlu {

namespace {

struct BoxButton
{
    QMessageBox::StandardButton button;
    MsgResult result;
};

QList<BoxButton> buttonsFor(MsgButtons buttons)
{
    using B = QMessageBox;
    switch (buttons) {
    case MsgButtons::OK:
        return {{B::Ok, MsgResult::OK}};
    case MsgButtons::OKCancel:
        return {{B::Ok, MsgResult::OK}, {B::Cancel, MsgResult::Cancel}};
    case MsgButtons::AbortRetryIgnore:
        return {{B::Abort, MsgResult::Abort}, {B::Retry, MsgResult::Retry}, {B::Ignore, MsgResult::Ignore}};
    case MsgButtons::YesNoCancel:
        return {{B::Yes, MsgResult::Yes}, {B::No, MsgResult::No}, {B::Cancel, MsgResult::Cancel}};
    case MsgButtons::YesNo:
        return {{B::Yes, MsgResult::Yes}, {B::No, MsgResult::No}};
    case MsgButtons::RetryCancel:
        return {{B::Retry, MsgResult::Retry}, {B::Cancel, MsgResult::Cancel}};
    }
    return {{B::Ok, MsgResult::OK}};
}

QMessageBox::Icon iconFor(MsgIcon icon)
{
    switch (icon) {
    case MsgIcon::Critical:
        return QMessageBox::Critical;
    case MsgIcon::Question:
        return QMessageBox::Question;
    case MsgIcon::Exclamation:
        return QMessageBox::Warning;
    case MsgIcon::Information:
        return QMessageBox::Information;
    case MsgIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

MsgResult QtDialogService::message(const MessageRequest& r)
{
    QMessageBox box(iconFor(r.icon), r.title.isEmpty() ? kProgramTitle : r.title, r.text,
                    QMessageBox::NoButton, QApplication::activeWindow());
    const QList<BoxButton> boxButtons = buttonsFor(r.buttons);
    QMessageBox::StandardButtons all;
    for (const BoxButton& s : boxButtons)
        all |= s.button;
    box.setStandardButtons(all);
    const int def = qBound(1, r.defaultButton, int(boxButtons.size())) - 1;
    box.setDefaultButton(boxButtons[def].button);
    // Closing the box with Escape or its close box answers as Cancel, or as the only button.
    const int clicked = box.exec();
    for (const BoxButton& s : boxButtons)
        if (s.button == clicked)
            return s.result;
    for (const BoxButton& s : boxButtons)
        if (s.result == MsgResult::Cancel || s.result == MsgResult::No)
            return s.result;
    return boxButtons.front().result;
}

QString QtDialogService::inputBox(const QString& prompt, const QString& title, const QString& defaultText)
{
    bool ok = false;
    const QString text =
        QInputDialog::getText(QApplication::activeWindow(), title.isEmpty() ? kProgramTitle : title, prompt,
                              QLineEdit::Normal, defaultText, &ok);
    return ok ? text : QString();
}

QString QtDialogService::passwordBox(const QString& prompt, const QString& title)
{
    bool ok = false;
    const QString text = QInputDialog::getText(QApplication::activeWindow(), title.isEmpty() ? kProgramTitle : title,
                                               prompt, QLineEdit::Password, QString(), &ok);
    return ok ? text : QString();
}

QString QtDialogService::openFile(const FileRequest& r)
{
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), r.title, r.initialDir, r.filter);
}

QString QtDialogService::browseFolder(const QString& title, const QString& root)
{
    return QFileDialog::getExistingDirectory(QApplication::activeWindow(), title, root);
}

int QtDialogService::runModal(QWidget* window)
{
    if (!window)
        return 0;
    if (auto* dialog = qobject_cast<QDialog*>(window))
        return dialog->exec();
    // A plain window: block the rest of the program until it is hidden.
    QPointer<QWidget> guard(window);
    window->setWindowModality(Qt::ApplicationModal);
    window->show();
    QEventLoop loop;
    while (guard && guard->isVisible())
        loop.processEvents(QEventLoop::WaitForMoreEvents);
    return 0;
}

} // namespace vorlu
