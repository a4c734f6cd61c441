/*
 * Finds the first reason why a typed text is refused and words it for the user. The checks run
 * from general to particular: empty, not a number, accepted, outside the list, not whole, out of
 * range. Each sentence relies on the earlier checks having failed to apply, so their order
 * matters.
 */
#include "core/NumeroRefusat.h"

#include <cmath>
#include <QStringList>

#include "platform/vb/VbFormat.h"

namespace vorlu {

QString motiuNumeroRefusat(const QString& text, vb::Rang rang, const QString& nom, const QList<double>& valors,
                           vb::Tecles tecles)
{
    // Following the sentence must lead to a text the box takes: a box whose
    // filter drops the comma is never asked for one.
    const bool enter =
        tecles == vb::Tecles::Enteres || (tecles == vb::Tecles::Lliures && vb::limitsEnter(rang).has_value());
    if (text.trimmed().isEmpty())
        return enter ? QStringLiteral("«%1» és buit: escrigui-hi un número enter.").arg(nom)
                     : QStringLiteral("«%1» és buit: escrigui-hi un número.").arg(nom);
    const std::optional<double> v = vb::llegirNumero(text);
    if (!v && enter)
        return QStringLiteral("«%1» no té un número vàlid: escrigui un número enter, sense lletres ni exponent "
                              "(per exemple 12).")
            .arg(nom);
    if (!v)
        return QStringLiteral("«%1» no té un número vàlid: escrigui'l amb coma decimal, sense lletres ni "
                              "exponent (per exemple 1.234,5).")
            .arg(nom);
    // The acceptance test gets the same range, list and key filter as the sentences below, which
    // are reached only by a number it refuses.
    if (vb::llegirQuantitat(text, rang, valors, tecles))
        return {};
    if (!valors.isEmpty()) {
        QStringList llista;
        for (double valor : valors)
            llista << vb::numeroPla(valor);
        // takeLast needs a non-empty list, which the test above ensures. Values a, b and c read
        // "a, b o c"; a single value stands alone.
        const QString darrer = llista.takeLast();
        const QString enumerats =
            llista.isEmpty() ? darrer : llista.join(QStringLiteral(", ")) + QStringLiteral(" o ") + darrer;
        return QStringLiteral("«%1» ha de ser un dels valors de la llista: %2.").arg(nom, enumerats);
    }
    // In a whole-number box 12,5 truncates to 12, differs and is answered here, before any
    // sentence about the range.
    if (tecles == vb::Tecles::Enteres && std::trunc(*v) != *v)
        return QStringLiteral("«%1» ha de ser un número enter: escrigui'l sense decimals (per exemple 12).").arg(nom);
    if (rang == vb::Rang::Positiu)
        return QStringLiteral("«%1» ha de ser més gran que zero.").arg(nom);
    if (const std::optional<vb::LimitsEnter> l = vb::limitsEnter(rang))
        return QStringLiteral("«%1» ha de ser un número entre %2 i %3.")
            .arg(nom, vb::Format(l->minim, QStringLiteral("#,##0")), vb::Format(l->maxim, QStringLiteral("#,##0")));
    // What is left is a range that is neither Positiu nor has whole-number limits.
    return QStringLiteral("«%1» no pot ser negatiu.").arg(nom);
}

} // namespace vorlu
