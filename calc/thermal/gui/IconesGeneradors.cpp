/*
 * Paints the page buttons' pictures in code from a few shared shapes. iconaPagina asks for an icon
 * by key and hands over the drawing routine, which picks the shapes for the page and paints them
 * on a transparent square. Each shape sets its own pen and brush, so they combine in any order,
 * the later one on top.
 */
#include "calc/thermal/gui/IconesGeneradors.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QtMath>

#include "widgets/Pictures.h"

namespace vorlu::generadors {

namespace {

// Side of the square in pixels; every coordinate below is laid out for 64.
constexpr int kMida = 64;

void sol(QPainter& p, QPointF centre, qreal radi)
{
    p.setPen(QPen(QColor(230, 150, 0), radi / 4, Qt::SolidLine, Qt::RoundCap));
    for (int k = 0; k < 8; ++k) {
        const qreal a = k * M_PI / 4;
        // Rays run from 1.35 to 1.9 radii. With radius 8 at (17, 17) they end 15.2 from the
        // centre, and the round cap adds 1, so they stay 0.8 inside the edge.
        p.drawLine(centre + QPointF(qCos(a), qSin(a)) * radi * 1.35, centre + QPointF(qCos(a), qSin(a)) * radi * 1.9);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 200, 0));
    p.drawEllipse(centre, radi, radi);
}

void maons(QPainter& p, const QRectF& r)
{
    p.setPen(QPen(QColor(120, 50, 30), 1.5));
    p.setBrush(QColor(190, 90, 60));
    p.drawRect(r);
    const qreal h = r.height() / 4;
    for (int fila = 1; fila < 4; ++fila)
        p.drawLine(QPointF(r.left(), r.top() + fila * h), QPointF(r.right(), r.top() + fila * h));
    for (int fila = 0; fila < 4; ++fila) {
        // Joints alternate between the middle and a quarter of the width, as in bonded brickwork:
        // for a wall 52 wide from x = 6, at 32 and at 19.
        const qreal x0 = r.left() + (fila % 2 ? r.width() / 4 : r.width() / 2);
        p.drawLine(QPointF(x0, r.top() + fila * h), QPointF(x0, r.top() + (fila + 1) * h));
    }
}

void finestra(QPainter& p, const QRectF& r)
{
    p.setPen(QPen(QColor(60, 60, 60), 2));
    p.setBrush(QColor(170, 215, 245));
    p.drawRect(r);
    p.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()));
    p.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
}

QIcon dibuixa(void (*dibuix)(QPainter&))
{
    QPixmap pm(kMida, kMida);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    dibuix(p);
    // The painter must let go of the pixmap before the icon takes it.
    p.end();
    return QIcon(pm);
}

QIcon dibuixaPagina(int k)
{
    switch (k) {
    case 0:
        return dibuixa([](QPainter& p) {
            finestra(p, QRectF(24, 22, 34, 36));
            sol(p, QPointF(17, 17), 8);
        });
    case 1:
        return dibuixa([](QPainter& p) {
            maons(p, QRectF(22, 24, 38, 34));
            sol(p, QPointF(17, 17), 8);
        });
    case 2:
        return dibuixa([](QPainter& p) {
            maons(p, QRectF(6, 10, 52, 46));
            finestra(p, QRectF(20, 20, 24, 24));
        });
    case 3:
        return dibuixa([](QPainter& p) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(200, 40, 40));
            p.drawEllipse(QPointF(32, 16), 9, 9);
            QPainterPath cos;
            cos.addRoundedRect(QRectF(18, 28, 28, 30), 10, 10);
            p.drawPath(cos);
        });
    default:
        return dibuixa([](QPainter& p) {
            QPainterPath gota;
            gota.moveTo(32, 6);
            gota.cubicTo(46, 26, 52, 36, 52, 42);
            // The sweep of -180 goes clockwise from the right side through the bottom (32, 60) to
            // (12, 41); the last curve then returns to the tip.
            gota.arcTo(QRectF(12, 22, 40, 38), 0, -180);
            gota.cubicTo(12, 36, 18, 26, 32, 6);
            p.setPen(QPen(QColor(20, 70, 160), 2));
            p.setBrush(QColor(70, 140, 230));
            p.drawPath(gota);
        });
    }
}

} // namespace

QIcon iconaPagina(int k)
{
    // The page number is part of the key, which keeps one page's picture from being taken for
    // another's.
    return pictures::sharedIcon(QStringLiteral("generadors/%1").arg(k), [k] { return dibuixaPagina(k); });
}

} // namespace vorlu::generadors
