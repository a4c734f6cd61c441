/*
 * Paints toolbar icons, panel pictures and larger backdrops in code. A small picture is a plain
 * function that draws on a 32-unit grid; render runs it on a transparent pixmap, and
 * DrawnIconEngine does so for whatever size an icon is asked for. Finished icons and panel pixmaps
 * are kept in one store for the whole run, filled on first request and used without a lock, so
 * calls belong on the GUI thread. The drawing helpers leave pen and brush changed and the next
 * step sets its own, while paintMarker and paintBackdrop work on a caller's painter and restore
 * its state.
 */
#include "widgets/Pictures.h"

#include <cmath>
#include <map>
#include <tuple>
#include <QApplication>
#include <QFont>
#include <QHash>
#include <QIconEngine>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QStyle>
#include <QStyleOption>

namespace vorlu::pictures {

namespace {

// Every small picture is drawn on a 32 x 32 grid and scaled.
constexpr qreal kGrid = 32.0;

const QColor kInk(0x2f, 0x3e, 0x4e);
const QColor kPaper(0xff, 0xff, 0xff);
const QColor kPaperLine(0xa9, 0xb4, 0xc0);
const QColor kGreen(0x2e, 0x9e, 0x4f);
const QColor kBlue(0x2f, 0x6f, 0xb0);
const QColor kLightBlue(0x7a, 0x9c, 0xc6);
const QColor kRed(0xc8, 0x2a, 0x2a);

using Drawing = void (*)(QPainter&);

// The width is in grid units and shrinks or grows with the picture: 1.4 comes out as 0.7 pixels on
// a 16-pixel icon and 2.1 on a 48-pixel one.
QPen inkPen(qreal width = 1.4)
{
    return QPen(kInk, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A sheet with a folded top-right corner and ruled lines.
void sheet(QPainter& p, const QRectF& r, int lines = 4)
{
    // The fold takes 30% of the width, and the outline skips that corner so that the small
    // triangle drawn afterwards can fill it.
    const qreal fold = r.width() * 0.3;
    QPainterPath path;
    path.moveTo(r.topLeft());
    path.lineTo(r.right() - fold, r.top());
    path.lineTo(r.right(), r.top() + fold);
    path.lineTo(r.bottomRight());
    path.lineTo(r.bottomLeft());
    path.closeSubpath();
    p.setPen(inkPen());
    p.setBrush(kPaper);
    p.drawPath(path);
    QPainterPath corner;
    corner.moveTo(r.right() - fold, r.top());
    corner.lineTo(r.right() - fold, r.top() + fold);
    corner.lineTo(r.right(), r.top() + fold);
    p.setBrush(QColor(0xe4, 0xe9, 0xef));
    p.drawPath(corner);
    p.setPen(QPen(kPaperLine, 1.2, Qt::SolidLine, Qt::RoundCap));
    // Leaves one step and 3 more units free below the last line. For the 17 x 24 sheet of
    // drawCrear the fold is 5.1 and the step (24 - 5.1 - 3) / 5 = 3.18, so the first line lies at
    // 2.5 + 5.1 + 3.18 = 10.78 and the last at 20.32, above the sheet's end at 26.5.
    const qreal step = (r.height() - fold - 3) / (lines + 1);
    for (int i = 1; i <= lines; ++i) {
        const qreal y = r.top() + fold + step * i;
        // The last line stops 30% of the width earlier, like the end of a paragraph.
        p.drawLine(QPointF(r.left() + 3, y), QPointF(r.right() - 3 - (i == lines ? r.width() * 0.3 : 0), y));
    }
}

// A head and shoulders in proportion to size, with head as the centre of the head. The body's base
// lies 0.55 + 1.25 = 1.8 sizes below that centre and reaches 0.95 sizes to either side: at size
// 7.2 and head (12.5, 12) it spans x from 5.66 to 19.34 at y 24.96.
void person(QPainter& p, QPointF head, qreal size, const QColor& colour)
{
    p.setPen(QPen(colour.darker(130), 1.0));
    p.setBrush(colour);
    p.drawEllipse(head, size * 0.42, size * 0.42);
    QPainterPath body;
    const qreal top = head.y() + size * 0.55;
    const qreal w = size * 0.95;
    body.moveTo(head.x() - w, top + size * 1.25);
    body.cubicTo(head.x() - w, top - size * 0.05, head.x() + w, top - size * 0.05, head.x() + w,
                 top + size * 1.25);
    body.closeSubpath();
    p.drawPath(body);
}

void drawClients(QPainter& p)
{
    // The smaller figure goes first because the larger one overlaps it and has to end up in front.
    person(p, QPointF(21, 9), 6, kLightBlue);
    person(p, QPointF(12.5, 12), 7.2, kBlue);
}

void badge(QPainter& p, QPointF centre, qreal radius, const QColor& colour)
{
    p.setPen(QPen(colour.darker(125), 1.0));
    p.setBrush(colour);
    p.drawEllipse(centre, radius, radius);
}

void drawCrear(QPainter& p)
{
    sheet(p, QRectF(5, 2.5, 17, 24));
    badge(p, QPointF(23, 23), 7, kGreen);
    p.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(23, 19), QPointF(23, 27));
    p.drawLine(QPointF(19, 23), QPointF(27, 23));
}

// The centre and radius are those of the lens; the handle runs down to the right beyond them, so a
// caller must leave room there. With centre (19, 18) and radius 6.5 it ends near (28.4, 27.4),
// plus half its stroke.
void magnifier(QPainter& p, QPointF centre, qreal radius)
{
    p.setPen(QPen(QColor(0x5b, 0x44, 0x2c), radius * 0.55, Qt::SolidLine, Qt::RoundCap));
    // On the diagonal, 0.72 of the radius in both directions is about 1.02 radii from the centre,
    // so the handle starts at the rim and does not show through the lens as a bar.
    const qreal d = radius * 0.72;
    p.drawLine(centre + QPointF(d, d), centre + QPointF(d * 2.0, d * 2.0));
    p.setPen(QPen(kInk, radius * 0.28));
    QRadialGradient lens(centre - QPointF(radius * 0.3, radius * 0.3), radius * 1.2);
    // Both stops are partly transparent, which keeps the sheet underneath visible through the
    // glass.
    lens.setColorAt(0, QColor(0xff, 0xff, 0xff, 230));
    lens.setColorAt(1, QColor(0x9c, 0xc8, 0xee, 200));
    p.setBrush(lens);
    p.drawEllipse(centre, radius, radius);
}

void drawVeure(QPainter& p)
{
    sheet(p, QRectF(3.5, 2.5, 17, 24));
    magnifier(p, QPointF(19, 18), 6.5);
}

void drawImprimir(QPainter& p)
{
    p.setPen(inkPen());
    p.setBrush(kPaper);
    p.drawRect(QRectF(9, 3, 14, 10));
    QLinearGradient body(0, 11, 0, 24);
    body.setColorAt(0, QColor(0xa8, 0xb6, 0xc4));
    body.setColorAt(1, QColor(0x6f, 0x80, 0x91));
    p.setBrush(body);
    // The body is painted over the lower end of the first sheet, and the second sheet over the
    // body, so the paper seems to go in behind and come out in front. Changing this order breaks
    // that effect.
    p.drawRoundedRect(QRectF(3, 11, 26, 12), 2.5, 2.5);
    p.setBrush(kGreen);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(25, 15), 1.3, 1.3);
    p.setPen(inkPen());
    p.setBrush(kPaper);
    p.drawRect(QRectF(8.5, 18.5, 15, 11));
    p.setPen(QPen(kPaperLine, 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(11, 22), QPointF(21, 22));
    p.drawLine(QPointF(11, 25), QPointF(21, 25));
    p.drawLine(QPointF(11, 28), QPointF(17, 28));
}

void drawCroquis(QPainter& p)
{
    p.setPen(inkPen());
    p.setBrush(QColor(0xe8, 0xf2, 0xfc));
    p.drawRect(QRectF(3, 6, 22, 22));
    p.setPen(QPen(QColor(0x9c, 0xc0, 0xe4), 0.8));
    // Four lines in both directions cut the 22-unit square into five cells of 4.4: the verticals
    // stand at 7.4, 11.8, 16.2 and 20.6.
    for (int i = 1; i < 5; ++i) {
        p.drawLine(QPointF(3 + i * 4.4, 6), QPointF(3 + i * 4.4, 28));
        p.drawLine(QPointF(3, 6 + i * 4.4), QPointF(25, 6 + i * 4.4));
    }
    // The room being sketched.
    p.setPen(QPen(kBlue, 1.8, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    QPainterPath room;
    room.moveTo(7, 11);
    room.lineTo(19, 11);
    room.lineTo(19, 19);
    room.lineTo(14, 19);
    room.lineTo(14, 24);
    room.lineTo(7, 24);
    room.closeSubpath();
    p.drawPath(room);
    // The pencil.
    p.save();
    // The pencil is drawn upright around its own origin and then turned 45 degrees clockwise. Its
    // point, (0, 9) before the turn, lands near (16.6, 19.4), on the lower edge of the room;
    // moving either shape means adjusting the other.
    p.translate(23, 13);
    p.rotate(45);
    p.setPen(inkPen(1.0));
    p.setBrush(QColor(0xf2, 0xb8, 0x30));
    p.drawRect(QRectF(-2.6, -11, 5.2, 15));
    p.setBrush(QColor(0xf0, 0x9a, 0xa0));
    p.drawRect(QRectF(-2.6, -13.5, 5.2, 2.5));
    QPainterPath tip;
    tip.moveTo(-2.6, 4);
    tip.lineTo(2.6, 4);
    tip.lineTo(0, 9);
    tip.closeSubpath();
    p.setBrush(QColor(0xf3, 0xdc, 0xb4));
    p.drawPath(tip);
    p.restore();
}

void drawRemota(QPainter& p)
{
    p.setPen(inkPen());
    p.setBrush(QColor(0x44, 0x52, 0x61));
    p.drawRoundedRect(QRectF(2.5, 4, 27, 19), 2, 2);
    QLinearGradient screen(0, 6, 0, 21);
    screen.setColorAt(0, QColor(0x5d, 0xa9, 0xe9));
    screen.setColorAt(1, QColor(0x2a, 0x6d, 0xb5));
    p.setPen(Qt::NoPen);
    p.setBrush(screen);
    // Leaves a 2-unit frame of the dark casing around the screen.
    p.drawRect(QRectF(4.5, 6, 23, 15));
    p.setBrush(QColor(0x44, 0x52, 0x61));
    p.drawRect(QRectF(13, 23, 6, 3.5));
    p.drawRoundedRect(QRectF(9, 26.5, 14, 2.5), 1, 1);
    // Two arrows: the screen shared both ways.
    p.setPen(QPen(Qt::white, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(8, 11), QPointF(22, 11));
    p.drawPolyline(QPolygonF({QPointF(19, 8.5), QPointF(22, 11), QPointF(19, 13.5)}));
    p.drawLine(QPointF(24, 16), QPointF(10, 16));
    p.drawPolyline(QPolygonF({QPointF(13, 13.5), QPointF(10, 16), QPointF(13, 18.5)}));
}

// Angles follow Qt's arcs: degrees from three o'clock, counter-clockwise when positive. The box
// must be square, since the head is placed with half its width as the radius in both directions.
// The head reaches 5.5 units past the end of the arc, so the span has to leave room for it.
void arcArrow(QPainter& p, const QRectF& box, qreal startDeg, qreal spanDeg, const QColor& colour)
{
    QPainterPath arc;
    arc.arcMoveTo(box, startDeg);
    arc.arcTo(box, startDeg, spanDeg);
    p.setPen(QPen(colour, 3.2, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(arc);
    // Arrow head at the end of the arc, along its tangent.
    const qreal end = (startDeg + spanDeg) * M_PI / 180.0;
    const QPointF c = box.center();
    const qreal r = box.width() / 2;
    // The y axis points down while the angles turn counter-clockwise, hence the minus before the
    // sine. With start 100 and span 150 the end is at 250 degrees, and in the 22-unit box at (5,
    // 5) this point is about (12.2, 26.3).
    const QPointF tip(c.x() + r * std::cos(end), c.y() - r * std::sin(end));
    const qreal dir = spanDeg > 0 ? 1 : -1;
    // The derivative of the point on the circle, turned round for a negative span so that the head
    // points the way the arc was drawn. At 250 degrees it is about (0.94, 0.34), to the right and
    // slightly down, which puts the head's point near (17.4, 28.2).
    const QPointF tangent(-std::sin(end) * dir, -std::cos(end) * dir);
    const QPointF normal(std::cos(end), -std::sin(end));
    QPainterPath head;
    head.moveTo(tip + tangent * 5.5);
    head.lineTo(tip + normal * 4.2);
    head.lineTo(tip - normal * 4.2);
    head.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(head);
}

void drawActualitzar(QPainter& p)
{
    const QRectF box(5, 5, 22, 22);
    // The arcs cover 100 to 250 and 280 to 430 degrees, leaving two gaps of 30. A head 5.5 long on
    // a radius of 11 fills about 27 degrees of its gap, so a longer span would push it into the
    // other arrow.
    arcArrow(p, box, 100, 150, kGreen);
    arcArrow(p, box, 280, 150, QColor(0x23, 0x7a, 0x3d));
}

// The line widths and the highlight are fractions of r, so the same globe serves the toolbar icon
// and the much larger portal picture.
void globe(QPainter& p, QPointF c, qreal r)
{
    QRadialGradient sea(c - QPointF(r * 0.35, r * 0.35), r * 1.4);
    sea.setColorAt(0, QColor(0x8c, 0xc6, 0xf5));
    sea.setColorAt(1, QColor(0x1f, 0x62, 0xb0));
    p.setPen(QPen(QColor(0x1a, 0x4a, 0x80), r * 0.1));
    p.setBrush(sea);
    p.drawEllipse(c, r, r);
    p.setPen(QPen(QColor(255, 255, 255, 200), r * 0.08));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r * 0.45, r);
    p.drawLine(QPointF(c.x(), c.y() - r), QPointF(c.x(), c.y() + r));
    p.drawLine(QPointF(c.x() - r, c.y()), QPointF(c.x() + r, c.y()));
    const qreal dy = r * 0.55;
    // Half the length of a parallel at that height, by Pythagoras, so that its ends touch the rim.
    // For r = 13, dy is 7.15 and dx about 10.86.
    const qreal dx = std::sqrt(r * r - dy * dy);
    p.drawLine(QPointF(c.x() - dx, c.y() - dy), QPointF(c.x() + dx, c.y() - dy));
    p.drawLine(QPointF(c.x() - dx, c.y() + dy), QPointF(c.x() + dx, c.y() + dy));
}

void drawCanalEmpresa(QPainter& p)
{
    globe(p, QPointF(16, 16), 13);
}

void drawTramitGremis(QPainter& p)
{
    p.setPen(inkPen());
    p.setBrush(QColor(0xb0, 0x7a, 0x3a));
    p.drawRoundedRect(QRectF(5, 4, 22, 26), 2, 2);
    p.setBrush(kPaper);
    p.drawRect(QRectF(8, 7.5, 16, 20));
    p.setBrush(QColor(0x9a, 0xa6, 0xb2));
    p.drawRoundedRect(QRectF(11.5, 2, 9, 5), 1.5, 1.5);
    for (int i = 0; i < 3; ++i) {
        // The three rows lie at 12, 17.2 and 22.4, inside the paper that spans 7.5 to 27.5; a
        // fourth at 27.6 would fall off it.
        const qreal y = 12 + i * 5.2;
        p.setPen(QPen(kGreen, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({QPointF(10, y), QPointF(11.5, y + 1.6), QPointF(14, y - 1.4)}));
        p.setPen(QPen(kPaperLine, 1.3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(16, y), QPointF(22, y));
    }
}

void drawSortir(QPainter& p)
{
    p.setPen(inkPen());
    p.setBrush(QColor(0xd9, 0xdf, 0xe6));
    p.drawRect(QRectF(4, 3, 15, 26));
    // The leaf shares its left edge with the frame, while its free edge runs from 6 to 31, below
    // the frame's bottom at 29. That slant makes the door look open towards the viewer.
    QPainterPath door;
    door.moveTo(4, 3);
    door.lineTo(13, 6);
    door.lineTo(13, 31);
    door.lineTo(4, 29);
    door.closeSubpath();
    p.setBrush(QColor(0x9c, 0x6b, 0x3c));
    p.drawPath(door);
    p.setBrush(QColor(0xf2, 0xd0, 0x6b));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(11, 18), 1.1, 1.1);
    p.setPen(QPen(kRed, 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(17, 16), QPointF(28, 16));
    p.drawPolyline(QPolygonF({QPointF(24, 11.5), QPointF(28.5, 16), QPointF(24, 20.5)}));
}

void drawFolder(QPainter& p)
{
    p.setPen(inkPen(1.0));
    p.setBrush(QColor(0xe0, 0xa8, 0x32));
    QPainterPath back;
    back.moveTo(2.5, 8);
    back.lineTo(11, 8);
    back.lineTo(13.5, 10.5);
    back.lineTo(29.5, 10.5);
    back.lineTo(29.5, 27);
    back.lineTo(2.5, 27);
    back.closeSubpath();
    p.drawPath(back);
    // The sheet is painted between the back and the front flap. Its ruled lines lie at 11.6, 14.4
    // and 17.2, and the flap, which starts at 14.5, hides the last one and the sheet's lower edge.
    sheet(p, QRectF(7, 4, 16, 19), 3);
    QLinearGradient front(0, 14, 0, 28);
    front.setColorAt(0, QColor(0xf8, 0xd0, 0x6a));
    front.setColorAt(1, QColor(0xea, 0xb0, 0x3a));
    p.setPen(inkPen(1.0));
    p.setBrush(front);
    QPainterPath flap;
    flap.moveTo(2.5, 27);
    flap.lineTo(5, 14.5);
    flap.lineTo(31, 14.5);
    flap.lineTo(29.5, 27);
    flap.closeSubpath();
    p.drawPath(flap);
}

void drawCancel(QPainter& p)
{
    badge(p, QPointF(16, 16), 12.5, QColor(0xd2, 0x3b, 0x3b));
    p.setPen(QPen(Qt::white, 3.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(11, 11), QPointF(21, 21));
    p.drawLine(QPointF(21, 11), QPointF(11, 21));
}

void drawAccept(QPainter& p)
{
    badge(p, QPointF(16, 16), 12.5, kGreen);
    p.setPen(QPen(Qt::white, 3.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({QPointF(10, 16.5), QPointF(14.5, 21), QPointF(22.5, 11.5)}));
}

// The shape is given in fractions of h from base, the middle of its foot, with negative y going
// up. The outline climbs the left side to a small tongue at 0.72 h, dips to 0.45 h, rises to the
// main tip at full height slightly right of the middle, and comes down the right side to base. For
// base (16, 27.5) and h = 22 the tip is at (18.2, 5.5).
void flame(QPainter& p, QPointF base, qreal h)
{
    QPainterPath outer;
    outer.moveTo(base);
    outer.cubicTo(base + QPointF(-h * 0.55, 0), base + QPointF(-h * 0.5, -h * 0.55),
                  base + QPointF(-h * 0.12, -h * 0.72));
    outer.cubicTo(base + QPointF(-h * 0.16, -h * 0.5), base + QPointF(-h * 0.02, -h * 0.42),
                  base + QPointF(0, -h * 0.45));
    outer.cubicTo(base + QPointF(-h * 0.05, -h * 0.75), base + QPointF(h * 0.1, -h * 0.9),
                  base + QPointF(h * 0.1, -h));
    outer.cubicTo(base + QPointF(h * 0.5, -h * 0.7), base + QPointF(h * 0.55, -h * 0.2),
                  base + QPointF(h * 0.38, -h * 0.08));
    outer.cubicTo(base + QPointF(h * 0.28, 0), base + QPointF(h * 0.15, 0), base);
    QLinearGradient fire(base, base - QPointF(0, h));
    fire.setColorAt(0, QColor(0xd9, 0x2b, 0x1c));
    fire.setColorAt(0.6, QColor(0xf2, 0x7a, 0x1a));
    fire.setColorAt(1, QColor(0xf8, 0xc1, 0x3a));
    p.setPen(Qt::NoPen);
    p.setBrush(fire);
    p.drawPath(outer);
    QPainterPath inner;
    // The inner flame starts 4% of h above the foot, so a strip of the outer one shows beneath it,
    // and ends at half the height.
    const QPointF b = base - QPointF(0, h * 0.04);
    inner.moveTo(b);
    inner.cubicTo(b + QPointF(-h * 0.25, 0), b + QPointF(-h * 0.22, -h * 0.3), b + QPointF(0, -h * 0.46));
    inner.cubicTo(b + QPointF(h * 0.22, -h * 0.28), b + QPointF(h * 0.22, 0), b);
    p.setBrush(QColor(0xfd, 0xe6, 0x8a));
    p.drawPath(inner);
}

void drawProgram(QPainter& p)
{
    QLinearGradient back(0, 0, 0, 32);
    back.setColorAt(0, QColor(0x3a, 0x7c, 0xc4));
    back.setColorAt(1, QColor(0x1d, 0x4f, 0x8c));
    p.setPen(Qt::NoPen);
    p.setBrush(back);
    p.drawRoundedRect(QRectF(1, 1, 30, 30), 6, 6);
    flame(p, QPointF(16, 27.5), 22);
}

void drawMap(QPainter& p)
{
    const QPolygonF hoja({QPointF(3, 9), QPointF(11, 6), QPointF(21, 9), QPointF(29, 6), QPointF(29, 26),
                          QPointF(21, 29), QPointF(11, 26), QPointF(3, 29)});
    p.setPen(inkPen(1.2));
    p.setBrush(QColor(0xe9, 0xf1, 0xd6));
    p.drawPolygon(hoja);
    p.drawLine(QPointF(11, 6), QPointF(11, 26));
    p.drawLine(QPointF(21, 9), QPointF(21, 29));
    // Painted after the fold lines so that it covers them. Its point falls at (18.5, 18.5), on the
    // middle panel between the folds at 11 and 21.
    paintMarker(p, QRectF(12, 2, 13, 17));
}

// Size is in logical pixels and dpr multiplies the real ones. Because the pixmap carries its
// ratio, the painter already works in logical units and the scale needs only size / 32: a size of
// 48 gives 1.5.
QPixmap render(Drawing draw, int size, qreal dpr = 1.0)
{
    QPixmap pixmap(QSize(size, size) * dpr);
    pixmap.setDevicePixelRatio(dpr);
    // A new pixmap has undefined content, so it has to be cleared before drawing; the parts a
    // picture leaves unpainted stay transparent.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / kGrid, size / kGrid);
    draw(p);
    return pixmap;
}

// An icon drawn at the size asked for, when it is first asked for; the disabled
// look comes from the style, as for any other icon.
class DrawnIconEngine final : public QIconEngine
{
public:
    explicit DrawnIconEngine(Drawing draw) : m_draw(draw) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        // Asks for as many pixels as the device really has and lets drawPixmap fit them into rect.
        // A 24 x 24 rect at ratio 2 gets a 48-pixel picture, which lands one to one on the screen
        // instead of being enlarged.
        const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        const QPixmap pm = pixmap(rect.size() * dpr, mode, state);
        painter->drawPixmap(rect, pm);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State /*state*/) override
    {
        // The pictures are square, so the shorter side decides, with a minimum of 1 so that an
        // empty size still yields a pixmap that can be painted on.
        const int side = qMax(1, qMin(size.width(), size.height()));
        // The mode sits in the low 8 bits and the side above them, so the two cannot collide: side
        // 24 gives 6144 for Normal and 6145 for Disabled. The state is left out because it does
        // not change the picture.
        const quint64 key = (quint64(side) << 8) | quint64(mode);
        const auto cached = m_cache.constFind(key);
        if (cached != m_cache.constEnd())
            return *cached;
        QPixmap pm = render(m_draw, side);
        // The style and palette belong to QApplication; under a plain QCoreApplication or
        // QGuiApplication the disabled icon keeps its normal look. The other modes share the
        // normal drawing.
        if (mode == QIcon::Disabled && qobject_cast<QApplication*>(QCoreApplication::instance())) {
            QStyleOption option;
            option.palette = QApplication::palette();
            pm = QApplication::style()->generatedIconPixmap(QIcon::Disabled, pm, &option);
        }
        m_cache.insert(key, pm);
        return pm;
    }

    // Reports the square that pixmap will draw, so a request for 40 x 24 is laid out as 24 x 24.
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const int side = qMin(size.width(), size.height());
        return QSize(side, side);
    }

    // These are sizes to offer to callers that ask for a list; pixmap draws other sizes just as
    // well.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        return {QSize(16, 16), QSize(24, 24), QSize(32, 32), QSize(48, 48), QSize(64, 64)};
    }

    // The copy gets the drawing but starts with an empty cache and fills its own. The caller owns
    // it.
    QIconEngine* clone() const override { return new DrawnIconEngine(m_draw); }

private:
    Drawing m_draw;
    QHash<quint64, QPixmap> m_cache;
};

// The pictures drawn so far, each once for the whole run: a new QIcon is a new
// engine that draws its pixmaps again, under new cache keys, and what Qt caches
// from a pixmap is kept under its key, so every window opened would add entries.
// Emptied as the application ends, before the pixmaps would outlive it.
struct Drawn
{
    // Keyed by the drawing function itself, so two names for one picture share an icon.
    std::map<Drawing, QIcon> icons;
    // Keyed by the name that the caller of sharedIcon chose.
    std::map<QString, QIcon> named;
    std::map<std::tuple<int, int, int>, QPixmap> pixmaps; // what, width, height
};

// Access to the store goes through here, because this is where its clean-up is registered. That
// happens while the store is still empty, so the routine is in place before the first entry is
// added. The static object itself lives on until the process ends, but without pixmaps in it.
Drawn& drawn()
{
    static Drawn made;
    if (made.icons.empty() && made.named.empty() && made.pixmaps.empty())
        qAddPostRoutine([] { drawn() = {}; });
    return made;
}

// Finds or makes the icon of a drawing. Nothing is painted yet: the engine draws when a size is
// first requested. The returned copy shares the stored icon's engine, and with it the pixmaps
// already cached there. QIcon takes ownership of the engine.
QIcon icon(Drawing draw)
{
    auto& icons = drawn().icons;
    auto it = icons.find(draw);
    if (it == icons.end())
        it = icons.emplace(draw, QIcon(new DrawnIconEngine(draw))).first;
    return it->second;
}

// The pixmap made once by make for that picture and size.
template <class Make> QPixmap pixmapOnce(int what, int width, int height, Make make)
{
    auto& pixmaps = drawn().pixmaps;
    const auto key = std::make_tuple(what, width, height);
    auto it = pixmaps.find(key);
    if (it == pixmaps.end())
        it = pixmaps.emplace(key, make()).first;
    return it->second;
}

// Looks the key up by exact, case-sensitive comparison and returns null for an unknown one, which
// toolbarIcon turns into an empty icon. A new toolbar picture needs an entry in this table.
Drawing toolbarDrawing(const QString& key)
{
    static const struct
    {
        const char* key;
        Drawing draw;
    } kDrawings[] = {
        {"GestioClients", drawClients},     {"CrearProjecte", drawCrear},
        {"VisualitzarProjecte", drawVeure}, {"ImprimirProjecte", drawImprimir},
        {"Croquis", drawCroquis},           {"Remoto", drawRemota},
        {"Actualitzar", drawActualitzar},   {"CanalEmpresa", drawCanalEmpresa},
        {"TramitGremis", drawTramitGremis}, {"Sortir", drawSortir},
    };
    for (const auto& d : kDrawings)
        if (key == QLatin1String(d.key))
            return d.draw;
    return nullptr;
}

// --- Backdrops ---

struct Palette
{
    // backdropPalette fills these by position, so the order of the fields must match both of its
    // lists; all are colours, and a swap would compile unnoticed.
    QColor skyTop, skyBottom, sun, hill, building, window, accent, title, tagline;
};

Palette backdropPalette(bool balearic)
{
    // Cool sea colours for the Balearic edition, warm earth ones for the other. The third colour,
    // the sun, is partly transparent, and paintBackdrop fades it from there to nothing.
    if (balearic)
        return {QColor(0xe9, 0xf6, 0xfb), QColor(0xb9, 0xe2, 0xf0), QColor(255, 255, 255, 170),
                QColor(0x8f, 0xc9, 0xc0), QColor(0x3f, 0x7f, 0x9a), QColor(0xd9, 0xf1, 0xf7),
                QColor(0x0a, 0x7e, 0xa4), QColor(0x10, 0x3f, 0x58), QColor(0x3d, 0x5f, 0x70)};
    return {QColor(0xfd, 0xf8, 0xec), QColor(0xf3, 0xdf, 0xb6), QColor(0xf7, 0xc0, 0x4a, 150),
            QColor(0xd9, 0xc0, 0x8a), QColor(0x8a, 0x5a, 0x44), QColor(0xfb, 0xe9, 0xc4),
            QColor(0xc0, 0x1f, 0x2f), QColor(0x3b, 0x2a, 0x26), QColor(0x6a, 0x55, 0x4a)};
}

QFont backdropFont(qreal pixelSize, bool bold)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setStyleHint(QFont::SansSerif);
    // Sizes are in pixels, not points, so the text keeps its proportion to the picture at any
    // screen resolution. The fraction is cut off, and the minimum of 1 is there because Qt rejects
    // a pixel size of zero or less.
    f.setPixelSize(qMax(1, int(pixelSize)));
    f.setBold(bold);
    return f;
}

// A row of buildings along the bottom, with collectors on two roofs.
void skyline(QPainter& p, const QRectF& r, const Palette& c)
{
    // Heights are counted in fortieths of the rectangle. The tallest block takes 18 of them, and
    // the collectors add 2.2 above a roof, reaching 17.2 on the block of 15, so the buildings stay
    // in the lower half.
    const qreal unit = r.height() / 40.0;
    const qreal ground = r.bottom();
    struct Block
    {
        qreal x, w, h;
        bool collectors;
    };
    // x and w are fractions of the width, h is in units. The blocks leave gaps of 0.005 between
    // them; since their fill is partly transparent, an overlap would show as a darker strip.
    const Block blocks[] = {
        {0.50, 0.07, 10, false}, {0.575, 0.05, 15, true},  {0.63, 0.08, 8, false}, {0.715, 0.06, 18, false},
        {0.78, 0.09, 12, true},  {0.875, 0.05, 16, false}, {0.93, 0.08, 9, false},
    };
    for (const Block& b : blocks) {
        const QRectF body(r.left() + r.width() * b.x, ground - b.h * unit, r.width() * b.w, b.h * unit);
        QColor fill = c.building;
        fill.setAlpha(200);
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawRect(body);
        p.setBrush(c.window);
        // Seven equal columns with windows in the second, fourth and sixth, so walls and windows
        // are equally wide.
        const qreal ww = body.width() / 7.0;
        // Rows of windows stop at least 2 units above the ground at their top edge. A block of 10
        // units gets rows at 1.6, 4.2 and 6.8 from the roof; the next, at 9.4, is past the limit
        // of 8.
        for (qreal y = body.top() + unit * 1.6; y < body.bottom() - unit * 2.0; y += unit * 2.6)
            for (int i = 0; i < 3; ++i)
                p.drawRect(QRectF(body.left() + ww * (1 + 2 * i), y, ww, unit * 1.2));
        if (b.collectors) {
            p.setBrush(QColor(0x24, 0x3b, 0x5a));
            for (int i = 0; i < 3; ++i) {
                const qreal x = body.left() + body.width() * (0.1 + 0.28 * i);
                // A parallelogram leaning left: the foot is 0.22 of the roof wide, and the top is
                // just as wide but shifted by 0.06. The three feet start at 0.1, 0.38 and 0.66 of
                // the roof, so the last ends at 0.88.
                QPolygonF panel({QPointF(x, body.top()), QPointF(x + body.width() * 0.22, body.top()),
                                 QPointF(x + body.width() * 0.16, body.top() - unit * 2.2),
                                 QPointF(x - body.width() * 0.06, body.top() - unit * 2.2)});
                p.drawPolygon(panel);
            }
        }
    }
}

void waves(QPainter& p, const QRectF& r, const Palette& c)
{
    for (int row = 0; row < 3; ++row) {
        QColor colour = c.accent;
        colour.setAlpha(70 + row * 45);
        // The rows start 7.5%, 5% and 2.5% of the height above the bottom, with alpha 70, 115 and
        // 160. As each is filled down to the bottom, the later ones lie over the earlier and the
        // water grows denser downwards.
        const qreal y = r.bottom() - r.height() * (0.075 - row * 0.025);
        const qreal amp = r.height() * 0.008;
        const qreal len = r.width() / 14.0;
        QPainterPath path;
        path.moveTo(r.left(), y);
        for (qreal x = r.left(); x < r.right(); x += len)
            path.cubicTo(x + len * 0.25, y - amp, x + len * 0.75, y + amp, x + len, y);
        path.lineTo(r.right(), r.bottom());
        path.lineTo(r.left(), r.bottom());
        path.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawPath(path);
    }
}

// What the program covers, as small round signs with their names; the Balearic
// edition has no refrigeration certificates.
void certificateSigns(QPainter& p, const QPointF& origin, qreal radius, const Palette& c, bool balearic)
{
    const char* names[] = {"Tèrmiques", "Solar", "Manteniment", "Petrolíferes", "Frigorífiques"};
    const QColor colours[] = {QColor(0xe0, 0x5a, 0x2b), QColor(0xe8, 0xa3, 0x1c), QColor(0x2e, 0x9e, 0x4f),
                              QColor(0x5b, 0x4a, 0x8f), QColor(0x1f, 0x9a, 0xb8)};
    const int count = balearic ? 4 : 5;
    // The distance between centres is also the width of a label, so the label boxes meet without
    // overlapping. With a radius of 18 it is 61.2.
    const qreal step = radius * 3.4;
    for (int i = 0; i < count; ++i) {
        const QPointF centre = origin + QPointF(radius + i * step, radius);
        p.setPen(QPen(QColor(255, 255, 255, 220), radius * 0.08));
        p.setBrush(colours[i]);
        p.drawEllipse(centre, radius, radius);
        p.setPen(QPen(Qt::white, radius * 0.11, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        const qreal s = radius * 0.5;
        switch (i) {
        case 0: // a radiator
            // Five bars from -0.7 s to 0.7 s, standing on the wider base line.
            for (int k = -2; k <= 2; ++k)
                p.drawLine(centre + QPointF(k * s * 0.35, -s * 0.7), centre + QPointF(k * s * 0.35, s * 0.7));
            p.drawLine(centre + QPointF(-s, s * 0.7), centre + QPointF(s, s * 0.7));
            break;
        case 1: // the sun
            p.drawEllipse(centre, s * 0.42, s * 0.42);
            for (int k = 0; k < 8; ++k) {
                const qreal a = k * M_PI / 4.0;
                const QPointF d(std::cos(a), std::sin(a));
                p.drawLine(centre + d * s * 0.68, centre + d * s * 0.98);
            }
            break;
        case 2: // a gear
            for (int k = 0; k < 8; ++k) {
                const qreal a = k * M_PI / 4.0;
                const QPointF d(std::cos(a), std::sin(a));
                p.drawLine(centre + d * s * 0.55, centre + d * s * 0.9);
            }
            p.drawEllipse(centre, s * 0.58, s * 0.58);
            p.drawEllipse(centre, s * 0.2, s * 0.2);
            break;
        case 3: // a drop
        {
            QPainterPath drop;
            drop.moveTo(centre + QPointF(0, -s));
            drop.cubicTo(centre + QPointF(s * 0.2, -s * 0.4), centre + QPointF(s * 0.75, 0),
                         centre + QPointF(s * 0.6, s * 0.45));
            drop.cubicTo(centre + QPointF(s * 0.4, s * 0.95), centre + QPointF(-s * 0.4, s * 0.95),
                         centre + QPointF(-s * 0.6, s * 0.45));
            drop.cubicTo(centre + QPointF(-s * 0.75, 0), centre + QPointF(-s * 0.2, -s * 0.4),
                         centre + QPointF(0, -s));
            p.drawPath(drop);
            break;
        }
        case 4: // a snowflake
            for (int k = 0; k < 3; ++k) {
                // Three full diameters 60 degrees apart, beginning with the vertical one, make the
                // six arms.
                const qreal a = k * M_PI / 3.0 + M_PI / 2.0;
                const QPointF d(std::cos(a) * s, std::sin(a) * s);
                p.drawLine(centre - d, centre + d);
            }
            break;
        }
        p.setPen(c.tagline);
        p.setFont(backdropFont(radius * 0.42, false));
        const QRectF label(centre.x() - step / 2, centre.y() + radius * 1.15, step, radius * 0.8);
        p.drawText(label, Qt::AlignHCenter | Qt::AlignTop, QString::fromUtf8(names[i]));
    }
}

} // namespace

// An unknown key gives a null icon rather than an error, so the caller can test it with isNull.
QIcon toolbarIcon(const QString& key)
{
    const Drawing draw = toolbarDrawing(key);
    return draw ? icon(draw) : QIcon();
}

// None, or a value the switch does not list, gives a null pixmap and leaves the store untouched.
// Otherwise the picture is drawn once per size, at a pixel ratio of 1.
QPixmap panelPicture(PanelPicture which, int size)
{
    Drawing draw = nullptr;
    switch (which) {
    case PanelPicture::CreModEliCop:
        draw = drawFolder;
        break;
    case PanelPicture::Vis:
        draw = drawVeure;
        break;
    case PanelPicture::Imp:
        draw = drawImprimir;
        break;
    case PanelPicture::None:
        break;
    }
    return draw ? pixmapOnce(int(which), size, size, [=] { return render(draw, size); }) : QPixmap();
}

QIcon cancelIcon()
{
    return icon(drawCancel);
}

QIcon acceptIcon()
{
    return icon(drawAccept);
}

QIcon mapIcon()
{
    return icon(drawMap);
}

QIcon programIcon()
{
    return icon(drawProgram);
}

// The name alone identifies the icon: make runs just the first time, and a later call with the
// same name gets the stored icon whatever make it passes. Use distinct names for distinct icons.
// If make returns a null icon, that is stored too.
QIcon sharedIcon(const QString& name, const std::function<QIcon()>& make)
{
    auto& named = drawn().named;
    auto it = named.find(name);
    if (it == named.end())
        it = named.emplace(name, make()).first;
    return it->second;
}

QIcon standardIcon(QStyle::StandardPixmap which)
{
    QStyle* style = QApplication::style();
    // The style's name is part of the key, so after a change of style the icons are asked of the
    // new one instead of coming from the old.
    return sharedIcon(QStringLiteral("style/%1/%2").arg(style->name()).arg(int(which)),
                      [=] { return style->standardIcon(which); });
}

// Draws a map pin in the caller's painter, with its point at the middle of the rectangle's lower
// edge, half a unit above it. The round head is sized by the width alone, so the rectangle should
// be taller than wide to leave room for the point.
void paintMarker(QPainter& p, const QRectF& rect)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = rect.width();
    const qreal r = w * 0.38;
    // The head's radius is 0.38 of the width, and another 0.06 is left above it for the outline.
    // For the 13 x 17 rectangle of drawMap the radius is 4.94 and the centre lies 5.72 below the
    // top.
    const QPointF centre(rect.center().x(), rect.top() + r + w * 0.06);
    const QPointF punta(rect.center().x(), rect.bottom() - 0.5);
    QPainterPath pin;
    pin.moveTo(punta);
    pin.cubicTo(punta + QPointF(-r * 0.35, -r * 0.9), centre + QPointF(-r, r * 0.55), centre + QPointF(-r, 0));
    // From the left end of the head over the top to the right end. The negative span means
    // clockwise; a positive one would go round below and cut through the pin.
    pin.arcTo(QRectF(centre - QPointF(r, r), QSizeF(2 * r, 2 * r)), 180, -180);
    pin.cubicTo(centre + QPointF(r, r * 0.55), punta + QPointF(r * 0.35, -r * 0.9), punta);
    QLinearGradient fill(rect.topLeft(), rect.bottomRight());
    fill.setColorAt(0, kRed.lighter(125));
    fill.setColorAt(1, kRed.darker(115));
    // At least one unit wide, so that a small pin keeps its outline; the width starts to grow
    // above 24 units, reaching 2 at 48.
    p.setPen(QPen(kRed.darker(160), qMax(1.0, w / 24)));
    p.setBrush(fill);
    p.drawPath(pin);
    p.setPen(Qt::NoPen);
    p.setBrush(kPaper);
    p.drawEllipse(centre, r * 0.42, r * 0.42);
    p.restore();
}

// Paints from back to front: sky, sun, hill, buildings, waves, then band, text and signs. Sizes
// are fractions of rect, so it can be used at different sizes, and the lower limits on the band
// and the rule keep them visible on a small one.
void paintBackdrop(QPainter& p, const QRect& rect, bool balearic)
{
    const Palette c = backdropPalette(balearic);
    const QRectF r(rect);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    QLinearGradient sky(r.topLeft(), r.bottomLeft());
    sky.setColorAt(0, c.skyTop);
    sky.setColorAt(1, c.skyBottom);
    p.fillRect(r, sky);

    const qreal h = r.height();
    const qreal w = r.width();
    const qreal sunR = h * 0.22;
    QRadialGradient sun(QPointF(r.right() - w * 0.16, r.top() + h * 0.26), sunR);
    sun.setColorAt(0, c.sun);
    // Fades to the same colour with alpha 0, so the rim melts into the sky without changing hue.
    QColor fade = c.sun;
    fade.setAlpha(0);
    sun.setColorAt(1, fade);
    p.setPen(Qt::NoPen);
    p.setBrush(sun);
    p.drawEllipse(sun.center(), sunR, sunR);

    // A low hill behind the buildings.
    QPainterPath hill;
    hill.moveTo(r.left(), r.bottom() - h * 0.12);
    hill.cubicTo(r.left() + w * 0.3, r.bottom() - h * 0.24, r.left() + w * 0.65, r.bottom() - h * 0.05,
                 r.right(), r.bottom() - h * 0.2);
    hill.lineTo(r.bottomRight());
    hill.lineTo(r.bottomLeft());
    hill.closeSubpath();
    QColor hillColour = c.hill;
    hillColour.setAlpha(150);
    p.setBrush(hillColour);
    p.drawPath(hill);

    // The Balearic buildings stand 6% of the height above the bottom. The first wave begins at
    // 7.5%, so the sea painted next covers their feet.
    skyline(p, QRectF(r.left(), r.bottom() - h * 0.42, w, h * 0.42 - (balearic ? h * 0.06 : 0)), c);
    if (balearic)
        waves(p, r, c);

    // Accent band along the top.
    p.fillRect(QRectF(r.left(), r.top(), w, qMax<qreal>(3, h * 0.006)), c.accent);

    // Name, edition and purpose.
    const qreal x = r.left() + w * 0.07;
    // Limited by both height and width, so a narrow picture does not get an oversized title. For
    // 600 x 400 it is the smaller of 68 and 72. The edition and tagline sizes follow from it.
    const qreal titleSize = qMin(h * 0.17, w * 0.12);
    p.setPen(c.title);
    p.setFont(backdropFont(titleSize, true));
    // Each box below starts from the bottom of an earlier one, so changing a height moves what
    // follows. At 600 x 400 the title spans y 40 to 125, the edition goes to about 165, the
    // tagline from 182 to 211, and the signs start near 225.
    const QRectF titleBox(x, r.top() + h * 0.1, w * 0.6, titleSize * 1.25);
    p.drawText(titleBox, Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("Vorlu"));
    const qreal editionSize = titleSize * 0.42;
    p.setPen(c.accent);
    p.setFont(backdropFont(editionSize, true));
    const QRectF editionBox(x + titleSize * 0.06, titleBox.bottom(), w * 0.6, editionSize * 1.4);
    p.drawText(editionBox, Qt::AlignLeft | Qt::AlignTop,
               balearic ? QStringLiteral("Balear") : QStringLiteral("Catalunya"));
    p.fillRect(QRectF(x + titleSize * 0.06, editionBox.bottom() + editionSize * 0.25, titleSize * 1.6,
                      qMax<qreal>(2, editionSize * 0.08)),
               c.accent);
    p.setPen(c.tagline);
    p.setFont(backdropFont(editionSize * 0.55, false));
    const QRectF tagBox(x + titleSize * 0.06, editionBox.bottom() + editionSize * 0.6, w * 0.7, editionSize);
    p.drawText(tagBox, Qt::AlignLeft | Qt::AlignTop,
               QStringLiteral("Certificats d'instal·lacions tèrmiques en edificis"));

    certificateSigns(p, QPointF(x + titleSize * 0.06, tagBox.bottom() + editionSize * 0.5),
                     qMin(h * 0.045, w * 0.03), c, balearic);
    p.restore();
}

QPixmap portalPicture(int width, int height)
{
    // The -1 stands where panelPicture puts its enumerator, and must stay different from those
    // values for the two kinds of picture to share the store.
    return pixmapOnce(-1, width, height, [=] {
        QPixmap pixmap(width, height);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        QLinearGradient back(0, 0, width, 0);
        back.setColorAt(0, QColor(0x1d, 0x4f, 0x8c));
        back.setColorAt(1, QColor(0x3a, 0x7c, 0xc4));
        // Covers the whole pixmap, which is why it needs no clearing first.
        p.fillRect(pixmap.rect(), back);
        globe(p, QPointF(height * 0.55, height / 2.0), height * 0.36);
        const qreal left = height * 1.1;
        // What is left after 1.1 heights for the globe and 0.2 as right margin. At 400 x 100 the
        // globe spans x 19 to 91, the text starts at 110 and has 270 pixels; the width must exceed
        // 1.3 heights for there to be room for text.
        const qreal textWidth = width - left - height * 0.2;
        p.setPen(Qt::white);
        p.setFont(backdropFont(height * 0.27, true));
        p.drawText(QRectF(left, height * 0.12, textWidth, height * 0.4), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("Canal Empresa"));
        p.fillRect(QRectF(left, height * 0.55, height * 0.9, qMax<qreal>(2, height * 0.02)),
                   QColor(0xf2, 0xc1, 0x4e));
        p.setPen(QColor(0xdc, 0xea, 0xf8));
        p.setFont(backdropFont(height * 0.13, false));
        p.drawText(QRectF(left, height * 0.6, textWidth, height * 0.34), Qt::AlignLeft | Qt::AlignTop,
                   QStringLiteral("Declaració responsable\nd'instal·lacions tèrmiques en edificis"));
        return pixmap;
    });
}

} // namespace vorlu::pictures
