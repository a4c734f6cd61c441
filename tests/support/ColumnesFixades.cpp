/*
 * Writes out a pinned layout as sorted texts, so the order of its entries plays no part.
 */
#include "tests/support/ColumnesFixades.h"

namespace vorlu::test {

QStringList columnesEsperades(const std::vector<ColumnaFixada>& fixades)
{
    QStringList out;
    for (const ColumnaFixada& f : fixades)
        out << f.nom + QLatin1Char('=') + f.etiqueta;
    out.sort();
    return out;
}

} // namespace vorlu::test
