#include "widgets/EntradaText.h"

#include <algorithm>
#include <functional>
#include <utility>

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDragLeaveEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QValidator>
#include <QVariant>

#include "widgets/FiltreTecles.h"

namespace vorlu {

namespace {

// Set while the program puts a text in: nothing is left out of it.
constexpr char kTextSencer[] = "vorluTextSencer";
// Set while the box undoes or redoes: what it brings back is a text it had.
constexpr char kDesfent[] = "vorluDesfent";

// Undoes or redoes on the box, what it brings back taken whole.
template <class Caixa> void desferSencer(Caixa* box, bool refer)
{
    box->setProperty(kDesfent, true);
    refer ? box->redo() : box->undo();
    box->setProperty(kDesfent, false);
}

// Whether the key undoes or redoes; refer tells which.
bool esDesfer(const QKeyEvent* key, bool& refer)
{
    refer = key->matches(QKeySequence::Redo);
    return refer || key->matches(QKeySequence::Undo);
}

// The menu's Undo and Redo (captions in the box's translation context) go
// through desferSencer.
template <class Caixa> void redirigirDesfer(QMenu* menu, Caixa* box, const char* context)
{
    const QString desfer = QCoreApplication::translate(context, "&Undo");
    const QString refer = QCoreApplication::translate(context, "&Redo");
    for (QAction* a : menu->actions()) {
        const QString text = a->text().section(QLatin1Char('\t'), 0, 0);
        const bool esRefer = a->objectName() == QLatin1String("edit-redo") || text == refer;
        if (!esRefer && a->objectName() != QLatin1String("edit-undo") && text != desfer)
            continue;
        QObject::disconnect(a, &QAction::triggered, nullptr, nullptr);
        QObject::connect(a, &QAction::triggered, box, [box, esRefer] { desferSencer(box, esRefer); });
    }
}

// Closes the box's current undo step: the box starts a new one where its cursor
// moves, or, in an empty box, where it is cleared. A selection stays.
void tancarPas(QLineEdit* box)
{
    if (box->text().isEmpty()) {
        box->clear();
        return;
    }
    const int pos = box->cursorPosition();
    const int inici = box->selectionStart();
    const int n = box->selectionLength();
    box->setCursorPosition(pos > 0 ? pos - 1 : pos + 1);
    box->setCursorPosition(pos);
    if (n > 0)
        pos == inici ? box->setSelection(inici + n, -n) : box->setSelection(inici, n);
}

// Puts text in place of the box's selection as one undo step of its own, as the
// box's own paste does.
void inserirPas(QLineEdit* box, const QString& text)
{
    if (text.isEmpty() && !box->hasSelectedText())
        return;
    tancarPas(box);
    box->insert(text);
    tancarPas(box);
}

// Whether the box types the key's text: the toolkit's own test, for a key none of
// its shortcuts takes; a box of several lines types a tab too.
bool esTextTeclejat(const QKeyEvent* key, bool tab = false)
{
    const QString text = key->text();
    if (text.isEmpty())
        return false;
    const QChar c = text.at(0);
    if (c.category() == QChar::Other_Format)
        return true;
    if (key->modifiers() == Qt::ControlModifier ||
        key->modifiers() == (Qt::ShiftModifier | Qt::ControlModifier))
        return false;
    return c.isPrint() || c.category() == QChar::Other_PrivateUse ||
           (c.isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate()) ||
           (tab && c == QLatin1Char('\t'));
}

// The clipboard's text a paste key takes: X's selection for Ctrl+Shift+Insert.
QString textEnganxat(const QKeyEvent* key)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    const bool seleccio = clipboard->supportsSelection() && key->key() == Qt::Key_Insert &&
                          key->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier);
    return clipboard->text(seleccio ? QClipboard::Selection : QClipboard::Clipboard);
}

// The events through which the user edits a box: the only ones the rule looks
// at (a box being destroyed still sends others).
bool esEdicio(const QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::InputMethod:
    case QEvent::Drop:
    case QEvent::MouseButtonRelease:
    case QEvent::ContextMenu:
        return true;
    default:
        return false;
    }
}

