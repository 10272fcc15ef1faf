#include "boxtools/boxpictures.h"

#include <QColor>
#include <QPainter>
#include <QPolygonF>

#include <cmath>

#include "core/designstate.h"

namespace kavelo {

namespace {

// The drawings are laid out on the picture's own 87 × 120 grid; the front of
// the box is the left wall.
constexpr qreal kLeft = 8, kRight = 79, kTop = 6, kBottom = 114, kWall = 6;
constexpr qreal kInnerLeft = kLeft + kWall, kInnerRight = kRight - kWall;

const QColor kWood(214, 178, 128);
const QColor kWoodEdge(110, 75, 40);
const QColor kInside(250, 248, 240);
const QColor kCone(175, 175, 180);
const QColor kMagnet(70, 70, 75);
const QColor kOutline(30, 30, 30);

/// An opening through a wall, from `from` to `to` along the wall.
struct Gap {
    qreal from;
    qreal to;
};

void woodRect(QPainter& p, const QRectF& r) {
    p.setPen(QPen(kWoodEdge, 0.8));
    p.setBrush(kWood);
    p.drawRect(r);
}

/// The front wall from top to bottom, broken by the openings (sorted).
void frontWall(QPainter& p, std::initializer_list<Gap> gaps) {
    qreal y = kTop + kWall;
    for (const Gap& g : gaps) {
        woodRect(p, QRectF(kLeft, y, kWall, g.from - y));
        y = g.to;
    }
    woodRect(p, QRectF(kLeft, y, kWall, kBottom - kWall - y));
}

/// Top, bottom and back walls around the inside.
void outerWalls(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(kInside);
    p.drawRect(
        QRectF(kInnerLeft, kTop + kWall, kInnerRight - kInnerLeft, kBottom - kTop - 2 * kWall));
    woodRect(p, QRectF(kLeft, kTop, kRight - kLeft, kWall));
    woodRect(p, QRectF(kLeft, kBottom - kWall, kRight - kLeft, kWall));
    woodRect(p, QRectF(kInnerRight, kTop + kWall, kWall, kBottom - kTop - 2 * kWall));
}

/// An element in the front wall, firing to the left, centred at height y.
/// Returns the opening it needs in the wall.
Gap frontElementGap(qreal y) {
    return {y - 17, y + 17};
}

void frontElement(QPainter& p, qreal y) {
    p.setPen(QPen(kOutline, 0.8));
    p.setBrush(kMagnet);
    p.drawRect(QRectF(kLeft - 3, y - 20, 3, 40));  // the frame's flange
    p.setBrush(kCone);
    p.drawPolygon(QPolygonF({QPointF(kLeft, y - 17), QPointF(kLeft, y + 17),
                             QPointF(kLeft + 16, y + 6), QPointF(kLeft + 16, y - 6)}));
    p.setBrush(kMagnet);
    p.drawRect(QRectF(kLeft + 16, y - 8, 9, 16));
}

/// A port through the front wall at height y, reaching into the box.
Gap portGap(qreal y) {
    return {y - 5, y + 5};
}

void port(QPainter& p, qreal y) {
    constexpr qreal kLength = 36;
    woodRect(p, QRectF(kLeft, y - 7, kLength, 2));
    woodRect(p, QRectF(kLeft, y + 5, kLength, 2));
}

/// The inner wall of a bandpass box, with its element firing upwards into
/// the front (upper) chamber and its magnet in the rear (lower) chamber.
void innerWallWithElement(QPainter& p) {
    constexpr qreal kY = 57;
    constexpr qreal kCentre = (kInnerLeft + kInnerRight) / 2;
    woodRect(p, QRectF(kInnerLeft, kY, kCentre - 17 - kInnerLeft, kWall));
    woodRect(p, QRectF(kCentre + 17, kY, kInnerRight - kCentre - 17, kWall));
    p.setPen(QPen(kOutline, 0.8));
    p.setBrush(kMagnet);
    p.drawRect(QRectF(kCentre - 20, kY - 3, 40, 3));  // the frame's flange
    p.setBrush(kCone);
    p.drawPolygon(QPolygonF({QPointF(kCentre - 17, kY), QPointF(kCentre + 17, kY),
                             QPointF(kCentre + 6, kY + 15), QPointF(kCentre - 6, kY + 15)}));
    p.setBrush(kMagnet);
    p.drawRect(QRectF(kCentre - 8, kY + 15, 16, 9));
}

}  // namespace

void paintBoxSection(QPainter& p, const QRectF& rect, int boxType) {
    if (boxType < kClosedBox || boxType > kBandpass2Box) {
        return;
    }
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.translate(rect.topLeft());
    p.scale(rect.width() / kBoxPictureSize.width(), rect.height() / kBoxPictureSize.height());
    outerWalls(p);
    switch (boxType) {
        case kClosedBox:
            frontWall(p, {frontElementGap(60)});
            frontElement(p, 60);
            break;
        case kBassReflexBox:
            frontWall(p, {frontElementGap(42), portGap(90)});
            frontElement(p, 42);
            port(p, 90);
            break;
        case kBandpass1Box:
            frontWall(p, {portGap(32)});
            port(p, 32);
            innerWallWithElement(p);
            break;
        case kBandpass2Box:
            frontWall(p, {portGap(32), portGap(96)});
            port(p, 32);
            port(p, 96);
            innerWallWithElement(p);
            break;
        default:
            break;
    }
    p.restore();
}

QPixmap boxSectionPixmap(int boxType, qreal devicePixelRatio) {
    const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    QPixmap pixmap(static_cast<int>(std::ceil(kBoxPictureSize.width() * ratio)),
                   static_cast<int>(std::ceil(kBoxPictureSize.height() * ratio)));
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    paintBoxSection(painter, QRectF(QPointF(0, 0), QSizeF(kBoxPictureSize)), boxType);
    return pixmap;
}

}  // namespace kavelo
