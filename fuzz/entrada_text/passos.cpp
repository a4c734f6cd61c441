// The text boxes under the rule (widgets/EntradaText.h) played step by step
// beside a plain box of the toolkit: keys, pastes, input methods' texts,
// selections, Delete, Backspace, undo and redo. The plain box gets what the rule
// keeps of each edit by the same way (nothing for a refused key); after every
// step both hold the same text and cursor, and the box's text is whole
// characters, no half surrogate pair.
//
// Input after the six header bytes: one byte a step (its kind), followed by what
// the step needs (a character's index, a length and characters, a position).
#include "fuzz/entrada_text/passos.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include <QApplication>
#include <QByteArray>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocument>
#include <QWidget>

#include "widgets/EntradaText.h"
#include "widgets/ReglaEntrada.h"

namespace {

// Characters a step picks from: letters, accents, marks that join the one
// before, emoji and their modifiers, flags' halves, joiners, line breaks of
// every kind, controls and a tab; caracter() adds half surrogate pairs.
const char16_t* const kCaracters[] = {
    u"a",      u"Z",      u"7",      u" ",      u"à",      u"\u0301", u"\u0300", u"\U0001F600",
    u"\U0001F3FD", u"\U0001F44D", u"\U0001F1EA", u"\U0001F1F8", u"\u200D", u"\u200F", u"\n", u"\r\n",
    u"\u2028", u"\u0085", u"\u0001", u"\u001B", u"\t",  u"\u05E9",
    u"\U0001F468", u"\U0001F469", u"\uFE0F", u"\u0915", u"\u094D", u"\u0937", u"\u00B7", u"\u1100",
};
constexpr int kNombreCaracters = int(sizeof(kCaracters) / sizeof(kCaracters[0]));

struct Lector
{
    const uint8_t* dades;
    size_t mida;
    size_t pos = 0;
    bool queda() const { return pos < mida; }
    int seguent() { return pos < mida ? dades[pos++] : 0; }
};

// Past the table: one half of a surrogate pair.
QString caracter(int i)
{
    i %= kNombreCaracters + 2;
    if (i >= kNombreCaracters)
        return QString(QChar(char16_t(i == kNombreCaracters ? 0xD83D : 0xDE00)));
    return QString::fromUtf16(kCaracters[i]);
}

// Whether a key types this character: Enter a line break, no key another kind
// of break; else the box's own test.
bool teclejable(const QString& c)
{
    if (c == QLatin1String("\n") || c == QLatin1String("\t"))
        return true;
    if (vorlu::esSaltLinia(c.at(0)))
        return false;
    return c.at(0).isPrint() ||
           c.at(0).category() == QChar::Other_Format ||
           (c.size() == 2 && c.at(0).isHighSurrogate() && c.at(1).isLowSurrogate());
}

[[noreturn]] void fallaPas(const char* que, int pas, const QString& regulada, const QString& plana)
{
    std::fprintf(stderr, "%s at step %d\nbox:   %s\nplain: %s\n", que, pas, regulada.toUtf8().toHex(' ').constData(),
                 plana.toUtf8().toHex(' ').constData());
    std::abort();
}

bool senseMitjaParella(const QString& t)
{
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (t.at(i).isHighSurrogate() && (i + 1 == t.size() || !t.at(i + 1).isLowSurrogate()))
            return false;
        if (t.at(i).isLowSurrogate() && (i == 0 || !t.at(i - 1).isHighSurrogate()))
            return false;
    }
    return true;
}

// A position the user can put the cursor at: a boundary between characters.
int limitCaracter(const QString& text, int pos)
{
    pos = std::clamp(pos, 0, int(text.size()));
    QTextBoundaryFinder limits(QTextBoundaryFinder::Grapheme, text);
    limits.setPosition(pos);
    if (limits.isAtBoundary())
        return pos;
    return std::max(0, int(limits.toPreviousBoundary()));
}

void enviarTecla(QWidget* box, Qt::Key key, Qt::KeyboardModifiers mod, const QString& text = {})
{
    QKeyEvent press(QEvent::KeyPress, key, mod, text);
    QCoreApplication::sendEvent(box, &press);
}

