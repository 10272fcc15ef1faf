#pragma once
// The designs tests share: the Bas 200 of the example files in tests/data,
// alone and in the bass reflex box of box-bassreflex.box, and the worked
// design of the response tests. Header only, over the core, so that core
// tests and window tests can both use it.

#include "core/designstate.h"

namespace kavelo::testing {

/// One Bas 200 in a newly created design: Fs 28,5 Hz, Vas 62 l, Qts 0,35
/// from Qms 2,9 and Qes 0,4 (in use), Re 5,6 ohm.
inline Design bas200() {
    Design d;
    applyCreationValues(d);
    d.elemModel = "Bas 200";
    d.elemFs = 28.5f;
    d.elemVas = 62;
    d.elemQts = d.elemQtsFile = 0.35f;
    d.elemQms = 2.9f;
    d.elemQes = 0.4f;
    d.elemRe = 5.6f;
    d.useQmsQes = kTrue;
    d.elemCount = 1;
    return d;
}

/// The Bas 200 in the example file's bass reflex box: 50 l tuned to 32 Hz.
inline Design bas200BassReflex() {
    Design d = bas200();
    d.boxType = kBassReflexBox;
    d.boxVolume = 50;
    d.boxTuning = 32;
    return d;
}

/// The design the response tests compute: a Dynaudio 30W54 (Fs 22 Hz, Vas
/// 257 l, Qts 0.36) in a 50 l box at 40 Hz, chambers 40 and 60 l at 35 and
/// 80 Hz, box loss Q 7.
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

}  // namespace kavelo::testing
