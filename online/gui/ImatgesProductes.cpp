/*
 * Paints the sharing dialog's icons with QPainter rather than loading image files. Both public
 * functions give pictures::sharedIcon a key and a function that draws the icon, and each drawing
 * is made at two sizes for QIcon to choose from. The order of the product list matters, because an
 * installed program refers to its icon by position.
 */
#include "online/gui/ImatgesProductes.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include "widgets/Pictures.h"

namespace vorlu::imatges {

namespace {

// A rounded tile in the product's colour with its initial, at 16 and 32 pixels.
QIcon rajola(const QColor& fons, QChar inicial)
{
    QIcon icon;
    for (const int mida : {16, 32}) {
        QPixmap pm(mida, mida);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        // The half-pixel inset puts the 1-pixel outline on whole pixels: at size 16 the rectangle
        // runs from 0.5 to 15.5, so the stroke covers 0 to 16.
        const QRectF r(0.5, 0.5, mida - 1.0, mida - 1.0);
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0, fons.lighter(135));
        g.setColorAt(1, fons);
        p.setPen(QPen(fons.darker(150), 1));
        p.setBrush(g);
        p.drawRoundedRect(r, mida * 0.2, mida * 0.2);
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setBold(true);
        f.setPixelSize(int(mida * 0.68));
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(r, Qt::AlignCenter, QString(inicial));
        p.end();
        icon.addPixmap(pm);
    }
    return icon;
}

QIcon dibuixaExportarTots()
{
    QIcon icon;
    for (const int mida : {24, 48}) {
        QPixmap pm(mida, mida);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        // What follows is in units of a 24 by 24 grid; at 48 the scale is 2, so the outlines
        // double in width as well.
        p.scale(mida / 24.0, mida / 24.0);
        // Three stacked cards and an arrow leaving them.
        p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1));
        // Back to front: the card at (6.5, 4.5) comes first and the white one at (2.5, 8.5) last,
        // over the others.
        for (int i = 2; i >= 0; --i) {
            p.setBrush(i == 0 ? QColor(0xff, 0xff, 0xff) : QColor(0xd8, 0xe4, 0xf4));
            p.drawRoundedRect(QRectF(2.5 + i * 2, 8.5 - i * 2, 11, 13), 1.5, 1.5);
        }
        QPainterPath fletxa;
        fletxa.moveTo(9, 15);
        fletxa.lineTo(17, 15);
        fletxa.lineTo(17, 12);
        fletxa.lineTo(22.5, 16.5);
        fletxa.lineTo(17, 21);
        fletxa.lineTo(17, 18);
        fletxa.lineTo(9, 18);
        fletxa.closeSubpath();
        p.setPen(QPen(QColor(0x1c, 0x6e, 0x2c), 1));
        p.setBrush(QColor(0x3c, 0xb0, 0x4c));
        p.drawPath(fletxa);
        p.end();
        icon.addPixmap(pm);
    }
    return icon;
}

} // namespace

QList<QIcon> iconesProductes()
{
    const auto compartida = [](const QColor& fons, QChar inicial) {
        // Only the initial tells the keys apart, not the colour. Both are captured by value, so
        // the drawing function does not depend on this call's arguments.
        return pictures::sharedIcon(QStringLiteral("producte/") + inicial, [=] { return rajola(fons, inicial); });
    };
    return {
        compartida(QColor(0x1f, 0x5f, 0xbf), QLatin1Char('M')), // MirboCat
        compartida(QColor(0x80, 0x80, 0x80), QLatin1Char('K')), // spare
        compartida(QColor(0xe0, 0x7b, 0x10), QLatin1Char('O')), // Orvo
        compartida(QColor(0x2e, 0x8b, 0x3e), QLatin1Char('T')), // Tundo
        compartida(QColor(0xc0, 0x2a, 0x2a), QLatin1Char('V')), // VorluCat
    };
}

QIcon exportarTots()
{
    return pictures::sharedIcon(QStringLiteral("exportarTots"), &dibuixaExportarTots);
}

} // namespace vorlu::imatges
