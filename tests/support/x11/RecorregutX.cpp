#include "tests/support/x11/RecorregutX.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QKeySequence>

#include "tests/support/ScriptedDialogs.h"
#include "tests/support/x11/EventsX.h"

namespace vorlu::test {

std::string nomFocusX()
{
    const QWidget* f = QApplication::focusWidget();
    return f ? f->objectName().toStdString() : std::string("nothing");
}

::testing::AssertionResult anarAX(QWidget* control)
{
    for (int i = 0; i < 8 && !control->isVisible(); ++i)
        if (auto r = teclaX(QStringLiteral("ctrl+Tab")); !r)
            return r;
    if (!control->isVisible())
        return ::testing::AssertionFailure() << control->objectName().toStdString() << " never shown";
    for (int i = 0; i < 300 && !control->hasFocus(); ++i)
        if (auto r = teclaX(QStringLiteral("Tab")); !r)
            return r;
    if (!control->hasFocus())
        return ::testing::AssertionFailure() << "Tab never reached " << control->objectName().toStdString()
                                             << "; focus on " << nomFocusX();
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult escriureAX(QWidget* caixa, const QString& text)
{
    if (auto r = anarAX(caixa); !r)
        return r;
    return escriureX(text);
}

::testing::AssertionResult marcarAX(QCheckBox* caixa)
{
    if (auto r = anarAX(caixa); !r)
        return r;
    return caixa->isChecked() ? ::testing::AssertionSuccess() : teclaX(QStringLiteral("space"));
}

::testing::AssertionResult premerAmbLletraX(const QAbstractButton* boto)
{
    const QKeySequence lletra = QKeySequence::mnemonic(boto->text());
    if (lletra.isEmpty())
        return ::testing::AssertionFailure() << boto->text().toStdString() << " marks no letter";
    return teclaX(QStringLiteral("alt+") + QChar(lletra[0].key()).toLower());
}

::testing::AssertionResult finestraModalX(ScriptedDialogs& dialogs, QAbstractButton* obridor,
                                          const std::function<QAbstractButton*(QWidget*)>& omplir)
{
    ::testing::AssertionResult resultat = ::testing::AssertionFailure() << "no modal window opened";
    dialogs.onModal([&](QWidget* w) {
        resultat = activarX(w);
        if (!resultat)
            return 0;
        QAbstractButton* acceptar = omplir(w);
        if (::testing::Test::HasFatalFailure() || !acceptar) {
            resultat = ::testing::AssertionFailure() << "not filled";
            return 0;
        }
        resultat = premerAmbLletraX(acceptar);
        if (resultat)
            resultat = esperarX([w] { return !w->isVisible(); }, w->objectName().toStdString() + " accepted");
        if (!resultat)
            resultat << "; messages: " << dialogs.messageTexts().join(QLatin1Char('|')).toStdString();
        return 0;
    });
    if (auto r = anarAX(obridor); !r)
        return r;
    if (auto r = teclaX(QStringLiteral("space")); !r)
        return r;
    if (!resultat)
        return resultat;
    return esperarX([obridor] { return QApplication::activeWindow() == obridor->window(); },
                    "the opener's window active again");
}

} // namespace vorlu::test
