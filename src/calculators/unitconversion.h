#pragma once
// Datasheet units: a volume in litres, US gallons, cubic inches or cubic
// feet, a distance in millimetres or inches, converted into the others.

#include <array>
#include <string>

#include "core/errors.h"

namespace kavelo {

/// The volume units, in the order the conversion window lists them.
enum class VolumeUnit { Litres, Gallons, CubicInches, CubicFeet };
inline constexpr int kVolumeUnitCount = 4;

/// A volume in each unit, indexed by VolumeUnit.
using VolumeValues = std::array<float, kVolumeUnitCount>;

/// A value given in one unit in all four, each product rounded to single
/// precision (the given unit's own entry is the value itself). Fails with an
/// overflow when a product is too large for a single.
Result<VolumeValues> convertVolume(double value, VolumeUnit given);

enum class DistanceUnit { Millimetres, Inches };

struct DistanceValues {
    double millimetres = 0;
    double inches = 0;
};

/// A distance given in one unit in both (millimetres × 0.03937 gives
/// inches, inches × 25.4 millimetres).
DistanceValues convertDistance(double value, DistanceUnit given);

/// A converted value as the window shows it: plain number text (up to 7
/// significant digits for a single, 15 for a double), always with a zero
/// before the separator when the whole part is 0 ("0,264172", "-0,3937").
std::string formatConverted(float value);
std::string formatConverted(double value);

}  // namespace kavelo
