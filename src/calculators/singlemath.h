#pragma once
// Single precision steps inside the calculators' double arithmetic: a value
// rounded to the nearest single, or the calculation's overflow when no
// single holds it. (A sum, product or quotient of singles taken in double
// and rounded so is exactly the single operation's result.)

#include <cmath>
#include <limits>

#include "core/errors.h"

namespace kavelo {

inline double toSingle(CheckedMath& m, double x) {
    if (std::fabs(x) > static_cast<double>(std::numeric_limits<float>::max())) {
        return m.finite(HUGE_VAL);
    }
    return m.finite(static_cast<double>(static_cast<float>(x)));
}

}  // namespace kavelo
