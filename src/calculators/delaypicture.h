#pragma once
// The delay calculator's picture: a box seen from the side, the front baffle
// to the left, with a small and a large element on the baffle and the
// distance d1 between their acoustic centres marked.

#include <QPixmap>
#include <QSize>

namespace kavelo {

/// The picture's size in logical pixels.
inline constexpr QSize kDelayPictureSize{148, 150};

/// The picture, sharp on a screen with the given device pixel ratio.
QPixmap delayPicture(qreal devicePixelRatio = 1.0);

}  // namespace kavelo
