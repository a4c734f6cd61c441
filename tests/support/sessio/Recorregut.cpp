#include "tests/support/sessio/Recorregut.h"

#include <memory>
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QKeySequence>
#include <QPointer>

#include "tests/support/ScriptedDialogs.h"
#include "tests/support/sessio/Sessio.h"

namespace vorlu::test::sessio {

std::string nomFocus()
{
    const QWidget* f = QApplication::focusWidget();
    return f ? f->objectName().toStdString() : std::string("nothing");
}

::testing::AssertionResult anarA(QWidget* control)
{
    for (int i = 0; i < 8 && !control->isVisible(); ++i)
        if (auto r = tecla(QStringLiteral("ctrl+Tab")); !r)
            return r;
    if (!control->isVisible())
        return ::testing::AssertionFailure() << control->objectName().toStdString() << " never shown";
    for (int i = 0; i < 300 && !control->hasFocus(); ++i)
        if (auto r = tecla(QStringLiteral("Tab")); !r)
            return r;
    if (!control->hasFocus())
        return ::testing::AssertionFailure()
               << "Tab never reached " << control->objectName().toStdString() << "; focus on " << nomFocus();
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult escriureA(QWidget* caixa, const QString& text)
{
    if (auto r = anarA(caixa); !r)
        return r;
    return escriure(text);
}

::testing::AssertionResult marcar(QCheckBox* caixa)
{
    if (auto r = anarA(caixa); !r)
        return r;
    return caixa->isChecked() ? ::testing::AssertionSuccess() : tecla(QStringLiteral("space"));
}

::testing::AssertionResult premerAmbLletra(const QAbstractButton* boto)
{
    const QKeySequence lletra = QKeySequence::mnemonic(boto->text());
    if (lletra.isEmpty())
        return ::testing::AssertionFailure() << boto->text().toStdString() << " marks no letter";
    return tecla(QStringLiteral("alt+") + QChar(lletra[0].key()).toLower());
}

namespace {

// What a queued modal step shares with the step that queued it: the handler
// holds it too, so neither outlives the other's data.
struct PasModal
{
    bool obert = false;
    ::testing::AssertionResult resultat = ::testing::AssertionFailure() << "no modal window opened";
};

// Takes back on every way out what the step queued and no window took.
class EnCua
{
public:
    EnCua(ScriptedDialogs& dialogs, int id) : m_dialogs(dialogs), m_id(id) {}
    ~EnCua() { m_dialogs.withdrawModal(m_id); }
    EnCua(const EnCua&) = delete;
    EnCua& operator=(const EnCua&) = delete;

private:
    ScriptedDialogs& m_dialogs;
    int m_id;
};

} // namespace

::testing::AssertionResult finestraModal(ScriptedDialogs& dialogs, QAbstractButton* obridor,
                                         const std::function<QAbstractButton*(QWidget*)>& omplir)
{
    auto pas = std::make_shared<PasModal>();
    // The handler runs only while this step waits (it is taken back on the way
    // out), so what it refers to lives; its outcome is shared all the same.
    const EnCua enCua(dialogs, dialogs.onModal([pas, omplir, d = &dialogs](QWidget* w) {
        pas->obert = true;
        pas->resultat = activar(w);
        if (!pas->resultat)
            return 0;
        QAbstractButton* acceptar = omplir(w);
        if (::testing::Test::HasFatalFailure() || !acceptar) {
            pas->resultat = ::testing::AssertionFailure() << "not filled";
            return 0;
        }
        pas->resultat = premerAmbLletra(acceptar);
        if (pas->resultat)
            pas->resultat =
                esperar([w] { return !w->isVisible(); }, w->objectName().toStdString() + " accepted");
        if (!pas->resultat)
            pas->resultat << "; messages: " << d->messageTexts().join(QLatin1Char('|')).toStdString();
        return 0;
    }));
    if (auto r = anarA(obridor); !r)
        return r;
    if (auto r = tecla(QStringLiteral("space")); !r)
        return r;
    // The program may take the keys after the session has them (a loaded
    // machine): the window opens while this waits, and is done when it returns.
    if (auto r = esperar([&pas] { return pas->obert; },
                         "a modal window opened by " + obridor->objectName().toStdString());
        !r)
        return r << "; " << estat();
    if (!pas->resultat)
        return pas->resultat;
    return esperar([obridor] { return QApplication::activeWindow() == obridor->window(); },
                   "the opener's window active again");
}

namespace {

// Counts the close events a window receives while it lives.
class CompteTancaments final : public QObject
{
public:
    explicit CompteTancaments(QWidget* w) : m_w(w) { w->installEventFilter(this); }
    ~CompteTancaments() override
    {
        if (m_w)
            m_w->removeEventFilter(this);
    }
    int n = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Close)
            ++n;
        return false;
    }

private:
    QPointer<QWidget> m_w;
};

} // namespace

::testing::AssertionResult tancamentDemanat(QWidget* window)
{
    CompteTancaments compte(window);
    if (auto r = botoTancarDelTitol(window); !r)
        return r;
    auto r = esperar([&] { return compte.n > 0; }, window->objectName().toStdString() + "'s close request handled");
    sincronitzar();
    return r;
}

} // namespace vorlu::test::sessio
