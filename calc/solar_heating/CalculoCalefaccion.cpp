/*
 * Keeps the heating calculation in one global record and spreads it over two tables with the same
 * keys. Each table binds a part of the record, so a load or a save is complete only after both
 * have been handled. Saves go through escriure, which puts the two writes in one transaction,
 * while loads read the rows one after the other. The flag gCalculCalefaccion follows the
 * Calefaccion row alone.
 */
#include "calc/solar_heating/CalculoCalefaccion.h"

#include "certificates/common/TaulesCertificat.h"
#include "platform/db/Transaction.h"
#include "platform/error/ErrorScope.h"
#include "platform/error/MostrarError.h"

namespace vorlu {

CalculoCalefaccion gCalefaccion;

namespace {

using R = CalculoCalefaccion;
using C = db::records::Column<R>;
using db::records::Use;

const QStringList kClau = {QStringLiteral("IdProyecto"), QStringLiteral("TipoP")};

// Both rows inside one transaction, failures into the caller's scope.
bool escriure(db::Connection& cn, qint16 IdProyecto, qint16 TipoP)
{
    // Refused before the transaction begins, so a bad number never asks for the write lock.
    if (IdProyecto < 1) {
        raiseRuntimeError(err::InvalidCall);
        return false;
    }
    db::Transaction transaction(cn, db::Transaction::Lock::Write);
    if (!transaction.active())
        return false;
    // The || stops at the first failure: Calefaccion2 is not written once Calefaccion has failed.
    if (!taulaCalefaccion().save(cn, gCalefaccion, {IdProyecto, TipoP}) ||
        !taulaCalefaccion2().save(cn, gCalefaccion, {IdProyecto, TipoP}))
        return false; // rolled back
    // The writes count only once committed, so the commit's own result is the answer.
    return transaction.commit();
}

} // namespace

const db::records::RecordTable<R>& taulaCalefaccion()
{
    // Tipo and Potencia each serve twice: as a plain column with its own member, and as the prefix
    // of the numbered columns held in TipoN and PotenciaN.
    static const db::records::RecordTable<R> taula{
        QStringLiteral("Calefaccion"),
        kClau,
        {
            VORLU_COLUMN(R, Zona),
            VORLU_COLUMN(R, Tipo),
            VORLU_COLUMN(R, Aislamiento, Use::Flag),
            C::numbered("Descrip", &R::Descrip, kFilesCalefaccio),
            C::numbered("Tipo", &R::TipoN, kFilesCalefaccio),
            C::numbered("Superf", &R::Superf, kFilesCalefaccio),
            C::numbered("Altura", &R::Altura, kFilesCalefaccio, Use::Flag),
            // Rows stored before these columns existed hold Null.
            C::numbered("Potencia", &R::PotenciaN, kFilesCalefaccio, Use::Guarded),
            VORLU_COLUMN(R, Potencia),
        }};
    return taula;
}

const db::records::RecordTable<R>& taulaCalefaccion2()
{
    // Binds Necesidad, the one member that taulaCalefaccion leaves out.
    static const db::records::RecordTable<R> taula{
        QStringLiteral("Calefaccion2"),
        kClau,
        {C::numbered("Necesidad", &R::Necesidad, kFilesCalefaccio)}};
    return taula;
}

void IniciarCalculoCalefaccion()
{
    ErrorScope scope;
    gCalculCalefaccion = 0;
    gCalefaccion = CalculoCalefaccion{};
    MostrarError(Wording::Spanish, kTituloCargarRite);
}

void CargarCalefaccion(db::Connection& cn, qint16 IdProyecto, qint16 TipoP)
{
    ErrorScope scope;
    // Reset first: a project without one of its rows never shows (nor saves as
    // its own) what the project opened before it held.
    gCalefaccion = CalculoCalefaccion{};
    if (taulaCalefaccion().load(cn, gCalefaccion, {IdProyecto, TipoP}) == db::records::RowLoad::One)
        gCalculCalefaccion = -1;
    // Read whatever the first load gave, and its result is not looked at: a project with only this
    // row gets its needs but not the flag.
    taulaCalefaccion2().load(cn, gCalefaccion, {IdProyecto, TipoP});
    MostrarError(Wording::Catalan, kTituloCargarRite);
}

bool GrabarCalefaccion(db::Connection& cn, qint16 IdProyecto, qint16 TipoP, bool box)
{
    bool ok = false;
    const auto grabar = [&] { ok = escriure(cn, IdProyecto, TipoP); };
    if (!box)
        return forwardingFailure(grabar) && ok;
    ErrorScope scope;
    grabar();
    ok = ok && !scope.pending();
    MostrarError(Wording::Catalan, kTituloGrabarRite);
    return ok;
}

} // namespace vorlu
