#include <gtest/gtest.h>

#include "projects/ControlesLista.h"

using namespace vorlu;

namespace {

// The controls as letters: A Acceptar, I Impressora and PDF, F Firmar Digital,
// M several rows, H the hint, C the maintenance check boxes, P the progress bar,
// T the "Tipus" frame.
std::string shown(const ControlesLista& c)
{
    std::string s;
    if (c.aceptar)
        s += 'A';
    if (c.imprimirPDF)
        s += 'I';
    if (c.firmar)
        s += 'F';
    if (c.seleccionMultiple)
        s += 'M';
    if (c.aviso)
        s += 'H';
    if (c.casillasMante)
        s += 'C';
    if (c.progreso)
        s += 'P';
    if (c.tipus)
        s += 'T';
    return s;
}

TEST(ControlesLista, ByOperationAndKind)
{
    const struct
    {
        qint16 accion;
        qint16 tipo;
        const char* expected;
    } cases[] = {
        {2, 2, "AT"},     {2, 1, "AT"},     {2, -2, "AT"},   {2, 3, "A"},     {2, 6, "A"},
        {3, 2, "AT"},     {3, 3, "A"},      {3, 4, "A"},     {4, 2, "AT"},    {4, 3, "AC"},
        {4, 5, "A"},      {4, 6, "A"},      {5, 2, "IFMHT"}, {5, 3, "IFMHC"}, {5, 4, "IFMH"},
        {5, 6, "IMH"},   {6, 2, "APT"},    {6, 3, "AP"},    {6, 6, "AP"},
        // Create, and anything else, as modify and delete.
        {1, 2, "AT"},     {1, 3, "A"},      {0, 4, "A"},     {9, -2, "AT"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shown(ControlesPorOperacion(c.accion, c.tipo)), c.expected)
            << "operation " << c.accion << " kind " << c.tipo;
}

} // namespace
