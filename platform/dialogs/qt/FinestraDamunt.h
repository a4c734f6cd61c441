#pragma once

#include <QPointer>
#include <QWidget>

namespace vorlu {

// Keeps a top-level window above the window that owns it, under any window
// manager: a click on the owner never buries it. The window system holds a
// window transient for its owner only when it is dialog-like, so a plain window
// not yet shown becomes one first, its title bar buttons and place kept. When a
// window that takes no input (greyed, or blocked by a modal window) is activated
// by a click, the activation goes back to the window kept above it that takes
// input, over any greyed one between them, so the keyboard is never left in a
// window that takes no key. A null window or owner, the same window twice, or a
// child widget, is left alone.
void mantenirDamunt(QWidget* window, QWidget* owner);

// True while the window is hidden and shown again only for the window system to
// give it the keys (a Wayland compositor focuses a window it maps): the program's
// window neither closes nor opens then.
bool mostradaDeNou(const QWidget* window);

// While it lives, marks a window run modally by a loop that a hide and show in
// one step does not end (it stops once the window stays hidden): on Wayland the
// activation handed back to it maps it again, as for a window of no modal run.
class ExecucioModalPropia
{
public:
    explicit ExecucioModalPropia(QWidget* window);
    ~ExecucioModalPropia();
    ExecucioModalPropia(const ExecucioModalPropia&) = delete;
    ExecucioModalPropia& operator=(const ExecucioModalPropia&) = delete;

private:
    QPointer<QWidget> m_window;
};

} // namespace vorlu
