#pragma once

#include "platform/db/JetTypes.h"

#include <QString>
#include <QStringView>
#include <QVariant>

namespace vorlu::db {

// A field value is a QVariant: invalid for Null, else a whole number (qint64 as
// read; any integer type or bool when written), a double, a QString or a
// QByteArray.

// The outcome of a conversion.
enum class Conversion
{
    Ok,
    Null,     // the value is Null: 94
    Mismatch, // of a kind that does not convert: 13
    Overflow, // out of the target's range: 6
};

// Reports a failed conversion with the runtime's number and text; Ok reports nothing.
void reportConversion(Conversion c);

// VB's conversions under the Spanish and Catalan regional settings (decimal
// comma, thousands point). Whole-number targets round halves to the even
// neighbour. Texts are read as regional numbers; booleans are -1 and 0.
Conversion toText(const QVariant& v, QString& out);   // CStr
Conversion toDouble(const QVariant& v, double& out);  // CDbl
Conversion toSingle(const QVariant& v, float& out);   // CSng
Conversion toInteger(const QVariant& v, qint16& out); // CInt
Conversion toLong(const QVariant& v, qint32& out);    // CLng
Conversion toBoolean(const QVariant& v, bool& out);   // CBool

// Numbers read and written as text use the regional helpers of platform/vb.

// The value a column of the given Jet type stores for v, as the provider converts
// an assignment: texts for text columns, -1/0 for Yes/No, whole numbers rounded
// for whole-number columns. Null stays Null.
Conversion toColumnValue(const QVariant& v, JetType type, QVariant& out);

// A stored value in the form the layer hands out: Null as an invalid QVariant,
// whole numbers as qint64, reals as double.
bool isNullValue(const QVariant& v);
// A number, whole or real (a Yes/No flag is none); a text is no number even
// when it is all digits (a telephone, a NIF, a postcode).
bool isNumberValue(const QVariant& v);

} // namespace vorlu::db
