/*
 * Converts volumes with a table of factors and distances with two constants, and formats the
 * results as plain number text with a zero before a leading separator. Each volume product passes
 * through toSingle, so one product outside single range fails the whole conversion.
 */
#include "calculators/unitconversion.h"

#include "calculators/singlemath.h"
#include "core/numbertext.h"

namespace kavelo {

namespace {

/// Factors from the given unit (row) to each unit (column): litres, gallons,
/// cubic inches, cubic feet.
constexpr std::array<std::array<double, kVolumeUnitCount>, kVolumeUnitCount> kVolumeFactors = {{
    {1, 0.264172, 61.02374, 0.035314},
    {3.785411, 1, 231, 0.1336805},
    {0.016387, 0.004329, 1, 0.0005787},
    {28.316846, 7.48052, 1728, 1},
}};

// The two factors are not exact inverses: 25.4 × 0.03937 = 0.999998, so a round trip does not
// return exactly the value it started from.
constexpr double kInchesPerMillimetre = 0.03937;
constexpr double kMillimetresPerInch = 25.4;

std::string withLeadingZero(std::string text) {
    // A leading minus is skipped, so "-,3937" becomes "-0,3937"; an empty text or "0,5" is
    // returned unchanged.
    const std::size_t at = (!text.empty() && text[0] == '-') ? 1 : 0;
    if (at < text.size() && text[at] == decimalSeparator()) {
        text.insert(at, 1, '0');
    }
    return text;
}

}  // namespace

Result<VolumeValues> convertVolume(double value, VolumeUnit given) {
    CheckedMath m;
    VolumeValues values{};
    const auto& factors = kVolumeFactors[static_cast<std::size_t>(given)];
    for (std::size_t unit = 0; unit < values.size(); ++unit) {
        // Example: 10 litres gives 10 × 0.264172 = 2.64172 gallons; the given unit's factor of 1
        // keeps the value itself.
        values[unit] = static_cast<float>(toSingle(m, value * factors[unit]));
    }
    // All four products are computed first, and any one failure fails the whole conversion.
    if (m.failed()) {
        return *m.error();
    }
    return values;
}

DistanceValues convertDistance(double value, DistanceUnit given) {
    if (given == DistanceUnit::Millimetres) {
        // The given unit's entry is the value unchanged; only the other unit is multiplied.
        return {value, value * kInchesPerMillimetre};
    }
    return {value * kMillimetresPerInch, value};
}

std::string formatConverted(float value) {
    return withLeadingZero(plainText(value));
}

std::string formatConverted(double value) {
    return withLeadingZero(plainText15(value));
}

}  // namespace kavelo
