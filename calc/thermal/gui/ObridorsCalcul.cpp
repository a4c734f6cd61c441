#include "calc/thermal/gui/ObridorsCalcul.h"

#include <QHash>
#include <QWidget>

#include "calc/thermal/gui/CalculPendent.h"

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
    if (!esCalculPendent(objectName))
        return {};
    return [objectName](QWidget* menu, BotonsCalcul& botons) -> std::unique_ptr<QWidget> {
        return std::make_unique<CalculPendent>(objectName, menu, botons);
    };
}

} // namespace vorlu
