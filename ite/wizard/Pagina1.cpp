#include "ite/wizard/Pagina1.h"

#include "ite/store/Registros.h"
#include "masterdata/gui/picker/Adreca.h"
#include "masterdata/Lookups.h"
#include "platform/vb/VbText.h"

namespace vorlu {

DadesPagina1 LlegirPagina1()
{
    DadesPagina1 d;
    d.Dni = gTitular.Dni;
    d.Fisica = gITE.CliePersonaFisica;
    d.Via = NombreVia(gTitular.Via);
    d.Direccion = gTitular.Direccion;
    d.Num = gTitular.Num;
    d.Piso = gTitular.Piso;
    d.Puerta = gTitular.Puerta;
    d.Poblacion = gTitular.Poblacion;
    d.Email = gTitular.Email;
    d.Telefono = gTitular.Telefono;
    d.Fax = gTitular.Fax;
    d.Croquis = gProyecto.RutaCroquis;
    d.CPostal = gTitular.CPostal;
    d.Provincia = gTitular.Provincia;
    d.Emplaza = gProyecto.RutaEmplaza;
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

std::optional<QString> ComprovarPagina1(const QString& croquis, const QString& emplaza,
                                        const QString& titular)
{
    if (vb::Trim(croquis).size() > 100)
        return QStringLiteral("Ruta Croquis massa llarga (màx.100 dígits)");
    if (vb::Trim(emplaza).size() > 100)
        return QStringLiteral("Ruta Emplaçament massa llarga (màx.100 dígits)");
    if (titular.isEmpty())
        return QStringLiteral("Falta SELECCIONAR Client");
    return std::nullopt;
}

void EscriurePagina1(const DadesPagina1& d, qint16 IdTitular, const QString& titular)
{
    gTitular.IdCliente = IdTitular;
    gTitular.Cliente = titular;
    gTitular.Dni = d.Dni;
    gITE.CliePersonaFisica = d.Fisica;
    const QString idVia = IdVia(vb::Trim(d.Via));
    const QString idPob = ObtenerIdPob(d.Poblacion, d.CPostal);
    gTitular.Via = idVia;
    gTitular.Direccion = d.Direccion;
    gTitular.Num = d.Num;
    gTitular.Piso = d.Piso;
    gTitular.Puerta = d.Puerta;
    gTitular.Poblacion = d.Poblacion;
    gTitular.Email = d.Email;
    gTitular.Telefono = LimpiarTelefono(d.Telefono);
    gTitular.Fax = LimpiarTelefono(d.Fax);
    gProyecto.RutaCroquis = d.Croquis;
    gTitular.CPostal = d.CPostal;
    gTitular.Provincia = d.Provincia;
    gProyecto.RutaEmplaza = d.Emplaza;
    gTitular.IdPob = idPob;
    gITE.NomRepre = d.NomRepre;
    gITE.DniRepre = d.DniRepre;
    gITE.Bloque = d.Bloque;
    gITE.Escalera = d.Escalera;
    gITE.Poligono = d.Poligono;
    gITE.Nave = d.Nave;
    gITE.Municipio = d.Municipio;
    gITE.Comarca = d.Comarca;
    gITE.Pais = d.Pais;
    gITE.DescVia = d.Via;
}

} // namespace vorlu
