// Escape in a window with the user's changes, an Alt with a letter that presses
// nothing, and a letter typed ahead into a question that discards work, all as X
// delivers the keys.
#include <functional>
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeySequence>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include "platform/dialogs/DialogService.h"
#include "platform/dialogs/qt/QtDialogService.h"
#include "tests/support/sessio/Sessio.h"
#include "widgets/OrdreTabulacio.h"

// The X program keeps the suite's first name; the Wayland program runs the
// same cases under its own.
#ifdef VORLU_SESSIO_WAYLAND
#define SUITE_ESCAPE EscapeSessio
#else
#define SUITE_ESCAPE EscapeX
#endif

namespace vorlu::test {
namespace {

const QString kPregunta = QStringLiteral("Està segur que vol sortir, sense guardar les dades?");

// A window with a box, a list box, a check box, a text and Acceptar and
// Cancel·lar; Cancel·lar hides it, as a page's closes it.
struct FinestraDades
{
    QWidget w;
    QLineEdit* nom = new QLineEdit(&w);
    QComboBox* via = new QComboBox(&w);
    QCheckBox* fisica = new QCheckBox(QStringLiteral("Persona física"), &w);
    QPlainTextEdit* notes = new QPlainTextEdit(&w);
    QPushButton* acceptar = new QPushButton(QStringLiteral("&Acceptar"), &w);
    QPushButton* cancellar = new QPushButton(QStringLiteral("Cancel·lar"), &w);
    int acceptats = 0;
    int cancellats = 0;

    FinestraDades()
    {
        w.setObjectName(QStringLiteral("FinestraDades"));
        w.setWindowTitle(QStringLiteral("Dades"));
        w.resize(420, 260);
        nom->setGeometry(10, 10, 200, 24);
        via->setGeometry(10, 44, 200, 24);
        via->addItems({QStringLiteral("Carrer"), QStringLiteral("Avinguda"), QStringLiteral("Plaça")});
        fisica->setGeometry(10, 78, 200, 24);
        notes->setGeometry(10, 110, 300, 80);
        acceptar->setGeometry(10, 210, 100, 30);
        cancellar->setGeometry(120, 210, 100, 30);
        QObject::connect(acceptar, &QPushButton::clicked, &w, [this] { ++acceptats; });
        QObject::connect(cancellar, &QPushButton::clicked, &w, [this] {
            ++cancellats;
            w.hide();
        });
        ordenarTabulacio(&w);
    }
};

// Answers the next box with the keys given, in turn, once it is up and active;
// what the box showed and whether it was still up after each key but the last.
struct RespostaTecles
{
    QStringList tecles;
    QString text;
    QKeySequence lletraSi; // the Sí button's mnemonic, which Qt also presses by its letter alone
    QList<bool> obertaDespres;
    bool acabada = false;
    QTimer espera;

    explicit RespostaTecles(QStringList t) : tecles(std::move(t))
    {
        QObject::connect(&espera, &QTimer::timeout, [this] {
            auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!caixa || !caixa->isActiveWindow() || !text.isEmpty())
                return;
            espera.stop();
            text = caixa->text();
            if (const QAbstractButton* si = caixa->button(QMessageBox::Yes))
                lletraSi = si->shortcut();
            for (qsizetype i = 0; i < tecles.size(); ++i) {
                EXPECT_TRUE(sessio::tecla(tecles.at(i))) << tecles.at(i).toStdString();
                if (i + 1 < tecles.size())
                    obertaDespres.append(QApplication::activeModalWidget() == caixa);
            }
            acabada = true;
        });
        espera.start(50);
    }
};

class SUITE_ESCAPE : public ::testing::Test
{
protected:
    void SetUp() override { setDialogService(&servei); }
    void TearDown() override { setDialogService(nullptr); }

