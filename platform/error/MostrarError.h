#pragma once

#include <QString>

namespace vorlu {

// The three fixed texts of the common failure box.
enum class Wording {
    Catalan,       // "S´ha produït el següent error:"
    Spanish,       // "Se ha producido el siguiente error:"
    CatalanPlain,  // "S'ha produit el seguent error:"
};

QString wordingText(Wording wording);

// The text of the failure box: wording, CR LF, signed number, ", ", description.
QString failureBoxText(Wording wording, qint32 number, const QString& description);

// The same with a procedure's own text in place of the three fixed ones.
QString failureBoxText(const QString& wording, qint32 number, const QString& description);

// Ends a procedure: when the innermost scope holds a failure, shows the common
// box (OK, no icon) titled as given, then forgets the failure. A failure worded
// in both languages shows in the wording's: Spanish under the Spanish wording,
// Catalan under the others. Under a scope that holds boxes the failure is
// handed to that scope instead (ErrorScope::holdBoxes).
void MostrarError(Wording wording, const QString& title);
// The same box with a procedure's own (Catalan) text.
void MostrarError(const QString& wording, const QString& title);

} // namespace vorlu
