#pragma once
// The element's parameters from measured impedance curves, and the check of
// a built box's tuning against its design.
//
// The classic method reads the free-air curve: Fs at the impedance peak
// (refined by a parabola through the top of the peak), R0 = Zmax / Re, the
// two frequencies f1 < Fs < f2 where |Z| = √R0·Re, Qms = Fs·√R0 / (f2 − f1),
// Qes = Qms / (R0 − 1), Qts = Qms·Qes / (Qms + Qes), and Le from the curve
// well above the resonance. Vas needs a second curve: with a mass added to
// the cone (Mms = m / ((Fs/Fs')² − 1), Vas = ρc²·Sd²·Cms), or in a closed
// test box of known volume, empty (Vas = Vb·(Fc·Qec / (Fs·Qes) − 1)).
//
// The fits use the program's one model of the element in its box
// (analysis/boxmodel): they change the parameters until the model's
// impedance magnitude comes closest to the measured one (least squares).

#include <optional>
#include <string>
#include <vector>

#include "analysis/analysis.h"
#include "core/designstate.h"
#include "measurement/impedancefile.h"

namespace kavelo {

/// What the user gives besides the free-air curve.
struct FreeAirInputs {
    double reOhm = 0;  // measured with an ohmmeter; 0: the curve's lowest value below Fs
    double sdCm2 = 0;  // for the added-mass method
    /// Added mass: the mass (g) and the curve measured with it.
    double addedMassG = 0;
    const ImpedanceCurve* loaded = nullptr;
    /// Closed test box: its volume (litres) and the curve measured in it.
    double testBoxLitres = 0;
    const ImpedanceCurve* boxed = nullptr;
    bool fit = false;  // refine by the least-squares fit of the model
};

/// The element's parameters as one method gives them.
struct DriverParameters {
    double fsHz = 0;
    double qms = 0;
    double qes = 0;
    double qts = 0;
    double reOhm = 0;
    std::optional<double> leMh;       // without points well above Fs: nothing
    std::optional<double> vasLitres;  // without a second curve: nothing
    /// The RMS difference (ohm) between the model with these parameters and
    /// the free-air curve.
    double rmsErrorOhm = 0;
};

/// Both methods' figures and what the classic method read on the way.
struct DriverMeasurement {
    DriverParameters classic;
    std::optional<DriverParameters> fitted;  // with FreeAirInputs::fit
    bool reFromCurve = false;                // Re not given: the curve's lowest value below Fs
    double zmaxOhm = 0;
    double f1Hz = 0;
    double f2Hz = 0;
    std::optional<double> secondFsHz;  // Fs with the added mass, or Fc in the test box

    /// The parameters to use: the fitted ones when fitted.
    const DriverParameters& best() const { return fitted ? *fitted : classic; }
};

/// A value, or a Swedish message why not.
template <typename T>
struct Measured {
    std::optional<T> value;
    std::string message;
    bool ok() const { return value.has_value(); }
};

Measured<DriverMeasurement> measureDriver(const ImpedanceCurve& freeAir, const FreeAirInputs& in);

/// What the inputs take.
inline constexpr ValueLimits kMeasuredReLimitsOhm{0.1, 100};
inline constexpr ValueLimits kAddedMassLimitsG{0.1, 2000};
inline constexpr ValueLimits kTestBoxLimitsLitres{0.1, 2000};

/// One parameter as the window and kavelo-cli show it: the figures as text
/// (empty where not computed), the element's datasheet value and the
/// difference of the best figure from it in per cent ("+4,2 %").
struct MeasuredParameterRow {
    std::string name;  // "Fs"
    std::string unit;  // "Hz", "liter"; empty for the Q values
    std::string classic;
    std::string fitted;
    std::string datasheet;
    std::string difference;
};
/// Fs, Qms, Qes, Qts, Re, Le and Vas, and the RMS difference (no datasheet
/// value); `datasheet` may be null.
std::vector<MeasuredParameterRow> parameterRows(const DriverMeasurement& m,
                                                const Design* datasheet);

/// The free-air design of the model for the parameters: the element in a
/// closed box a million times its Vas (whose air stiffness is then below
/// any measurement's noise).
Design freeAirDesign(const DriverParameters& p);

/// The check of a built box: a bass reflex box's tuning, or a closed box's
/// Fc and Qtc, against the design.
struct TuningCheck {
    int boxType = kClosedBox;
    // Bass reflex
    std::optional<double> fbMeasuredHz;  // the fit's Fb
    std::optional<double> fbMinimumHz;   // the minimum between the peaks
    std::optional<double> fbDesignHz;
    std::optional<double> boxLossQ;      // the fit's
    std::optional<double> portLengthCm;  // as drawn
    std::optional<double> portLengthNeededCm;
    // Closed
    std::optional<double> fcMeasuredHz;
    std::optional<double> qtcMeasured;
    std::optional<double> fcDesignHz;
    std::optional<double> qtcDesign;
    /// The RMS difference (ohm) between the fitted model and the curve.
    std::optional<double> rmsErrorOhm;
    /// The check in the builder's words, e.g. "Uppmätt avstämning 31,4 Hz
    /// (ritad för 30 Hz). Förläng röret från 14,6 cm till 16,0 cm."
    std::string advice;
};

/// Checks the design's box against its measured curve, the element as the
/// design has it (Re needed).
Measured<TuningCheck> checkTuning(const Design& d, const ImpedanceCurve& measured);

}  // namespace kavelo
