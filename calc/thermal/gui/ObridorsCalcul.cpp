/*
 * Keeps one process-wide table from window name to the function that opens it; installing replaces
 * an earlier entry of that name, and a lookup copies the entry out.
 */
#include "calc/thermal/gui/ObridorsCalcul.h"

#include <QHash>

namespace vorlu {

namespace {

QHash<QString, ObridorCalcul>& instalats()
{
    static QHash<QString, ObridorCalcul> obridors;
    return obridors;
}

} // namespace

void setObridorCalcul(const QString& objectName, ObridorCalcul obridor)
{
    if (obridor)
        instalats().insert(objectName, std::move(obridor));
    else
        instalats().remove(objectName);
}

ObridorCalcul obridorCalcul(const QString& objectName)
{
    if (const auto i = instalats().constFind(objectName); i != instalats().constEnd())
        return *i;
    return {};
}

} // namespace vorlu
