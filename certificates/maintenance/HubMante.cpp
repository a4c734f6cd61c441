/*
 * Describes the maintenance certificate to the shared hub as data: its pages with their flags and
 * checks, then the functions that reset, number, load and save it, its tables and the length
 * limits of its boxes. Page 1's values are stored by a separate function.
 */
#include "certificates/maintenance/HubMante.h"

#include "certificates/maintenance/CertificatMante.h"
#include "certificates/maintenance/LimitsMante.h"
#include "certificates/maintenance/Registros.h"

namespace vorlu {

const CertificatHub& certificatMante()
{
    using enum hub::AcceptCheck::Kind;
    // Built once, on the first call. It keeps the addresses of the flags in gMante, not their
    // values, so a flag changed later is seen through the same object.
    static const CertificatHub c{
        kTitolMante,
        Wording::Catalan,
        {
            {QStringLiteral("Dades de la Instal·lació"), &gMante.Pagina1, Missing,
             QStringLiteral("Falten Dades de la Instal·lació")},
            {QStringLiteral("Empresa Instal·ladora"), &gMante.Pagina2, Missing,
             QStringLiteral("Falta Empresa Instal·ladora")},
            {QStringLiteral("Caraterístiques de la Instal·lació"), &gMante.Pagina3, Missing,
             QStringLiteral("Falten Característiques de la Instal·lació")},
            {QStringLiteral("Manteniment Preventiu i Certificacions"), &gMante.Pagina4, Question,
             QStringLiteral("Falten Certificacions, vol continuar?")},
            // Page 5 is not checked.
            {QStringLiteral("Programa de Gestió Energética"), &gMante.Pagina5, Missing, QString()},
            {QStringLiteral("Observacions"), &gMante.Pagina6, Question,
             QStringLiteral("Falten les Observacions, vol continuar?")},
        },
        3,
        &IniciarProyectoMante,
        &SiguienteNumeroMante,
        &CargarCertificadoMante,
        &GrabarCertificadoMante,
        {
            {QStringLiteral("Mante"), QStringLiteral("IdProyecto = ?")},
            {QStringLiteral("Mante2"), QStringLiteral("IdProyecto = ?")},
            {QStringLiteral("Mante3"), QStringLiteral("IdProyecto = ?")},
        },
        Wording::Catalan,
        limitsCaixesMante(),
    };
    return c;
}

void EscriurePagina1Mante(const DadesTitular& d, const QString& numRegRite, qint16 IdTitular,
                          const QString& titular)
{
    // The RITE number is no part of DadesTitular, so it is stored separately in gMante.
    EscriureTitular(d, IdTitular, titular);
    gMante.NumRegRite = numRegRite;
}

} // namespace vorlu
