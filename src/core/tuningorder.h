#pragma once
// The order of a bandpass type 2 box's two tunings: the low tuning
// (`rearTuning`) stays below the high tuning (`frontTuning`), whichever way a
// tuning is set (typed, stepped, clicked in the diagram, suggested or read
// from a file).

#include "core/designstate.h"

namespace kavelo {

/// Whether a low and a high tuning (Hz) are in order. Each tuning's field is
/// limited by the other tuning rounded to a whole number (half away from
/// zero), so a pair is in order only when both fields accept it: the low
/// tuning below the high one and below the high one rounded, and the low
/// tuning rounded below the high one. (79.6 under 80 is not: 80 would then
/// be refused as not above the low tuning's 80.)
bool bandpassTuningsInOrder(float lowHz, float highHz);

/// Puts a bandpass type 2 design's tunings in order where they are not (a
/// file written elsewhere, a high tuning lowered while the box was type 1):
/// the low tuning becomes the high tuning − 1 Hz, the bound the low tuning's
/// arrow step holds to. Other box types, and a pair in order, are left alone.
void keepBandpassTuningsInOrder(Design& d);

}  // namespace kavelo
