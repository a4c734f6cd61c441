#include "certificates/ite7/HubSiete.h"

#include "certificates/ite7/CertificatSiete.h"
#include "certificates/ite7/Registros.h"
#include "masterdata/Cargar.h"
#include "masterdata/Registros.h"
#include "widgets/hub/FlagsPagina.h"

namespace vorlu {

QList<hub::PageRule> reglesPaginesSiete()
{
    return hub::chain(4, 3);
}

QList<hub::AcceptCheck> comprovacionsSiete()
{
    using C = hub::AcceptCheck;
    return {
        hub::flagCheck(C::Missing, QStringLiteral("Falten Dades de la Instal·lació"), &gSiete.Pagina1),
        hub::flagCheck(C::Missing, QStringLiteral("Falta Empresa Instal·ladora"), &gSiete.Pagina2),
        hub::flagCheck(C::Missing, QStringLiteral("Falten Característiques de la Instal·lació"),
                       &gSiete.Pagina3),
        hub::flagCheck(C::Question, QStringLiteral("Falten les Observacions, vol continuar?"),
                       &gSiete.Pagina4),
    };
}

void netejarPaginesSiete()
{
    gSiete.Pagina1 = gSiete.Pagina2 = gSiete.Pagina3 = gSiete.Pagina4 = 0;
}

void IniciarCertificatSiete()
{
    CargarDatosEmpresa();
    IniciarProyectoSiete();
}

QString CargarCertificatSiete(db::Connection& cn, qint16 IdProyecto)
{
    CargarProyectoSiete(cn, IdProyecto);
    return gProyecto.Fecha;
}

bool GuardarCertificatSiete(db::Connection& cn, qint16 IdProyecto, const QString& fecha)
{
    gProyecto.Fecha = fecha;
    return GrabarProyectoSiete(cn, IdProyecto);
}

} // namespace vorlu
