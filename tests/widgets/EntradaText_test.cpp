// What a text box takes from the user: control characters are left out as they
// are typed, pasted, dropped or committed by an input method, but a tab and, in a
// box of several lines, the line breaks; ordinary text, accents, combining marks
// and right-to-left marks pass in their order; a limit stops an insertion.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QWidget>

#include "widgets/EntradaText.h"
#include "widgets/FiltreTecles.h"

using namespace vorlu;

namespace {

void teclejar(QWidget& box, const QString& text)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(&box, &press);
    }
}

void enganxar(QWidget& box, const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
    QCoreApplication::sendEvent(&box, &paste);
}

void metodeEntrada(QWidget& box, const QString& text)
{
    QInputMethodEvent ev;
    ev.setCommitString(text);
    QCoreApplication::sendEvent(&box, &ev);
}

const QString kRtl = QStringLiteral("\u200F");
const QString kCombinat = QStringLiteral("e\u0301");

struct CasEntrada
{
    const char* nom;
    QString enganxat;
    QString linia;   // what a one-line box keeps
    QString linies;  // what a box of several lines keeps
};

std::vector<CasEntrada> casos()
{
    return {
        {"ControlDelMig", QStringLiteral("Carrer\u0001 Major"), QStringLiteral("Carrer Major"),
         QStringLiteral("Carrer Major")},
        {"DelIC1", QStringLiteral("A\u007FB\u0085C\u009FD\u001BE"), QStringLiteral("ABCDE"),
         QStringLiteral("ABCDE")},
        {"Tabulador", QStringLiteral("A\tB"), QStringLiteral("A\tB"), QStringLiteral("A\tB")},
        {"SaltsDeLinia", QStringLiteral("Carrer Major\r\n08001 Girona\nfi"),
         QStringLiteral("Carrer Major 08001 Girona fi"), QStringLiteral("Carrer Major\n08001 Girona\nfi")},
        {"AccentsIMarques", QStringLiteral("Àngel ") + kCombinat + kRtl + QStringLiteral("ש·ç"),
         QStringLiteral("Àngel ") + kCombinat + kRtl + QStringLiteral("ש·ç"),
         QStringLiteral("Àngel ") + kCombinat + kRtl + QStringLiteral("ש·ç")},
    };
}

} // namespace

TEST(EntradaText, APasteLeavesOutControlCharactersButTabsAndTheBreaksABoxTakes)
{
    for (const CasEntrada& c : casos()) {
        SCOPED_TRACE(c.nom);
        QLineEdit linia;
        regularEntrada(&linia);
        enganxar(linia, c.enganxat);
        EXPECT_EQ(linia.text(), c.linia);

        QPlainTextEdit linies;
        regularEntrada(&linies);
        enganxar(linies, c.enganxat);
        EXPECT_EQ(linies.toPlainText(), c.linies);
    }
}

TEST(EntradaText, TypedAndInputMethodControlCharactersAreLeftOut)
{
    QLineEdit linia;
    regularEntrada(&linia);
    teclejar(linia, QStringLiteral("Ab"));
    metodeEntrada(linia, QStringLiteral("c\u0002d\u0007"));
    teclejar(linia, QStringLiteral("\u0003e"));
    EXPECT_EQ(linia.text(), QStringLiteral("Abcde"));

    QPlainTextEdit linies;
    regularEntrada(&linies);
    teclejar(linies, QStringLiteral("Ab"));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QCoreApplication::sendEvent(&linies, &enter);
    metodeEntrada(linies, QStringLiteral("c\u0002d\u0007"));
    EXPECT_EQ(linies.toPlainText(), QStringLiteral("Ab\ncd"));
}

// The limit stops what passes it; a longer text the program puts in stays whole
// and can be shortened, never lengthened.
TEST(EntradaText, ALimitStopsAnInsertionButKeepsALongerStoredText)
{
    QLineEdit linia;
    regularEntrada(&linia, 5);
    EXPECT_EQ(limitEntrada(&linia), 5);
    enganxar(linia, QStringLiteral("abc\u0001defgh"));
    EXPECT_EQ(linia.text(), QStringLiteral("abcde"));

    linia.setText(QStringLiteral("0123456789"));
    EXPECT_EQ(linia.text(), QStringLiteral("0123456789"));
    linia.setCursorPosition(10);
    teclejar(linia, QStringLiteral("x"));
    EXPECT_EQ(linia.text(), QStringLiteral("0123456789"));
    QKeyEvent retrocés(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
    QCoreApplication::sendEvent(&linia, &retrocés);
    EXPECT_EQ(linia.text(), QStringLiteral("012345678"));

    QPlainTextEdit linies;
    regularEntrada(&linies, 6);
    enganxar(linies, QStringLiteral("ab\ncd\u0001efgh"));
    EXPECT_EQ(linies.toPlainText(), QStringLiteral("ab\ncde"));
    posarTextSencer(&linies, QStringLiteral("0123456789"));
    EXPECT_EQ(linies.toPlainText(), QStringLiteral("0123456789"));
}

// A number box keeps its key filter, which refuses the same characters; the
// rule for every box of a window passes it by and limits none.
TEST(EntradaText, EveryBoxOfAWindowButTheNumberBoxes)
{
    QWidget finestra;
    auto* text = new QLineEdit(&finestra);
    auto* numero = new QLineEdit(&finestra);
    InstallarFiltreEnter(numero);
    auto* linies = new QPlainTextEdit(&finestra);
    regularEntrades(&finestra);
    enganxar(*text, QStringLiteral("a\u0001b"));
    EXPECT_EQ(text->text(), QStringLiteral("ab"));
    EXPECT_EQ(limitEntrada(text), 0);
    EXPECT_EQ(numero->validator(), nullptr);
    enganxar(*linies, QStringLiteral("a\u0001b"));
    EXPECT_EQ(linies->toPlainText(), QStringLiteral("ab"));
}
