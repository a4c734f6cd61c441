#pragma once

#include <functional>
#include <QList>
#include <QString>
#include <QStringList>

#include "calc/thermal/Calcul.h"
#include "calc/thermal_store/CalculoGeneradores.h"

namespace vorlu::db {
class Connection;
}

// The calculations an ITE project can carry (thermal loads, solar hot water,
// heating), as the ITE hub resets, loads and saves them. Each is stored under the
// project number and the certificate kind (column TipoP).
namespace vorlu {

// Whether the open project carries each calculation: gCalculACSSolar and
// gCalculCalefaccion with the calculation menu, gCalculGeneradores with its store.

struct CalculITE
{
    qint16* presente = nullptr; // its presence flag
    QStringList taules;         // its tables, keyed by IdProyecto and TipoP
    // Clears its record; the flag 0.
    std::function<void()> iniciar;
    // Reads its rows of the number and kind; sets the flag when they are stored.
    std::function<void(db::Connection& cn, qint16 IdProyecto, qint16 TipoP)> carregar;
    // Writes its rows under the number and kind; true when nothing failed. Runs
    // inside the hub's transaction and shows no box of its own.
    std::function<bool(db::Connection& cn, qint16 IdProyecto, qint16 TipoP)> grabar;
};

// The thermal loads: the store's reset, its three loaders, its three tables
// saved into the hub's transaction.
CalculITE calculGeneradoresITE();

// The three calculations in the hub's reset order: solar hot water, thermal
// loads, heating.
QList<CalculITE> calculsITE();

} // namespace vorlu
