#pragma once
// Section drawings of the four box types, seen from the side with the front
// to the left: the walls, the element and the ports. The box window shows the
// picture of the current type; the box dimension window reuses them.

#include <QPixmap>
#include <QRectF>
#include <QSize>

class QPainter;

namespace kavelo {

/// The size of a box picture in logical pixels.
inline constexpr QSize kBoxPictureSize{87, 120};

/// Draws the section of a box type (0 closed, 1 bass reflex, 2 bandpass type
/// 1, 3 bandpass type 2) scaled into `rect`. Other types draw nothing.
void paintBoxSection(QPainter& painter, const QRectF& rect, int boxType);

/// The section of a box type as a pixmap of kBoxPictureSize, sharp on a screen
/// with the given device pixel ratio.
QPixmap boxSectionPixmap(int boxType, qreal devicePixelRatio = 1.0);

}  // namespace kavelo
