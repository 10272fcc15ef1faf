/*
 * Checks and restores the order of a bandpass type 2 design's two tunings.
 */
#include "core/tuningorder.h"

#include <cmath>

namespace kavelo {

bool bandpassTuningsInOrder(float lowHz, float highHz) {
    return lowHz < highHz && lowHz < std::round(highHz) && std::round(lowHz) < highHz;
}

void keepBandpassTuningsInOrder(Design& d) {
    if (d.boxType != kBandpass2Box || !std::isfinite(d.frontTuning) ||
        bandpassTuningsInOrder(d.rearTuning, d.frontTuning)) {
        return;
    }
    // A high tuning of 80 Hz sets the low one to 79 Hz.
    d.rearTuning = d.frontTuning - 1;
}

}  // namespace kavelo
