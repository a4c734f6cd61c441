/*
 * Describes the petroleum certificate to the generic hub as data: each page with its caption, flag
 * and message, then the functions that reset, number, load and save it. The hub works through
 * these pointers and needs no knowledge of the record itself.
 */
#include "certificates/petroleum/HubPetroleos.h"

#include "certificates/petroleum/CertificatPetroleos.h"
#include "certificates/petroleum/LimitsPetroleos.h"
#include "certificates/petroleum/Registros.h"

namespace vorlu {

const CertificatHub& certificatPetroleos()
{
    using enum hub::AcceptCheck::Kind;
    // Built on the first call and shared from then on. It holds the addresses of the flags inside
    // gPetroleos, so it follows their current values. Pages marked Missing carry a statement of
    // what is lacking, the one marked Question a text to be answered.
    static const CertificatHub c{
        kTitolPetroleos,
        Wording::Spanish,
        {
            {QStringLiteral("Dades de la Instal·lació"), &gPetroleos.Pagina1, Missing,
             QStringLiteral("Falten Dades de la Instal·lació")},
            {QStringLiteral("Empresa Instal·ladora"), &gPetroleos.Pagina2, Missing,
             QStringLiteral("Falta Empresa Instal·ladora")},
            {QStringLiteral("Destinació de la Instal·lació"), &gPetroleos.Pagina3, Missing,
             QStringLiteral("Falta Destinació de la Instal·lació")},
            {QStringLiteral("Característiques de la Instal·lació"), &gPetroleos.Pagina4, Missing,
             QStringLiteral("Falten Característiques de la Instal·lació")},
            {QStringLiteral("Proves i Certificacions"), &gPetroleos.Pagina5, Missing,
             QStringLiteral("Falten Proves i Certificacions")},
            {QStringLiteral("Observacions"), &gPetroleos.Pagina6, Question,
             QStringLiteral("Falten les Observacions, vol continuar?")},
        },
        3,
        &IniciarProyectoPetroleos,
        &SiguienteNumeroPetroleos,
        &CargarProyectoPetroleos,
        &GrabarProyectoPetroleos,
        {{QStringLiteral("Petroleos"), QStringLiteral("IdProyecto = ?")}},
        Wording::Spanish,
        limitsCaixesPetroleos(),
    };
    return c;
}

} // namespace vorlu
