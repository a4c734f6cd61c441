#include "widgets/EntradaText.h"

#include <algorithm>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QValidator>
#include <QVariant>

#include "widgets/FiltreTecles.h"

namespace vorlu {

namespace {

// Set while the program puts a text in: nothing is left out of it.
constexpr char kTextSencer[] = "vorluTextSencer";

// The rule on a one-line box: the validator sees the text after each edit and
// its cursor; the edit is what changed from the text before. A text the program
// sets (setText leaves the box unmodified) is never touched, and its measure is
// the room the user may edit back up to.
class EntradaLinia final : public QValidator
{
public:
    explicit EntradaLinia(QLineEdit* box) : QValidator(box), m_box(box), m_abans(box->text())
    {
        m_regla.sostre = mesuraText(m_abans, m_regla);
        connect(box, &QLineEdit::textChanged, this, [this](const QString& text) {
            m_abans = text;
            // The box is left unmodified by the program's text, and by the rule's
            // own correction of an edit, which is no new room.
            if (!m_box->isModified() && !m_corregit)
                m_regla.sostre = mesuraText(text, m_regla);
            m_corregit = false;
        });
    }

    void setLimit(int limit) { m_regla.limit = limit; }
    int limit() const { return m_regla.limit; }
    void setForma(FormaDesada forma)
    {
        m_regla.forma = forma;
        m_regla.sostre = mesuraText(m_abans, m_regla);
    }
    FormaDesada forma() const { return m_regla.forma; }

    State validate(QString& input, int& pos) const override
    {
        if (m_box->property(kTextSencer).toBool() || !m_box->isModified() || input == m_abans)
            return Acceptable;
        const TextEditat r = editarText(m_abans, edicioEntre(m_abans, input, pos), m_regla);
        if (r.text != input) {
            input = r.text;
            pos = r.cursor;
            m_corregit = true;
        }
        return Acceptable;
    }

private:
    const QLineEdit* m_box;
    ReglaEntrada m_regla;
    QString m_abans;
    mutable bool m_corregit = false;
};

// The rule on a box of several lines: after each change of its document, the
// edit is what changed from the text before (Qt may report a change from the
// document's start), the box's cursor standing at the end of what was inserted.
// Where the rule keeps less, the document is brought to what it keeps.
class EntradaLinies final : public QObject
{
public:
    explicit EntradaLinies(QPlainTextEdit* box) : QObject(box), m_box(box), m_abans(textDe(box->document()))
    {
        m_regla.diversesLinies = true;
        m_regla.sostre = mesuraText(m_abans, m_regla);
        connect(box->document(), &QTextDocument::contentsChange, this, [this] { canvi(); });
    }

    void setLimit(int limit, int saltLinia)
    {
        m_regla.limit = limit;
        m_regla.saltLinia = saltLinia;
        m_regla.sostre = mesuraText(m_abans, m_regla);
    }
    int limit() const { return m_regla.limit; }

private:
    // The document's text, a block's end as the box's line break ("\n"); a
    // line separator inside a block stays as it is.
    static QString textDe(const QTextDocument* doc)
    {
        return doc->toRawText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    }

    void canvi()
    {
        if (m_corregint)
            return;
        QTextDocument* doc = m_box->document();
        const QString ara = textDe(doc);
        // setPlainText puts the program's text in with undo off.
        if (m_box->property(kTextSencer).toBool() || !doc->isUndoRedoEnabled()) {
            m_abans = ara;
            m_regla.sostre = mesuraText(ara, m_regla);
            return;
        }
        if (ara == m_abans)
            return;
        const TextEditat r =
            editarText(m_abans, edicioEntre(m_abans, ara, m_box->textCursor().position()), m_regla);
        m_abans = r.text;
        if (r.text == ara)
            return;
        const EdicioText correccio = edicioEntre(ara, r.text, r.cursor);
        m_corregint = true;
        QTextCursor c(doc);
        // One undo step with the user's edit: Undo takes both away.
        c.joinPreviousEditBlock();
        c.setPosition(correccio.inici);
        c.setPosition(correccio.fi, QTextCursor::KeepAnchor);
        c.insertText(correccio.inserit);
        c.endEditBlock();
        m_corregint = false;
        QTextCursor cursor = m_box->textCursor();
        cursor.setPosition(r.cursor);
        m_box->setTextCursor(cursor);
    }

    QPlainTextEdit* m_box;
    ReglaEntrada m_regla;
    QString m_abans;
    bool m_corregint = false;
};

EntradaLinia* validadorDe(const QLineEdit* box)
{
    return dynamic_cast<EntradaLinia*>(const_cast<QValidator*>(box->validator()));
}

EntradaLinies* reglaDe(const QPlainTextEdit* box)
{
    for (QObject* o : box->children())
        if (auto* r = dynamic_cast<EntradaLinies*>(o))
            return r;
    return nullptr;
}

EntradaLinia* regular(QLineEdit* box)
{
    EntradaLinia* v = validadorDe(box);
    if (!v) {
        v = new EntradaLinia(box);
        box->setValidator(v);
    }
    return v;
}

} // namespace

void regularEntrada(QLineEdit* box, int limit)
{
    if (!box)
        return;
    EntradaLinia* v = regular(box);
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
    EntradaLinies* r = reglaDe(box);
    if (!r)
        r = new EntradaLinies(box);
    if (limit > 0)
        r->setLimit(limit, saltLinia);
}

int limitEntrada(const QLineEdit* box)
{
    if (const EntradaLinia* v = validadorDe(box); v && v->limit() > 0)
        return v->limit();
    return box->maxLength() < 32767 ? box->maxLength() : 0;
}

int limitEntrada(const QPlainTextEdit* box)
{
    const EntradaLinies* r = reglaDe(box);
    return r ? std::max(0, r->limit()) : 0;
}

void posarFormaDesada(QLineEdit* box, FormaDesada forma)
{
    if (box)
        regular(box)->setForma(forma);
}

QString textDesat(const QLineEdit* box)
{
    const EntradaLinia* v = validadorDe(box);
    return v && v->forma() ? v->forma()(box->text()) : box->text();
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
