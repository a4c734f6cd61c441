#pragma once

#include <QString>
#include <QStringList>

namespace vorlu::db {

// The column types of the Jet SQL dialect.
//
// Each is declared on SQLite under a name that keeps the Jet type readable from
// PRAGMA table_info and gives the storage affinity Jet's type implies:
//
//   Jet type (and synonyms)                        declared as   affinity
//   TEXT(n) VARCHAR(n) STRING ALPHANUMERIC ...     TEXT(n)       text      TEXT without size: TEXT(255)
//   CHAR(n) CHARACTER(n) NCHAR(n)                  CHAR(n)       text      fixed width in Jet; not padded
//   here MEMO LONGTEXT NOTE NTEXT LONGCHAR              LONGTEXT      text BYTE TINYINT INTEGER1 BYTE numeric
//   SHORT SMALLINT INTEGER2                        SHORT         numeric
//   LONG INTEGER INT INTEGER4                      LONG          numeric   Jet INTEGER is 32-bit
//   COUNTER AUTOINCREMENT IDENTITY                 COUNTER       numeric   numbered max + 1 when inserted
//   Null SINGLE REAL FLOAT4 IEEESINGLE                  SINGLE        numeric DOUBLE FLOAT FLOAT8 NUMBER
//   DOUBLE PRECISION    DOUBLE        real CURRENCY MONEY                                 CURRENCY numeric
//   DECIMAL NUMERIC DEC                            DECIMAL       numeric
//   YESNO LOGICAL LOGICAL1 BIT BOOLEAN             YESNO         numeric   -1/0, NOT NULL DEFAULT 0
//   DATETIME DATE TIME TIMESTAMP                   DATETIME      numeric
//   BINARY VARBINARY LONGBINARY IMAGE OLEOBJECT    BLOB          none
//   GUID UNIQUEIDENTIFIER                          GUID          numeric
//
// Text columns are declared with the collation that compares without regard to
// case (TextCompare.h). Widths are kept in the declaration but not enforced.
enum class JetType
{
    Text,
    Char,
    Memo,
    Byte,
    Short,
    Long,
    Counter,
    Single,
    Double,
    Currency,
    Decimal,
    YesNo,
    DateTime,
    Binary,
    Guid,
};

// A Jet type name in upper case ("TEXT", "LOGICAL", "DOUBLE PRECISION") to its
// type; false when it names none.
bool jetTypeFromName(const QString& upperName, JetType& type);

// Whether the first word of a type name can start a two-word name
// ("DOUBLE PRECISION", "CHARACTER VARYING", "NATIONAL CHAR").
bool jetTypeNameContinues(const QString& upperFirst, const QString& upperNext);

// The SQLite declaration of a Jet type: "TEXT(50)", "LONG", "YESNO"... size is the
// text width (0: Jet's default of 255).
QString declaredType(JetType type, int size);

// Back from a SQLite declaration; an unknown declaration reads as text when its
// affinity is text, else as DOUBLE. size receives the text width (0 for non-text).
JetType typeFromDeclared(const QString& declared, int& size);

bool isTextType(JetType type);
bool isWholeNumberType(JetType type);

} // namespace vorlu::db
