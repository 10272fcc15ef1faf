#pragma once
// The tolerance band: where the real curve will lie when the element is not
// exactly its datasheet (Fs, Vas and Qts vary from unit to unit) and the box
// comes out a few percent off in volume and tuning. Every combination of
// −x, 0 and +x of the parameters with a spread goes through the current
// curve's engine; the band is the lowest and highest level at each curve
// frequency.

#include <optional>
#include <string>
#include <vector>

#include "core/canvas.h"
#include "core/designstate.h"

namespace kavelo {

/// Spreads in percent, each 0 to kMaxSpreadPercent. A spread of 0 leaves its
/// parameter as the design has it.
struct ToleranceSpreads {
    double fsPercent = 10;
    double vasPercent = 15;
    double qtsPercent = 10;
    double volumePercent = 0;  // boxVolume, or both chamber volumes together
    /// boxTuning; bandpass 1: its front tuning; bandpass 2: its two tunings
    /// against each other (+x brings them closer, −x further apart).
    double tuningPercent = 0;
    bool operator==(const ToleranceSpreads&) const = default;
};

inline constexpr double kMaxSpreadPercent = 50;

/// Whether a spread is one the band takes: a number from 0 to 50 (percent).
bool validSpread(double percent);

/// The envelope of the grid's curves at curveFrequencies(), each level
/// limited as the curve's levels are.
struct ToleranceBand {
    std::vector<double> lowestDb;
    std::vector<double> highestDb;
    int designs = 0;  // in the grid, 3^k for k parameters with a spread
    int leftOut = 0;  // of those, designs whose curve cannot be computed
};

/// The band around the design's current curve. Nothing when the current
/// curve itself is not drawn (an incomplete design or a failed computation).
/// A grid design that cannot be computed (a bandpass 2 whose tunings meet or
/// cross, a numeric failure) is left out and counted. Spreads outside 0 to
/// 50 % are taken as the nearest limit.
std::optional<ToleranceBand> computeToleranceBand(const Design& d, const ToleranceSpreads& spreads);

/// What the band holds, as the tolerance window says it: "Bandet omfattar 81
/// varianter.", with the designs left out when there are any.
std::string toleranceBandCountText(const std::optional<ToleranceBand>& band);

/// The band's fill: the current curve's colour, lightened towards white.
Rgb toleranceBandColour();

/// Draws the band as one filled area (upper edge left to right, lower edge
/// back), under whatever is drawn after it.
void drawToleranceBand(Canvas& canvas, const ToleranceBand& band);

}  // namespace kavelo
