#pragma once
// The picture of a room's modes: each of the 14 mode frequencies as a
// vertical line over the response diagram's 20–200 Hz logarithmic axis, in
// the diagram's logical units, so a builder sees where modes crowd together
// and where the gaps are. Axial modes are drawn tallest, tangential lower
// and oblique lowest, each kind in its own colour, with a legend under the
// axis.

#include <optional>

#include "calculators/roommodes.h"
#include "core/canvas.h"

namespace kavelo {

inline constexpr Rgb kAxialModeColour{200, 0, 0};
inline constexpr Rgb kTangentialModeColour{0, 0, 230};
inline constexpr Rgb kObliqueModeColour{0, 140, 0};

Rgb modeColour(ModeKind kind);

/// The top of a mode's line, logical units: the stronger the kind, the
/// taller the line.
double modeLineTop(ModeKind kind);

/// Clears the canvas and draws the axis, the legend and, when given, the
/// modes. Modes that share their listed frequency and kind are drawn once
/// with their number above the line ("2×"); modes below 20 Hz or above
/// 200 Hz are counted in a note at that end of the axis.
void drawRoomModes(Canvas& canvas, const std::optional<RoomModeFrequencies>& frequencies);

}  // namespace kavelo
