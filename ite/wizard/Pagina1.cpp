/*
 * Copies page 1's values between the global records and a plain struct, the shared titular block
 * through LlegirTitular and EscriureTitular and the ITE's own members one by one.
 */
#include "ite/wizard/Pagina1.h"

#include "ite/store/Registros.h"

namespace vorlu {

DadesPagina1 LlegirPagina1()
{
    DadesPagina1 d;
    // Assigns only the base part; the ITE's own members are filled below.
    static_cast<DadesTitular&>(d) = LlegirTitular();
    d.Fisica = gITE.CliePersonaFisica;
    d.NomRepre = gITE.NomRepre;
    d.DniRepre = gITE.DniRepre;
    d.Bloque = gITE.Bloque;
    d.Escalera = gITE.Escalera;
    d.Poligono = gITE.Poligono;
    d.Nave = gITE.Nave;
    d.Municipio = gITE.Municipio;
    d.Comarca = gITE.Comarca;
    d.Pais = gITE.Pais;
    return d;
}

void EscriurePagina1(const DadesPagina1& d, qint16 IdTitular, const QString& titular)
{
    EscriureTitular(d, IdTitular, titular);
    gITE.CliePersonaFisica = d.Fisica;
    gITE.NomRepre = d.NomRepre;
    gITE.DniRepre = d.DniRepre;
    gITE.Bloque = d.Bloque;
    gITE.Escalera = d.Escalera;
    gITE.Poligono = d.Poligono;
    gITE.Nave = d.Nave;
    gITE.Municipio = d.Municipio;
    gITE.Comarca = d.Comarca;
    gITE.Pais = d.Pais;
    // Written but not read back above: Via comes from LlegirTitular.
    gITE.DescVia = d.Via;
}

} // namespace vorlu
