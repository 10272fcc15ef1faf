#include "calculators/delaypicture.h"

#include <QPainter>
#include <QPainterPath>

namespace kavelo {

namespace {

const QColor kWood(222, 184, 135);
const QColor kCone(70, 70, 70);
const QColor kMark(200, 0, 0);

/// An element in section on the baffle at x, centred at y: the basket goes
/// back into the box, the cone (or dome) opens to the front. Returns the x
/// of its acoustic centre, at the voice coil.
double drawElement(QPainter& p, double x, double y, double radius, double depth) {
    QPainterPath cone;
    cone.moveTo(x, y - radius);
    cone.lineTo(x + depth, y - radius * 0.3);
    cone.lineTo(x + depth, y + radius * 0.3);
    cone.lineTo(x, y + radius);
    p.setPen(QPen(kCone, 1.5));
    p.setBrush(QColor(150, 150, 150));
    p.drawPath(cone);
    // The magnet behind the voice coil.
    p.setBrush(kCone);
    p.drawRect(QRectF(x + depth, y - radius * 0.4, depth * 0.45, radius * 0.8));
    return x + depth;
}

}  // namespace

QPixmap delayPicture(qreal devicePixelRatio) {
    const QSize size = kDelayPictureSize;
    QPixmap pixmap(size * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);

    // The box: front baffle on the left, walls 6 px thick.
    const QRectF box(8, 8, 132, 112);
    p.setPen(QPen(QColor(120, 80, 40), 1));
    p.setBrush(kWood);
    p.drawRect(box);
    p.setBrush(Qt::white);
    p.drawRect(box.adjusted(6, 6, -6, -6));

    const double baffle = box.left() + 6;
    const double tweeter = drawElement(p, baffle, 34, 11, 7);
    const double woofer = drawElement(p, baffle, 82, 28, 34);

    // The acoustic centres and the distance between them.
    p.setPen(QPen(kMark, 1, Qt::DashLine));
    p.drawLine(QPointF(tweeter, 20), QPointF(tweeter, 132));
    p.drawLine(QPointF(woofer, 60), QPointF(woofer, 132));
    p.setPen(QPen(kMark, 1.2));
    const double y = 130;
    p.drawLine(QPointF(tweeter, y), QPointF(woofer, y));
    for (const auto& [tip, dir] : {std::pair{tweeter, 1.0}, std::pair{woofer, -1.0}}) {
        p.drawLine(QPointF(tip, y), QPointF(tip + 5 * dir, y - 3));
        p.drawLine(QPointF(tip, y), QPointF(tip + 5 * dir, y + 3));
    }
    QFont font = p.font();
    font.setPixelSize(12);
    p.setFont(font);
    p.drawText(QRectF(tweeter, y + 2, woofer - tweeter, 16), Qt::AlignHCenter | Qt::AlignTop,
               QStringLiteral("d1"));
    return pixmap;
}

}  // namespace kavelo
