#pragma once
// The sketches of the box dimension window's result panels: each kind's boxes
// drawn to scale as a builder saws them, with the computed measures written
// on dimension lines. They draw on the canvas in its logical units
// (kCanvasWidth × kCanvasHeight), so the window, the command line's PNG and
// SVG files and the tests all see the same drawing.

#include "construction/dimensions.h"
#include "core/canvas.h"

namespace kavelo {

/// Clears the canvas and draws the sketch of a result: for the rectangular
/// kinds a section seen from the front and one seen from the side, for the
/// octagon the view from above and one side board's cross-section. All
/// measures are in mm.
void drawDimensions(Canvas& canvas, const DimensionResult& result);

/// Clears the canvas and draws a regular octagon with an arrow across the
/// flats, the measure the octagon's input asks for.
void drawOctagonSymbol(Canvas& canvas);

}  // namespace kavelo
