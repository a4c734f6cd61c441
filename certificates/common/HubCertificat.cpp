#include "certificates/common/HubCertificat.h"

#include "masterdata/Cargar.h"
#include "masterdata/Registros.h"
#include "widgets/hub/FlagsPagina.h"

namespace vorlu {

QList<hub::PageRule> reglesPagines(const CertificatHub& c)
{
    return hub::chain(int(c.pagines.size()), c.paginaAcceptar);
}

QList<hub::AcceptCheck> comprovacionsPagines(const CertificatHub& c)
{
    QList<hub::AcceptCheck> checks;
    for (const PaginaCertificat& p : c.pagines)
        if (!p.missatge.isEmpty())
            checks.append(hub::flagCheck(p.falta, p.missatge, p.flag));
    return checks;
}

void netejarPagines(const CertificatHub& c)
{
    for (const PaginaCertificat& p : c.pagines)
        *p.flag = 0;
}

void IniciarCertificat(const CertificatHub& c)
{
    CargarDatosEmpresa();
    c.iniciar();
}

QString CargarCertificat(const CertificatHub& c, db::Connection& cn, qint16 IdProyecto)
{
    c.carregar(cn, IdProyecto);
    return gProyecto.Fecha;
}

bool GuardarCertificat(const CertificatHub& c, db::Connection& cn, qint16 IdProyecto, const QString& fecha)
{
    gProyecto.Fecha = fecha;
    return c.grabar(cn, IdProyecto);
}

} // namespace vorlu
