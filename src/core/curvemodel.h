#pragma once
// The box models behind every response curve, and the one way the current
// curve's model is built from the design's numbers (guard, element count,
// isobaric coupling, the closed box's volume factor). The response run and the
// tolerance band both evaluate curves through these.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <variant>

#include "core/designstate.h"
#include "core/errors.h"

namespace kavelo {

/// The loss Q of both bandpass boxes.
inline constexpr double kBandpassLossQ = 10000;
/// A closed box's volume counts 1.2 times (its damping material).
inline constexpr double kClosedVolumeFactor = 1.2;

/// Every curve's levels are limited to +10 … -30 dB.
inline constexpr double kMaxCurveLevelDb = 10;
inline constexpr double kMinCurveLevelDb = -30;
inline double limitedLevel(double levelDb) {
    return std::clamp(levelDb, kMinCurveLevelDb, kMaxCurveLevelDb);
}

/// The closed and bass reflex magnitude, a vented box tuned to fb (0 for a
/// closed box) with volume v per element (litres) and loss Q ql.
class VentedBox {
public:
    VentedBox(double fs, double qts, double vas, double fb, double v, double ql, CheckedMath& m)
        : fs_(fs) {
        t_ = m.div(fb, fs) * m.div(fb, fs);
        const double fbQl = m.div(fb, fs * ql);
        a1_ = fbQl + m.div(1, qts);
        a2_ = m.div(vas, v) + 1 + t_ + m.div(fb, fs * qts * ql);
        a3_ = fbQl + m.div(t_, qts);
    }
    /// The amplitude ratio at f (Hz), relative to the passband.
    double ratio(double f, CheckedMath& m) const {
        const double x = f / fs_;
        const double x2 = x * x;
        const double re = x2 * x2 - a2_ * x2 + t_;
        const double im = a3_ * x - a1_ * x2 * x;
        return m.div(x2 * x2, m.sqrt(re * re + im * im));
    }
    /// The level at f in dB.
    double level(double f, CheckedMath& m) const { return m.decibels(ratio(f, m)); }

private:
    double fs_, t_ = 0, a1_ = 0, a2_ = 0, a3_ = 0;
};

/// Bandpass type 1: closed rear chamber vr, ported front chamber vf at ff.
class Bandpass1Box {
public:
    Bandpass1Box(double fs, double qts, double vas, double ff, double vr, double vf,
                 CheckedMath& m) {
        const double ql = kBandpassLossQ;
        const double k = 1 + m.div(vas, vr);
        const double l = 1 + m.div(vas, vr) + m.div(vas, vf);
        p1_ = m.div(1, ff * ff);
        p2_ = m.div(m.div(fs, ff * qts) + 1 / ql, ff);
        p3_ = 1 + m.div(fs, ff * qts * ql) + m.div(fs * fs * l, ff * ff);
        p4_ = fs * (m.div(k * fs, ff * ql) + m.div(1, qts));
        p5_ = fs * fs * k;
    }
    double ratio(double f, CheckedMath& m) const {
        const double f2 = f * f;
        const double re = p5_ + f2 * f2 * p1_ - f2 * p3_;
        const double im = f * p4_ - f2 * f * p2_;
        return m.div(f2, m.sqrt(re * re + im * im));
    }
    double level(double f, CheckedMath& m) const { return m.decibels(ratio(f, m)); }

private:
    double p1_ = 0, p2_ = 0, p3_ = 0, p4_ = 0, p5_ = 0;
};

/// Bandpass type 2: rear chamber vr ported at fr, front chamber vf at ff.
class Bandpass2Box {
public:
    Bandpass2Box(double fs, double qts, double vas, double ff, double fr, double vr, double vf,
                 CheckedMath& m) {
        const double ql = kBandpassLossQ;
        const double kr = 1 + m.div(vas, vr);
        const double kf = 1 + m.div(vas, vf);
        const double fr2 = fr * fr;
        const double ff2 = ff * ff;
        const double fs2 = fs * fs;
        c5_ = ff / ql + m.div(fs, qts) + m.div(fr2, ff * ql);
        c4_ = fs2 * (1 + m.div(vas, vr) + m.div(vas, vf)) + ff2 + fr2 +
              fs * (m.div(ff, qts * ql) + m.div(fr2, ff * qts * ql));
        c3_ = 2 * fr2 * ff / ql + (ff2 + fr2) * m.div(fs, qts) +
              fs2 * (m.div(kf * fr2, ff * ql) + kr * ff / ql);
        c2_ = fr2 * ff2 + fs2 * (kr * ff2 + kf * fr2) + m.div(2 * fs * fr2 * ff, qts * ql);
        c1_ = fr2 * ff * (2 * fs2 / ql + m.div(fs * ff, qts));
        c0_ = fs2 * fr2 * ff2;
        numerator_ = std::fabs(ff2 - fr2);
    }
    double ratio(double f, CheckedMath& m) const {
        const double f2 = f * f;
        const double f4 = f2 * f2;
        const double re = c0_ - c2_ * f2 + c4_ * f4 - f4 * f2;
        const double im = c1_ * f - c3_ * f2 * f + c5_ * f4 * f;
        return m.div(f4 * numerator_, m.sqrt(re * re + im * im));
    }
    double level(double f, CheckedMath& m) const { return m.decibels(ratio(f, m)); }

private:
    double c0_ = 0, c1_ = 0, c2_ = 0, c3_ = 0, c4_ = 0, c5_ = 0, numerator_ = 0;
};

using CurveModel = std::variant<VentedBox, Bandpass1Box, Bandpass2Box>;

/// The numbers the current curve is computed from, as the design holds them
/// (Hz, litres; volumes for all elements together).
struct CurveInputs {
    std::int16_t boxType = kClosedBox;
    double fs = 0, vas = 0, qts = 0;
    double volume = 0, tuning = 0;  // closed and bass reflex boxes
    double frontVolume = 0, rearVolume = 0, frontTuning = 0, rearTuning = 0;  // bandpass
    double lossQ = 0;  // closed and bass reflex boxes
    int elemCount = 0;
    Flag isobaric = kFalse;
};

CurveInputs currentCurveInputs(const Design& d);

/// Whether the inputs have what the current curve needs: Fs, Qts and Vas,
/// and a volume and tuning (closed and bass reflex) or both chambers' volumes
/// and tunings (bandpass), all above 0.
bool curveInputsComplete(const CurveInputs& in);

/// The volume per element (litres): the box shared by `count` elements, or
/// by `count` isobaric pairs, each pair seeing twice its share.
double volumePerElement(double volume, int count, Flag isobaric, CheckedMath& m);

/// The current curve's model; nothing when the inputs are not complete. A
/// failure is left in `m`.
std::optional<CurveModel> currentCurveModel(const CurveInputs& in, CheckedMath& m);

}  // namespace kavelo
