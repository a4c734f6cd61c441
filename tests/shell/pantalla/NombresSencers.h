#pragma once

#include <QStringList>

class QWidget;

// The numbers a window shows (totals, results, values in tables), read as the
// user reads them: every digit drawn.
namespace vorlu::test {

// Takes the window's calculations to their largest values, typed as the user
// types them: a calculation window's empty lists take their first entry (a
// location, a collector), then every number box the user fills holds 9999 (a room of 9999 m², a
// need of 9999 kcal/h per m²), and the heating window's fifteen rooms all count,
// a total as wide as its whole-number range gives (13 characters,
// "1.499.700.015"). A window without a calculation is left as it is.
void valorsMaxims(QWidget* finestra);

// The numbers shown cut, in words: each label, box and table cell whose text is
// a number, drawn, with that text measured in the font it is drawn in against
// the room it has where it is drawn (its box's, less what holds it cuts off).
QStringList nombresTallats(QWidget* finestra);

// The numbers shown cut once the calculations are at their largest.
QStringList nombresAlMaxim(QWidget* finestra);

} // namespace vorlu::test
