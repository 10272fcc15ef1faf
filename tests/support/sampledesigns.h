#pragma once
// The designs tests share: a newly created design with an element, the Bas
// 200 of the example files in tests/data, alone and in its boxes (the bass
// reflex box of box-bassreflex.box among them), and the worked design of the
// response tests. Header only, over the core, so that core tests and window
// tests can both use it.

#include <cstdint>
#include <utility>

#include "core/designstate.h"

namespace kavelo::testing {

/// A newly created design (the creation values: one port of 10 cm) with one
/// element of these figures and no box yet.
inline Design withElement(const char* model, float fs, float vas, float qts) {
    Design d;
    applyCreationValues(d);
    d.elemModel = model;
    d.elemFs = fs;
    d.elemVas = vas;
    d.elemQts = qts;
    d.elemCount = 1;
    return d;
}

/// One Bas 200 in a newly created design: Fs 28,5 Hz, Vas 62 l, Qts 0,35
/// from Qms 2,9 and Qes 0,4 (in use), Re 5,6 ohm.
inline Design bas200() {
    Design d = withElement("Bas 200", 28.5f, 62, 0.35f);
    d.elemQtsFile = d.elemQts;
    d.elemQms = 2.9f;
    d.elemQes = 0.4f;
    d.elemRe = 5.6f;
    d.useQmsQes = kTrue;
    return d;
}

/// A bandpass box's two chambers.
struct Chambers {
    float rearVolume;  // litres
    float rearTuning;  // Hz
    float frontVolume;
    float frontTuning;
};

/// The design in a closed or bass reflex box of a volume (litres) and tuning
/// (Hz).
inline Design inBox(Design d, std::int16_t type, float volume, float tuning) {
    d.boxType = type;
    d.boxVolume = volume;
    d.boxTuning = tuning;
    return d;
}

/// The design in a bandpass box of these chambers.
inline Design inBox(Design d, std::int16_t type, const Chambers& chambers) {
    d.boxType = type;
    d.rearVolume = chambers.rearVolume;
    d.rearTuning = chambers.rearTuning;
    d.frontVolume = chambers.frontVolume;
    d.frontTuning = chambers.frontTuning;
    return d;
}

/// The design in a box of a volume and tuning, with the chambers a bandpass
/// type would use.
inline Design inBox(Design d, std::int16_t type, float volume, float tuning,
                    const Chambers& chambers) {
    return inBox(inBox(std::move(d), type, chambers), type, volume, tuning);
}

/// The Bas 200 in a closed box of 20 l (its tuning field holds 40 Hz).
inline Design bas200Closed() {
    return inBox(bas200(), kClosedBox, 20, 40);
}

/// The Bas 200 in the example file's bass reflex box: 50 l tuned to 32 Hz.
inline Design bas200BassReflex() {
    return inBox(bas200(), kBassReflexBox, 50, 32);
}

/// The Bas 200 in a bandpass box of type 2: a rear chamber of 30 l at 35 Hz
/// and a front chamber of 20 l at 90 Hz, one port of 10 cm each.
inline Design bas200Bandpass2() {
    return inBox(bas200(), kBandpass2Box,
                 {.rearVolume = 30, .rearTuning = 35, .frontVolume = 20, .frontTuning = 90});
}

/// The design the response tests compute: a Dynaudio 30W54 (Fs 22 Hz, Vas
/// 257 l, Qts 0.36) in a 50 l box at 40 Hz, chambers 40 and 60 l at 35 and
/// 80 Hz, box loss Q 7.
inline Design workedDesign(std::int16_t boxType) {
    Design d = inBox(withElement("Dynaudio 30W54", 22, 257, 0.36f), boxType, 50, 40,
                     {.rearVolume = 40, .rearTuning = 35, .frontVolume = 60, .frontTuning = 80});
    d.boxLossQ = 7;
    return d;
}

/// A design that holds a volume and ports for every box type, none of them a
/// new design's: 42,5 l with two ports of 7,5 x 21,3 cm; a rear chamber of
/// 30 l with three ports of 5 x 9 cm and a front chamber of 20 l with one of
/// 8,5 (as typed) x 15 cm. For the tests of what the box dimension window
/// takes over from the design.
inline Design portsOfEveryBox(std::int16_t boxType, std::int16_t elemCount) {
    Design d;
    d.boxType = boxType;
    d.elemCount = elemCount;
    d.boxVolume = 42.5f;
    d.portCount = 2;
    d.portDiameter = 7.5f;
    d.portLength = 21.3f;
    d.rearVolume = 30;
    d.frontVolume = 20;
    d.frontPortCount = NumberOrText::number(1);
    d.frontPortDiameter = NumberOrText::text("8,5");
    d.frontPortLength = NumberOrText::number(15);
    d.rearPortCount = NumberOrText::number(3);
    d.rearPortDiameter = NumberOrText::number(5);
    d.rearPortLength = NumberOrText::number(9);
    return d;
}

}  // namespace kavelo::testing
