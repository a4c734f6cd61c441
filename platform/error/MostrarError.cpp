/*
 * Shows the failure pending in the current scope as a box, or passes it to a scope that holds
 * boxes. Both MostrarError() forms settle the heading and the language and leave the rest to
 * showFailureBox(), which does nothing when no failure is pending.
 */
#include "platform/error/MostrarError.h"

#include "platform/dialogs/DialogService.h"
#include "platform/error/ErrorScope.h"

namespace vorlu {

QString wordingText(Wording wording)
{
    switch (wording) {
    case Wording::Catalan:
        return QStringLiteral("S\u00B4ha produït el següent error:");
    case Wording::Spanish:
        return QStringLiteral("Se ha producido el siguiente error:");
    case Wording::CatalanPlain:
        return QStringLiteral("S'ha produit el seguent error:");
    }
    return {};
}

QString failureBoxText(Wording wording, qint32 number, const QString& description)
{
    return failureBoxText(wordingText(wording), number, description);
}

QString failureBoxText(const QString& wording, qint32 number, const QString& description)
{
    // Number 53 gives the wording, a line break, then "53, " and the description.
    return wording + QStringLiteral("\r\n") + QString::number(number) + QStringLiteral(", ") + description;
}

namespace {

void showFailureBox(const QString& wording, bool inSpanish, const QString& title)
{
    ErrorScope& scope = ErrorScope::current();
    if (!scope.pending())
        return;
    const Failure f = scope.failure();
    if (ErrorScope* holder = scope.boxHolder()) {
        if (holder != &scope) {
            scope.clear();
            if (!holder->pending())
                holder->raise(f);
        }
        // When the holder is this scope itself, its failure simply stays pending.
        return;
    }
    // Cleared before the box opens, so the failure is no longer pending while message() runs; f
    // keeps the copy.
    scope.clear();
    MessageRequest r;
    r.text = failureBoxText(wording, f.number, f.describedIn(inSpanish));
    r.title = title;
    r.icon = MsgIcon::None;
    r.buttons = MsgButtons::OK;
    dialogs().message(r);
}

} // namespace

void MostrarError(Wording wording, const QString& title)
{
    showFailureBox(wordingText(wording), wording == Wording::Spanish, title);
}

void MostrarError(const QString& wording, const QString& title)
{
    showFailureBox(wording, false, title);
}

} // namespace vorlu
