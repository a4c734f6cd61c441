#include "certificates/refrigeration/PaginesFrigo.h"

#include "masterdata/Empresa.h"
#include "masterdata/Lookups.h"
#include "masterdata/Registros.h"
#include "platform/dialogs/DialogService.h"
#include "platform/error/ErrorScope.h"

namespace vorlu {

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