// What the rule keeps of an input method's text put in place of [inici, fi) of
// text, then of its own replacement beside that place. Without a replacement it
// is one edit of the whole text, judged as the box's check after it judges it.
QString conservatMetode(const QString& text, int inici, int fi, const QInputMethodEvent* event,
                        const ReglaEntrada& regla)
{
    const QString commit = event->commitString();
    if (event->replacementStart() == 0 && event->replacementLength() == 0)
        return editarText(text, {inici, fi, commit}, regla).inserit;
    QString resta = text;
    resta.remove(inici, fi - inici);
    const int a = std::clamp(inici + event->replacementStart(), 0, int(resta.size()));
    const int b = std::clamp(a + event->replacementLength(), a, int(resta.size()));
    // The room is that of the text before the whole edit.
    ReglaEntrada r = regla;
    r.sostre = std::max(r.sostre, mesuraText(text, r));
    return editarText(resta, {a, b, commit}, r).inserit;
}

// The menu's Paste hands the clipboard's text to enganxar.
void redirigirEnganxar(QMenu* menu, const std::function<void(const QString&)>& enganxar)
{
    const QString linia = QLineEdit::tr("&Paste");
    const QString linies = QCoreApplication::translate("QWidgetTextControl", "&Paste");
    for (QAction* paste : menu->actions()) {
        // Named so from Qt 6.5, known by its caption before.
        const QString text = paste->text().section(QLatin1Char('\t'), 0, 0);
        if (paste->objectName() != QLatin1String("edit-paste") && text != linia && text != linies)
            continue;
        QObject::disconnect(paste, &QAction::triggered, nullptr, nullptr);
        QObject::connect(paste, &QAction::triggered, menu,
                         [enganxar] { enganxar(QGuiApplication::clipboard()->text()); });
    }
}

// The rule on a one-line box. What the user types, pastes, drops or commits
// through an input method is cut before the box takes it, so that the box keeps
// it as one step of its undo history (a correction after the edit would set the
// text anew, which empties that history). The validator sees the text after
// each edit, for an edit that comes another way. A text the program sets
// (setText leaves the box unmodified) is never touched, and its measure is the
// room the user may edit back up to.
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
        box->installEventFilter(this);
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
        if (m_box->property(kTextSencer).toBool() || m_box->property(kDesfent).toBool() || !m_box->isModified() ||
            input == m_abans)
            return Acceptable;
        const TextEditat r = editarText(m_abans, edicioEntre(m_abans, input, pos), m_regla);
        if (r.text != input) {
            input = r.text;
            pos = r.cursor;
            m_corregit = true;
        }
        return Acceptable;
    }

    // Puts text in place of the selection as a paste does, one undo step of
    // its own; false when the box may take the text as it comes.
    bool enganxar(const QString& text)
    {
        const QString admes = conservat(text);
        if (admes == text)
            return false;
        inserirPas(m_box, admes);
        return true;
    }

    // What the rule keeps of text put in place of the selection.
    QString conservat(const QString& text) const
    {
        const int inici = m_box->hasSelectedText() ? m_box->selectionStart() : m_box->cursorPosition();
        const int fi = m_box->hasSelectedText() ? inici + m_box->selectionLength() : inici;
        return editarText(m_box->text(), {inici, fi, text}, m_regla).inserit;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_box || !esEdicio(event) || m_box->isReadOnly() || !m_box->inputMask().isEmpty())
            return QValidator::eventFilter(watched, event);
        // A key filter that judges pasted text pastes through enganxarRegulat.
        const bool filtrat = enganxatFiltrat(m_box);
        switch (event->type()) {
        case QEvent::KeyPress:
            return tecla(static_cast<QKeyEvent*>(event));
        case QEvent::InputMethod:
            metodeEntrada(static_cast<QInputMethodEvent*>(event));
            break;
        case QEvent::Drop:
            if (!filtrat)
                return deixar(static_cast<QDropEvent*>(event));
            break;
        case QEvent::MouseButtonRelease:
            if (!filtrat)
                return botoMig(static_cast<QMouseEvent*>(event));
            break;
        case QEvent::ContextMenu:
            if (!filtrat && m_box->contextMenuPolicy() == Qt::DefaultContextMenu) {
                // Its Paste cut to what fits.
                obrirMenuAmbEnganxar(m_box, static_cast<QContextMenuEvent*>(event)->globalPos(),
                                     [this](const QString& text) {
                                         if (!enganxar(text))
                                             m_box->paste();
                                     });
                return true;
            }
            break;
        default:
            break;
        }
        return QValidator::eventFilter(watched, event);
    }

