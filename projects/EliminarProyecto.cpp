/*
 * Removes a project's rows from the tables of its certificate kind. borrados only builds the list
 * of bound DELETE statements for a kind and number; EliminarProyecto runs them in order under one
 * write transaction and commits after the last one succeeds.
 */
#include "projects/EliminarProyecto.h"

#include <QStringList>
#include <QVariantList>

#include "core/CertificateTypes.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

namespace vorlu {

namespace {

struct Borrado
{
    QString sql;
    QVariantList params;
};

const QStringList kCalculos = {
    QStringLiteral("ACSSolar"),    QStringLiteral("Calefaccion"),  QStringLiteral("Calefaccion2"),
    QStringLiteral("Generadores"), QStringLiteral("Generadores2"), QStringLiteral("Generadores3"),
};

QList<Borrado> borrados(qint16 tipo, qint16 numero)
{
    QList<Borrado> lista;
    const auto tablas = [&](std::initializer_list<const char*> nombres) {
        for (const char* t : nombres)
            lista.append({QStringLiteral("DELETE FROM %1 WHERE IdProyecto = ?").arg(QLatin1String(t)), {numero}});
    };
    // These tables hold calculations of several kinds under the same project number, so condicion
    // also narrows on TipoP. The number is bound first because its placeholder comes first:
    // project 7 of kind 2 binds 7, 2, -2.
    const auto calculos = [&](const QString& condicion, const QVariantList& tipos) {
        for (const QString& t : kCalculos)
            lista.append({QStringLiteral("DELETE FROM %1 WHERE IdProyecto = ? AND %2").arg(t, condicion),
                          QVariantList{numero} + tipos});
    };
    switch (tipo) {
    case tipus::ITEAntic:
        tablas({"Rite", "Rite2"});
        calculos(QStringLiteral("TipoP = ?"), {tipus::ITEAntic});
        break;
    case tipus::ITE:
    case tipus::ITESenseSolar:
        tablas({"RiteES", "RiteES2", "RiteES3"});
        calculos(QStringLiteral("TipoP IN (?, ?)"), {tipus::ITE, tipus::ITESenseSolar});
        break;
    case tipus::Manteniment:
        tablas({"Mante", "Mante2", "Mante3"});
        break;
    case tipus::Petrolis:
        tablas({"Petroleos"});
        break;
    case tipus::Siete:
        tablas({"Siete"});
        break;
    case tipus::Frigo:
        tablas({"Frigo"});
        // The systems refer to their project through IdProyectoF, so the tablas helper, which
        // filters on IdProyecto, cannot build this one.
        lista.append({QStringLiteral("DELETE FROM FrigoProves WHERE IdProyectoF = ?"), {numero}});
        break;
    default:
        break;
    }
    return lista;
}

} // namespace

bool EliminarProyecto(db::Connection& cn, qint16 tipo, qint16 numero)
{
    const QList<Borrado> lista = borrados(tipo, numero);
    // An unknown kind counts as done, without taking the write lock.
    if (lista.isEmpty())
        return true;
    // A half-deleted project would leave rows that the next project given its
    // number inherits.
    db::Transaction tr(cn, db::Transaction::Lock::Write);
    if (!tr.active())
        return false;
    // The first failure leaves before the commit, so the deletes already run are not kept.
    for (const Borrado& b : lista)
        if (!cn.execute(b.sql, b.params))
            return false;
    return tr.commit();
}

} // namespace vorlu
