/*
 * Picks a row of a constant table by operation, then narrows it by certificate kind.
 */
#include "projects/ControlesLista.h"

#include "core/CertificateTypes.h"

namespace vorlu {

namespace {

// By operation, before the kind is looked at.
struct PorOperacion
{
    qint16 accion;
    bool aceptar, imprimirPDF, firmar, seleccionMultiple, aviso, casillasMante, progreso;
};

// The values are positional, in the order PorOperacion declares its fields; swapping two bool
// columns would still compile.
constexpr PorOperacion kOperaciones[] = {
    {accio::Modificar, true, false, false, false, false, false, false},
    {accio::Eliminar, true, false, false, false, false, false, false},
    {accio::Visualitzar, true, false, false, false, false, true, false},
    {accio::Imprimir, false, true, true, true, true, true, false},
    {accio::Copiar, true, false, false, false, false, false, true},
};

} // namespace

ControlesLista ControlesPorOperacion(qint16 accion, qint16 tipo)
{
    // The first row is the fallback: an operation without a row leaves op here, so Modificar must
    // stay first.
    const PorOperacion* op = &kOperaciones[0];
    for (const PorOperacion& o : kOperaciones)
        if (o.accion == accion)
            op = &o;
    ControlesLista c;
    c.aceptar = op->aceptar;
    c.imprimirPDF = op->imprimirPDF;
    // Refrigeration certificates have no signed bundle.
    c.firmar = op->firmar && tipo != tipus::Frigo;
    c.seleccionMultiple = op->seleccionMultiple;
    c.aviso = op->aviso;
    c.casillasMante = op->casillasMante && tipo == tipus::Manteniment;
    c.progreso = op->progreso;
    // Depends on the certificate kind alone; the operation has no say.
    c.tipus = tipus::esITE(tipo);
    return c;
}

} // namespace vorlu
