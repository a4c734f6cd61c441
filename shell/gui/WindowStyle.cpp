/*
 * Builds Tahoma fonts by point size and converts twips to whole pixels, 15 to one.
 */
#include "shell/gui/WindowStyle.h"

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

} // namespace vorlu
