#include "widgets/FiltreTecles.h"

#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QVariant>

#include "core/mFunciones.h"
#include "widgets/CaixaNumero.h"
#include "widgets/EntradaText.h"

namespace vorlu {

namespace {

using KeyCheck = bool (*)(int);

// Set on a field whose filter keeps the point.
constexpr char kPuntAdmes[] = "vorluPuntAdmes";
// What the field's filter lets the user type (vb::Tecles).
constexpr char kTecles[] = "vorluTecles";
// Set on a field whose filter judges what is pasted or dropped.
constexpr char kEnganxatFiltrat[] = "vorluEnganxatFiltrat";

// The character code a key press would give, or -1 for a key the filter lets pass.
int characterCode(const QKeyEvent* key)
{
    if (key->matches(QKeySequence::Copy))
        return 3;
    if (key->matches(QKeySequence::Paste))
        return 22;
    if (key->matches(QKeySequence::Cut))
        return 24;
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return -1;
    default:
        break;
    }
    const QString text = key->text();
    if (text.isEmpty())
        return -1;
    const int code = text.at(0).unicode();
    // Backspace is the one control character the filters judge; Delete and other
    // control keys pass.
    if ((code < 32 && code != 8) || code == 127)
        return -1;
    return code;
}

// Whether the field keeps a typed character. A number box also keeps the point
// and the comma, which the typed-number reader takes or refuses ("1.000", not
// "1.5"; "2,5" only where the box takes a fraction); a field given Punt::Admes
// keeps both, so a whole-number text field never turns "1,5" into 15.
bool keeps(const QObject* field, KeyCheck check, int code)
{
    if (check(code))
        return true;
    const auto* box = qobject_cast<const QLineEdit*>(field);
    if (!box || !check('0'))
        return false;
    if (esCaixaNumero(box) || box->property(kPuntAdmes).toBool())
        return code == '.' || code == ',';
    return false;
}

// Inserts into the field what of text the check lets pass, character by
// character, as if it were typed.
void insertFiltered(QLineEdit* field, const QString& text, KeyCheck check)
{
    QString kept;
    for (const QChar c : text)
        if (c.unicode() >= 32 && keeps(field, check, c.unicode()))
            kept += c;
    if (!kept.isEmpty())
        enganxarRegulat(field, kept);
}

class KeyFilter final : public QObject
{
public:
    KeyFilter(QObject* field, KeyCheck check, Enganxat enganxat = Enganxat::Filtrat)
        : QObject(field), m_check(check), m_enganxat(enganxat)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Pasted and dropped text goes through the same check as typed keys,
        // unless the field takes it as it stands.
        if (auto* field = qobject_cast<QLineEdit*>(watched);
            field && !field->isReadOnly() && m_enganxat == Enganxat::Filtrat) {
            switch (event->type()) {
            case QEvent::ContextMenu:
                contextMenu(field, static_cast<QContextMenuEvent*>(event));
                return true;
            case QEvent::Drop:
                drop(field, static_cast<QDropEvent*>(event));
                return true;
            case QEvent::MouseButtonRelease: {
                auto* mouse = static_cast<QMouseEvent*>(event);
                QClipboard* clipboard = QGuiApplication::clipboard();
                if (mouse->button() == Qt::MiddleButton && clipboard->supportsSelection()) {
                    field->setCursorPosition(field->cursorPositionAt(mouse->position().toPoint()));
                    insertFiltered(field, clipboard->text(QClipboard::Selection), m_check);
                    return true;
                }
                break;
            }
            default:
                break;
            }
        }
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) {
            const int code = characterCode(static_cast<QKeyEvent*>(event));
            if (code >= 0 && !keeps(watched, m_check, code)) {
                if (event->type() == QEvent::KeyPress)
                    return true;
                // Alt with a letter is a button's mnemonic: its shortcut runs.
                if (static_cast<QKeyEvent*>(event)->modifiers() & Qt::AltModifier)
                    return false;
                // Claim the shortcut so the field gets the key press and drops it.
                event->accept();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void contextMenu(QLineEdit* field, QContextMenuEvent* event)
    {
        const KeyCheck check = m_check;
        obrirMenuAmbEnganxar(field, event->globalPos(),
                             [field, check](const QString& text) { insertFiltered(field, text, check); });
    }

    void drop(QLineEdit* field, QDropEvent* event)
    {
        if (!event->mimeData()->hasText()) {
            event->ignore();
            return;
        }
        // A copy, so a drag from the field itself keeps its text.
        event->setDropAction(Qt::CopyAction);
        event->accept();
        field->setCursorPosition(field->cursorPositionAt(event->position().toPoint()));
        insertFiltered(field, event->mimeData()->text(), m_check);
        field->setFocus(Qt::MouseFocusReason);
    }

    KeyCheck m_check;
    Enganxat m_enganxat;
};

class SelectOnFocus final : public QObject
{
public:
    using QObject::QObject;

protected:
    static bool entra(Qt::FocusReason reason)
    {
        return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
               reason == Qt::ShortcutFocusReason || reason == Qt::MouseFocusReason;
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The user enters the box by Tab, Backtab, a mnemonic or a click from
        // another control; the focus coming back from its own menu, a dialog or
        // another window finds the box as the user left it.
        if (event->type() == QEvent::FocusIn && entra(static_cast<QFocusEvent*>(event)->reason())) {
            auto* field = static_cast<QLineEdit*>(watched);
            // After the focus change: a mouse press would move the cursor again.
            QMetaObject::invokeMethod(field, [field] { field->selectAll(); }, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }
};

bool refusaTot(int)
{
    return false;
}

void install(QLineEdit* field, KeyCheck check, vb::Tecles tecles, Punt punt, Enganxat enganxat)
{
    if (!field)
        return;
    if (punt == Punt::Admes)
        field->setProperty(kPuntAdmes, true);
    field->setProperty(kTecles, static_cast<int>(tecles));
    field->setProperty(kEnganxatFiltrat, enganxat == Enganxat::Filtrat);
    field->installEventFilter(new KeyFilter(field, check, enganxat));
}

} // namespace

void InstallarFiltreEnter(QLineEdit* field, Punt punt, Enganxat enganxat)
{
    install(field, &ValidarTeclaEntero, vb::Tecles::Enteres, punt, enganxat);
}

void InstallarFiltreDecimal(QLineEdit* field, Punt punt, Enganxat enganxat)
{
    install(field, &ValidarTeclaDecimal, vb::Tecles::Decimals, punt, enganxat);
}

vb::Tecles teclesDelCamp(const QLineEdit* field)
{
    const QVariant t = field->property(kTecles);
    return t.isValid() ? static_cast<vb::Tecles>(t.toInt()) : vb::Tecles::Lliures;
}

bool enganxatFiltrat(const QLineEdit* field)
{
    return field->property(kEnganxatFiltrat).toBool();
}

void SeleccionarEnEntrar(QLineEdit* field)
{
    if (field)
        field->installEventFilter(new SelectOnFocus(field));
}

void RefusarTecles(QComboBox* list)
{
    if (!list)
        return;
    list->installEventFilter(new KeyFilter(list, &refusaTot));
    if (QLineEdit* e = list->lineEdit())
        e->installEventFilter(new KeyFilter(e, &refusaTot));
}

} // namespace vorlu
