#include "widgets/EntradaText.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QValidator>
#include <QVariant>

#include "platform/text/ControlChars.h"
#include "widgets/FiltreTecles.h"

namespace vorlu {

namespace {

// Set while the program puts a text in: nothing is left out of it.
constexpr char kTextSencer[] = "vorluTextSencer";
// A box of several lines' limit and the characters a line break counts.
constexpr char kLimitLinies[] = "vorluLimitLinies";
constexpr char kSaltLinia[] = "vorluSaltLinia";
constexpr char kRegulada[] = "vorluEntradaRegulada";

bool esSaltLinia(QChar c)
{
    return c == QLatin1Char('\n') || c == QLatin1Char('\r');
}

// Leaves out what textAdmes leaves out of text, and tells how many characters
// before `pos` went (so a cursor there keeps its place).
QString netejar(const QString& text, bool diversesLinies, int pos, int* abansPos)
{
    QString out;
    out.reserve(text.size());
    int treure = 0;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (diversesLinies && esSaltLinia(c)) {
            out += c;
            continue;
        }
        if (!diversesLinies && esSaltLinia(c)) {
            // One blank for the run.
            if (i == 0 || !esSaltLinia(text.at(i - 1)))
                out += QLatin1Char(' ');
            else if (i < pos)
                ++treure;
            continue;
        }
        if (esControlRefusat(c)) {
            if (i < pos)
                ++treure;
            continue;
        }
        out += c;
    }
    if (abansPos)
        *abansPos = treure;
    return out;
}

// Leaves control characters out of a one-line box's user edits and, with a
// limit, the part of an insertion that takes the text past it, or past its
// length before the insertion when that was longer already. A text the program
// sets (setText leaves the box unmodified) is never touched.
class EntradaLinia final : public QValidator
{
public:
    explicit EntradaLinia(QLineEdit* box) : QValidator(box), m_box(box), m_last(int(box->text().size()))
    {
        connect(box, &QLineEdit::textChanged, this, [this](const QString& text) { m_last = int(text.size()); });
    }

    void setLimit(int limit) { m_limit = limit; }
    int limit() const { return m_limit; }

    State validate(QString& input, int& pos) const override
    {
        if (m_box->property(kTextSencer).toBool() || !m_box->isModified())
            return Acceptable;
        int abans = 0;
        const QString net = netejar(input, false, pos, &abans);
        if (net != input) {
            input = net;
            pos = qBound(0, pos - abans, int(input.size()));
        }
        if (m_limit > 0) {
            const int excess = int(input.size()) - qMax(m_limit, m_last);
            if (excess > 0) {
                const int from = qMax(0, pos - excess);
                input.remove(from, pos - from);
                pos = from;
            }
        }
        return Acceptable;
    }

private:
    const QLineEdit* m_box;
    int m_limit = 0;
    int m_last;
};

// A box of several lines: what a change added loses its control characters,
// then what passes the limit.
void regularCanvi(QPlainTextEdit* box, int from, int removed, int added)
{
    QTextDocument* doc = box->document();
    if (box->property(kTextSencer).toBool() || added <= 0)
        return;
    // A change at the start may count the closing paragraph among the added.
    int end = qMin(from + added, doc->characterCount() - 1);
    for (int i = end - 1; i >= from; --i) {
        const QChar c = doc->characterAt(i);
        if (!esControlRefusat(c))
            continue;
        QTextCursor cur(doc);
        cur.setPosition(i);
        cur.setPosition(i + 1, QTextCursor::KeepAnchor);
        cur.removeSelectedText();
        --end;
        --added;
    }
    const int limit = box->property(kLimitLinies).toInt();
    const int salt = qMax(1, box->property(kSaltLinia).toInt());
    if (limit <= 0 || added <= removed)
        return;
    int excess = doc->characterCount() - 1 + (doc->blockCount() - 1) * (salt - 1) - limit;
    if (excess <= 0)
        return;
    // Only what this change added can go: the end of the insertion.
    const int start = qMax(0, end - (added - removed));
    int cut = 0;
    while (excess > 0 && end - cut > start) {
        const bool saltLinia = doc->characterAt(end - cut - 1) == QChar::ParagraphSeparator;
        excess -= saltLinia ? salt : 1;
        ++cut;
    }
    QTextCursor c(doc);
    c.setPosition(end - cut);
    c.setPosition(end, QTextCursor::KeepAnchor);
    c.removeSelectedText();
}

EntradaLinia* validadorDe(const QLineEdit* box)
{
    return dynamic_cast<EntradaLinia*>(const_cast<QValidator*>(box->validator()));
}

} // namespace

QString textAdmes(const QString& text, bool diversesLinies)
{
    return netejar(text, diversesLinies, 0, nullptr);
}

void regularEntrada(QLineEdit* box, int limit)
{
    if (!box)
        return;
    EntradaLinia* v = validadorDe(box);
    if (!v) {
        v = new EntradaLinia(box);
        box->setValidator(v);
    }
    if (limit > 0) {
        // The limit is for what the user adds: a longer text put in stays whole.
        box->setMaxLength(32767);
        v->setLimit(limit);
    }
}

void regularEntrada(QPlainTextEdit* box, int limit, int saltLinia)
{
    if (!box)
        return;
    if (limit > 0) {
        box->setProperty(kLimitLinies, limit);
        box->setProperty(kSaltLinia, saltLinia);
    }
    if (box->property(kRegulada).toBool())
        return;
    box->setProperty(kRegulada, true);
    QObject::connect(box->document(), &QTextDocument::contentsChange, box,
                     [box](int from, int removed, int added) { regularCanvi(box, from, removed, added); });
}

int limitEntrada(const QLineEdit* box)
{
    if (const EntradaLinia* v = validadorDe(box); v && v->limit() > 0)
        return v->limit();
    return box->maxLength() < 32767 ? box->maxLength() : 0;
}

int limitEntrada(const QPlainTextEdit* box)
{
    return qMax(0, box->property(kLimitLinies).toInt());
}

void regularEntrades(QWidget* window)
{
    if (!window)
        return;
    // Read-only boxes too: a page may open them later.
    for (QLineEdit* e : window->findChildren<QLineEdit*>())
        if (teclesDelCamp(e) == vb::Tecles::Lliures)
            regularEntrada(e);
    for (QPlainTextEdit* e : window->findChildren<QPlainTextEdit*>())
        regularEntrada(e);
}

void posarTextSencer(QLineEdit* box, const QString& text)
{
    box->setProperty(kTextSencer, true);
    box->setText(text);
    box->setProperty(kTextSencer, false);
}

void posarTextSencer(QPlainTextEdit* box, const QString& text)
{
    box->setProperty(kTextSencer, true);
    box->setPlainText(text);
    box->setProperty(kTextSencer, false);
}

} // namespace vorlu