void teclejarCaracter(QWidget* box, const QString& c)
{
    if (c == QLatin1String("\n"))
        enviarTecla(box, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    else if (c == QLatin1String("\t"))
        enviarTecla(box, Qt::Key_Tab, Qt::NoModifier, c);
    else
        enviarTecla(box, Qt::Key_unknown, Qt::NoModifier, c);
}

void enganxar(QWidget* box, const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    enviarTecla(box, Qt::Key_V, Qt::ControlModifier);
}

void metode(QWidget* box, const QString& text)
{
    QInputMethodEvent ev;
    ev.setCommitString(text);
    QCoreApplication::sendEvent(box, &ev);
}

// The two kinds of box behind one face.
struct Caixes
{
    virtual ~Caixes() = default;
    virtual QWidget* regulada() = 0;
    virtual QWidget* plana() = 0;
    virtual QString text(bool regulada) const = 0;
    virtual int cursor(bool regulada) const = 0;
    virtual int inici() const = 0; // the plain box's selection
    virtual int fi() const = 0;
    virtual void seleccionar(int inici, int fi) = 0;
};

struct CaixesLinia final : Caixes
{
    QLineEdit r;
    QLineEdit p;
    QWidget* regulada() override { return &r; }
    QWidget* plana() override { return &p; }
    QString text(bool reg) const override { return reg ? r.text() : p.text(); }
    int cursor(bool reg) const override { return reg ? r.cursorPosition() : p.cursorPosition(); }
    int inici() const override { return p.hasSelectedText() ? p.selectionStart() : p.cursorPosition(); }
    int fi() const override { return p.hasSelectedText() ? p.selectionEnd() : p.cursorPosition(); }
    void seleccionar(int a, int b) override
    {
        r.setSelection(a, b - a);
        p.setSelection(a, b - a);
    }
};

struct CaixesLinies final : Caixes
{
    QPlainTextEdit r;
    QPlainTextEdit p;
    QWidget* regulada() override { return &r; }
    QWidget* plana() override { return &p; }
    static QString textDe(const QPlainTextEdit& e)
    {
        return e.document()->toRawText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    }
    QString text(bool reg) const override { return textDe(reg ? r : p); }
    int cursor(bool reg) const override { return (reg ? r : p).textCursor().position(); }
    int inici() const override { return p.textCursor().selectionStart(); }
    int fi() const override { return p.textCursor().selectionEnd(); }
    void seleccionar(int a, int b) override
    {
        for (QPlainTextEdit* e : {&r, &p}) {
            QTextCursor c = e->textCursor();
            c.setPosition(a);
            c.setPosition(b, QTextCursor::KeepAnchor);
            e->setTextCursor(c);
        }
    }
};

} // namespace

