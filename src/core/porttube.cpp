/*
 * Computes port-tube figures for the port windows and the summary line: area and diameter
 * conversions, the tuning length with its warnings, and the peak air speed. Each formula runs
 * through a CheckedMath object whose failure is checked once after the expression. portLength
 * screens zero inputs first, so they report as zeroValue instead of an error.
 */
#include "core/porttube.h"

#include <cmath>

#include "core/numbertext.h"

namespace kavelo {

namespace {

constexpr double kPortPi = 3.1415;
constexpr double kPortLengthConstant = 23716;
constexpr double kTooLongCm = 50;
constexpr double kTooShortCm = 1;
constexpr double kCubicInchesPerLitre = 61.02374409;
constexpr double kEfficiencyConstant = 1.56e-11;
constexpr double kAirSpeedConstant = 13.7;
constexpr double kCmPerInch = 2.54;
constexpr double kSpeedOfSound = 344;  // m/s

}  // namespace

std::optional<int> endCorrectionIndex(float k) {
    for (std::size_t i = 0; i < kEndCorrections.size(); ++i) {
        if (kEndCorrections[i].k == k) {
            return static_cast<int>(i);
        }
    }
    return std::nullopt;
}

std::string portAreaText(double count, double diameterCm) {
    // One port's area is rounded to two decimals before the count multiplies it. A 10 cm port
    // gives 3.1415·25 = 78.5375, which rounds to 78.54, the default "78,54"; two such ports give
    // 157.08.
    const double one = roundToPattern(kPortPi * (diameterCm / 2) * (diameterCm / 2), "#.##");
    return plainText(static_cast<float>(count * one));
}

Result<double> portDiameterFromArea(double areaCm2, double count) {
    CheckedMath m;
    // For example, 78.54 cm² in one port gives 78.54 / 3.1415 = 25.0004, root 5.00004 and diameter
    // 10.0001, which rounds to 10.
    const double d = 2 * m.sqrt(m.div(m.div(areaCm2, count), kPortPi));
    if (m.failed()) {
        return *m.error();
    }
    return roundToPattern(d, "#.##");
}

Result<double> portLengthFormulaCm(double count, double diameterCm, double tuningHz,
                                   double volumeLitres, double k) {
    CheckedMath m;
    // n ports of diameter d have the area of one port of d·√n. For example, d 10, n 1, F 40 Hz, V
    // 50 l and k 0.732 give 2371600 / 80000 − 7.32 = 22.325 cm, shown as "22,3".
    const double D = diameterCm * m.sqrt(count);
    const double L =
        m.finite(m.div(kPortLengthConstant * D * D, tuningHz * tuningHz * volumeLitres) - k * D);
    if (m.failed()) {
        return *m.error();
    }
    return L;
}

PortLengthResult portLength(double volumeLitres, double tuningHz, double diameterCm, double count,
                            double k) {
    PortLengthResult r;
    // Checked before the formula, so any zero reports as zeroValue rather than as an error from
    // the division.
    if (volumeLitres == 0 || tuningHz == 0 || diameterCm == 0 || count == 0) {
        r.zeroValue = true;
        return r;
    }
    const auto length = portLengthFormulaCm(count, diameterCm, tuningHz, volumeLitres, k);
    if (!length) {
        r.error = length.error();
        return r;
    }
    const double L = length.value();
    PortLength p;
    p.lengthCm = L;
    p.text = formatPattern(L, "#.#");
    p.tooLong = L > kTooLongCm;
    // A negative length, where k·D exceeds the first term, also counts as too short.
    p.tooShort = L < kTooShortCm;
    p.warning = p.tooLong ? kTooLongText : p.tooShort ? kTooShortText : "";
    r.length = p;
    return r;
}

Result<AirSpeed> airSpeed(const AirSpeedElement& e, double powerWatts, double diameterCm,
                          double count, double tuningHz) {
    // Written as a negated test, so a NaN Qes is refused as well.
    if (!(e.qes > 0)) {
        return makeError(ErrorCode::InvalidArgument);
    }
    CheckedMath m;
    const double D = diameterCm * m.sqrt(count);
    // The formula works in inches: a 10 cm port gives r = 10 / 2.54 / 2 = 1.9685, and Vas is
    // converted to cubic inches below.
    const double r = D / kCmPerInch / 2;
    const double vasCubicInches = e.vasLitres * kCubicInchesPerLitre;
    const double eta = kEfficiencyConstant * e.fsHz * e.fsHz * e.fsHz * vasCubicInches / e.qes;
    const double acousticWatts = powerWatts * eta;
    const double s = m.div(100 * kAirSpeedConstant * m.sqrt(acousticWatts), tuningHz * r * r);
    if (m.failed()) {
        return *m.error();
    }
    return AirSpeed{roundToPattern(s, "#.##"), roundToPattern(kSpeedOfSound * s / 100, "#.##")};
}

std::string airSpeedText(const std::optional<AirSpeed>& speed, double tuningHz,
                         const std::string& powerText) {
    if (!speed) {
        return kNotComputedText;  // no sentence without its figures
    }
    return formatPattern(speed->percent, "#.##") + " %" + "   el.  " +
           formatPattern(speed->metresPerSecond, "#.##") + " m/s  vid " +
           plainText(static_cast<float>(tuningHz)) + " Hz med " + powerText +
           " watt inmatad effekt.";
}

std::string portErrorText(const Error& error) {
    return "Ett fel uppstod. Felkod " + std::to_string(error.number);
}

}  // namespace kavelo
