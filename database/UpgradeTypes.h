/*
 * Supplies the part of a column definition that follows the column's name: the type, its length
 * and any key, default or compression clause. Being inline, each constant is one object shared by
 * every source file that includes the header.
 */
#pragma once

#include <QString>

// The Jet type phrases of the upgrade statements, exactly as the statements
// write them.
namespace vorlu::upgrade_types {

// A row inserted without a key gets 0, and since the key is unique a second such row is refused,
// so inserts have to state their own.
inline const QString kKeyLong = QStringLiteral("LONG PRIMARY KEY UNIQUE DEFAULT 0");
inline const QString kLogical = QStringLiteral("LOGICAL");
inline const QString kDouble = QStringLiteral("DOUBLE");
// Differs from kDouble when an insert leaves the column out: 0 here, Null there.
inline const QString kDouble0 = QStringLiteral("DOUBLE DEFAULT 0");
inline const QString kLong = QStringLiteral("LONG");
inline const QString kLong0 = QStringLiteral("LONG DEFAULT 0");
inline const QString kShort0 = QStringLiteral("SHORT DEFAULT 0");
inline const QString kSmallint = QStringLiteral("SMALLINT");
inline const QString kPlainText7 = QStringLiteral("TEXT(7)");
inline const QString kPlainText50 = QStringLiteral("TEXT(50)");
inline const QString kPlainText255 = QStringLiteral("TEXT(255)");
inline const QString kText4 = QStringLiteral("TEXT(4) WITH COMPRESSION");
inline const QString kText5 = QStringLiteral("TEXT(5) WITH COMPRESSION");
inline const QString kText20 = QStringLiteral("TEXT(20) WITH COMPRESSION");
inline const QString kText50 = QStringLiteral("TEXT(50) WITH COMPRESSION");
inline const QString kText100 = QStringLiteral("TEXT(100) WITH COMPRESSION");
inline const QString kText255 = QStringLiteral("TEXT(255) WITH COMPRESSION");
inline const QString kChar5C = QStringLiteral("CHAR(5) WITH COMPRESSION");
inline const QString kChar20C = QStringLiteral("CHAR(20) WITH COMPRESSION");
inline const QString kChar100C = QStringLiteral("CHAR(100) WITH COMPRESSION");

} // namespace vorlu::upgrade_types
