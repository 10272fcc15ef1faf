#pragma once
// The circuit pictures of the crossover window, drawn on a Canvas: the ladder
// of a crossover section (its symbols and labels follow the order and the
// pass direction), the conjugate link, the notch and the L-pad. Each picture
// fills the top band of the canvas, kCanvasWidth wide and kSchematicHeight
// high; the amplifier is on the left, the element on the right.

#include <array>
#include <string_view>
#include <vector>

#include "core/canvas.h"
#include "crossover/crossover.h"

namespace kavelo {

/// The height of a schematic in canvas units (its width is kCanvasWidth).
inline constexpr double kSchematicHeight = 2200;

/// A symbol of the ladder: series positions lie in the upper line, shunt
/// positions across the two lines, in the order series 1, shunt 1, series 2,
/// shunt 2 from the amplifier.
struct LadderSymbol {
    std::string_view name;  // "spole1" ... "konding4", as the window names them
    ComponentKind kind;
    int position;  // 0 series 1, 1 shunt 1, 2 series 2, 3 shunt 2
};

/// What the ladder shows for an order and a pass direction: the visible
/// symbols in ladder order and the texts of the position labels lbl1 to lbl4
/// (only the first `visible.size()` are shown).
struct LadderSchematic {
    std::vector<LadderSymbol> visible;
    std::array<std::string_view, 4> labels;
};

/// The ladder of a section: the first `order` symbols of the pass direction.
LadderSchematic ladderSchematic(int order, PassDirection pass);

/// Draws the ladder of a section (clears the canvas first).
void drawLadder(Canvas& canvas, int order, PassDirection pass);
/// Amplifier, "Filter", and the conjugate link (C1 over R1) across the element.
void drawConjugateLinkSchematic(Canvas& canvas);
/// Amplifier, "Filter", and the notch (C1, L1, R1 in series) across the element.
void drawNotchSchematic(Canvas& canvas);
/// Amplifier, "Filter", "Länk", R1 in the upper line and R2 across the element.
void drawAttenuatorSchematic(Canvas& canvas);

}  // namespace kavelo
