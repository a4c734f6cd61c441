#include "certificates/petroleum/HubPetroleos.h"

#include "certificates/petroleum/CertificatPetroleos.h"
#include "certificates/petroleum/Registros.h"
#include "masterdata/Cargar.h"
#include "masterdata/Registros.h"
#include "widgets/hub/FlagsPagina.h"

namespace vorlu {

QList<hub::PageRule> reglesPaginesPetroleos()
{
    return hub::chain(6, 3);
}

QList<hub::AcceptCheck> comprovacionsPetroleos()
{
    using C = hub::AcceptCheck;
    return {
        hub::flagCheck(C::Missing, QStringLiteral("Falten Dades de la Instal·lació"), &gPetroleos.Pagina1),
        hub::flagCheck(C::Missing, QStringLiteral("Falta Empresa Instal·ladora"), &gPetroleos.Pagina2),
        hub::flagCheck(C::Missing, QStringLiteral("Falta Destinació de la Instal·lació"),
                       &gPetroleos.Pagina3),
        hub::flagCheck(C::Missing, QStringLiteral("Falten Característiques de la Instal·lació"),
                       &gPetroleos.Pagina4),
        hub::flagCheck(C::Missing, QStringLiteral("Falten Proves i Certificacions"), &gPetroleos.Pagina5),
        hub::flagCheck(C::Question, QStringLiteral("Falten les Observacions, vol continuar?"),
                       &gPetroleos.Pagina6),
    };
}

void netejarPaginesPetroleos()
{
    gPetroleos.Pagina1 = gPetroleos.Pagina2 = gPetroleos.Pagina3 = 0;
    gPetroleos.Pagina4 = gPetroleos.Pagina5 = gPetroleos.Pagina6 = 0;
}

void IniciarCertificatPetroleos()
{
    CargarDatosEmpresa();
    IniciarProyectoPetroleos();
}

QString CargarCertificatPetroleos(db::Connection& cn, qint16 IdProyecto)
{
    CargarProyectoPetroleos(cn, IdProyecto);
    return gProyecto.Fecha;
}

bool GuardarCertificatPetroleos(db::Connection& cn, qint16 IdProyecto, const QString& fecha)
{
    gProyecto.Fecha = fecha;
    return GrabarProyectoPetroleos(cn, IdProyecto);
}

} // namespace vorlu
