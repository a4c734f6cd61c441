/*
 * Moves the values of pages 1, 2, 4 and 5 between the windows and the shared records. The
 * titular's data go to gTitular and the company's to gProyecto, while the municipality, polygon,
 * documents, observations and page flags go to the ProyectoFrigo passed in. Each successful write
 * ends by setting its page flag to -1. Page 2 is the one that can refuse, so its caller must look
 * at the result.
 */
#include "certificates/refrigeration/PaginesFrigo.h"

#include "masterdata/Empresa.h"
#include "masterdata/Lookups.h"
#include "masterdata/Registros.h"
#include "platform/dialogs/DialogService.h"
#include "platform/error/ErrorScope.h"

namespace vorlu {

DadesTitular LlegirPagina1Frigo(const ProyectoFrigo& f)
{
    DadesTitular d;
    d.Dni = gTitular.Dni;
    d.Via = gTitular.Via;
    d.Direccion = gTitular.Direccion;
    d.Num = gTitular.Num;
    d.Piso = gTitular.Piso;
    d.Puerta = gTitular.Puerta;
    d.Poblacion = gTitular.Poblacion;
    d.CPostal = gTitular.CPostal;
    // The municipality travels in Provincia; EscriurePagina1Frigo makes the same swap in the other
    // direction, so the two must change together.
    d.Provincia = f.MuniCliente;
    return d;
}

void EscriurePagina1Frigo(const DadesTitular& d, const QString& poligon, qint16 IdTitular,
                          const QString& titular, ProyectoFrigo& f)
{
    gTitular.IdCliente = IdTitular;
    gTitular.Cliente = titular;
    gTitular.Dni = d.Dni;
    gTitular.Via = d.Via;
    gTitular.Direccion = d.Direccion;
    gTitular.Num = d.Num;
    gTitular.Piso = d.Piso;
    gTitular.Puerta = d.Puerta;
    gTitular.Poblacion = d.Poblacion;
    gTitular.CPostal = d.CPostal;
    f.MuniCliente = d.Provincia;
    f.PoligCliente = poligon;
    f.Pagina1 = -1;
}

EmpresaFrigo EmpresaPagina2Frigo()
{
    // A row that cannot be read leaves the boxes empty; the page says nothing.
    ErrorScope scope;
    FichaEmpresa ficha;
    if (!LeerEmpresa(ficha, false))
        return {};
    return {ficha.nombre, ficha.dni};
}

std::optional<QString> EscriurePagina2Frigo(const QString& nom, const QString& dni, ProyectoFrigo& f)
{
    if (dni.isEmpty()) {
        MsgBox(QStringLiteral("Falta introduir el DNI"), MsgButtons::OK, MsgIcon::Critical, QStringLiteral("Error"));
        return std::nullopt;
    }
    // Validation comes before the first assignment, so a refusal leaves gProyecto and Pagina2 as
    // they were. What is stored is d.numero, not the text typed.
    const DocumentoValidado d = ValidarDocumento(dni, QString(), false);
    if (!d.continuar)
        return std::nullopt;
    gProyecto.NomEmpresa = nom;
    gProyecto.DniEmpresa = d.numero;
    f.Pagina2 = -1;
    return d.numero;
}

void EscriurePagina4Frigo(bool doc1, bool doc2, ProyectoFrigo& f)
{
    f.Doc1 = doc1 ? -1 : 0;
    f.Doc2 = doc2 ? -1 : 0;
    f.Pagina4 = -1;
}

void EscriurePagina5Frigo(const QString& observacions, ProyectoFrigo& f)
{
    f.Obs = observacions;
    f.Pagina5 = -1;
}

} // namespace vorlu
