/*
 * Supplies the refrigeration certificate's side of the shared hub: page rules, flag reset,
 * numbering, table rows, load and save. The load and the save run inside carregarObert and
 * desarObert, which call back into the functions of CertificatFrigo.
 */
#include "certificates/refrigeration/HubFrigo.h"

#include "certificates/refrigeration/CertificatFrigo.h"

namespace vorlu {

QList<hub::PageRule> reglesPaginesFrigo()
{
    using hub::CancelLock;
    // One rule per page, in page order: page 1 opens 2, page 2 opens 3, and page 3 opens 4, 5 and
    // the accept button, so the last two are optional.
    return {
        hub::unlocking({2}, CancelLock::Never),
        hub::unlocking({3}, CancelLock::Never),
        hub::unlocking({4, 5, hub::kAccept}, CancelLock::Never),
        hub::unlocking({}, CancelLock::Never),
        hub::unlocking({}, CancelLock::Never),
    };
}

void netejarPaginesFrigo()
{
    gFrigo.Pagina1 = gFrigo.Pagina2 = gFrigo.Pagina3 = gFrigo.Pagina4 = gFrigo.Pagina5 = 0;
}

qint16 NouNumeroFrigo(db::Connection& cn)
{
    gFrigo.IdProyectoF = SiguienteNumeroFrigo(cn);
    return gFrigo.IdProyectoF;
}

FilesCertificat filesFrigo()
{
    return {{{QStringLiteral("Frigo"), QStringLiteral("IdProyecto = ?")},
             {QStringLiteral("FrigoProves"), QStringLiteral("IdProyectoF = ?")}},
            &SiguienteNumeroFrigo};
}

QString CargarCertificatFrigo(db::Connection& cn, qint16 IdProyecto, CertificatObert& obert)
{
    // The reset must come first, or values of the previous certificate would survive.
    return carregarObert(cn, filesFrigo(), IdProyecto, obert, [&] {
        IniciarProyectoFrigo(cn);
        CargarProyectoFrigo(cn, IdProyecto);
        return gProyecto.Fecha;
    });
}

bool GuardarCertificatFrigo(db::Connection& cn, qint16& IdProyecto, const QString& fecha, CertificatObert& obert)
{
    gProyecto.Fecha = fecha;
    return desarObert(
        cn, filesFrigo(), IdProyecto, obert,
        [&](qint16 n) {
            // The number comes from desarObert, so the record and its rows carry the same one.
            gFrigo.IdProyectoF = n;
            return GrabarProyectoFrigo(cn, n);
        },
        Wording::Spanish, kTitolGrabarFrigo);
}

} // namespace vorlu
