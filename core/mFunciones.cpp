/*
 * Character tests for numeric entry fields, and a filter that cuts a whole text down to number
 * characters; the decimal test extends the whole-number one.
 */
#include "core/mFunciones.h"

namespace vorlu {

namespace {
constexpr int kBackspace = 8;

bool isDigitCode(int code)
{
    return code >= '0' && code <= '9';
}
} // namespace

bool ValidarTeclaEntero(int keyAscii)
{
    return isDigitCode(keyAscii) || keyAscii == '-' || keyAscii == kBackspace;
}

bool ValidarTeclaDecimal(int keyAscii)
{
    return ValidarTeclaEntero(keyAscii) || keyAscii == ',';
}

QString FiltrarNumero(const QString& text)
{
    QString result;
    bool commaSeen = false;
    for (const QChar c : text) {
        if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.')) {
            // "12.5,3,4" gives "12.5,34": the second comma goes, the digits after it stay.
            result += c;
        } else if (c == QLatin1Char(',') && !commaSeen) {
            result += c;
            commaSeen = true;
        }
    }
    return result;
}

} // namespace vorlu
