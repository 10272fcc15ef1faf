/*
 * Paints the toolbar icons in code with QPainter. toolbarIcon renders each icon into transparent
 * pixmaps at one and at two device pixels per logical pixel. paintIcon draws the chosen picture in
 * a 32 by 32 logical square, using a few shared colours and the box and speaker helpers.
 */
#include "mainwindow/toolbaricons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace kavelo {

namespace {

// The shared palette: dark outlines, the accent strokes, light fills and the wood of a box.
const QColor kInk(40, 44, 52);
const QColor kAccent(176, 32, 32);
const QColor kPaper(250, 248, 240);
const QColor kWood(214, 176, 120);

// A wood-coloured rounded rectangle, outlined with whichever pen is set.
void drawBox(QPainter& p, const QRectF& r) {
    p.setBrush(kWood);
    p.drawRoundedRect(r, 1.5, 1.5);
}

// A light disc with a dark centre of 0.35 times its radius, both outlined with the current pen.
void drawSpeaker(QPainter& p, const QPointF& c, double radius) {
    p.setBrush(kPaper);
    p.drawEllipse(c, radius, radius);
    p.setBrush(kInk);
    p.drawEllipse(c, radius * 0.35, radius * 0.35);
}

/// Draws one icon on a 32 × 32 logical square.
void paintIcon(QPainter& p, ToolbarIcon which) {
    // Every call starts with this thin dark pen with round joins and caps. Cases that need other
    // strokes set their own pen afterwards.
    QPen pen(kInk, 1.6);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    switch (which) {
        // A folder: a back with a tab at the top left, and a light flap slanting in front of it.
        case ToolbarIcon::OpenBox: {
            p.setBrush(kWood);
            QPainterPath folder;
            folder.moveTo(4, 9);
            folder.lineTo(12, 9);
            folder.lineTo(14, 12);
            folder.lineTo(27, 12);
            folder.lineTo(27, 26);
            folder.lineTo(4, 26);
            folder.closeSubpath();
            p.drawPath(folder);
            p.setBrush(kPaper);
            QPolygonF flap({{8, 15}, {30, 15}, {26, 26}, {4, 26}});
            p.drawPolygon(flap);
            break;
        }
        // A diskette: a blue body, a light shutter with a dark slot in it, and a light label
        // below.
        case ToolbarIcon::SaveBox: {
            p.setBrush(QColor(70, 90, 130));
            p.drawRoundedRect(QRectF(5, 5, 22, 22), 2, 2);
            p.setBrush(kPaper);
            p.drawRect(QRectF(9, 5, 14, 8));
            p.setBrush(kInk);
            p.drawRect(QRectF(18, 7, 3, 4));
            p.setBrush(kPaper);
            p.drawRect(QRectF(9, 17, 14, 10));
            break;
        }
        // A printer: paper going in at the top, the grey body, and a printed sheet with two accent
        // lines.
        case ToolbarIcon::Print: {
            p.setBrush(kPaper);
            p.drawRect(QRectF(9, 4, 14, 9));
            p.setBrush(QColor(120, 124, 132));
            p.drawRoundedRect(QRectF(4, 12, 24, 11), 2, 2);
            p.setBrush(kPaper);
            p.drawRect(QRectF(9, 19, 14, 9));
            p.setPen(QPen(kAccent, 1.4));
            p.drawLine(QPointF(11, 22.5), QPointF(21, 22.5));
            p.drawLine(QPointF(11, 25.5), QPointF(18, 25.5));
            break;
        }
        // Two overlapping sheets. The front sheet carries an accent curve, drawn with no brush so
        // the path is not filled.
        case ToolbarIcon::CopyDiagram: {
            p.setBrush(kPaper);
            p.drawRect(QRectF(4, 4, 17, 20));
            p.drawRect(QRectF(11, 9, 17, 20));
            p.setPen(QPen(kAccent, 1.8));
            QPainterPath curve;
            curve.moveTo(13, 26);
            curve.cubicTo(16, 14, 19, 13, 26, 14);
            p.setBrush(Qt::NoBrush);
            p.drawPath(curve);
            break;
        }
        // A magnifier: a speaker serves as the lens, with a thick dark handle running from its
        // lower right.
        case ToolbarIcon::FindElement: {
            drawSpeaker(p, {13, 13}, 8);
            p.setPen(QPen(kInk, 3.2, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(19, 19), QPointF(27, 27));
            break;
        }
        // A speaker beside three accent lines set six units apart.
        case ToolbarIcon::ElementData: {
            drawSpeaker(p, {12, 16}, 9);
            p.setPen(QPen(kAccent, 1.8, Qt::SolidLine, Qt::RoundCap));
            for (int i = 0; i < 3; ++i) {
                p.drawLine(QPointF(23, 10 + i * 6), QPointF(29, 10 + i * 6));
            }
            break;
        }
        // A box front with a driver above and a small dark port below it.
        case ToolbarIcon::BoxParameters: {
            drawBox(p, QRectF(6, 3, 20, 26));
            drawSpeaker(p, {16, 12}, 6);
            p.setBrush(kInk);
            p.drawEllipse(QPointF(16, 23), 2.5, 2.5);
            break;
        }
        // A tube seen from the side, with its wood-rimmed open end on the right and an accent
        // stroke at the left.
        case ToolbarIcon::PortTube: {
            p.setBrush(kPaper);
            p.drawRect(QRectF(5, 11, 20, 10));
            p.setBrush(kWood);
            p.drawEllipse(QRectF(21, 9, 7, 14));
            p.setBrush(kInk);
            p.drawEllipse(QRectF(22.5, 12, 4, 8));
            p.setPen(QPen(kAccent, 1.6, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(3, 16), QPointF(9, 16));
            break;
        }
        // A small box with a driver, next to a yellow disc with a dark rectangle under it.
        case ToolbarIcon::BoxSuggestion: {
            drawBox(p, QRectF(4, 9, 16, 20));
            drawSpeaker(p, {12, 17}, 4.5);
            p.setBrush(QColor(250, 210, 80));
            p.drawEllipse(QPointF(24, 9), 5.5, 5.5);
            p.setBrush(kInk);
            p.drawRect(QRectF(22, 15, 4, 3));
            break;
        }
        // A box with accent dimension lines below and to the left. Each line ends in ticks four
        // units long.
        case ToolbarIcon::BoxDimensions: {
            drawBox(p, QRectF(9, 4, 18, 19));
            p.setPen(QPen(kAccent, 1.4, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(9, 27), QPointF(27, 27));
            p.drawLine(QPointF(9, 25), QPointF(9, 29));
            p.drawLine(QPointF(27, 25), QPointF(27, 29));
            p.drawLine(QPointF(5, 4), QPointF(5, 23));
            p.drawLine(QPointF(3, 4), QPointF(7, 4));
            p.drawLine(QPointF(3, 23), QPointF(7, 23));
            break;
        }
        case ToolbarIcon::Analysis: {
            // A small diagram: axes and a curve that rises and levels off.
            p.setPen(QPen(QColor(60, 64, 72), 1.6, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(5, 4), QPointF(5, 27));
            p.drawLine(QPointF(5, 27), QPointF(28, 27));
            p.setPen(QPen(kAccent, 2.2, Qt::SolidLine, Qt::RoundCap));
            QPainterPath curve(QPointF(7, 24));
            curve.cubicTo(QPointF(13, 23), QPointF(13, 8), QPointF(19, 9));
            curve.cubicTo(QPointF(22, 9.5), QPointF(24, 11), QPointF(27, 11));
            p.setBrush(Qt::NoBrush);
            p.drawPath(curve);
            break;
        }
        // A grey calculator with a green display and a three by three keypad of 3-unit keys at
        // 4.3-unit spacing.
        case ToolbarIcon::Calculator: {
            p.setBrush(QColor(120, 124, 132));
            p.drawRoundedRect(QRectF(7, 3, 18, 26), 2.5, 2.5);
            p.setBrush(QColor(200, 230, 200));
            p.drawRect(QRectF(10, 6, 12, 6));
            p.setBrush(kPaper);
            for (int row = 0; row < 3; ++row) {
                for (int col = 0; col < 3; ++col) {
                    p.drawRect(QRectF(10 + col * 4.3, 15 + row * 4.3, 3, 3));
                }
            }
            break;
        }
    }
}

}  // namespace

QIcon toolbarIcon(ToolbarIcon which) {
    QIcon icon;
    // Scales 1 and 2 give 32 and 64 device pixels. Setting the device pixel ratio keeps the
    // painter's coordinates at 32 by 32 for both.
    for (int scale : {1, 2}) {
        QPixmap pixmap(32 * scale, 32 * scale);
        pixmap.setDevicePixelRatio(scale);
        // A new QPixmap holds undefined pixels, so it is cleared to transparent before drawing.
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        paintIcon(p, which);
        p.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

}  // namespace kavelo
