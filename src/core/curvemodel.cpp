/*
 * Turns the design's element and box numbers into one response model. currentCurveInputs copies
 * them out of the Design, and curveInputsComplete rejects any that are not positive.
 * currentCurveModel then splits the volume per element and builds a vented model, a closed model
 * (vented with fb 0) or one of the two bandpass models. Arithmetic failures land in the caller's
 * CheckedMath.
 */
#include "core/curvemodel.h"

namespace kavelo {

namespace {

bool isBandpass(int boxType) {
    return boxType == kBandpass1Box || boxType == kBandpass2Box;
}

}  // namespace

CurveInputs currentCurveInputs(const Design& d) {
    CurveInputs in;
    in.boxType = d.boxType;
    in.fs = d.elemFs;
    in.vas = d.elemVas;
    in.qts = d.elemQts;
    in.volume = d.boxVolume;
    in.tuning = d.boxTuning;
    in.frontVolume = d.frontVolume;
    in.rearVolume = d.rearVolume;
    in.frontTuning = d.frontTuning;
    in.rearTuning = d.rearTuning;
    in.lossQ = d.boxLossQ;
    in.elemCount = d.elemCount;
    in.isobaric = d.isobaric;
    return in;
}

bool curveInputsComplete(const CurveInputs& in) {
    // Written as `> 0` so a NaN also counts as missing; values belonging to the other box family
    // are not looked at.
    const bool element = in.fs > 0 && in.qts > 0 && in.vas > 0;
    if (isBandpass(in.boxType)) {
        return element && in.frontTuning > 0 && in.rearTuning > 0 && in.frontVolume > 0 &&
               in.rearVolume > 0;
    }
    return element && in.tuning > 0 && in.volume > 0;
}

double volumePerElement(double volume, int count, Flag isobaric, CheckedMath& m) {
    // Example: 120 l shared by 2 elements is 60 l, or 120 l when isobaric. A count of 0 leaves
    // DivisionByZero in m and yields 0.
    const double v = m.div(volume, count);
    return isSet(isobaric) ? 2 * v : v;
}

std::optional<CurveModel> currentCurveModel(const CurveInputs& in, CheckedMath& m) {
    if (!curveInputsComplete(in)) {
        return std::nullopt;
    }
    if (isBandpass(in.boxType)) {
        const double vf = volumePerElement(in.frontVolume, in.elemCount, in.isobaric, m);
        const double vr = volumePerElement(in.rearVolume, in.elemCount, in.isobaric, m);
        if (in.boxType == kBandpass1Box) {
            return Bandpass1Box(in.fs, in.qts, in.vas, in.frontTuning, vr, vf, m);
        }
        return Bandpass2Box(in.fs, in.qts, in.vas, in.frontTuning, in.rearTuning, vr, vf, m);
    }
    double fb = in.tuning;
    double v = volumePerElement(in.volume, in.elemCount, in.isobaric, m);
    // A closed box is a vented box with no tuning, and its volume counts 1.2 times, so 50 l for
    // one element becomes 60 l.
    if (in.boxType == kClosedBox) {
        fb = 0;
        v = kClosedVolumeFactor * v;
    }
    return VentedBox(in.fs, in.qts, in.vas, fb, v, in.lossQ, m);
}

}  // namespace kavelo
