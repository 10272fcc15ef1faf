/*
 * Derives element figures from datasheet Q, resistance, Fs and Vas, returning a Result so each
 * failure carries its catalogue entry. baseQ feeds correctedQts. efficiencyPercent feeds
 * sensitivityDb, whose result wholeSensitivityDb rounds and efficiencyFigures formats. The Design
 * overloads only select the design's fields.
 */
#include "core/elementfigures.h"

#include <cmath>
#include <limits>

#include "core/numbertext.h"

namespace kavelo {

namespace {

constexpr float kPi = 3.1415927f;
constexpr float kSpeedOfSound = 344;  // m/s

/// A value a single can hold (the design stores these figures as singles).
Result<double> asSingle(double value) {
    // Rejects NaN and infinity as well as finite doubles beyond float's largest value.
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max()) {
        return makeError(ErrorCode::Overflow);
    }
    return value;
}

}  // namespace

ElementQ elementQ(const Design& d) {
    return {isSet(d.useQmsQes), d.elemQms, d.elemQes, d.elemQtsFile};
}

Result<double> baseQ(const ElementQ& q) {
    if (!q.useQmsQes) {
        // The file's Qts is returned as is, even when it is 0 or negative.
        return q.qtsFile;
    }
    if (!(q.qms > 0) || !(q.qes > 0)) {
        return makeError(ErrorCode::InvalidArgument);  // a missing Qms or Qes
    }
    // Example: Qms 2.41 and Qes 0.42 give 1.0122 / 2.83 ≈ 0.358.
    return asSingle(q.qms * q.qes / (q.qms + q.qes));
}

Result<double> baseQ(bool useQmsQes, double qms, double qes, double qtsFile) {
    return baseQ(ElementQ{useQmsQes, qms, qes, qtsFile});
}

Result<double> baseQ(const Design& d) {
    return baseQ(elementQ(d));
}

Result<double> correctedQts(const ElementQ& q, double reOhm, double seriesResOhm) {
    const auto base = baseQ(q);
    if (!base) {
        return base.error();
    }
    // Re is tested for zero before the sign test so that case reports DivisionByZero; `!(x > 0)`
    // and `!(x >= 0)` also reject NaN.
    if (reOhm == 0) {
        return makeError(ErrorCode::DivisionByZero);
    }
    if (!(reOhm > 0) || !(seriesResOhm >= 0)) {
        return makeError(ErrorCode::InvalidArgument);  // no resistance is negative
    }
    const double raise = (reOhm + seriesResOhm) / reOhm;
    double corrected = base.value() * raise;
    // The base value is replaced here, but baseQ has already checked Qms and Qes. Example: Re 6.25
    // and R1 0.5 give raise 1.08, Qes' 0.4536 and Qts' ≈ 0.3818, which rounds to 0.38.
    if (q.useQmsQes) {
        const double qes = q.qes * raise;
        corrected = q.qms * qes / (q.qms + qes);
    }
    if (!std::isfinite(corrected)) {
        return makeError(ErrorCode::Overflow);
    }
    return asSingle(roundToPattern(corrected, "#.##"));
}

Result<double> correctedQts(const Design& d) {
    return correctedQts(elementQ(d), d.elemRe, d.seriesRes);
}

Result<double> efficiencyPercent(float fsHz, float vasLitres, float qes) {
    if (qes == 0) {
        return makeError(ErrorCode::DivisionByZero);
    }
    const float c3 = kSpeedOfSound * kSpeedOfSound * kSpeedOfSound;
    // Example: Fs 22, Vas 257 and Qes 0.42 give ≈ 6.319 / 10 ≈ 0.632, rounded to 0.63. A negative
    // Qes passes this step and fails later in the logarithm.
    const float eta = 4 * kPi * kPi * fsHz * fsHz * fsHz * vasLitres / (c3 * qes) / 10;
    if (!std::isfinite(eta)) {
        return makeError(ErrorCode::Overflow);
    }
    const double rounded = decimalValue(roundToPattern(eta, "#.##"));
    if (rounded == 0) {
        // "#.##" writes only the separator, which is no number for the
        // sensitivity's logarithm.
        return makeError(ErrorCode::InvalidArgument);
    }
    return rounded;
}

Result<double> efficiencyPercent(const Design& d) {
    return efficiencyPercent(d.elemFs, d.elemVas, d.elemQes);
}

Result<double> sensitivityDb(double efficiencyPercent) {
    CheckedMath m;
    // A fresh CheckedMath is used on each call, so a zero or negative efficiency reports
    // InvalidArgument. Example: 0.63 % gives 112 + 10·log10(0.0063) ≈ 89.99.
    const double s = 112 + 10 * m.log10(efficiencyPercent / 100);
    if (m.failed()) {
        return *m.error();
    }
    return s;
}

std::optional<int> wholeSensitivityDb(const Design& d) {
    const auto eta = efficiencyPercent(d);
    if (!eta) {
        return std::nullopt;
    }
    const auto s = sensitivityDb(eta.value());
    if (!s) {
        return std::nullopt;
    }
    const double rounded = roundToPattern(s.value(), "#");
    // The 1e6 bound keeps the value well inside int's range before the cast.
    if (rounded == 0 || std::fabs(rounded) > 1e6) {
        return std::nullopt;  // "#" writes nothing for a value that rounds to 0
    }
    return static_cast<int>(rounded);
}

EfficiencyFigures efficiencyFigures(float fsHz, float vasLitres, float qes) {
    EfficiencyFigures f;
    const auto eta = efficiencyPercent(fsHz, vasLitres, qes);
    if (!eta) {
        return f;
    }
    const auto s = sensitivityDb(eta.value());
    if (!s) {
        return f;
    }
    // Both numbers and both texts are set together, so a failure in either step leaves all four at
    // their defaults.
    f.efficiencyPercent = eta.value();
    f.sensitivityDb = s.value();
    // Plain number text already writes the "0" before a leading separator.
    f.efficiencyText = plainText(static_cast<float>(eta.value()));
    f.sensitivityText = formatPattern(s.value(), "#.#");
    return f;
}

EfficiencyFigures efficiencyFigures(const Design& d) {
    return efficiencyFigures(d.elemFs, d.elemVas, d.elemQes);
}

}  // namespace kavelo
