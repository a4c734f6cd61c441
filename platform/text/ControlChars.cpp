/*
 * Tests single UTF-16 units against the control ranges and copies the rest; surrogates lie outside
 * those ranges, so pairs stay whole.
 */
#include "platform/text/ControlChars.h"

namespace vorlu {

bool esControlRefusat(QChar c)
{
    const char16_t u = c.unicode();
    return (u < 0x20 && u != u'\t') || (u >= 0x7f && u <= 0x9f);
}

QString senseControls(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text)
        if (!esControlRefusat(c) || c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            out += c;
    return out;
}

} // namespace vorlu