    QtDialogService servei;
};

// Nothing changed: Escape presses Cancel·lar at once.
TEST_F(SUITE_ESCAPE, AWindowWithNothingChangedClosesWithoutAQuestion)
{
    FinestraDades f;
    ASSERT_TRUE(sessio::activar(&f.w));
    f.nom->setText(QStringLiteral("Carregat pel programa"));
    f.nom->setFocus();
    ASSERT_TRUE(sessio::tecla(QStringLiteral("Escape")));
    EXPECT_TRUE(sessio::esperar([&] { return f.cancellats == 1; }, "Cancel·lar pressed")) << sessio::estat();
    EXPECT_FALSE(f.w.isVisible());
}

// Typed into the box, Escape asks; letters typed ahead answer nothing, Return
// takes No and the window stays with the text; the second time Alt+S says Sí
// and Cancel·lar is pressed.
TEST_F(SUITE_ESCAPE, EscapeAsksInAChangedWindowAndNoLetterTypedAheadAnswers)
{
    FinestraDades f;
    ASSERT_TRUE(sessio::activar(&f.w));
    f.nom->setFocus();
    ASSERT_TRUE(sessio::escriure(QStringLiteral("Puig")));
    {
        RespostaTecles resposta(
            {QStringLiteral("s"), QStringLiteral("n"), QStringLiteral("shift+s"), QStringLiteral("Return")});
        ASSERT_TRUE(sessio::tecla(QStringLiteral("Escape")));
        EXPECT_TRUE(sessio::esperar([&] { return resposta.acabada && !QApplication::activeModalWidget(); },
                                    "answered"));
        EXPECT_EQ(resposta.text, kPregunta);
        EXPECT_EQ(resposta.lletraSi, QKeySequence(Qt::ALT | Qt::Key_S));
        EXPECT_EQ(resposta.obertaDespres, QList<bool>({true, true, true}));
    }
    EXPECT_EQ(f.cancellats, 0);
    EXPECT_TRUE(f.w.isVisible());
    EXPECT_EQ(f.nom->text(), QStringLiteral("Puig"));
    EXPECT_TRUE(
        sessio::esperar([&] { return QApplication::activeWindow() == &f.w; }, "the window active again"));
    {
        RespostaTecles resposta({QStringLiteral("alt+s")});
        ASSERT_TRUE(sessio::tecla(QStringLiteral("Escape")));
        EXPECT_TRUE(sessio::esperar([&] { return resposta.acabada && !QApplication::activeModalWidget(); },
                                    "answered"));
        EXPECT_EQ(resposta.text, kPregunta);
    }
    EXPECT_TRUE(sessio::esperar([&] { return f.cancellats == 1; }, "Cancel·lar pressed"));
    EXPECT_FALSE(f.w.isVisible());
}

// A change made by the list box, the check box or the text counts as one typed.
TEST_F(SUITE_ESCAPE, AChoiceOrACheckOrAnEditedTextAsks)
{
    const struct
    {
        const char* que;
        std::function<QWidget*(FinestraDades&)> control;
        const char* tecla;
    } casos[] = {
        {"list box", [](FinestraDades& f) -> QWidget* { return f.via; }, "Down"},
        {"check box", [](FinestraDades& f) -> QWidget* { return f.fisica; }, "space"},
        {"text", [](FinestraDades& f) -> QWidget* { return f.notes; }, "x"},
    };
    for (const auto& c : casos) {
        FinestraDades f;
        ASSERT_TRUE(sessio::activar(&f.w)) << c.que;
        c.control(f)->setFocus();
        ASSERT_TRUE(sessio::tecla(QString::fromLatin1(c.tecla))) << c.que;
        RespostaTecles resposta({QStringLiteral("Return")});
        ASSERT_TRUE(sessio::tecla(QStringLiteral("Escape"))) << c.que;
        EXPECT_TRUE(
            sessio::esperar([&] { return resposta.acabada && !QApplication::activeModalWidget(); }, c.que));
        EXPECT_EQ(resposta.text, kPregunta) << c.que;
        EXPECT_EQ(f.cancellats, 0) << c.que;
        EXPECT_TRUE(f.w.isVisible()) << c.que;
    }
}

// Seen: after Ctrl+Z brought a box back to what it had, Escape still asked. A
// change by keys taken back by keys leaves the window holding what it was given
// (read from it before the change): Escape closes it at once.
TEST_F(SUITE_ESCAPE, AChangeTakenBackLeavesNothingToAsk)
{
    const struct
    {
        const char* que;
        std::function<QWidget*(FinestraDades&)> control;
        QStringList tecles;
    } casos[] = {
        {"box", [](FinestraDades& f) -> QWidget* { return f.nom; }, {"x", "BackSpace"}},
        {"box undone", [](FinestraDades& f) -> QWidget* { return f.nom; }, {"x", "y", "ctrl+z"}},
        {"list box", [](FinestraDades& f) -> QWidget* { return f.via; }, {"Down", "Up"}},
        {"check box", [](FinestraDades& f) -> QWidget* { return f.fisica; }, {"space", "space"}},
        {"text undone", [](FinestraDades& f) -> QWidget* { return f.notes; }, {"x", "ctrl+z"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        FinestraDades f;
        f.nom->setText(QStringLiteral("Puig"));
        f.via->setCurrentIndex(1);
        f.notes->setPlainText(QStringLiteral("Revisat"));
        const auto valors = [&f] {
            return QStringList{f.nom->text(), f.via->currentText(), f.fisica->isChecked() ? "1" : "0",
                               f.notes->toPlainText()};
        };
        const QStringList donats = valors();
        ASSERT_TRUE(sessio::activar(&f.w));
        c.control(f)->setFocus();
        ASSERT_TRUE(sessio::esperar([&] { return c.control(f)->hasFocus(); }, "the control's focus"));
        if (auto* e = qobject_cast<QLineEdit*>(c.control(f)))
            e->end(false);
        for (const QString& t : c.tecles)
            ASSERT_TRUE(sessio::tecla(t)) << t.toStdString();
        sessio::sincronitzar();
        ASSERT_EQ(valors(), donats);
        RespostaTecles resposta({QStringLiteral("Return")});
        ASSERT_TRUE(sessio::tecla(QStringLiteral("Escape")));
        EXPECT_TRUE(sessio::esperar([&] { return f.cancellats == 1; }, "Cancel·lar pressed"))
            << sessio::estat();
        EXPECT_EQ(resposta.text, QString());
        resposta.espera.stop();
    }
}

// An Alt with a letter no caption marks types nothing in a box; Alt+A still
// presses Acceptar.
TEST_F(SUITE_ESCAPE, AnAltWithALetterThatPressesNothingTypesNothing)
{
    FinestraDades f;
    f.via->setEditable(true);
    ASSERT_TRUE(sessio::activar(&f.w));
    const struct
    {
        const char* que;
        QWidget* control;
        std::function<QString()> text;
    } caixes[] = {
        {"box", f.nom, [&] { return f.nom->text(); }},
        {"list box", f.via, [&] { return f.via->currentText(); }},
        {"text", f.notes, [&] { return f.notes->toPlainText(); }},
    };
    for (const auto& c : caixes) {
        c.control->setFocus();
        ASSERT_TRUE(sessio::esperar([&] { return c.control->hasFocus(); }, c.que)) << sessio::estat();
        const QString abans = c.text();
        for (const char* tecla : {"alt+x", "alt+z", "alt+shift+q"})
            ASSERT_TRUE(sessio::tecla(QString::fromLatin1(tecla))) << c.que << " " << tecla;
        EXPECT_EQ(c.text(), abans) << c.que;
        ASSERT_TRUE(sessio::escriure(QStringLiteral("b")));
        EXPECT_TRUE(sessio::esperar([&] { return c.text() != abans; }, c.que))
            << "a plain letter still types";
    }
    ASSERT_TRUE(sessio::tecla(QStringLiteral("alt+a")));
    EXPECT_TRUE(sessio::esperar([&] { return f.acceptats == 1; }, "Acceptar pressed by Alt+A"));
    EXPECT_EQ(f.nom->text(), QStringLiteral("b"));
}

} // namespace
} // namespace vorlu::test
