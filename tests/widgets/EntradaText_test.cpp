// What a text box takes from the user: control characters are left out as they
// are typed, pasted, dropped or committed by an input method, but a tab and, in a
// box of several lines, the line breaks; ordinary text, accents, combining marks
// and right-to-left marks pass in their order; a limit stops an insertion, and
// an edit it cuts is one undo step of the box.
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QWidget>

#include "tests/support/MenuEnganxar.h"
#include "widgets/EntradaText.h"
#include "widgets/FiltreTecles.h"

using namespace vorlu;
using vorlu::test::enganxarDelMenu;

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
    QString linia;  // what a one-line box keeps
    QString linies; // what a box of several lines keeps
};

std::vector<CasEntrada> casos()
{
    return {
        {"ControlDelMig", QStringLiteral("Carrer\u0001 Major"), QStringLiteral("Carrer Major"),
         QStringLiteral("Carrer Major")},
        // NEL is a line break.
        {"DelIC1", QStringLiteral("A\u007FB\u0085C\u009FD\u001BE"), QStringLiteral("AB CDE"),
         QStringLiteral("AB\nCDE")},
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

namespace {

QString repetit(const QString& tros, int vegades)
{
    QString t;
    for (int i = 0; i < vegades; ++i)
        t += tros;
    return t;
}

// 251 characters of the user's own, ending "0123ZZ".
QString observacionsQuasiPlenes()
{
    const QString t =
        repetit(QStringLiteral("Revisat el cremador. "), 13).left(245) + QStringLiteral("0123ZZ");
    return t;
}

// A phone as the save keeps it: blanks at both ends trimmed, then without
// blanks, "-" and ".".
QString telefonDesat(const QString& t)
{
    QString n = t.trimmed();
    n.remove(QLatin1Char(' '));
    n.remove(QLatin1Char('-'));
    n.remove(QLatin1Char('.'));
    return n;
}

bool senseMitjaParella(const QString& t)
{
    for (int i = 0; i < t.size(); ++i) {
        if (t.at(i).isHighSurrogate() && (i + 1 == t.size() || !t.at(i + 1).isLowSurrogate()))
            return false;
        if (t.at(i).isLowSurrogate() && (i == 0 || !t.at(i - 1).isHighSurrogate()))
            return false;
    }
    return true;
}

void moureCursor(QLineEdit& e, int pos)
{
    e.setCursorPosition(pos);
}

void moureCursor(QPlainTextEdit& e, int pos)
{
    QTextCursor c = e.textCursor();
    c.setPosition(pos);
    e.setTextCursor(c);
}

QString textDe(const QLineEdit& e)
{
    return e.text();
}

QString textDe(const QPlainTextEdit& e)
{
    return e.toPlainText();
}

void tecla(QWidget& box, Qt::Key key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(&box, &press);
}

const QString kCara = QStringLiteral("\U0001F600"); // one character, two units
const QString kFamilia = QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467"); // one, eight units
const QString kBandera = QStringLiteral("\U0001F1EA\U0001F1F8");                       // one, four units

struct CasRegla
{
    const char* nom;
    QString abans;
    int inici;
    int fi;
    QString inserit;
    ReglaEntrada regla;
    QString despres;
    int cursor;
};

ReglaEntrada linia(int limit, int sostre = 0)
{
    ReglaEntrada r;
    r.limit = limit;
    r.sostre = sostre;
    return r;
}

ReglaEntrada linies(int limit, int saltLinia = 1)
{
    ReglaEntrada r;
    r.diversesLinies = true;
    r.limit = limit;
    r.saltLinia = saltLinia;
    return r;
}

} // namespace

// The rule on text alone: only the end of what is inserted may go, whole
// characters only; the text there before is never touched.
TEST(ReglaEntrada, AnInsertionPastTheLimitLosesOnlyItsOwnEnd)
{
    const QString obs = observacionsQuasiPlenes();
    const QString deu = QStringLiteral("PASTED1234");
    const std::vector<CasRegla> casos = {
        {"AlPrincipiQuasiPle", obs, 0, 0, deu, linies(255), QStringLiteral("PAST") + obs, 4},
        {"AlMigQuasiPle", obs, 100, 100, deu, linies(255),
         obs.left(100) + QStringLiteral("PAST") + obs.mid(100), 104},
        {"AlFinalQuasiPle", obs, 251, 251, deu, linies(255), obs + QStringLiteral("PAST"), 255},
        {"AlPrincipiPle", obs + QStringLiteral("ABCD"), 0, 0, deu, linies(255), obs + QStringLiteral("ABCD"),
         0},
        {"UnaLiniaAlPrincipi", QStringLiteral("Junkers Cerapur"), 0, 0, QStringLiteral("Caldera "), linia(18),
         QStringLiteral("Cal") + QStringLiteral("Junkers Cerapur"), 3},
        {"SeleccioSubstituida", QStringLiteral("Gasoil C"), 0, 6, QStringLiteral("Gas natural"), linia(10),
         QStringLiteral("Gas natu C"), 8},
        {"SenseLimit", QStringLiteral("ab"), 1, 1, repetit(QStringLiteral("x"), 400), linia(0),
         QStringLiteral("a") + repetit(QStringLiteral("x"), 400) + QStringLiteral("b"), 401},
        // Characters are what the user sees as one.
        {"EmojiAlLimit", QStringLiteral("abcd"), 4, 4, kCara + QStringLiteral("x"), linia(5),
         QStringLiteral("abcd") + kCara, 6},
        {"EmojiPassat", QStringLiteral("abcde"), 5, 5, kCara, linia(5), QStringLiteral("abcde"), 5},
        {"FamiliaSencera", QStringLiteral("abc"), 3, 3, kFamilia + kFamilia, linia(4),
         QStringLiteral("abc") + kFamilia, 11},
        {"BanderaSencera", QStringLiteral("ab"), 2, 2, kBandera + kBandera, linia(3),
         QStringLiteral("ab") + kBandera, 6},
        {"AccentCombinat", QStringLiteral("Lleid"), 5, 5, QStringLiteral("a\u0300 i"), linia(6),
         QStringLiteral("Lleida\u0300"), 7},
        // Qt's grapheme finder puts a boundary inside the black flag after a
        // Devanagari letter: the pair stays whole all the same.
        {"BanderaDespresDevanagari", QString(), 0, 0, QStringLiteral("\u0915\U0001F3F4\u0915"), linia(2),
         QStringLiteral("\u0915\U0001F3F4"), 3},
        {"BanderaDespresDevanagariPassada", QStringLiteral("\u0915"), 1, 1, QStringLiteral("\U0001F3F4"), linia(1),
         QStringLiteral("\u0915"), 1},
        // Every kind of line break is one, and the box's own.
        {"SeparadorsDeLinia", QString(), 0, 0, QStringLiteral("a\u2028b\u2028c\u2028d\u2028e"), linies(9, 2),
         QStringLiteral("a\nb\nc\n"), 6},
        {"CrLfUnSalt", QString(), 0, 0, QStringLiteral("ab\r\ncd\r\nef"), linies(8, 2),
         QStringLiteral("ab\ncd\n"), 6},
    };
    for (const CasRegla& c : casos) {
        SCOPED_TRACE(c.nom);
        const TextEditat r = editarText(c.abans, {c.inici, c.fi, c.inserit}, c.regla);
        EXPECT_EQ(r.text, c.despres);
        EXPECT_EQ(r.cursor, c.cursor);
        EXPECT_TRUE(senseMitjaParella(r.text));
    }
}

// A value longer than its limit (stored so before, or brought by a copy) keeps
// its room: a typo is mended in place, the value pasted back whole; only going
// past both it and the limit is refused.
TEST(ReglaEntrada, AnEditThatDoesNotLengthenIsTaken)
{
    const QString desat = QStringLiteral("Junkers Cerapur Excelence ZWBE 30-4 C"); // 37, one "l" short
    const QString sencer = QStringLiteral("Junkers Cerapur Excellence ZWBE 30-4 C");
    const ReglaEntrada regla = linia(27, desat.size());
    // The missing "l" goes in once a letter is taken out.
    const TextEditat sense = editarText(desat, {36, 37, QString()}, regla);
    EXPECT_EQ(sense.text, desat.left(36));
    EXPECT_EQ(editarText(sense.text, {36, 36, QStringLiteral("C")}, regla).text, desat);
    const TextEditat tret = editarText(desat, {0, 1, QString()}, regla);
    EXPECT_EQ(editarText(tret.text, {0, 0, QStringLiteral("J")}, regla).text, desat);
    // Replaced by the right word, no longer than before.
    EXPECT_EQ(editarText(desat, {16, 25, QStringLiteral("Excellent")}, regla).text,
              QStringLiteral("Junkers Cerapur Excellent ZWBE 30-4 C"));
    // Emptied, then pasted back whole; the longer right value keeps its head.
    EXPECT_EQ(editarText(QString(), {0, 0, desat}, regla).text, desat);
    EXPECT_EQ(editarText(desat, {0, 37, sencer}, regla).text, sencer.left(37));
    // Past the room: refused, as at the limit.
    EXPECT_EQ(editarText(desat, {37, 37, QStringLiteral("x")}, regla).text, desat);
    EXPECT_EQ(
        editarText(QStringLiteral("Vaillant"), {8, 8, QStringLiteral(" ecoTEC plus VMW 32")}, linia(12)).text,
        QStringLiteral("Vaillant eco"));
    // A text longer than both the limit and the room (its measure is room).
    EXPECT_EQ(editarText(sencer, {0, 1, QStringLiteral("j")}, linia(10)).text,
              QStringLiteral("j") + sencer.mid(1));
}

// With a stored form the limit counts what is stored and printed: a phone's
// blanks, "-" and "." do not count.
TEST(ReglaEntrada, ALimitCountsTheStoredForm)
{
    ReglaEntrada regla = linia(18);
    regla.forma = telefonDesat;
    QString t;
    for (const QChar c : QStringLiteral("+34 938 765 432 ext. 215"))
        t = editarText(t, {int(t.size()), int(t.size()), QString(c)}, regla).text;
    EXPECT_EQ(t, QStringLiteral("+34 938 765 432 ext. 215"));
    EXPECT_EQ(mesuraText(t, regla), 18);
    // The 19th stored character is refused; a blank, which is not stored, is taken.
    EXPECT_EQ(editarText(t, {int(t.size()), int(t.size()), QStringLiteral("9")}, regla).text, t);
    EXPECT_EQ(editarText(t, {3, 3, QStringLiteral(" ")}, regla).text,
              QStringLiteral("+34  938 765 432 ext. 215"));
    regla.limit = 19;
    EXPECT_EQ(editarText(QString(), {0, 0, QStringLiteral("93 876 54 32 / 659 12 34 56")}, regla).text,
              QStringLiteral("93 876 54 32 / 659 12 34 56"));
    // Without the form the typed text counts, and the same phone is cut.
    regla.forma = nullptr;
    EXPECT_EQ(editarText(QString(), {0, 0, QStringLiteral("93 876 54 32 / 659 12 34 56")}, regla).text,
              QStringLiteral("93 876 54 32 / 659 "));
}

TEST(ReglaEntrada, EveryKindOfLineBreakIsOne)
{
    const QString salts = QStringLiteral("1\n2\r\n3\r4\u000B5\u000C6\u00857\u20288\u20299");
    EXPECT_EQ(textAdmes(salts, true), QStringLiteral("1\n2\n3\n4\n5\n6\n7\n8\n9"));
    EXPECT_EQ(textAdmes(salts, false), QStringLiteral("1 2 3 4 5 6 7 8 9"));
    EXPECT_EQ(textAdmes(QStringLiteral("a\r\n\u2028\r\nb"), false), QStringLiteral("a b"));
    EXPECT_EQ(mesuraText(QStringLiteral("1\r\n2\u20283"), linies(0, 2)), 7);
    EXPECT_EQ(mesuraText(QStringLiteral("1\n2\n3"), linies(0, 1)), 5);
    // Half a pair is no character and never goes in.
    EXPECT_EQ(textAdmes(QStringLiteral("a") + QChar(0xD83D) + QStringLiteral("b") + QChar(0xDE00), false),
              QStringLiteral("ab"));
}

// The edit a box reports as its text after and its cursor: Qt reports a paste
// at the start and an input method's text as a change of the whole document.
TEST(ReglaEntrada, TheEditIsWhatChangedUpToTheCursor)
{
    struct Cas
    {
        const char* nom;
        QString abans;
        QString despres;
        int cursor;
        int inici;
        int fi;
        QString inserit;
    };
    const std::vector<Cas> casos = {
        {"EnganxatAlPrincipi", QStringLiteral("ZZ"), QStringLiteral("ZZZZ"), 2, 0, 0, QStringLiteral("ZZ")},
        {"RepetitAbans", QStringLiteral("ab"), QStringLiteral("aXab"), 2, 0, 0, QStringLiteral("aX")},
        {"Esborrat", QStringLiteral("abc"), QStringLiteral("ac"), 1, 1, 2, QString()},
        {"Substituit", QStringLiteral("Gasoil"), QStringLiteral("Gas natural"), 11, 3, 6,
         QStringLiteral(" natural")},
        {"CursorEnAltreLloc", QStringLiteral("abc"), QStringLiteral("abXc"), 0, 2, 2, QStringLiteral("X")},
        {"ParellaSencera", kCara, QStringLiteral("\U0001F601"), 2, 0, 2, QStringLiteral("\U0001F601")},
    };
    for (const Cas& c : casos) {
        SCOPED_TRACE(c.nom);
        const EdicioText e = edicioEntre(c.abans, c.despres, c.cursor);
        EXPECT_EQ(e.inici, c.inici);
        EXPECT_EQ(e.fi, c.fi);
        EXPECT_EQ(e.inserit, c.inserit);
    }
}

// The boxes as the user fills them: a paste or an input method's text
// at the start, middle and end of a full and a nearly full box of either kind
// keeps the text there and loses only the end of what it brings.
TEST(EntradaText, APasteOrAnInputMethodsTextNeverTakesTheBoxsOwnText)
{
    const QString obs = observacionsQuasiPlenes();
    const QString deu = QStringLiteral("PASTED1234");
    for (const QString& abans : {obs, QString(obs + QStringLiteral("ABCD"))}) {
        for (const int pos : {0, 10, 125, int(abans.size())}) {
            const int cap = 255 - int(abans.size());
            const QString esperat = abans.left(pos) + deu.left(cap) + abans.mid(pos);
            for (const bool perMetode : {false, true}) {
                SCOPED_TRACE(testing::Message()
                             << abans.size() << " at " << pos << (perMetode ? " input method" : " paste"));
                QLineEdit linia;
                regularEntrada(&linia, 255);
                posarTextSencer(&linia, abans);
                moureCursor(linia, pos);
                perMetode ? metodeEntrada(linia, deu) : enganxar(linia, deu);
                EXPECT_EQ(textDe(linia), esperat);

                QPlainTextEdit linies;
                regularEntrada(&linies, 255);
                linies.setPlainText(abans);
                moureCursor(linies, pos);
                perMetode ? metodeEntrada(linies, deu) : enganxar(linies, deu);
                EXPECT_EQ(textDe(linies), esperat);
                EXPECT_TRUE(textDe(linies).contains(QStringLiteral("0123ZZ")));
            }
        }
    }
}

// An input method's "à" after the 10th character of a full box goes nowhere,
// while its preedit is shown or when committed; in a box with room it goes in.
TEST(EntradaText, AnInputMethodsCharacterInAFullBox)
{
    const QString ple = observacionsQuasiPlenes() + QStringLiteral("ABZZ");
    for (const int limit : {255, 256}) {
        SCOPED_TRACE(limit);
        const QString esperat = limit == 255 ? ple : ple.left(10) + QStringLiteral("à") + ple.mid(10);
        QPlainTextEdit linies;
        regularEntrada(&linies, limit);
        posarTextSencer(&linies, ple);
        moureCursor(linies, 10);
        QInputMethodEvent preedit(QStringLiteral("a"), {});
        QCoreApplication::sendEvent(&linies, &preedit);
        EXPECT_EQ(textDe(linies), ple);
        metodeEntrada(linies, QStringLiteral("à"));
        EXPECT_EQ(textDe(linies), esperat);

        QLineEdit linia;
        regularEntrada(&linia, limit);
        posarTextSencer(&linia, ple);
        moureCursor(linia, 10);
        QCoreApplication::sendEvent(&linia, &preedit);
        metodeEntrada(linia, QStringLiteral("à"));
        EXPECT_EQ(textDe(linia), esperat);
    }
}

// A value the program put in longer than the limit: Backspace or Delete, then
// the right letter, is taken; the original pasted back over it is taken whole;
// a letter more is refused.
TEST(EntradaText, AStoredValuePastItsLimitTakesATyposMend)
{
    const QString desat = QStringLiteral("Bomba de calor aire-aigue reversible"); // the typo: "aigue"
    const QString bo = QStringLiteral("Bomba de calor aire-aigua reversible");
    QLineEdit linia;
    regularEntrada(&linia, 27);
    linia.setText(desat);
    moureCursor(linia, 25);
    tecla(linia, Qt::Key_Backspace);
    teclejar(linia, QStringLiteral("a"));
    EXPECT_EQ(linia.text(), bo);
    moureCursor(linia, 20);
    tecla(linia, Qt::Key_Delete);
    teclejar(linia, QStringLiteral("a"));
    EXPECT_EQ(linia.text(), bo);
    linia.selectAll();
    enganxar(linia, desat);
    EXPECT_EQ(linia.text(), desat);
    linia.end(false);
    teclejar(linia, QStringLiteral("s"));
    EXPECT_EQ(linia.text(), desat);

    QPlainTextEdit linies;
    regularEntrada(&linies, 20);
    linies.setPlainText(desat);
    moureCursor(linies, 25);
    tecla(linies, Qt::Key_Backspace);
    teclejar(linies, QStringLiteral("a"));
    EXPECT_EQ(textDe(linies), bo);
    linies.selectAll();
    enganxar(linies, desat);
    EXPECT_EQ(textDe(linies), desat);
    teclejar(linies, QStringLiteral("s"));
    EXPECT_EQ(textDe(linies), desat);
}

// An emoji at the limit goes in whole or not at all; pasted line separators
// count as the box's line breaks.
TEST(EntradaText, CharactersAndLineBreaksCountAsTheUserSeesThem)
{
    QLineEdit linia;
    regularEntrada(&linia, 5);
    teclejar(linia, QStringLiteral("Obs"));
    enganxar(linia, QStringLiteral("!") + kCara + kCara);
    EXPECT_EQ(linia.text(), QStringLiteral("Obs!") + kCara);
    enganxar(linia, kCara);
    EXPECT_EQ(linia.text(), QStringLiteral("Obs!") + kCara);
    linia.clear();
    enganxar(linia, QStringLiteral("ab\u2028cd"));
    EXPECT_EQ(linia.text(), QStringLiteral("ab cd"));

    QPlainTextEdit linies;
    regularEntrada(&linies, 9, 2);
    enganxar(linies, QStringLiteral("a\u2028b\u2028c\u2028d\u2028e"));
    EXPECT_EQ(textDe(linies), QStringLiteral("a\nb\nc\n"));
    EXPECT_EQ(linies.document()->blockCount(), 4);
    // Undo takes the whole paste away, the rule's cut with it.
    QKeyEvent desfer(QEvent::KeyPress, Qt::Key_Z, Qt::ControlModifier);
    QCoreApplication::sendEvent(&linies, &desfer);
    EXPECT_EQ(textDe(linies), QString());
}

// The stored form of a phone box: the limit counts it, textDesat gives it.
TEST(EntradaText, APhoneBoxCountsItsStoredDigits)
{
    QLineEdit telefon;
    regularEntrada(&telefon, 19);
    posarFormaDesada(&telefon, telefonDesat);
    teclejar(telefon, QStringLiteral("93 876 54 32 / 659 12 34 56"));
    EXPECT_EQ(telefon.text(), QStringLiteral("93 876 54 32 / 659 12 34 56"));
    EXPECT_EQ(textDesat(&telefon), QStringLiteral("938765432/659123456"));
    teclejar(telefon, QStringLiteral("7"));
    EXPECT_EQ(telefon.text(), QStringLiteral("93 876 54 32 / 659 12 34 56"));

    QLineEdit text;
    regularEntrada(&text, 19);
    teclejar(text, QStringLiteral("93 876 54 32 / 659 12 34 56"));
    EXPECT_EQ(text.text(), QStringLiteral("93 876 54 32 / 659 "));
    EXPECT_EQ(textDesat(&text), text.text());
}

namespace {

enum class Edicio
{
    Enganxat,
    EnganxatDelMenu,
    Teclejat,
    MetodeEntrada,
    Deixat,
};

void premer(QWidget& box, QKeyCombination tecles)
{
    QKeyEvent press(QEvent::KeyPress, tecles.key(), tecles.keyboardModifiers());
    QCoreApplication::sendEvent(&box, &press);
}

// The redo keys of the issue the platform binds (Ctrl+Shift+Z, Ctrl+Y).
QList<QKeyCombination> tornarAFer()
{
    QList<QKeyCombination> tecles;
    for (const QKeyCombination k : {QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z),
                                    QKeyCombination(Qt::ControlModifier, Qt::Key_Y)})
        if (QKeySequence::keyBindings(QKeySequence::Redo).contains(QKeySequence(k)))
            tecles << k;
    return tecles;
}

void deixar(QLineEdit& box, QPoint on, const QString& text)
{
    QMimeData dades;
    dades.setText(text);
    box.show();
    // The drop reaches the box that took the drag's entry.
    QDragEnterEvent entra(on, Qt::CopyAction, &dades, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&box, &entra);
    QDropEvent drop(on, Qt::CopyAction, &dades, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&box, &drop);
}

} // namespace

// A one-line box nearly full (48 of 50, its last two characters pasted): an
// edit the limit cuts is one undo step; Ctrl+Z takes it back whole, a second
// Ctrl+Z the paste before it, and redo brings both back. What fits is kept.
TEST(EntradaText, ACutEditIsOneUndoStepAndTheStepsBeforeStay)
{
    const QString model = QStringLiteral("Caldera mural Vaillant ecoTEC plus VMW 32 CS/1");
    const QString abans = model + QStringLiteral("-5");
    ASSERT_EQ(abans.size(), 48);
    struct Cas
    {
        const char* nom;
        Edicio edicio;
        int inici; // -1: where the drop lands
        int seleccionats;
        QString inserit;
        int limit;
        QString conservat;
    };
    const QString xyz = QStringLiteral("XYZ");
    const QString xy = QStringLiteral("XY");
    const std::vector<Cas> casos = {
        {"EnganxatAlFinal", Edicio::Enganxat, 48, 0, xyz, 50, xy},
        {"EnganxatDelMenuAlMig", Edicio::EnganxatDelMenu, 20, 0, xyz, 50, xy},
        {"TeclejatAlPrincipi", Edicio::Teclejat, 0, 0, xyz, 50, xy},
        {"SeleccioSubstituida", Edicio::Enganxat, 14, 8, QStringLiteral("Junkers Cerapur"), 50,
         QStringLiteral("Junkers Ce")},
        {"MetodeAlPrincipi", Edicio::MetodeEntrada, 0, 0, xyz, 50, xy},
        {"MetodeAlMig", Edicio::MetodeEntrada, 20, 0, xyz, 50, xy},
        {"MetodeAlFinal", Edicio::MetodeEntrada, 48, 0, xyz, 50, xy},
        {"Deixat", Edicio::Deixat, -1, 0, xyz, 50, xy},
        // Nothing cut: the box's own undo, as before.
        {"AmbLloc", Edicio::Enganxat, 48, 0, xyz, 60, xyz},
        // A paste's line break made a blank is no cut either.
        {"SaltDeLinia", Edicio::Enganxat, 10, 0, QStringLiteral("X\nY"), 0, QStringLiteral("X Y")},
    };
    const QList<QKeyCombination> refer = tornarAFer();
    ASSERT_FALSE(refer.isEmpty());
    for (const Cas& c : casos) {
        SCOPED_TRACE(c.nom);
        QLineEdit box;
        box.resize(900, 24);
        regularEntrada(&box, c.limit);
        box.setText(model);
        box.end(false);
        enganxar(box, QStringLiteral("-5"));
        ASSERT_EQ(box.text(), abans);
        const QPoint punt(3, box.height() / 2);
        const int inici = c.inici >= 0 ? c.inici : box.cursorPositionAt(punt);
        if (c.seleccionats > 0)
            box.setSelection(inici, c.seleccionats);
        else
            box.setCursorPosition(inici);
        switch (c.edicio) {
        case Edicio::Enganxat:
            enganxar(box, c.inserit);
            break;
        case Edicio::EnganxatDelMenu:
            enganxarDelMenu(&box, c.inserit);
            break;
        case Edicio::Teclejat:
            teclejar(box, c.inserit);
            break;
        case Edicio::MetodeEntrada:
            metodeEntrada(box, c.inserit);
            break;
        case Edicio::Deixat:
            deixar(box, punt, c.inserit);
            break;
        }
        const QString despres = abans.left(inici) + c.conservat + abans.mid(inici + c.seleccionats);
        EXPECT_EQ(box.text(), despres);
        for (const QKeyCombination tecla : refer) {
            premer(box, QKeyCombination(Qt::ControlModifier, Qt::Key_Z));
            EXPECT_EQ(box.text(), abans);
            premer(box, QKeyCombination(Qt::ControlModifier, Qt::Key_Z));
            EXPECT_EQ(box.text(), model);
            premer(box, tecla);
            EXPECT_EQ(box.text(), abans);
            premer(box, tecla);
            EXPECT_EQ(box.text(), despres);
        }
    }
}

// A number box with a limit: its key filter's paste and drop are cut the same
// way, one undo step each.
TEST(EntradaText, ANumberBoxsFilteredPasteIsCutAsOneUndoStep)
{
    QLineEdit any;
    InstallarFiltreEnter(&any);
    regularEntrada(&any, 4);
    any.setText(QStringLiteral("20"));
    any.end(false);
    enganxarDelMenu(&any, QStringLiteral("2019 x"));
    EXPECT_EQ(any.text(), QStringLiteral("2020"));
    any.setSelection(2, 2);
    deixar(any, QPoint(any.width() - 2, any.height() / 2), QStringLiteral("1 987"));
    EXPECT_EQ(any.text(), QStringLiteral("2020"));
    any.setCursorPosition(2);
    any.del();
    EXPECT_EQ(any.text(), QStringLiteral("200"));
    deixar(any, QPoint(any.width() - 2, any.height() / 2), QStringLiteral("1 987"));
    EXPECT_EQ(any.text(), QStringLiteral("2001"));
    premer(any, QKeyCombination(Qt::ControlModifier, Qt::Key_Z));
    EXPECT_EQ(any.text(), QStringLiteral("200"));
    premer(any, QKeyCombination(Qt::ControlModifier, Qt::Key_Z));
    EXPECT_EQ(any.text(), QStringLiteral("2020"));
    premer(any, QKeyCombination(Qt::ControlModifier, Qt::Key_Z));
    EXPECT_EQ(any.text(), QStringLiteral("20"));
}

// Seen: a character outside the basic plane typed at a one-line box's last place
// was refused where its paste was taken. X may bring it as one key press or as
// two, a half of its pair each: typed either way, or through an input method, it
// is taken as its paste is, and refused as its paste is where it does not fit.
TEST(EntradaText, ACharacterOutsideTheBasicPlaneTypedIsTakenAsItsPaste)
{
    const struct
    {
        const char* nom;
        std::function<void(QLineEdit&)> posar;
    } formes[] = {
        {"one key press",
         [](QLineEdit& l) {
             QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, kCara);
             QCoreApplication::sendEvent(&l, &press);
         }},
        {"two key presses", [](QLineEdit& l) { teclejar(l, kCara); }},
        {"an input method", [](QLineEdit& l) { metodeEntrada(l, kCara); }},
    };
    for (const QString& abans : {QStringLiteral("Obs!"), QStringLiteral("Obs!!")}) {
        QLineEdit enganxada;
        regularEntrada(&enganxada, 5);
        teclejar(enganxada, abans);
        enganxar(enganxada, kCara);
        for (const auto& f : formes) {
            SCOPED_TRACE(f.nom);
            QLineEdit linia;
            regularEntrada(&linia, 5);
            teclejar(linia, abans);
            f.posar(linia);
            EXPECT_EQ(linia.text(), enganxada.text());
        }
    }
    // Typed at the last place, it is one undo step, as a typed letter is.
    QLineEdit linia;
    regularEntrada(&linia, 5);
    teclejar(linia, QStringLiteral("Obs!"));
    teclejar(linia, kCara);
    EXPECT_EQ(linia.text(), QStringLiteral("Obs!") + kCara);
    linia.undo();
    EXPECT_EQ(linia.text(), QStringLiteral("Obs!"));
}
