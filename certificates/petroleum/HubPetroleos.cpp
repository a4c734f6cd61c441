#include "certificates/petroleum/HubPetroleos.h"

#include "certificates/petroleum/CertificatPetroleos.h"
#include "certificates/petroleum/Registros.h"
#include "masterdata/Cargar.h"
#include "masterdata/Registros.h"

namespace vorlu {

namespace {

bool completa(qint16 flag)
{
    return flag == -1;
}

} // namespace

QList<hub::PageRule> reglesPaginesPetroleos()
{
    using hub::CancelLock;
    return {
        hub::unlocking({2}, CancelLock::WhenCreating),
        hub::unlocking({3}, CancelLock::WhenCreating),
        hub::unlocking({4, hub::kAccept}, CancelLock::WhenCreating),
        hub::unlocking({5}, CancelLock::WhenCreating),
        hub::unlocking({6}, CancelLock::WhenCreating),
        hub::unlocking({}, CancelLock::WhenCreating),
    };
}

QList<hub::AcceptCheck> comprovacionsPetroleos()
{
    using C = hub::AcceptCheck;
    return {
        {C::Missing, QStringLiteral("Falten Dades de la Instal·lació"),
         [] { return completa(gPetroleos.Pagina1); }},
        {C::Missing, QStringLiteral("Falta Empresa Instal·ladora"), [] { return completa(gPetroleos.Pagina2); }},
        {C::Missing, QStringLiteral("Falta Destinació de la Instal·lació"),
         [] { return completa(gPetroleos.Pagina3); }},
        {C::Missing, QStringLiteral("Falten Característiques de la Instal·lació"),
         [] { return completa(gPetroleos.Pagina4); }},
        {C::Missing, QStringLiteral("Falten Proves i Certificacions"), [] { return completa(gPetroleos.Pagina5); }},
        {C::Question, QStringLiteral("Falten les Observacions, vol continuar?"),
         [] { return completa(gPetroleos.Pagina6); }},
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
