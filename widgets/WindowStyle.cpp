#include "widgets/WindowStyle.h"

namespace vorlu {

QFont tahoma(qreal pointSize, bool bold)
{
    QFont font(QStringLiteral("Tahoma"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

int tw(int twips)
{
    return qRound(twips / 15.0);
}

QRect twRect(int left, int top, int width, int height)
{
    return {tw(left), tw(top), tw(width), tw(height)};
}

} // namespace vorlu
