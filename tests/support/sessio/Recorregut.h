#pragma once

#include <functional>
#include <gtest/gtest.h>
#include <QString>

class QAbstractButton;
class QCheckBox;
class QWidget;

// A user's steps by the session's keys (Sessio.h) through a window: to a control,
// typing, ticking, a button by its mnemonic.
namespace vorlu::test {

class ScriptedDialogs;

namespace sessio {

// The keyboard taken to the control: Ctrl+Tab to the sub-page or view that shows
// it, then Tab until it has the focus.
::testing::AssertionResult anarA(QWidget* control);

// anarA, then the text typed.
::testing::AssertionResult escriureA(QWidget* caixa, const QString& text);

// anarA, then Space when the box is not ticked.
::testing::AssertionResult marcar(QCheckBox* caixa);

// Alt with the letter the button's caption marks.
::testing::AssertionResult premerAmbLletra(const QAbstractButton* boto);

// A modal window (a hub's page) opened by the keyboard: the keyboard taken to
// its opener and Space; the scripted dialog service hands the window to omplir,
// which fills it by keys once it is active and returns its Acceptar, pressed then
// by its letter; the window must close and the opener's window be active again.
::testing::AssertionResult finestraModal(ScriptedDialogs& dialogs, QAbstractButton* obridor,
                                         const std::function<QAbstractButton*(QWidget*)>& omplir);

// finestraModal for a page of class Pagina: fer fills it, and its Acceptar closes it.
template <class Pagina>
::testing::AssertionResult pagina(ScriptedDialogs& dialogs, QAbstractButton* obridor,
                                  const std::function<void(Pagina*)>& fer)
{
    return finestraModal(dialogs, obridor, [&](QWidget* w) -> QAbstractButton* {
        auto* p = dynamic_cast<Pagina*>(w);
        if (!p)
            return nullptr;
        fer(p);
        return p->cmdAceptar;
    });
}

// The close button of the window's title bar pressed (botoTancarDelTitol), and
// the wait until the program has handled the request: the window received its close event, whatever
// it made of it.
::testing::AssertionResult tancamentDemanat(QWidget* window);

// The object name of the control with the focus, for a failure's message.
std::string nomFocus();

} // namespace sessio
} // namespace vorlu::test
