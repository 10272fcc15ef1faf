/*
 * Turns the design's element into a SuggestionElement, checks its Qts against the suggestion
 * command's limits, and computes a suggested box for each type. The closed, bass reflex and
 * bandpass type 1 results come from formulas. Their divisions, powers, roots and logarithms go
 * through one CheckedMath per call, which holds the first failure; each function checks it once
 * before returning and passes its error on. Bandpass type 2 instead looks up a row keyed by Qts in
 * hundredths and scales its factors by Vas, Fs and the element count.
 */
#include "core/boxsuggestion.h"

#include <cmath>

#include "core/numbertext.h"

namespace kavelo {

namespace {

constexpr double kClosedTargetQ = 0.707;
constexpr double kClosedVolumeFactor = 0.83335;
constexpr double kReflexVolumeExponent = 3.153;
constexpr double kReflexVolumeDivisor = 0.0569;
constexpr double kReflexTuningFactor = 0.42;
constexpr double kReflexTuningExponent = 0.953;
constexpr double kMinimumChamberLitres = 1;

// Qts limits of the command's checks.
constexpr double kClosedQtsLimit = 0.69;
constexpr double kBandpass2QtsLow = 0.18;
constexpr double kBandpass2QtsHigh = 0.31;

// One row per hundredth of Qts from 18 to 31, the same range suggestionRefusal lets through, so a
// rounded Qts outside it finds no row.
constexpr std::array<Bandpass2Row, 14> kBandpass2Table{{
    {18, 0.19, 0.44, 1.95, 1},
    {19, 0.2, 0.46, 1.96, 1},
    {20, 0.212, 0.465, 1.96, 1},
    {21, 0.215, 0.47, 1.98, 1},
    {22, 0.217, 0.51, 2.02, 1},
    {23, 0.223, 0.53, 2.032, 1},
    {24, 0.23, 0.55, 2.04, 1},
    {25, 0.142, 0.27, 2.608, 1},
    {26, 0.162, 0.291, 2.52, 1},
    {27, 0.183, 0.315, 2.438, 1},
    {28, 0.203, 0.341, 2.385, 1},
    {29, 0.21, 0.37, 2.347, 1},
    {30, 0.225, 0.391, 2.316, 1},
    {31, 0.246, 0.42, 2.263, 1},
}};

/// n elements, halved when isobaric.
double elementsFactor(const SuggestionElement& e) {
    // An isobaric pair with an odd count gives a fraction: 3 elements count as 1.5.
    return e.isobaric ? e.count / 2.0 : static_cast<double>(e.count);
}

/// A decimal value in whole hundredths, as the user reads it ("0,31" → 31).
long long hundredths(double decimal) {
    // Rounding rather than truncating keeps a product such as 30.9999… at 31.
    return std::llround(decimal * 100);
}

}  // namespace

SuggestionElement suggestionElement(const Design& d) {
    return {decimalValue(d.elemFs), decimalValue(d.elemVas), decimalValue(d.elemQts), d.elemCount,
            isSet(d.isobaric)};
}

std::optional<SuggestionRefusal> suggestionRefusal(int boxType, float qts) {
    // The decimal the user sees, so that 0.69 is 0.69 and not the single just
    // below it (or 0.31 the single just above).
    const double q = decimalValue(qts);
    if (boxType == kClosedBox && q >= kClosedQtsLimit) {
        return SuggestionRefusal{
            "För högt Q-värde",
            "Du kan inte få förslag till sluten låda, eftersom det kräver ett Q-värde på "
            "<0.69!\rDetta för att förslaget ska ge en rak frekvensgång."};
    }
    // Both limits are inclusive: 0.18 and 0.31 pass, 0.32 is refused.
    if (boxType == kBandpass2Box && (q < kBandpass2QtsLow || q > kBandpass2QtsHigh)) {
        return SuggestionRefusal{"Inget förslag",
                                 "För att få lådförslag för bandpasslåda av typ 2\r"
                                 "måste elementets Q-värde vara inom 0.18-0.31."};
    }
    return std::nullopt;
}

Result<BoxSuggestion> closedSuggestion(const SuggestionElement& e) {
    CheckedMath m;
    const double ratio = m.div(kClosedTargetQ, e.qts);
    const double denominator = ratio * ratio - 1;
    // The sign is tested only when the division succeeded, so a Qts of 0 reports the division's
    // error. A NaN denominator also fails this test.
    if (!m.failed() && !(denominator > 0)) {
        return makeError(ErrorCode::InvalidArgument);  // Qts 0.707 or more
    }
    // Example: Vas 50, Qts 0.5, one element: 0.707/0.5 = 1.414, squared minus 1 ≈ 0.9994,
    // 50/0.9994 ≈ 50.03, times 0.83335 ≈ 41.7 litres.
    const double v = m.div(e.vasLitres, denominator) * elementsFactor(e) * kClosedVolumeFactor;
    if (m.failed()) {
        return *m.error();
    }
    return BoxSuggestion{roundToPattern(m.finite(v), "#.#"), std::nullopt};
}

Result<BoxSuggestion> reflexSuggestion(const SuggestionElement& e) {
    CheckedMath m;
    const double v = elementsFactor(e) * e.vasLitres * m.pow(e.qts, kReflexVolumeExponent) /
                     kReflexVolumeDivisor;
    const double f = m.div(kReflexTuningFactor * e.fsHz, m.pow(e.qts, kReflexTuningExponent));
    if (m.failed()) {
        return *m.error();
    }
    return BoxSuggestion{roundToPattern(m.finite(v), "#.#"), roundToPattern(f, "#.#")};
}

std::optional<Deviation> deviationNamed(std::string_view item) {
    for (const Deviation& d : kDeviations) {
        if (item == d.item) {
            return d;
        }
    }
    return std::nullopt;
}

Result<BandpassSuggestion> bandpass1Suggestion(const SuggestionElement& e, const Deviation& dev,
                                               Bandpass1Goal goal, float flHz, float paDb) {
    CheckedMath m;
    const double s = dev.s;
    const double b = dev.b;
    BandpassSuggestion r;
    double q = 0;
    // With fl given, x = fl·Qts/Fs, q = √(x(x+b)), and the gain follows as 40·log10(2Sq).
    if (goal == Bandpass1Goal::LowerFrequency) {
        const double x = m.div(flHz * e.qts, e.fsHz);
        q = m.sqrt(x * (x + b));
        r.lowerFrequencyHz = flHz;
        r.gainDb = 40 * m.log10(2 * s * q);
    } else {
        // Inverts pa = 40·log10(2Sq). Example: pa 0 dB with S 0.5 gives q = 1/(2·0.5·1) = 1.
        q = m.div(1, 2 * s * std::pow(10.0, -paDb / 40.0));
        r.gainDb = paDb;
        r.lowerFrequencyHz = m.div(e.fsHz, e.qts) * (m.sqrt(4 * q * q + b * b) - b) / 2;
    }
    r.rearQ = q;
    r.highTuningHz = m.div(e.fsHz * q, e.qts);
    const double n = elementsFactor(e);
    const double twoSQts = 2 * s * e.qts;
    // The front chamber depends only on S and Qts, not on q.
    r.frontVolumeLitres = e.vasLitres * twoSQts * twoSQts * n;
    const double ratio = m.div(q, e.qts);
    // If q is below Qts the denominator is negative and so is the volume, which isPlausible then
    // rejects.
    r.rearVolumeLitres = m.div(e.vasLitres, ratio * ratio - 1) * n;
    if (m.failed()) {
        return *m.error();
    }
    return r;
}

Result<BandpassSuggestion> bandpass2Suggestion(const SuggestionElement& e) {
    // Qts is rounded to two decimals first, so 0.254 becomes 0.25 and the key is 25.
    const long long key = hundredths(roundToPattern(e.qts, "#.##"));
    for (const Bandpass2Row& row : kBandpass2Table) {
        if (row.qtsHundredths == key) {
            const double n = elementsFactor(e);
            BandpassSuggestion r;
            r.frontVolumeLitres = e.vasLitres * row.frontVolume * n;
            r.rearVolumeLitres = e.vasLitres * row.rearVolume * n;
            r.highTuningHz = e.fsHz * row.highTuning;
            r.lowTuningHz = e.fsHz * row.lowTuning;
            return r;
        }
    }
    return makeError(ErrorCode::InvalidArgument);
}

bool isPlausible(const BandpassSuggestion& s) {
    // A chamber of exactly one litre still passes.
    return s.rearVolumeLitres >= kMinimumChamberLitres &&
           s.frontVolumeLitres >= kMinimumChamberLitres;
}

std::string suggestionText(double value) {
    return formatPattern(value, "#.#");
}

}  // namespace kavelo
