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

// The queries of table 2, by what they read.
enum class ConsultaInforme
{
    RiteES,         // Q1: RiteES, RiteES2, RiteES3
    Rite,           // Q2: Rite, Rite2
    Declaracion,    // Q2 for kind 1, Q1 for any other kind
    Generadores,    // Q3, by kind
    ACSSolar,       // Q4, by kind
    Calefaccion,    // Q5, by kind
    Mante,          // Q6
    Mante2,         // Q7
    Mante2y3,       // Q8
    ManteClientes,  // Q9
    Petroleos,      // Q10
    Siete,          // Q11
    Frigo,          // Q12
    FrigoConProves, // Q12 to Q15, four recordsets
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
