#include "certificates/common/HubCertificat.h"

#include "certificates/common/TaulesCertificat.h"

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

FilesCertificat filesCertificat(const CertificatHub& c)
{
    return {c.files, c.seguentNumero};
}

QString CargarCertificat(const CertificatHub& c, db::Connection& cn, qint16 IdProyecto, CertificatObert& obert)
{
    return carregarObert(cn, filesCertificat(c), IdProyecto, obert, [&] {
        c.carregar(cn, IdProyecto);
        return gProyecto.Fecha;
    });
}

bool GuardarCertificat(const CertificatHub& c, db::Connection& cn, qint16& IdProyecto, const QString& fecha,
                       CertificatObert& obert)
{
    gProyecto.Fecha = fecha;
    return desarObert(cn, filesCertificat(c), IdProyecto, obert, [&](qint16 n) { return c.grabar(cn, n); },
                      c.wordingGrabar, kTituloGrabarRite);
}

} // namespace vorlu
