/*
 * Computes the small calculators' results and turns them into text. Each function runs its steps
 * through its own CheckedMath, rounds intermediate quotients to single precision with toSingle,
 * and returns through resultOf. The text functions format with fixed patterns.
 */
#include "calculators/smallcalculators.h"

#include "calculators/singlemath.h"
#include "core/numbertext.h"

namespace kavelo {

namespace {

// Any failed step makes the result that failure, so a value built from failed steps is discarded.
template <typename T>
Result<T> resultOf(const CheckedMath& m, T value) {
    if (m.failed()) {
        return *m.error();
    }
    return value;
}

}  // namespace

Result<double> powerDifferenceDb(float smallW, float largeW) {
    CheckedMath m;
    // Example: 160 W and 320 W give a ratio of 2, and 10 × log10 2 ≈ 3.01 dB.
    const double ratio = toSingle(m, m.div(largeW, smallW));
    return resultOf(m, m.finite(10 * m.log10(ratio)));
}

Result<CoilWinding> coilWinding(float inductanceMh, float resistanceOhm) {
    CheckedMath m;
    CoilWinding c;
    // Example, 1 mH and 0.5 ohm: 1000 µH, 2000 per ohm, length √2000 × 0.34 ≈ 15.2 mm, diameter
    // 30.4, turns √(1000/15.2) × 19.9 ≈ 161, wire 15.2 × 0.841 / √161 ≈ 1.0 mm.
    const double microhenry = toSingle(m, inductanceMh * 1000.0);
    const double perOhm = toSingle(m, m.div(microhenry, resistanceOhm));
    c.lengthMm = m.finite(m.sqrt(perOhm) * 0.34);
    c.innerDiameterMm = m.finite(c.lengthMm * 2);
    c.turns = m.finite(m.sqrt(m.div(microhenry, c.lengthMm)) * 19.9);
    c.wireDiameterMm = m.div(c.lengthMm * 0.841, m.sqrt(c.turns));
    return resultOf(m, c);
}

Result<double> equivalentDriverSize(float knownCount, float knownSize, float equivalentCount) {
    // The negated comparisons also refuse a count that is not a number.
    if (!(knownCount > 0) || !(equivalentCount > 0)) {
        return makeError(ErrorCode::InvalidArgument);
    }
    CheckedMath m;
    // Example: two 8-inch drivers as one give √2 × 8 / √1 ≈ 11.3 inches.
    return resultOf(m, m.div(m.sqrt(knownCount) * knownSize, m.sqrt(equivalentCount)));
}

Result<float> wavelength(float frequencyHz) {
    CheckedMath m;
    // Example: 344 / 50 Hz = 6.88 m.
    const double metres = toSingle(m, m.div(kWavelengthSpeedOfSound, frequencyHz));
    return resultOf(m, static_cast<float>(metres));
}

Result<double> soundDelay(float distanceCm) {
    CheckedMath m;
    // Example: 8 cm is 3.15 inches, and 3.15 / 13560 s ≈ 232 µs.
    const double inches = distanceCm / kCentimetresPerInch;
    return resultOf(m, m.finite(inches / kDelaySpeedOfSoundInches * 1000 * 1000));
}

std::string powerDifferenceText(double db) {
    return formatPattern(db, "#.#");
}

std::string coilFigureText(double value) {
    return formatPattern(value, "#.##");
}

std::string equivalentSizeText(double inches) {
    return formatPattern(inches, "#.#");
}

std::string wavelengthText(float metres) {
    return formatPattern(metres, "#.##");
}

std::string delayText(double microseconds) {
    // The pattern writes no digit for 0; no delay is shown as 0.
    std::string text = formatPattern(microseconds, "#");
    return text.empty() ? "0" : text;
}

}  // namespace kavelo
