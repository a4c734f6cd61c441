#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>
#include <vector>

#include "platform/error/MostrarError.h"

namespace vorlu::db {
class Recordset;
}

// The twenty-one report windows: caption, template, queries, PDF name and what
// sets each apart.
namespace vorlu {

// Values a document shows beyond its query's columns, computed from the current
// row by the functions of the subsystem that owns them; names as the templates
// write them.
using CamposExtra = void (*)(const db::Recordset& fila, QHash<QString, QVariant>& campos);

// The data a report window reads, by the tables its query joins.
enum class ConsultaInforme
{
    RiteES,         // RiteES, RiteES2, RiteES3
    Rite,           // Rite, Rite2
    Declaracion,    // as Rite for kind 1, as RiteES for any other kind
    Generadores,    // Generadores, Generadores2, Generadores3 of the kind
    ACSSolar,       // ACSSolar of the kind
    Calefaccion,    // Calefaccion of the kind
    Mante,          // Mante, Mante2, Mante3
    Mante2,         // Mante2
    Mante2y3,       // Mante2, Mante3
    ManteClientes,  // Mante and the client it names (IdCliente)
    Petroleos,      // Petroleos
    Siete,          // Siete
    Frigo,          // Frigo
    FrigoConProves, // Frigo, then the tests of SF1, SF2 and SF3: four recordsets
    Ninguna,        // no data: the template draws its document by itself
};

struct VentanaInforme
{
    QString nombre;    // object name, "frmRptRiteES"
    QString titulo;    // caption
    QString plantilla; // file name in the rpt folder
    ConsultaInforme consulta;
    QString sufijo;                       // PDF name ending; of kinds 2 and -2 for the calculation windows
    QString sufijoTipo1;                  // the calculation windows' ending for kind 1, else empty
    bool conTipo = false;                 // Cargar_Report and ImprimirReport take the certificate kind
    Wording redaccion = Wording::Catalan; // the resize handler's box
    bool aspectoFrigo = false;            // not in the task bar, no icon of its own, Tahoma 8.25
    CamposExtra extras = nullptr;
};

const std::vector<VentanaInforme>& catalogoInformes();
// The window of that object name, or nullptr.
const VentanaInforme* ventanaInforme(const QString& nombre);

// One query of a load: the name its columns go by in the template ("" for the
// first table), its text, and whether a load without a row fails.
struct ConsultaCarga
{
    QString tabla;
    QString sql;
    bool requiereFila = true;
};

// The queries of a window for a project (number and kind written in decimal, a
// minus sign for a negative value); none for the window without data.
QList<ConsultaCarga> consultasInforme(const VentanaInforme& v, qint16 numero, qint16 tipo);

// The PDF name ending for the kind: the calculation windows' kind-1 ending for
// kind 1, else the window's own.
QString sufijoPDF(const VentanaInforme& v, qint16 tipo);

// The PDF file of a project: the folder without blanks around it, a separator
// (always inserted), the number in decimal and the ending.
QString rutaPDF(const QString& carpeta, qint16 numero, const QString& sufijo);

} // namespace vorlu
