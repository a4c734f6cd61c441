/*
 * Converts between QDate and day-first text. One pattern splits the text, the length of its first
 * part decides between day first and year first, and QDate checks the result. CDate turns a
 * missing date into a runtime error.
 */
#include "platform/vb/VbDate.h"

#include <QRegularExpression>

#include "platform/error/ErrorScope.h"

namespace vorlu::vb {

QString dateText(const QDate& date)
{
    if (!date.isValid())
        return {};
    return QStringLiteral("%1/%2/%3")
        .arg(date.day(), 2, 10, QLatin1Char('0'))
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.year(), 4, 10, QLatin1Char('0'));
}

std::optional<QDate> parseDate(const QString& text)
{
    // The back-reference demands the same separator twice, so "1/2-2020" does not match. The last
    // part is optional: "1.5" reads as 1 May.
    static const QRegularExpression shape(
        QStringLiteral("^\\s*(\\d{1,4})([/.-])(\\d{1,2})(?:\\2(\\d{1,4}))?\\s*$"));
    const QRegularExpressionMatch m = shape.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const QString first = m.captured(1);
    const QString yearText = m.captured(4);
    int day = 0;
    int month = m.captured(3).toInt();
    int year = 0;
    // A year in front needs a day at the end, so "2020/5" is refused.
    if (first.size() == 4) {
        // Year first.
        if (yearText.isEmpty() || yearText.size() > 2)
            return std::nullopt;
        year = first.toInt();
        day = yearText.toInt();
    } else {
        if (first.size() > 2)
            return std::nullopt;
        day = first.toInt();
        if (yearText.isEmpty()) {
            // "29/2" is therefore a date only while the current year is a leap year.
            year = QDate::currentDate().year();
        } else if (yearText.size() <= 2) {
            const int yy = yearText.toInt();
            year = yy < 30 ? 2000 + yy : 1900 + yy;
        } else if (yearText.size() == 4) {
            year = yearText.toInt();
        } else {
            return std::nullopt;
        }
    }
    // QDate does not roll 31/02 over into March; it becomes invalid.
    const QDate date(year, month, day);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

QDate CDate(const QString& text)
{
    const std::optional<QDate> date = parseDate(text);
    if (!date) {
        raiseRuntimeError(err::TypeMismatch);
        return {};
    }
    return *date;
}

} // namespace vorlu::vb
