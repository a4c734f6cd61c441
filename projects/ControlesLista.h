#pragma once

#include <QtGlobal>

// Which of the project list's controls an operation and a certificate kind
// show. The search box, the list, the order frame and "Sortir" always show.
namespace vorlu {

struct ControlesLista
{
    bool aceptar = false;          // cmdAceptar
    bool imprimirPDF = false;      // cmdImprimir and cmdPDF
    bool firmar = false;           // cmdFirmar
    bool seleccionMultiple = false;
    bool aviso = false;            // Label1, the Ctrl/Shift hint
    bool casillasMante = false;    // Shape1, chkCerti, chkMante
    bool progreso = false;         // pgbCopia and its "0%", "50%", "100%"
    bool tipus = false;            // the "Tipus" frame
};

// The controls for gTipoAccion and gTipoCertificado. Create (1) and any code
// outside 2 to 6 are treated as modify and delete.
ControlesLista ControlesPorOperacion(qint16 accion, qint16 tipo);

} // namespace vorlu
