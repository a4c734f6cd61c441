#include "certificates/ite7/HubSiete.h"

#include "certificates/ite7/CertificatSiete.h"
#include "certificates/ite7/Registros.h"
#include "masterdata/Cargar.h"
#include "masterdata/Registros.h"

namespace vorlu {

namespace {

bool completa(qint16 flag)
{
    return flag == -1;
}

} // namespace

QList<hub::PageRule> reglesPaginesSiete()
{
    using hub::CancelLock;
    return {
        hub::unlocking({2}, CancelLock::WhenCreating),
        hub::unlocking({3}, CancelLock::WhenCreating),
        hub::unlocking({4, hub::kAccept}, CancelLock::WhenCreating),
        hub::unlocking({}, CancelLock::WhenCreating),
    };
}

QList<hub::AcceptCheck> comprovacionsSiete()
{
    using C = hub::AcceptCheck;
    return {
        {C::Missing, QStringLiteral("Falten Dades de la Instal·lació"), [] { return completa(gSiete.Pagina1); }},
        {C::Missing, QStringLiteral("Falta Empresa Instal·ladora"), [] { return completa(gSiete.Pagina2); }},
        {C::Missing, QStringLiteral("Falten Característiques de la Instal·lació"),
         [] { return completa(gSiete.Pagina3); }},
        {C::Question, QStringLiteral("Falten les Observacions, vol continuar?"),
         [] { return completa(gSiete.Pagina4); }},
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
