/*
 * Runs the loads and saves of the certificates' tables, each in an error scope of its own that
 * ends at one message box. The work itself arrives as a callable, which lets the header's
 * templates bind their record group while the box, the number check and the transaction stay here.
 * A save passes the number check first, then runs its callable either directly or between the
 * start and the commit of a transaction.
 */
#include "certificates/common/TaulesCertificat.h"

#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "platform/error/ErrorScope.h"
#include "platform/error/MostrarError.h"
#include "platform/vb/VbText.h"

namespace vorlu {

bool textPle(const QString& text)
{
    return !vb::Trim(text).isEmpty();
}

void marcarPagina(qint16& flag, bool completa)
{
    if (completa)
        flag = -1;
}

bool numeroProyectoValido(qint16 IdProyecto)
{
    if (IdProyecto >= 1)
        return true;
    raiseRuntimeError(err::InvalidCall);
    return false;
}

namespace detail {

void carregarAmbCaixa(const std::function<db::records::RowLoad()>& load,
                      const std::function<void()>& afterLoad, Wording wording)
{
    ErrorScope scope;
    // With no row or several, afterLoad is skipped and the page flags keep the state they had
    // before the load.
    if (load() == db::records::RowLoad::One && afterLoad)
        afterLoad();
    MostrarError(wording, kTituloCargarRite);
}

bool grabarAmbCaixa(db::Connection& cn, qint16 IdProyecto, bool transaction,
                    const std::function<bool()>& write, Wording wording, const QString& title)
{
    ErrorScope scope;
    bool ok = false;
    if (numeroProyectoValido(IdProyecto)) {
        if (transaction) {
            // The write lock before the first read, so another copy's lock is waited for.
            db::Transaction t(cn, db::Transaction::Lock::Write);
            // The order matters: write does not run unless the transaction started, and commit is
            // not reached when write gave false.
            ok = t.active() && write() && t.commit();
        } else {
            ok = write();
        }
    }
    // Here t has already been destroyed, so the save's transaction is not held open while the user
    // reads the box.
    MostrarError(wording, title);
    return ok;
}

} // namespace detail

bool grabarEnTransaccio(db::Connection& cn, qint16 IdProyecto, const std::function<bool()>& write,
                        Wording wording, const QString& title)
{
    return detail::grabarAmbCaixa(cn, IdProyecto, true, write, wording, title);
}

} // namespace vorlu
