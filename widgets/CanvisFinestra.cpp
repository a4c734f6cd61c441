#include "widgets/CanvisFinestra.h"

#include <QAbstractButton>
#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextDocument>
#include <QTextEdit>
#include <QVariant>
#include <QWidget>

namespace vorlu {

namespace {

constexpr char kCanvis[] = "vorluCanvis";
constexpr char kSeguit[] = "vorluCanvisSeguits";
constexpr char kExclos[] = "vorluSenseCanvis";

void marcar(QWidget* control)
{
    if (!control)
        return;
    // A list box's editor or a grid's cell editor counts as the box, a control
    // as its window.
    for (QWidget* p = control; p; p = p->isWindow() ? nullptr : p->parentWidget())
        if (p->property(kExclos).toBool())
            return;
    control->window()->setProperty(kCanvis, true);
}

// A text document counts once the user edits it: its setPlainText clears the mark.
void seguirDocument(QWidget* control, QTextDocument* document)
{
    QObject::connect(document, &QTextDocument::modificationChanged, control, [control](bool canviat) {
        if (canviat)
            marcar(control);
    });
}

} // namespace

void SeguirCanvis(QWidget* control)
{
    if (!control || control->property(kSeguit).toBool())
        return;
    control->setProperty(kSeguit, true);
    const auto marca = [control] { marcar(control); };
    if (auto* e = qobject_cast<QLineEdit*>(control))
        QObject::connect(e, &QLineEdit::textEdited, control, marca);
    else if (auto* c = qobject_cast<QComboBox*>(control))
        QObject::connect(c, &QComboBox::activated, control, marca);
    else if (qobject_cast<QCheckBox*>(control) || qobject_cast<QRadioButton*>(control))
        QObject::connect(static_cast<QAbstractButton*>(control), &QAbstractButton::clicked, control, marca);
    else if (auto* p = qobject_cast<QPlainTextEdit*>(control))
        seguirDocument(control, p->document());
    else if (auto* t = qobject_cast<QTextEdit*>(control))
        seguirDocument(control, t->document());
    else if (auto* v = qobject_cast<QAbstractItemView*>(control); v && v->itemDelegate())
        QObject::connect(v->itemDelegate(), &QAbstractItemDelegate::commitData, control, marca);
}

bool HiHaCanvis(const QWidget* window)
{
    return window && window->property(kCanvis).toBool();
}

void OblidarCanvis(QWidget* window)
{
    if (window)
        window->setProperty(kCanvis, QVariant());
}

void ExcloureDeCanvis(QWidget* control)
{
    if (control)
        control->setProperty(kExclos, true);
}

} // namespace vorlu