private:
    bool tecla(QKeyEvent* key)
    {
        // A key filter judges the keys first; whatever it lets through fits or
        // is refused whole here.
        const bool ambFiltre = teclesDelCamp(m_box) != vb::Tecles::Lliures;
        // Undo and redo bring back what the box had, judged no more.
        if (bool refer = false; esDesfer(key, refer)) {
            desferSencer(m_box, refer);
            key->accept();
            return true;
        }
        if (key->matches(QKeySequence::Paste)) {
            if (ambFiltre)
                return false;
            const QString text = textEnganxat(key);
            if (text.isEmpty() || !enganxar(text))
                return false;
            key->accept();
            return true;
        }
        // X may bring a character outside the basic plane as two key presses,
        // a half of its pair each: the first half waits for the second, and the
        // character is then typed whole, under the rule a paste of it meets.
        const QString text = key->text();
        if (text.size() == 1 && text.at(0).isHighSurrogate()) {
            m_meitat = text.at(0);
            key->accept();
            return true;
        }
        const QChar meitat = std::exchange(m_meitat, QChar());
        if (!meitat.isNull() && text.size() == 1 && text.at(0).isLowSurrogate()) {
            if (ambFiltre)
                return false;
            inserirPas(m_box, conservat(QString(meitat) + text));
            key->accept();
            return true;
        }
        if (!esTextTeclejat(key))
            return false;
        const QString admes = conservat(key->text());
        if (admes == key->text())
            return false;
        if (admes.isEmpty() && !m_box->hasSelectedText()) {
            key->accept();
            return true;
        }
        if (ambFiltre)
            return false;
        // Nothing of it kept: the selection goes, as Delete takes it.
        admes.isEmpty() ? m_box->del() : m_box->insert(admes);
        key->accept();
        return true;
    }

    // The input method's text in place of the selection, then of its own
    // replacement beside the cursor, cut to what fits.
    void metodeEntrada(QInputMethodEvent* event)
    {
        const QString text = event->commitString();
        if (text.isEmpty())
            return;
        const int inici = m_box->hasSelectedText() ? m_box->selectionStart() : m_box->cursorPosition();
        const int fi = m_box->hasSelectedText() ? m_box->selectionEnd() : inici;
        const QString admes = conservatMetode(m_box->text(), inici, fi, event, m_regla);
        if (admes == text)
            return;
        // Nothing left of it still takes the selection's place, as a key's text would.
        if (admes.isEmpty() && m_box->hasSelectedText())
            m_box->del();
        event->setCommitString(admes, event->replacementStart(), event->replacementLength());
    }

    bool deixar(QDropEvent* event)
    {
        // A move inside the box takes its own text away.
        if (event->source() == m_box || !event->mimeData()->hasText())
            return false;
        // The box drops at the point, its selection left.
        const QString text = event->mimeData()->text();
        const int pos = m_box->cursorPositionAt(event->position().toPoint());
        if (editarText(m_box->text(), {pos, pos, text}, m_regla).inserit == text)
            return false;
        event->acceptProposedAction();
        m_box->setCursorPosition(pos);
        enganxar(text);
        return true;
    }

    bool botoMig(QMouseEvent* event)
    {
        QClipboard* clipboard = QGuiApplication::clipboard();
        if (event->button() != Qt::MiddleButton || !clipboard->supportsSelection())
            return false;
        const QString text = clipboard->text(QClipboard::Selection);
        m_box->deselect();
        return !text.isEmpty() && enganxar(text);
    }

    QLineEdit* m_box;
    ReglaEntrada m_regla;
    QString m_abans;
    mutable bool m_corregit = false;
    // The first half of a surrogate pair typed as a key of its own.
    QChar m_meitat;
};

