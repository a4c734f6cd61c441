/*
 * Creates a base database file from the schema script and the reference rows. createBaseDatabase
 * builds under a temporary name, createBaseSchema runs the split statements and the inserts in one
 * transaction, and a rename publishes the finished file. Failures wait in an error scope until
 * they are turned into the caller's text.
 */
#include "database/BaseDatabase.h"

#include "database/ReferenceData.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "platform/error/ErrorScope.h"

#include <QFile>
#include <QFileInfo>

namespace vorlu {

QStringList baseSchemaStatements()
{
    QStringList statements;
    QString current;
    const QStringList lines = baseSchemaText().split(QLatin1Char('\n'));
    for (const QString& raw : lines) {
        QString line = raw;
        // Cuts at the first "--" even inside a quoted literal, so the script's literals must not
        // contain it.
        const qsizetype comment = line.indexOf(QLatin1String("--"));
        if (comment >= 0)
            line.truncate(comment);
        line = line.trimmed();
        if (line.isEmpty())
            continue;
        if (!current.isEmpty())
            current += QLatin1Char(' ');
        current += line;
        // A statement ends only where ";" closes a line; two statements written on one line would
        // come out as one.
        if (current.endsWith(QLatin1Char(';'))) {
            current.chop(1);
            statements.append(current.trimmed());
            current.clear();
        }
    }
    // Keeps a last statement that has no closing ";".
    if (!current.trimmed().isEmpty())
        statements.append(current.trimmed());
    return statements;
}

bool createBaseSchema(db::Connection& cn)
{
    db::Transaction transaction(cn);
    if (!transaction.active())
        return false;
    for (const QString& sql : baseSchemaStatements()) {
        if (!cn.execute(sql))
            return false;
    }
    if (!insertReferenceData(cn))
        return false;
    return transaction.commit();
}

bool createBaseDatabase(const QString& path, QString* error)
{
    auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    if (QFileInfo::exists(path))
        return fail(QStringLiteral("%1 already exists").arg(path));

    const QString building = path + QStringLiteral(".new");
    QFile::remove(building);
    {
        // The connection opens existing files only; this empty one it may build in.
        QFile file(building);
        if (!file.open(QIODevice::WriteOnly))
            return fail(QStringLiteral("cannot write %1: %2").arg(building, file.errorString()));
    }

    ErrorScope scope;
    bool ok = false;
    {
        db::Connection cn;
        // A file being built is thrown away when it fails, so it needs no rollback
        // journal on disk; the commit still writes it through.
        ok = cn.open(building, db::Connection::EmptyFile::Allow) && cn.executeNative(QStringLiteral("PRAGMA journal_mode = MEMORY")) &&
             createBaseSchema(cn);
        // Closed before the rename or removal below, which Windows can refuse for an open file.
        cn.close();
    }
    if (!ok) {
        const Failure f = scope.failure();
        // The failure has been copied into f; clearing it leaves the error text as the only
        // report.
        scope.clear();
        QFile::remove(building);
        return fail(QStringLiteral("%1, %2").arg(f.number).arg(f.description));
    }
    // QFile::rename does not overwrite, so a target that appeared during the build is kept and the
    // new file is dropped.
    if (!QFile::rename(building, path)) {
        QFile::remove(building);
        return fail(QStringLiteral("cannot move %1 to %2").arg(building, path));
    }
    return true;
}

} // namespace vorlu
