#pragma once

#include <QList>
#include <QString>

// The technician chooser's list, read without a window.
namespace vorlu {

struct EntradaTecnico
{
    QString texto; // NOMBRE, one blank, APELLIDOS (upper case)
    qint16 IdTecnico = 0;
};

struct ListaTecnicos
{
    QList<EntradaTecnico> entradas; // ascending IdTecnico
    int preseleccion = -1;          // the last entry equal to the upper-cased name; -1 when none
};

// Reads Tecnicos on the shared connection: rows with both names, ascending
// IdTecnico. A failed query leaves the list empty and its failure pending in the
// caller's scope.
ListaTecnicos CargarListaTecnicos(const QString& nombreCompleto);

} // namespace vorlu
