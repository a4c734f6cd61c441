#include "certificates/maintenance/HubMante.h"

#include "certificates/maintenance/CertificatMante.h"
#include "certificates/maintenance/Registros.h"
#include "masterdata/Cargar.h"
#include "masterdata/Registros.h"

namespace vorlu {

namespace {

bool completa(qint16 flag)
{
    return flag == -1;
}

} // namespace

QList<hub::PageRule> reglesPaginesMante()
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

QList<hub::AcceptCheck> comprovacionsMante()
{
    using C = hub::AcceptCheck;
    return {
        {C::Missing, QStringLiteral("Falten Dades de la Instal·lació"),
         [] { return completa(gMante.Pagina1); }},
        {C::Missing, QStringLiteral("Falta Empresa Instal·ladora"), [] { return completa(gMante.Pagina2); }},
        {C::Missing, QStringLiteral("Falten Característiques de la Instal·lació"),
         [] { return completa(gMante.Pagina3); }},
        {C::Question, QStringLiteral("Falten Certificacions, vol continuar?"),
         [] { return completa(gMante.Pagina4); }},
        {C::Question, QStringLiteral("Falten les Observacions, vol continuar?"),
         [] { return completa(gMante.Pagina6); }},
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
