/*
 * Carries the titular block between the global records and a plain DadesTitular. LlegirTitular
 * fills the struct from gTitular and gProyecto, and EscriureTitular stores it back together with
 * the chosen client. ComprovarPagina1 only judges the values it is given: the writing does not run
 * it, so the caller has to do so first.
 */
#include "masterdata/gui/picker/Pagina1Titular.h"

#include "masterdata/Registros.h"
#include "masterdata/gui/picker/Adreca.h"
#include "masterdata/Lookups.h"
#include "platform/vb/VbText.h"

namespace vorlu {

DadesTitular LlegirTitular()
{
    DadesTitular d;
    d.Dni = gTitular.Dni;
    // A blank id already becomes "Carrer" here, so writing the block back unchanged stores what
    // IdVia gives for that name, not the blank.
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
    return d;
}

std::optional<QString> ComprovarPagina1(const QString& croquis, const QString& emplaza,
                                        const QString& titular)
{
    // Exactly 100 characters pass and 101 fail; blanks at either end do not count.
    if (vb::Trim(croquis).size() > 100)
        return MissatgeRutaCroquis();
    if (vb::Trim(emplaza).size() > 100)
        return MissatgeRutaEmplaza();
    if (titular.isEmpty())
        return MissatgeFaltaClient();
    return std::nullopt;
}

QString MissatgeFaltaClient()
{
    return QStringLiteral("Falta SELECCIONAR Client");
}

QString MissatgeRutaCroquis()
{
    return QStringLiteral("Ruta Croquis massa llarga (màx.100 dígits)");
}

QString MissatgeRutaEmplaza()
{
    return QStringLiteral("Ruta Emplaçament massa llarga (màx.100 dígits)");
}

void EscriureTitular(const DadesTitular& d, qint16 IdTitular, const QString& titular)
{
    gTitular.IdCliente = IdTitular;
    gTitular.Cliente = titular;
    gTitular.Dni = d.Dni;
    gTitular.Via = IdVia(vb::Trim(d.Via));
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
    // Derived again at each write, so that the key goes with the town and postcode just stored and
    // not with those of the client before.
    gTitular.IdPob = ObtenerIdPob(d.Poblacion, d.CPostal);
}

} // namespace vorlu
