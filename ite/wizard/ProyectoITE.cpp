/*
 * Ties the ITE certificate's pages, records and calculations together: titles, page order,
 * acceptance checks, starting, loading and saving. The kind picks the old tables or the current
 * ones, and the list of CalculITE lets each calculation bring its own tables, flag and functions.
 * Opening and saving pass through carregarObert and desarObert, which get the certificate's rows
 * from filesITE and call back into the loader or GrabarProyectoITE. The records are globals, so a
 * save writes whatever they hold at that moment.
 */
#include "ite/wizard/ProyectoITE.h"

#include <QStringList>

#include "core/CertificateTypes.h"
#include "core/mVariables.h"
#include "database/modBDvorlu.h"
#include "ite/legacy/ProyectoRite.h"
#include "ite/store/PaginasITE.h"
#include "ite/store/ProyectoRiteES.h"
#include "ite/store/Registros.h"
#include "masterdata/Cargar.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "platform/error/ErrorScope.h"
#include "platform/error/MostrarError.h"
#include "widgets/hub/FlagsPagina.h"

namespace vorlu {

namespace {

// Removes a calculation's rows of the number stored under a kind.
bool esborrarCalcul(db::Connection& cn, const CalculITE& calcul, qint16 IdProyecto, qint16 TipoP)
{
    // A table's name cannot be a bound parameter, so it goes into the text, while the number and
    // kind are bound. The first failure stops the loop with earlier tables already emptied, which
    // is why this runs inside the caller's transaction.
    for (const QString& taula : calcul.taules)
        if (!cn.execute(QStringLiteral("DELETE FROM %1 WHERE IdProyecto = ? AND TipoP = ?").arg(taula),
                        {IdProyecto, TipoP}))
            return false;
    return true;
}

} // namespace

QString TitolITE(qint16 tipus)
{
    switch (tipus) {
    case tipus::ITESenseSolar:
        return QStringLiteral("CERTIFICAT DE LA INSTAL·LACIO SENSE ENERGIA SOLAR");
    case tipus::ITE:
        return QStringLiteral("CERTIFICAT DE LA INSTAL·LACIO AMB ENERGIA SOLAR");
    default:
        return QStringLiteral("CERTIFICAT DE LA INSTAL·LACIO ANTIGA");
    }
}

bool Pagina2Completa()
{
    // One calculation flag is enough: page 2 counts as complete even if its own flag is not set.
    return hub::complete(gITE.Pagina2) || gCalculGeneradores != 0 || gCalculACSSolar != 0 ||
           gCalculCalefaccion != 0;
}

QList<hub::PageRule> reglesPaginesITE()
{
    using hub::CancelLock;
    using hub::Closing;
    hub::PageRule pagina2;
    // With solar collectors page 2 leads to page 3; without, straight to page 4.
    pagina2.unlocks = [](qint16 kind, Closing how) -> hub::Unlock {
        // How the page closed is not looked at for this kind: a cancelled page 2 also opens page
        // 3.
        if (kind == tipus::ITE)
            return {{3}, {}};
        // Page 3 goes in the second list only on acceptance, when the kind without solar is
        // settled; after a cancel the last return opens page 4 and leaves page 3 alone.
        if (kind == tipus::ITESenseSolar && how == Closing::Accepted)
            return {{4}, {3}};
        return {{4}, {}};
    };
    pagina2.cancelLock = CancelLock::Never;
    hub::PageRule pagina3 = hub::unlocking({4}, CancelLock::Always);
    pagina3.available = [](qint16 kind) { return kind == tipus::ITE; };
    // The position is the page number: the first rule is page 1's and the last page 6's. Inserting
    // a rule would shift the numbers used in the others.
    return {
        hub::unlocking({2}, CancelLock::Always),
        pagina2,
        pagina3,
        hub::unlocking({5, hub::kAccept}, CancelLock::Always),
        hub::unlocking({6}, CancelLock::Always),
        hub::unlocking({}, CancelLock::Always),
    };
}

QList<hub::AcceptCheck> comprovacionsITE()
{
    using C = hub::AcceptCheck;
    // The list holds addresses and functions, not values, so no flag is read while it is built.
    // Page 3's check passes at once for any kind but ITE, whose wizard alone has that page. Tests
    // and remarks are questions, so they can be left out.
    return {
        hub::flagCheck(C::Missing, QStringLiteral("Falten Dades de la Instal·lació"), &gITE.Pagina1),
        {C::Missing, QStringLiteral("Falten Característiques Generals de la Instal·lació"), &Pagina2Completa},
        {C::Missing, QStringLiteral("Falten Característiques Específiques de la Instal·lació Solar"),
         [] { return gTipoCertificado != tipus::ITE || hub::complete(gITE.Pagina3); }},
        hub::flagCheck(C::Missing, QStringLiteral("Falta Empresa Instal·ladora-Mantenidora"), &gITE.Pagina4),
        hub::flagCheck(C::Question, QStringLiteral("Falten les Proves, vol continuar?"), &gITE.Pagina5),
        hub::flagCheck(C::Question, QStringLiteral("Falten les Observacions, vol continuar?"), &gITE.Pagina6),
    };
}

void netejarIndicadorsITE(const QList<CalculITE>& calculs)
{
    // The calculation flags must go with the page flags: one left at -1 would count page 2 as
    // complete and make the next save write that calculation.
    netejarPaginas(gITE);
    for (const CalculITE& c : calculs)
        *c.presente = 0;
}

void IniciarProyectoITE(const QList<CalculITE>& calculs)
{
    CargarDatosEmpresa();
    // No kind is passed in, so both the old and the current record are started.
    IniciarProyectoRite();
    IniciarProyectoRiteES();
    for (const CalculITE& c : calculs)
        c.iniciar();
}

qint16 SiguienteNumeroITE(db::Connection& cn, qint16 tipus)
{
    // Old and current certificates are numbered apart, so both may use the same number; TipoP then
    // keeps their calculation rows separate. The two current kinds share one numbering.
    return ObtenerNumProyecto(cn, tipus == tipus::ITEAntic
                                      ? QStringLiteral("SELECT MAX(IdProyecto) as m FROM Rite")
                                      : QStringLiteral("SELECT MAX(IdProyecto) as m FROM RiteES"));
}

QString CargarProyectoITE(db::Connection& cn, qint16 IdProyecto, qint16 tipus,
                          const QList<CalculITE>& calculs)
{
    if (tipus == tipus::ITEAntic)
        CargarCertificadoRite(cn, IdProyecto);
    else
        CargarCertificadoRiteES(cn, IdProyecto);
    for (const CalculITE& c : calculs)
        c.carregar(cn, IdProyecto, tipus);
    // Read after the loaders have run, since gProyecto is a global and before that could still
    // hold the previous certificate's date.
    return gProyecto.Fecha;
}

FilesCertificat filesITE(qint16 tipus, const QList<CalculITE>& calculs)
{
    const bool antic = tipus == tipus::ITEAntic;
    // Each condition has a single placeholder for the certificate's number; the kinds are written
    // out in the text.
    const QString clau = QStringLiteral("IdProyecto = ?");
    FilesCertificat files;
    const QStringList taules = antic ? QStringList{QStringLiteral("Rite"), QStringLiteral("Rite2")}
                                     : QStringList{QStringLiteral("RiteES"), QStringLiteral("RiteES2"),
                                                   QStringLiteral("RiteES3")};
    for (const QString& taula : taules)
        files.taules.append({taula, clau});
    // Current certificates cover both signs because calculations may still be stored under the
    // kind that was in force before page 2 changed it.
    const QString calcul = antic ? QStringLiteral("IdProyecto = ? AND TipoP = 1")
                                 : QStringLiteral("IdProyecto = ? AND TipoP IN (2, -2)");
    for (const CalculITE& c : calculs)
        for (const QString& taula : c.taules)
            files.taules.append({taula, calcul});
    // The kind is captured by value because the function is returned inside files and is called
    // after this one's parameters are gone.
    files.seguentNumero = [tipus](db::Connection& cn) { return SiguienteNumeroITE(cn, tipus); };
    return files;
}

QString CargarProyectoITE(db::Connection& cn, qint16 IdProyecto, qint16 tipus, const QList<CalculITE>& calculs,
                          CertificatObert& obert)
{
    // The callback has no obert argument, so it reaches the plain loader and not this overload
    // again.
    return carregarObert(cn, filesITE(tipus, calculs), IdProyecto, obert,
                         [&] { return CargarProyectoITE(cn, IdProyecto, tipus, calculs); });
}

bool GuardarProyectoITE(db::Connection& cn, qint16& IdProyecto, const QString& fecha, qint16 tipus,
                        const QList<CalculITE>& calculs, CertificatObert& obert)
{
    // Set before the save because GrabarProyectoITE takes no date and the record is written from
    // the globals.
    gProyecto.Fecha = fecha;
    return desarObert(
        cn, filesITE(tipus, calculs), IdProyecto, obert,
        [&](qint16 n) { return GrabarProyectoITE(cn, n, tipus, calculs); }, Wording::Catalan, kTituloGrabarRite);
}

bool GrabarProyectoITE(db::Connection& cn, qint16 IdProyecto, qint16 tipus, const QList<CalculITE>& calculs)
{
    // Optional, so that it can be opened inside the short error scope below and still live until
    // the commit at the end.
    std::optional<db::Transaction> transaction;
    {
        ErrorScope scope;
        // The write lock before the first read, so another copy's lock is waited for.
        transaction.emplace(cn, db::Transaction::Lock::Write);
        MostrarError(Wording::Catalan, kTituloGrabarRite);
    }
    if (!transaction->active())
        return false;
    // The certificate's tables: their own savepoint and box.
    if (!(tipus == tipus::ITEAntic ? GrabarCertificadoRite(cn, IdProyecto)
                                   : GrabarCertificadoRiteES(cn, IdProyecto)))
        return false;
    // A new scope, so that an error from the calculations or the commit is kept apart from those
    // already reported above.
    ErrorScope scope;
    // Another current-format kind may hold this project's calculations from before
    // page 2 changed the kind: they move to the kind in force.
    const bool actual = tipus == tipus::ITE || tipus == tipus::ITESenseSolar;
    bool ok = true;
    for (const CalculITE& c : calculs) {
        // A calculation whose flag is not -1 is passed over entirely: neither written nor removed
        // under the other kind.
        if (*c.presente != -1)
            continue;
        // The new rows are written first, and the opposite sign is cleared only if that worked: a
        // save under 2 then deletes the rows under -2. The old format skips the deletion, having
        // no second kind.
        ok =
            c.grabar(cn, IdProyecto, tipus) && (!actual || esborrarCalcul(cn, c, IdProyecto, qint16(-tipus)));
        if (!ok)
            break;
    }
    // The commit is tried only when no calculation failed, so a partial set is never committed.
    ok = ok && transaction->commit();
    // A step can return false without leaving an error. One is raised here so that MostrarError
    // has something to report and the save does not fail silently.
    if (!ok && !scope.pending())
        raiseRuntimeError(err::InvalidCall);
    MostrarError(Wording::Catalan, kTituloGrabarRite);
    return ok;
}

} // namespace vorlu
