#pragma once

#include <optional>
#include <QString>

// The maximum refrigerant charge calculator without its window: the checks of
// "Calcular" and the formula of the largest charge of R32 a room admits.
namespace vorlu {

// The calculator's caption, also the title of its failure box.
inline const QString kCaptionMmax = QStringLiteral("Càlcul MMAX");
// The title of the checks' messages (information icon).
inline const QString kTitolMissatgeMmax = QStringLiteral("Informació");

// What "Calcular" leaves in the calculator.
struct CalculMmax
{
    // The result for txtResultat; empty when nothing was calculated.
    std::optional<QString> resultat;
    // The message to show, empty for none.
    QString missatge;
    // The boxes to empty: before the message is shown when buidaAbans, else after it.
    bool buidaMetres = false;
    bool buidaMPared = false;
    bool buidaResultat = false;
    bool buidaAbans = false;
};

// The checks of "Calcular" on the area (txtMetres, m²) and the installation
// height (txtMPared, m) as typed, then the formula. Numbers are read as typed
// numbers: decimal comma, a point only between groups of three digits ("1.8"
// and "1E300" are no numbers). A product beyond the double range reports
// overflow (6) into the caller's scope and leaves the result as it was.
CalculMmax CalcularMmax(const QString& txtMetres, const QString& txtMPared);

// The formula on texts that passed the checks: m max = h0 × k × √A, with
// k = 2.5 × 0.307^(5/4) (0.307 kg/m³ is R32's lower flammability limit), in
// kilograms, rounded to 2 decimals halves to even and written with a decimal
// comma and no trailing zeros. A text that is no number reports 13, a product
// beyond the double range 6, into the caller's scope; then nothing.
std::optional<QString> mmax(const QString& area, const QString& altura);

// The text of "Info": typical installation heights, one per line, lines
// separated by CR LF.
QString infoMmax();

} // namespace vorlu
