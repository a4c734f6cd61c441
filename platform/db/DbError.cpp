#include "platform/db/DbError.h"

#include "platform/error/ErrorScope.h"

#include <QRegularExpression>
#include <sqlite3.h>

namespace vorlu::db {

namespace dbtext {

QString fileNotFound(const QString& path)
{
    return QStringLiteral("No se pudo encontrar el archivo '%1'.").arg(path);
}

QString notADatabase(const QString& path)
{
    return QStringLiteral("No se reconoce el formato de la base de datos '%1'.").arg(path);
}

QString inUse(const QString& path)
{
    return QStringLiteral("La base de dades '%1' està en ús per un altre programa. Tanqui aquest programa i "
                          "torni-ho a provar.")
        .arg(path);
}

QString objectClosed()
{
    return QStringLiteral("La operación no está permitida si el objeto está cerrado.");
}

QString itemNotFound()
{
    return QStringLiteral(
        "No se encontró el elemento en la colección correspondiente al nombre o número solicitado.");
}

QString noTable(const QString& table)
{
    return QStringLiteral("No se encuentra la tabla o consulta de entrada '%1'.").arg(table);
}

QString tableExists(const QString& table)
{
    return QStringLiteral("La tabla '%1' ya existe.").arg(table);
}

QString fieldExists(const QString& field, const QString& table)
{
    return QStringLiteral("El campo '%1' ya existe en la tabla '%2'.").arg(field, table);
}

QString noField(const QString& field, const QString& table)
{
    return QStringLiteral("No se encuentra el campo '%1' en la tabla '%2'.").arg(field, table);
}

QString noIndex()
{
    return QStringLiteral("No se encuentra la tabla o la restricción.");
}

QString indexExists(const QString& index)
{
    return QStringLiteral("Ya existe el índice '%1'.").arg(index);
}

QString primaryKeyExists()
{
    return QStringLiteral("Ya existe la clave principal.");
}

QString fieldInIndex()
{
    return QStringLiteral(
        "No se puede eliminar un campo que forma parte de un índice o que es necesario para "
        "las relaciones del sistema.");
}

QString duplicateValues()
{
    return QStringLiteral(
        "Los cambios solicitados en la tabla no se realizaron correctamente porque crearían valores "
        "duplicados "
        "en el índice, clave principal o relación. Cambie los datos en el campo o los campos que contienen "
        "datos duplicados, quite el índice o vuelva a definirlo para permitir entradas duplicadas e "
        "inténtelo "
        "de nuevo.");
}

QString nullInKey()
{
    return QStringLiteral("El índice o la clave principal no puede contener un valor Null.");
}

QString requiredNull(const QString& tableDotField)
{
    return QStringLiteral("El campo '%1' no puede contener un valor Null porque la propiedad Requerido para "
                          "este campo está establecida a True. Escriba un valor en este campo.")
        .arg(tableDotField);
}

QString conversionFailed()
{
    return QStringLiteral("Error de conversión de tipo de datos.");
}

QString syntaxError(const QString& statementKind)
{
    return QStringLiteral("Error de sintaxis en la instrucción %1.").arg(statementKind);
}

QString textAfterEnd()
{
    return QStringLiteral("Se encontraron caracteres después del final de la instrucción SQL.");
}

QString readOnly()
{
    return QStringLiteral("La operación debe usar una consulta actualizable.");
}

QString missingValue()
{
    return QStringLiteral("No se han especificado valores para algunos de los parámetros requeridos.");
}

} // namespace dbtext

void reportSqlite(sqlite3* db, int rc)
{
    const QString message =
        db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
    const int extended = db ? sqlite3_extended_errcode(db) : rc;
    static const QRegularExpression noSuchTable(QStringLiteral("^no such table: (?:\\w+\\.)?(.+)$"));
    static const QRegularExpression noSuchColumn(QStringLiteral("^no such column: "));
    static const QRegularExpression notNull(QStringLiteral("^NOT NULL constraint failed: (.+)$"));

    switch (extended) {
    case SQLITE_CONSTRAINT_PRIMARYKEY:
    case SQLITE_CONSTRAINT_UNIQUE:
        raiseError(err::DbIntegrity, dbtext::duplicateValues());
        return;
    case SQLITE_CONSTRAINT_NOTNULL: {
        const QRegularExpressionMatch m = notNull.match(message);
        raiseError(err::DbIntegrity, dbtext::requiredNull(m.hasMatch() ? m.captured(1) : QString()));
        return;
    }
    default:
        break;
    }
    if ((extended & 0xff) == SQLITE_READONLY) {
        raiseError(err::DbCannotOpen, dbtext::readOnly());
        return;
    }
    if ((extended & 0xff) == SQLITE_NOTADB) {
        raiseError(err::DbCannotOpen, message);
        return;
    }
    if (const QRegularExpressionMatch m = noSuchTable.match(message); m.hasMatch()) {
        raiseError(err::DbNoTable, dbtext::noTable(m.captured(1)));
        return;
    }
    if (noSuchColumn.match(message).hasMatch()) {
        raiseError(dberr::MissingValue, dbtext::missingValue());
        return;
    }
    if (message.contains(QLatin1String("syntax error")) ||
        message.contains(QLatin1String("incomplete input"))) {
        raiseError(err::DbErrorsInCommand, message);
        return;
    }
    raiseError(err::DbCannotOpen, message);
}

void reportNotOpen()
{
    raiseError(err::DbNotOpen, dbtext::objectClosed());
}

} // namespace vorlu::db
