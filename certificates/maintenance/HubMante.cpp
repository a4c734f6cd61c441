#include "certificates/maintenance/HubMante.h"

#include "certificates/maintenance/CertificatMante.h"
#include "certificates/maintenance/Registros.h"
#include "masterdata/Cargar.h"
#include "masterdata/Registros.h"
#include "widgets/hub/FlagsPagina.h"

namespace vorlu {

QList<hub::PageRule> reglesPaginesMante()
{
    return hub::chain(6, 3);
}

QList<hub::AcceptCheck> comprovacionsMante()
{
    using C = hub::AcceptCheck;
    return {
        hub::flagCheck(C::Missing, QStringLiteral("Falten Dades de la Instal·lació"), &gMante.Pagina1),
        hub::flagCheck(C::Missing, QStringLiteral("Falta Empresa Instal·ladora"), &gMante.Pagina2),
        hub::flagCheck(C::Missing, QStringLiteral("Falten Característiques de la Instal·lació"),
                       &gMante.Pagina3),
        hub::flagCheck(C::Question, QStringLiteral("Falten Certificacions, vol continuar?"), &gMante.Pagina4),
        hub::flagCheck(C::Question, QStringLiteral("Falten les Observacions, vol continuar?"),
                       &gMante.Pagina6),
    };
}

void netejarPaginesMante()
{
    gMante.Pagina1 = gMante.Pagina2 = gMante.Pagina3 = 0;
    gMante.Pagina4 = gMante.Pagina5 = gMante.Pagina6 = 0;
}

void IniciarCertificatMante()
{
    CargarDatosEmpresa();
    IniciarProyectoMante();
}

QString CargarCertificatMante(db::Connection& cn, qint16 IdProyecto)
{
    CargarCertificadoMante(cn, IdProyecto);
    return gProyecto.Fecha;
}

bool GuardarCertificatMante(db::Connection& cn, qint16 IdProyecto, const QString& fecha)
{
    gProyecto.Fecha = fecha;
    return GrabarCertificadoMante(cn, IdProyecto);
}

void EscriurePagina1Mante(const DadesTitular& d, const QString& numRegRite, qint16 IdTitular,
                          const QString& titular)
{
    EscriureTitular(d, IdTitular, titular);
    gMante.NumRegRite = numRegRite;
}

} // namespace vorlu
