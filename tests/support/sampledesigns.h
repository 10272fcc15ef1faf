#pragma once
// The designs tests share: the Bas 200 of the example files in tests/data,
// alone and in the bass reflex box of box-bassreflex.box. Header only, over
// the core, so that core tests and window tests can both use it.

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

}  // namespace kavelo::testing
