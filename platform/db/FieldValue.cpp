/*
 * Converts field values between the kinds a QVariant may hold and the types VB and Jet columns
 * expect. kindOf() sorts a value into a few kinds, numberOf() makes a whole or real number of it,
 * and the numeric conversions build on that; toColumnValue() picks among them by column type.
 * Outcomes travel back as a Conversion, and raising a runtime error is left to reportConversion().
 * Results are written only when the outcome is Ok, so a caller's variable keeps its old value on
 * failure.
 */
#include "platform/db/FieldValue.h"

#include "platform/error/ErrorScope.h"
#include "platform/vb/VbNumber.h"

#include <cmath>
#include <limits>

namespace vorlu::db {

namespace {

enum class ValueKind
{
    Null,
    Whole,
    Real,
    Text,
    Other
};

// Sets whole for Whole and real for Real and leaves both alone for the other kinds, so only the
// one the result names may be read. The direct reads of the variant's storage are valid only
// because typeId() has matched that exact type.
ValueKind kindOf(const QVariant& v, qint64& whole, double& real)
{
    switch (v.typeId()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
        return ValueKind::Null;
    case QMetaType::LongLong:
        whole = *static_cast<const qint64*>(v.constData());
        return ValueKind::Whole;
    case QMetaType::Double:
        real = *static_cast<const double*>(v.constData());
        return ValueKind::Real;
    case QMetaType::QString:
        return ValueKind::Text;
    case QMetaType::Bool:
        // True is -1 in VB, so a flag used as a number gives -1 and not 1.
        whole = v.toBool() ? -1 : 0;
        return ValueKind::Whole;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        whole = v.toLongLong();
        return ValueKind::Whole;
    case QMetaType::ULongLong:
    case QMetaType::ULong: {
        const quint64 u = v.toULongLong();
        // A cast to qint64 would turn such a number negative. As a real it keeps its magnitude,
        // and the whole-number targets then answer Overflow.
        if (u > quint64(std::numeric_limits<qint64>::max())) {
            real = double(u);
            return ValueKind::Real;
        }
        whole = qint64(u);
        return ValueKind::Whole;
    }
    case QMetaType::Float:
        real = v.toDouble();
        return ValueKind::Real;
    default:
        return ValueKind::Other;
    }
}

// The variant must hold a QString, as its storage is read without a check.
const QString& textOf(const QVariant& v)
{
    return *static_cast<const QString*>(v.constData());
}

// The value as a number: whole when it is one, else real.
Conversion numberOf(const QVariant& v, bool& isWhole, qint64& whole, double& real)
{
    switch (kindOf(v, whole, real)) {
    case ValueKind::Null:
        return Conversion::Null;
    case ValueKind::Whole:
        isWhole = true;
        return Conversion::Ok;
    case ValueKind::Real:
        isWhole = false;
        return Conversion::Ok;
    case ValueKind::Text:
        // A text counts as real even when it spells a whole number; toWhole() then rounds it like
        // other reals.
        isWhole = false;
        if (const std::optional<double> n = vb::parseNumber(textOf(v))) {
            real = *n;
            return Conversion::Ok;
        }
        return Conversion::Mismatch;
    case ValueKind::Other:
        break;
    }
    return Conversion::Mismatch;
}

// low and high must lie within T's range, since the final cast to T is not checked again.
template <typename T> Conversion toWhole(const QVariant& v, T& out, qint64 low, qint64 high)
{
    bool isWhole = false;
    qint64 whole = 0;
    double real = 0;
    if (const Conversion c = numberOf(v, isWhole, whole, real); c != Conversion::Ok)
        return c;
    if (!isWhole) {
        // NaN must stop here: it would slip through both range comparisons below and make the cast
        // to qint64 undefined.
        if (!std::isfinite(real))
            return Conversion::Overflow;
        // Rounding comes before the range check. For a qint16, 32767.4 becomes 32767 and fits,
        // while 32767.5 becomes 32768 and overflows; 2.5 gives 2 and 3.5 gives 4.
        const double r = std::nearbyint(real); // the default rounding mode sends halves to even
        if (r < double(low) || r > double(high))
            return Conversion::Overflow;
        whole = qint64(r);
    }
    if (whole < low || whole > high)
        return Conversion::Overflow;
    out = T(whole);
    return Conversion::Ok;
}

} // namespace

void reportConversion(Conversion c)
{
    switch (c) {
    case Conversion::Ok:
        return;
    case Conversion::Null:
        raiseRuntimeError(err::InvalidNull);
        return;
    case Conversion::Mismatch:
        raiseRuntimeError(err::TypeMismatch);
        return;
    case Conversion::Overflow:
        raiseRuntimeError(err::Overflow);
        return;
    }
}

bool isNullValue(const QVariant& v)
{
    return v.typeId() == QMetaType::UnknownType || v.typeId() == QMetaType::Nullptr;
}

bool isNumberValue(const QVariant& v)
{
    qint64 whole = 0;
    double real = 0;
    const ValueKind k = kindOf(v, whole, real);
    // kindOf() files a flag under Whole, hence the separate test for Bool.
    return (k == ValueKind::Whole && v.typeId() != QMetaType::Bool) || k == ValueKind::Real;
}

Conversion toText(const QVariant& v, QString& out)
{
    qint64 whole = 0;
    double real = 0;
    switch (kindOf(v, whole, real)) {
    case ValueKind::Null:
        return Conversion::Null;
    case ValueKind::Whole:
        out = v.typeId() == QMetaType::Bool ? (whole ? QStringLiteral("Verdadero") : QStringLiteral("Falso"))
                                            : QString::number(whole);
        return Conversion::Ok;
    case ValueKind::Real:
        if (!std::isfinite(real))
            return Conversion::Overflow;
        out = vb::CStr(real);
        return Conversion::Ok;
    case ValueKind::Text:
        out = textOf(v);
        return Conversion::Ok;
    case ValueKind::Other:
        break;
    }
    return Conversion::Mismatch;
}

Conversion toDouble(const QVariant& v, double& out)
{
    bool isWhole = false;
    qint64 whole = 0;
    double real = 0;
    if (const Conversion c = numberOf(v, isWhole, whole, real); c != Conversion::Ok)
        return c;
    out = isWhole ? double(whole) : real;
    return Conversion::Ok;
}

Conversion toSingle(const QVariant& v, float& out)
{
    double d = 0;
    if (const Conversion c = toDouble(v, d); c != Conversion::Ok)
        return c;
    // Casting a finite double beyond float's range is undefined, so 1e39 answers Overflow;
    // infinity and NaN carry over as they are.
    if (std::isfinite(d) && std::fabs(d) > double(std::numeric_limits<float>::max()))
        return Conversion::Overflow;
    out = float(d);
    return Conversion::Ok;
}

Conversion toInteger(const QVariant& v, qint16& out)
{
    return toWhole(v, out, std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max());
}

Conversion toLong(const QVariant& v, qint32& out)
{
    return toWhole(v, out, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max());
}

Conversion toBoolean(const QVariant& v, bool& out)
{
    // Only the four words are settled here. Other texts go on as numbers, where zero is False and
    // the rest True; a text that is neither gives Mismatch.
    if (v.typeId() == QMetaType::QString) {
        const QString t = textOf(v).trimmed();
        if (t.compare(QLatin1String("Verdadero"), Qt::CaseInsensitive) == 0 ||
            t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) {
            out = true;
            return Conversion::Ok;
        }
        if (t.compare(QLatin1String("Falso"), Qt::CaseInsensitive) == 0 ||
            t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) {
            out = false;
            return Conversion::Ok;
        }
    }
    double d = 0;
    if (const Conversion c = toDouble(v, d); c != Conversion::Ok)
        return c;
    out = d != 0;
    return Conversion::Ok;
}

Conversion toColumnValue(const QVariant& v, JetType type, QVariant& out)
{
    // Tested first because the conversions below answer Conversion::Null, a failure. Whether the
    // column accepts a Null is not checked here.
    if (isNullValue(v)) {
        out = QVariant();
        return Conversion::Ok;
    }
    switch (type) {
    case JetType::Text:
    case JetType::Char:
    case JetType::Memo:
    case JetType::Guid: {
        QString s;
        const Conversion c = toText(v, s);
        if (c == Conversion::Ok)
            out = s;
        return c;
    }
    case JetType::Byte:
    case JetType::Short:
    case JetType::Long:
    case JetType::Counter: {
        const qint64 low = type == JetType::Byte ? 0 : type == JetType::Short ? -32768 : -2147483648LL;
        const qint64 high = type == JetType::Byte ? 255 : type == JetType::Short ? 32767 : 2147483647LL;
        // Kept as qint64 whatever the column's width, the form in which whole numbers are handed
        // out.
        qint64 w = 0;
        const Conversion c = toWhole(v, w, low, high);
        if (c == Conversion::Ok)
            out = w;
        return c;
    }
    case JetType::YesNo: {
        bool b = false;
        const Conversion c = toBoolean(v, b);
        if (c == Conversion::Ok)
            out = qint64(b ? -1 : 0);
        return c;
    }
    case JetType::Single: {
        // The detour through float drops the digits a Single cannot hold: 0.1 comes out as about
        // 0.100000001.
        float f = 0;
        const Conversion c = toSingle(v, f);
        if (c == Conversion::Ok)
            out = double(f);
        return c;
    }
    case JetType::Double:
    case JetType::Decimal:
    case JetType::Currency: {
        double d = 0;
        const Conversion c = toDouble(v, d);
        if (c != Conversion::Ok)
            return c;
        // Currency keeps four decimals: 1.23456 is scaled to 12345.6, rounded to 12346 and stored
        // as 1.2346.
        if (type == JetType::Currency)
            d = std::nearbyint(d * 10000.0) / 10000.0;
        out = d;
        return Conversion::Ok;
    }
    // Passed on unconverted, so the caller must supply the form the column stores.
    case JetType::DateTime:
    case JetType::Binary:
        out = v;
        return Conversion::Ok;
    }
    out = v;
    return Conversion::Ok;
}

} // namespace vorlu::db
