#pragma once

#include <QPointer>
#include <QWidget>

namespace vorlu {

// Gives the focus back once a box, chooser or modal window has closed: to the
// window that was active when it opened, if it is still shown and enabled, on
// the control that had the focus there, or on the next one a user would press
// when that control is now hidden or disabled. Lives across the modal call.
class RetornFocus
{
public:
    RetornFocus();
    ~RetornFocus();
    RetornFocus(const RetornFocus&) = delete;
    RetornFocus& operator=(const RetornFocus&) = delete;

private:
    QPointer<QWidget> m_finestra;
    QPointer<QWidget> m_control;
};

// Makes the window active, if it is shown, enabled and not behind a modal
// window, with the focus on the control (or the next one a user would press;
// with none, the window's first).
void donarFocus(QWidget* finestra, QWidget* control = nullptr);

// The window active now (the focus widget's window when the window system names
// none), or nullptr (none, or no widget application).
QWidget* finestraActiva();

} // namespace vorlu
