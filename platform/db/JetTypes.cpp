/*
 * Maps column type names to JetType and back through the declarations stored in SQLite. One table
 * of upper-case names serves both the lookup of names in Jet SQL and the reading of declarations.
 * declaredType and typeFromDeclared must stay a pair: each declaration the first one writes has to
 * be read back by the second as the same type. Declarations that are not in the table fall back to
 * a guess from the words they contain.
 */
#include "platform/db/JetTypes.h"

#include <QHash>
#include <QRegularExpression>

namespace vorlu::db {

namespace {

// Built on the first call and shared afterwards. Keys are in upper case with exactly one space
// between words, and lookups match them exactly. REAL is a Single here while FLOAT is a Double,
// and INTEGER means Long. BLOB is no Jet name and is absent, so typeFromDeclared handles it
// separately.
const QHash<QString, JetType>& typeNames()
{
    static const QHash<QString, JetType> names = {
        {QStringLiteral("TEXT"), JetType::Text},
        {QStringLiteral("VARCHAR"), JetType::Text},
        {QStringLiteral("NVARCHAR"), JetType::Text},
        {QStringLiteral("STRING"), JetType::Text},
        {QStringLiteral("ALPHANUMERIC"), JetType::Text},
        {QStringLiteral("CHARACTER VARYING"), JetType::Text},
        {QStringLiteral("NATIONAL CHARACTER VARYING"), JetType::Text},
        {QStringLiteral("NATIONAL CHAR VARYING"), JetType::Text},
        {QStringLiteral("CHAR"), JetType::Char},
        {QStringLiteral("CHARACTER"), JetType::Char},
        {QStringLiteral("NCHAR"), JetType::Char},
        {QStringLiteral("NATIONAL CHAR"), JetType::Char},
        {QStringLiteral("NATIONAL CHARACTER"), JetType::Char},
        {QStringLiteral("MEMO"), JetType::Memo},
        {QStringLiteral("LONGTEXT"), JetType::Memo},
        {QStringLiteral("LONGCHAR"), JetType::Memo},
        {QStringLiteral("NOTE"), JetType::Memo},
        {QStringLiteral("NTEXT"), JetType::Memo},
        {QStringLiteral("BYTE"), JetType::Byte},
        {QStringLiteral("TINYINT"), JetType::Byte},
        {QStringLiteral("INTEGER1"), JetType::Byte},
        {QStringLiteral("SHORT"), JetType::Short},
        {QStringLiteral("SMALLINT"), JetType::Short},
        {QStringLiteral("INTEGER2"), JetType::Short},
        {QStringLiteral("LONG"), JetType::Long},
        {QStringLiteral("INT"), JetType::Long},
        {QStringLiteral("INTEGER"), JetType::Long},
        {QStringLiteral("INTEGER4"), JetType::Long},
        {QStringLiteral("COUNTER"), JetType::Counter},
        {QStringLiteral("AUTOINCREMENT"), JetType::Counter},
        {QStringLiteral("IDENTITY"), JetType::Counter},
        {QStringLiteral("SINGLE"), JetType::Single},
        {QStringLiteral("REAL"), JetType::Single},
        {QStringLiteral("FLOAT4"), JetType::Single},
        {QStringLiteral("IEEESINGLE"), JetType::Single},
        {QStringLiteral("DOUBLE"), JetType::Double},
        {QStringLiteral("DOUBLE PRECISION"), JetType::Double},
        {QStringLiteral("FLOAT"), JetType::Double},
        {QStringLiteral("FLOAT8"), JetType::Double},
        {QStringLiteral("IEEEDOUBLE"), JetType::Double},
        {QStringLiteral("NUMBER"), JetType::Double},
        {QStringLiteral("CURRENCY"), JetType::Currency},
        {QStringLiteral("MONEY"), JetType::Currency},
        {QStringLiteral("DECIMAL"), JetType::Decimal},
        {QStringLiteral("NUMERIC"), JetType::Decimal},
        {QStringLiteral("DEC"), JetType::Decimal},
        {QStringLiteral("YESNO"), JetType::YesNo},
        {QStringLiteral("LOGICAL"), JetType::YesNo},
        {QStringLiteral("LOGICAL1"), JetType::YesNo},
        {QStringLiteral("BIT"), JetType::YesNo},
        {QStringLiteral("BOOLEAN"), JetType::YesNo},
        {QStringLiteral("DATETIME"), JetType::DateTime},
        {QStringLiteral("DATE"), JetType::DateTime},
        {QStringLiteral("TIME"), JetType::DateTime},
        {QStringLiteral("TIMESTAMP"), JetType::DateTime},
        {QStringLiteral("BINARY"), JetType::Binary},
        {QStringLiteral("VARBINARY"), JetType::Binary},
        {QStringLiteral("BINARY VARYING"), JetType::Binary},
        {QStringLiteral("LONGBINARY"), JetType::Binary},
        {QStringLiteral("IMAGE"), JetType::Binary},
        {QStringLiteral("GENERAL"), JetType::Binary},
        {QStringLiteral("OLEOBJECT"), JetType::Binary},
        {QStringLiteral("GUID"), JetType::Guid},
        {QStringLiteral("UNIQUEIDENTIFIER"), JetType::Guid},
    };
    return names;
}

} // namespace

// The caller must pass upper case; "text" would not be found. type is written only on success, so
// a default set beforehand survives a miss.
bool jetTypeFromName(const QString& upperName, JetType& type)
{
    const auto it = typeNames().constFind(upperName);
    if (it == typeNames().constEnd())
        return false;
    type = it.value();
    return true;
}

// Can be asked again with the words joined so far, which is how three-word names are reached:
// "NATIONAL" with "CHARACTER" is true, then "NATIONAL CHARACTER" with "VARYING" is true. "LONG"
// with "TEXT" is false, since only the single word LONGTEXT is a name.
bool jetTypeNameContinues(const QString& upperFirst, const QString& upperNext)
{
    return typeNames().contains(upperFirst + QLatin1Char(' ') + upperNext) ||
           (upperFirst == QLatin1String("NATIONAL") &&
            (upperNext == QLatin1String("CHAR") || upperNext == QLatin1String("CHARACTER"))) ||
           (upperFirst.startsWith(QLatin1String("NATIONAL ")) && upperNext == QLatin1String("VARYING"));
}

// SQLite derives a column's affinity from words inside these strings: LONGTEXT contains TEXT and
// stores text, while LONG contains none of its keywords and is numeric. Changing a string
// therefore changes how values are stored, and typeFromDeclared must still recognise it in
// existing databases.
QString declaredType(JetType type, int size)
{
    // Only Text and Char use the width; zero or a negative size becomes 255.
    const int width = size > 0 ? size : 255;
    switch (type) {
    case JetType::Text:
        return QStringLiteral("TEXT(%1)").arg(width);
    case JetType::Char:
        return QStringLiteral("CHAR(%1)").arg(width);
    case JetType::Memo:
        return QStringLiteral("LONGTEXT");
    case JetType::Byte:
        return QStringLiteral("BYTE");
    case JetType::Short:
        return QStringLiteral("SHORT");
    case JetType::Long:
        return QStringLiteral("LONG");
    case JetType::Counter:
        return QStringLiteral("COUNTER");
    case JetType::Single:
        return QStringLiteral("SINGLE");
    case JetType::Double:
        return QStringLiteral("DOUBLE");
    case JetType::Currency:
        return QStringLiteral("CURRENCY");
    case JetType::Decimal:
        return QStringLiteral("DECIMAL");
    case JetType::YesNo:
        return QStringLiteral("YESNO");
    case JetType::DateTime:
        return QStringLiteral("DATETIME");
    case JetType::Binary:
        return QStringLiteral("BLOB");
    case JetType::Guid:
        return QStringLiteral("GUID");
    }
    // Reached only for a value outside the enum, as the switch covers every member.
    return QStringLiteral("TEXT(255)");
}

// Tries the name table first, then BLOB, then the words in the declaration. TEXT(50) gives Text
// with size 50, and DECIMAL(10,2) gives Decimal with size 0.
JetType typeFromDeclared(const QString& declared, int& size)
{
    // Captures the name, made of letters and spaces, and the first number in the parentheses.
    // Whatever follows that number, such as a scale, is skipped. An empty declaration does not
    // match and ends up as Double.
    static const QRegularExpression sized(
        QStringLiteral("^\\s*([A-Za-z ]+?)\\s*(?:\\(\\s*(\\d+)[^)]*\\))?\\s*$"));
    size = 0;
    const QRegularExpressionMatch m = sized.match(declared);
    JetType type = JetType::Double;
    if (m.hasMatch() && declared.compare(QLatin1String("BLOB"), Qt::CaseInsensitive) != 0 &&
        jetTypeFromName(m.captured(1).toUpper(), type)) {
        // Memo is a text type but has no width, so its size stays 0. TEXT without a number reads
        // as 255, the same width declaredType writes for size 0.
        if (type == JetType::Text || type == JetType::Char)
            size = m.captured(2).isEmpty() ? 255 : m.captured(2).toInt();
        return type;
    }
    // This is how declaredType writes Binary, so the test is needed to get the type back.
    if (declared.compare(QLatin1String("BLOB"), Qt::CaseInsensitive) == 0)
        return JetType::Binary;
    // For names that are not Jet's: CLOB reads as Text with width 255, BIGINT as Long because it
    // contains INT, and anything without these words as Double.
    const QString upper = declared.toUpper();
    if (upper.contains(QLatin1String("CHAR")) || upper.contains(QLatin1String("TEXT")) ||
        upper.contains(QLatin1String("CLOB"))) {
        size = 255;
        return JetType::Text;
    }
    if (upper.contains(QLatin1String("INT")))
        return JetType::Long;
    return JetType::Double;
}

// Guid is not included, so code that treats it like text, as columnDefinitionSql does for the
// collation, must test for it as well.
bool isTextType(JetType type)
{
    return type == JetType::Text || type == JetType::Char || type == JetType::Memo;
}

// YesNo counts because it is stored as -1 or 0. Currency and Decimal do not, as they can hold
// fractions.
bool isWholeNumberType(JetType type)
{
    return type == JetType::Byte || type == JetType::Short || type == JetType::Long ||
           type == JetType::Counter || type == JetType::YesNo;
}

} // namespace vorlu::db
