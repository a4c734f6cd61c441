/*
 * Decides whether a text fits its printed place by laying it out with QTextLayout and counting
 * lines. liniesImpreses splits the text at its line breaks and adds up each paragraph's wrapped
 * lines; capAlLloc compares the sum with the lines the place has.
 */
#include "widgets/hub/LlocImpres.h"

#include <QFont>
#include <QImage>
#include <QRegularExpression>
#include <QStringList>
#include <QTextLayout>
#include <QTextOption>

namespace vorlu {

namespace {

// The documents are laid out at 96 dots per inch whatever the screen.
QPaintDevice* dispositiuFull()
{
    static QImage imatge = [] {
        QImage i(1, 1, QImage::Format_RGB32);
        // 96 / 0.0254 is about 3779.5, so 3780 dots per metre.
        i.setDotsPerMeterX(qRound(96.0 / 0.0254));
        i.setDotsPerMeterY(qRound(96.0 / 0.0254));
        return i;
    }();
    return &imatge;
}

int liniesParagraf(const QString& paragraf, const QFont& font, double amplada)
{
    // A blank line between two paragraphs still takes room: "a", an empty line and "b" make 3
    // lines.
    if (paragraf.isEmpty())
        return 1;
    QTextLayout layout(paragraf, font, dispositiuFull());
    QTextOption opcio;
    opcio.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    opcio.setUseDesignMetrics(true);
    layout.setTextOption(opcio);
    int linies = 0;
    layout.beginLayout();
    for (QTextLine l = layout.createLine(); l.isValid(); l = layout.createLine()) {
        // The width must be set before the next createLine, which starts where this line ends.
        l.setLineWidth(amplada);
        ++linies;
    }
    layout.endLayout();
    return linies;
}

} // namespace

int liniesImpreses(const QString& text, double amplada, double punts)
{
    if (text.isEmpty())
        return 0;
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(punts);
    int linies = 0;
    QString t = text;
    // Otherwise the split would cut at both characters and count an extra empty line.
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    for (const QString& p : t.split(QRegularExpression(QStringLiteral("[\\n\\r\\x{2028}\\x{2029}]"))))
        linies += liniesParagraf(p, font, amplada);
    return linies;
}

bool capAlLloc(const QString& text, const LlocImpres& lloc)
{
    if (lloc.amplada <= 0)
        return true;
    return liniesImpreses(text, lloc.amplada, lloc.punts) <= lloc.linies;
}

} // namespace vorlu
