#pragma once
// The design the response tests compute: a Dynaudio 30W54 (Fs 22 Hz, Vas
// 257 l, Qts 0.36) in a 50 l box at 40 Hz, chambers 40 and 60 l at 35 and
// 80 Hz.

#include "core/designstate.h"

namespace kavelo {

inline Design workedDesign(std::int16_t boxType) {
    Design d;
    applyCreationValues(d);
    d.elemModel = "Dynaudio 30W54";
    d.elemFs = 22;
    d.elemVas = 257;
    d.elemQts = 0.36f;
    d.elemCount = 1;
    d.boxLossQ = 7;
    d.boxVolume = 50;
    d.boxTuning = 40;
    d.boxType = boxType;
    d.frontVolume = 60;
    d.rearVolume = 40;
    d.frontTuning = 80;
    d.rearTuning = 35;
    return d;
}

}  // namespace kavelo
