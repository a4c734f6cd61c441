#pragma once

#include "calc/thermal_store/CalculoGeneradores.h"

#include <QList>
#include <QString>
#include <QVariant>

namespace vorlu::test {

// A calculation with a distinct value in every member (flags alternate -1, 0),
// told apart from another seed's in every member.
CalculoGeneradores calculDistint(int llavor);

// A stored column and the value its member holds.
struct ColumnaEsperada
{
    QString nom;
    QVariant valor;
};

// The data columns of Generadores, Generadores2 and Generadores3 (1, 2, 3) in
// their stored order, each with the value of the member it mirrors: written out
// from the tables' layout, apart from the store's descriptors.
QList<ColumnaEsperada> columnesEsperades(int taula, const CalculoGeneradores& g);

} // namespace vorlu::test