// The rule on a box of several lines. What the user types, pastes, drops or
// commits through an input method is cut before the box takes it, each edit one
// step of the box's undo history as the box keeps it. After each change of the
// document, the edit is what changed from the text before (Qt may report a
// change from the document's start), the cursor standing at the end of what
// was inserted; should an edit that came another way pass the rule, the
// document is brought to what the rule keeps. A text the program sets is never
// touched.
class EntradaLinies final : public QObject
{
public:
    explicit EntradaLinies(QPlainTextEdit* box) : QObject(box), m_box(box), m_abans(textDe(box->document()))
    {
        m_regla.diversesLinies = true;
        m_regla.sostre = mesuraText(m_abans, m_regla);
        connect(box->document(), &QTextDocument::contentsChange, this, [this] { canvi(); });
        box->installEventFilter(this);
        box->viewport()->installEventFilter(this);
    }

    void setLimit(int limit, int saltLinia)
    {
        m_regla.limit = limit;
        m_regla.saltLinia = saltLinia;
        m_regla.sostre = mesuraText(m_abans, m_regla);
    }
    int limit() const { return m_regla.limit; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!esEdicio(event) || m_box->isReadOnly())
            return QObject::eventFilter(watched, event);
        const bool caixa = watched == m_box;
        switch (event->type()) {
        case QEvent::KeyPress:
            if (caixa)
                return tecla(static_cast<QKeyEvent*>(event));
            break;
        case QEvent::InputMethod:
            if (caixa)
                metodeEntrada(static_cast<QInputMethodEvent*>(event));
            break;
        case QEvent::Drop:
            if (!caixa)
                return deixar(static_cast<QDropEvent*>(event));
            break;
        case QEvent::MouseButtonRelease:
            if (!caixa)
                return botoMig(static_cast<QMouseEvent*>(event));
            break;
        case QEvent::ContextMenu:
            if (m_box->contextMenuPolicy() == Qt::DefaultContextMenu) {
                menu(static_cast<QContextMenuEvent*>(event), caixa);
                return true;
            }
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // The document's text, a block's end as the box's line break ("\n"); a
    // line separator inside a block stays as it is.
    static QString textDe(const QTextDocument* doc)
    {
        return doc->toRawText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    }

    // What the rule keeps of text put in place of the selection.
    QString conservat(const QString& text) const
    {
        const QTextCursor c = m_box->textCursor();
        return editarText(textDe(m_box->document()), {c.selectionStart(), c.selectionEnd(), text}, m_regla).inserit;
    }

    // Puts text in place of the selection as the box's own paste does, one undo
    // step; false when the box may take the text as it comes.
    bool enganxar(const QString& text)
    {
        const QString admes = conservat(text);
        if (admes == text)
            return false;
        QTextCursor c = m_box->textCursor();
        if (admes.isEmpty() && !c.hasSelection())
            return true;
        // As the box pastes: a fragment, whose undo leaves the cursor where the
        // box's own would.
        if (admes.isEmpty())
            c.removeSelectedText();
        else
            c.insertFragment(QTextDocumentFragment::fromPlainText(admes));
        m_box->setTextCursor(c);
        m_box->ensureCursorVisible();
        return true;
    }

    bool tecla(QKeyEvent* key)
    {
        if (bool refer = false; esDesfer(key, refer)) {
            desferSencer(m_box, refer);
            key->accept();
            return true;
        }
        if (key->matches(QKeySequence::Paste)) {
            const QString text = textEnganxat(key);
            if (text.isEmpty() || !enganxar(text))
                return false;
            key->accept();
            return true;
        }
        // Enter is a line break, a tab typed where Tab does not move the focus.
        const bool salt = key->matches(QKeySequence::InsertParagraphSeparator) ||
                          key->matches(QKeySequence::InsertLineSeparator);
        if (!salt && !esTextTeclejat(key, !m_box->tabChangesFocus()))
            return false;
        const QString text = salt ? QStringLiteral("\n") : key->text();
        const QString admes = conservat(text);
        if (admes == text)
            return false;
        key->accept();
        QTextCursor c = m_box->textCursor();
        if (admes.isEmpty() && !c.hasSelection())
            return true;
        // What is typed merges with the typing before it, as the box's own keys do.
        c.insertText(admes);
        m_box->setTextCursor(c);
        m_box->ensureCursorVisible();
        return true;
    }

    // The input method's text in place of the selection, then of its own
    // replacement beside the cursor, cut to what fits.
    void metodeEntrada(QInputMethodEvent* event)
    {
        const QString text = event->commitString();
        if (text.isEmpty())
            return;
        QTextCursor c = m_box->textCursor();
        const QString admes =
            conservatMetode(textDe(m_box->document()), c.selectionStart(), c.selectionEnd(), event, m_regla);
        if (admes == text)
            return;
        // Nothing left of it still takes the selection's place.
        if (admes.isEmpty() && c.hasSelection()) {
            c.removeSelectedText();
            m_box->setTextCursor(c);
        }
        event->setCommitString(admes, event->replacementStart(), event->replacementLength());
    }

    bool deixar(QDropEvent* event)
    {
        // A move inside the box takes its own text away.
        if (event->source() == m_box || event->source() == m_box->viewport() || !event->mimeData()->hasText())
            return false;
        const QString text = event->mimeData()->text();
        const int pos = m_box->cursorForPosition(event->position().toPoint()).position();
        const QString admes = editarText(textDe(m_box->document()), {pos, pos, text}, m_regla).inserit;
        if (admes == text)
            return false;
        if (admes.isEmpty()) {
            // Nothing goes in; the drag's caret goes.
            event->acceptProposedAction();
            QDragLeaveEvent fora;
            QCoreApplication::sendEvent(m_box->viewport(), &fora);
            return true;
        }
        // The box drops what fits as it drops any text.
        QMimeData tallat;
        tallat.setText(admes);
        QDropEvent drop(event->position(), event->possibleActions(), &tallat, event->buttons(), event->modifiers());
        drop.setDropAction(event->dropAction());
        QCoreApplication::sendEvent(m_box->viewport(), &drop);
        event->setDropAction(drop.dropAction());
        event->setAccepted(drop.isAccepted());
        return true;
    }

    bool botoMig(QMouseEvent* event)
    {
        QClipboard* clipboard = QGuiApplication::clipboard();
        if (event->button() != Qt::MiddleButton || !clipboard->supportsSelection())
            return false;
        const QString text = clipboard->text(QClipboard::Selection);
        if (text.isEmpty())
            return false;
        QTextCursor c = m_box->cursorForPosition(event->position().toPoint());
        const QTextCursor abans = m_box->textCursor();
        m_box->setTextCursor(c);
        if (enganxar(text))
            return true;
        m_box->setTextCursor(abans);
        return false;
    }

    // The box's standard menu, its Paste cut to what fits.
    void menu(QContextMenuEvent* event, bool teclat)
    {
        const QPoint on = teclat ? m_box->cursorRect().center() : event->pos();
        QMenu* menu = m_box->createStandardContextMenu(on);
        redirigirEnganxar(menu, [this](const QString& text) {
            if (!enganxar(text))
                m_box->paste();
        });
        redirigirDesfer(menu, m_box, "QWidgetTextControl");
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(event->globalPos());
    }

    void canvi()
    {
        if (m_corregint)
            return;
        QTextDocument* doc = m_box->document();
        const QString ara = textDe(doc);
        // Undo and redo bring back a text the box had.
        if (m_box->property(kDesfent).toBool()) {
            m_abans = ara;
            return;
        }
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
        // One undo step with the edit.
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

void enganxarRegulat(QLineEdit* box, const QString& text)
{
    if (!box)
        return;
    const EntradaLinia* v = validadorDe(box);
    inserirPas(box, v ? v->conservat(text) : text);
}

void obrirMenuAmbEnganxar(QLineEdit* box, const QPoint& global,
                          const std::function<void(const QString&)>& enganxar)
{
    QMenu* menu = box->createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    redirigirEnganxar(menu, enganxar);
    redirigirDesfer(menu, box, "QLineEdit");
    menu->popup(global);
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
