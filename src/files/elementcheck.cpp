/*
 * Computes Qts from Qms and Qes and compares it with a given Qts. A warning line is returned only
 * when the two differ by more than the tolerance.
 */
#include "files/elementcheck.h"

#include <cmath>

#include "core/numbertext.h"

namespace kavelo {

std::optional<double> qtsFromQmsQes(double qms, double qes) {
    // The negated comparisons also reject NaN.
    if (!(qms > 0) || !(qes > 0)) {
        return std::nullopt;
    }
    return qms * qes / (qms + qes);
}

std::optional<std::string> qtsMismatchLine(float qts, float qms, float qes) {
    const auto computed = qtsFromQmsQes(qms, qes);
    if (!computed || !(qts > 0) || !std::isfinite(*computed)) {
        return std::nullopt;
    }
    // Qms 10 and Qes 0.5 give 0.476; a Qts of 0.48 is within 0.0143, so there is no line.
    if (std::abs(qts - *computed) <= kQtsTolerance * *computed) {
        return std::nullopt;
    }
    return "Qts stämmer inte med Qms och Qes: " + formatPattern(static_cast<double>(qts), "0.00") +
           " mot " + formatPattern(*computed, "0.00") + ".";
}

}  // namespace kavelo
