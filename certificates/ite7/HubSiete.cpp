/*
 * Describes the ITE-7 certificate to the generic hub: its pages with their flags and messages, the
 * functions that reset, number, load and save it, its table and its box limits. The hub works from
 * this data alone.
 */
#include "certificates/ite7/HubSiete.h"

#include "certificates/ite7/CertificatSiete.h"
#include "certificates/ite7/LimitsSiete.h"
#include "certificates/ite7/Registros.h"

namespace vorlu {

const CertificatHub& certificatSiete()
{
    using enum hub::AcceptCheck::Kind;
    // Built at the first call and kept until the program ends, as HubCertificatWindow's callbacks
    // hold its address. The pages hold the addresses of gSiete's flags, so a flag raised by a load
    // is seen through them without copying.
    static const CertificatHub c{
        kTitolSiete,
        Wording::Spanish,
        {
            {QStringLiteral("Dades de la Instal·lació"), &gSiete.Pagina1, Missing,
             QStringLiteral("Falten Dades de la Instal·lació")},
            {QStringLiteral("Empresa Instal·ladora"), &gSiete.Pagina2, Missing,
             QStringLiteral("Falta Empresa Instal·ladora")},
            {QStringLiteral("Característiques de la Instal·lació"), &gSiete.Pagina3, Missing,
             QStringLiteral("Falten Característiques de la Instal·lació")},
            {QStringLiteral("Observacions"), &gSiete.Pagina4, Question,
             QStringLiteral("Falten les Observacions, vol continuar?")},
        },
        3,
        &IniciarProyectoSiete,
        &SiguienteNumeroSiete,
        &CargarProyectoSiete,
        &GrabarProyectoSiete,
        {{QStringLiteral("Siete"), QStringLiteral("IdProyecto = ?")}},
        Wording::Catalan,
        limitsCaixesSiete(),
    };
    return c;
}

} // namespace vorlu
