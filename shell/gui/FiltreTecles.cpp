#include "shell/gui/FiltreTecles.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

#include "shell/mFunciones.h"

namespace vorlu {

namespace {

using KeyCheck = bool (*)(int);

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

class KeyFilter final : public QObject
{
public:
    KeyFilter(QObject* field, KeyCheck check) : QObject(field), m_check(check) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) {
            const int code = characterCode(static_cast<QKeyEvent*>(event));
            if (code >= 0 && !m_check(code)) {
                if (event->type() == QEvent::KeyPress)
                    return true;
                // Claim the shortcut so the field gets the key press and drops it.
                event->accept();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    KeyCheck m_check;
};

class SelectOnFocus final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn) {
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

void install(QLineEdit* field, KeyCheck check)
{
    if (field)
        field->installEventFilter(new KeyFilter(field, check));
}

} // namespace

void InstallarFiltreEnter(QLineEdit* field)
{
    install(field, &ValidarTeclaEntero);
}

void InstallarFiltreDecimal(QLineEdit* field)
{
    install(field, &ValidarTeclaDecimal);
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