void iniciarCaixes()
{
    static int argc = 1;
    static char nom[] = "fuzz_entrada_text";
    static char* argv[] = {nom, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Kept to the process's end: destroyed among the exit's statics it would
    // outlive the input devices it owns.
    static const QApplication* app = new QApplication(argc, argv);
    (void)app;
}

void jugarPassos(const uint8_t* data, size_t size)
{
    using namespace vorlu;
    const uint8_t flags = data[0];
    ReglaEntrada regla;
    regla.diversesLinies = flags & 1;
    regla.limit = data[1] % 24;
    CaixesLinia linia;
    CaixesLinies linies;
    Caixes& c = regla.diversesLinies ? static_cast<Caixes&>(linies) : linia;
    if (regla.diversesLinies)
        regularEntrada(&linies.r, regla.limit);
    else
        regularEntrada(&linia.r, regla.limit);
    QWidget* reg = c.regulada();
    QWidget* pla = c.plana();

    Lector l{data + 6, size - 6};
    // What the rule keeps of an insertion in place of the plain box's selection.
    const auto cap = [&](const QString& text) {
        return editarText(c.text(false), {c.inici(), c.fi(), text}, regla).inserit;
    };
    const auto textDe = [&](int n) {
        QString t;
        for (int i = 0; i < n; ++i)
            t += caracter(l.seguent());
        return t;
    };
    for (int pas = 1; l.queda() && pas <= 64; ++pas) {
        const int tipus = l.seguent() % 10;
        switch (tipus) {
        case 0: { // a key
            const QString k = caracter(l.seguent());
            // Enter and Tab type nothing in a box of one line.
            if (!teclejable(k) || (!regla.diversesLinies && (k == QLatin1String("\t") || k == QLatin1String("\n"))))
                break;
            const QString admes = cap(k);
            if (!admes.isEmpty())
                teclejarCaracter(pla, admes);
            else if (c.inici() != c.fi())
                enviarTecla(pla, Qt::Key_Delete, Qt::NoModifier);
            teclejarCaracter(reg, k);
            break;
        }
        case 1: { // a paste
            const QString t = textDe(l.seguent() % 12);
            if (t.isEmpty())
                break;
            // Nothing kept takes the selection away: a box of one line pastes
            // an empty text so, a box of several lines pastes nothing at all.
            const QString admes = cap(t);
            if (!admes.isEmpty() || (!regla.diversesLinies && c.inici() != c.fi()))
                enganxar(pla, admes);
            else if (c.inici() != c.fi())
                enviarTecla(pla, Qt::Key_Delete, Qt::NoModifier);
            enganxar(reg, t);
            break;
        }
        case 2: { // an input method's text
            const QString t = textDe(1 + l.seguent() % 6);
            const QString admes = cap(t);
            if (!admes.isEmpty())
                metode(pla, admes);
            else if (c.inici() != c.fi())
                enviarTecla(pla, Qt::Key_Delete, Qt::NoModifier);
            metode(reg, t);
            break;
        }
        case 3:
        case 4: { // a selection, or the cursor put down
            const QString t = c.text(false);
            const int a = limitCaracter(t, l.seguent() % (t.size() + 1));
            const int b = tipus == 3 ? limitCaracter(t, l.seguent() % (t.size() + 1)) : a;
            c.seleccionar(std::min(a, b), std::max(a, b));
            break;
        }
        case 5:
            enviarTecla(reg, Qt::Key_Delete, Qt::NoModifier);
            enviarTecla(pla, Qt::Key_Delete, Qt::NoModifier);
            break;
        case 6:
            enviarTecla(reg, Qt::Key_Backspace, Qt::NoModifier);
            enviarTecla(pla, Qt::Key_Backspace, Qt::NoModifier);
            break;
        case 7:
        case 8:
            enviarTecla(reg, Qt::Key_Z, Qt::ControlModifier);
            enviarTecla(pla, Qt::Key_Z, Qt::ControlModifier);
            break;
        default:
            enviarTecla(reg, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
            enviarTecla(pla, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
            break;
        }
        const QString r = c.text(true);
        const QString p = c.text(false);
        // VORLU_FUZZ_PASSOS=1 prints every step of an input run alone.
        if (qEnvironmentVariableIsSet("VORLU_FUZZ_PASSOS"))
            std::fprintf(stderr, "step %d (%d): box %s [%d] plain %s [%d, %d-%d]\n", pas, tipus,
                         r.toUtf8().toHex(' ').constData(), c.cursor(true), p.toUtf8().toHex(' ').constData(),
                         c.cursor(false), c.inici(), c.fi());
        if (!senseMitjaParella(r))
            fallaPas("half a surrogate pair in the box", pas, r, p);
        // Qt's own Backspace and Delete may take half a pair after some emoji,
        // its redo of an input method's text leave the cursor past the text's
        // end (a paste there pads with blanks): the box mends both, the plain
        // box is no truth past them.
        if (!senseMitjaParella(p) || c.cursor(false) > p.size())
            return;
        if (r != p)
            fallaPas("the box's text is not the plain box's", pas, r, p);
        if (c.cursor(true) != c.cursor(false))
            fallaPas("the box's cursor is not the plain box's", pas, r, p);
    }
}
