#pragma once
// The lumped-element model of the element in its box, in the acoustic
// impedance analogy: the source pressure from the voltage, Bl, Sd and Re;
// the element's moving mass (its radiation mass included, as Fs was
// measured with it), compliance and losses; the box, its ports and its
// leakage as the load. Every curve that depends on the element in its box
// besides the relative level (excursion, port air speed, impedance, phase,
// group delay, maximum level) is computed from it.
//
// It keeps the response formulas' assumptions, so that its acoustic output
// relative to its passband is their level: air 1.2 kg/m³ and sound 344 m/s;
// a closed box acts as 1.2 times its volume; a bass reflex box has boxLossQ
// as a leakage resistance across its volume at Fb, and the leak radiates
// with the port; the bandpass chambers lose only through a resistance of
// Q 10000 (the front chamber's at its tuning, the rear chamber's of type 2
// at Fr²/Ff), which does not radiate. `elemCount` elements act as one in
// their share of the box and its ports; an isobaric pair acts as one element
// with Vas / 2, twice the moving mass and two motors.

#include <complex>
#include <optional>
#include <span>
#include <vector>

#include "core/designstate.h"
#include "core/errors.h"

namespace kavelo {

inline constexpr double kAirDensity = 1.2;                     // kg/m³
inline constexpr double kSoundSpeed = 344.0;                   // m/s
inline constexpr double kPortSpeedLimit = 0.05 * kSoundSpeed;  // m/s, the line drawn

/// One frequency of the model, per element (per isobaric pair), driven with
/// 1 V RMS. Volume velocities in m³/s RMS, positive outwards.
struct ModelPoint {
    double frequencyHz = 0;
    std::complex<double> cone;       // the cone's volume velocity (its front)
    std::complex<double> frontPort;  // bass reflex port, bandpass front port; 0 without
    std::complex<double> rearPort;   // bandpass 2's rear port; 0 without
    std::complex<double> radiated;   // what reaches the listener: cone, ports, leak
    std::complex<double> impedance;  // ohm, of one element's voice coil, Le included
    /// The radiated sound pressure relative to the passband's (the level of
    /// the response formulas, with its phase).
    std::complex<double> relative;
};

/// The element in its box, ready to be evaluated at any frequency.
class BoxModel {
public:
    /// One point. Without Re the model runs at Re = 1 ohm: the relative
    /// pressure is the same, the absolute values are not the element's.
    ModelPoint at(double frequencyHz) const;

    /// The number of elements (isobaric pairs) sharing the box.
    int units() const { return units_; }
    bool isobaric() const { return isobaric_; }
    /// Re as given (ohm); 0 when the design has none.
    double reOhm() const { return reGiven_; }

private:
    friend std::optional<BoxModel> boxModel(const Design& d, CheckedMath& m);
    struct Chamber {
        double compliance = 0;       // m⁵/N
        double portMass = 0;         // kg/m⁴; 0: closed
        double lossConductance = 0;  // 1 / (Pa·s/m³); 0: no loss
        bool lossRadiates = false;
        std::complex<double> impedance(std::complex<double> s) const;
    };

    int boxType_ = kClosedBox;
    int units_ = 1;
    bool isobaric_ = false;
    double reGiven_ = 0;
    double re_ = 1;               // ohm used
    double leH_ = 0;              // H
    double mass_ = 0;             // acoustic mass of the moving system, kg/m⁴
    double compliance_ = 0;       // acoustic compliance of the suspension, m⁵/N
    double resistance_ = 0;       // electrical damping and mechanical loss, Pa·s/m³
    double sourcePerVolt_ = 0;    // source pressure per volt, Pa/V
    double emfPerFlow_ = 0;       // one coil's back EMF per cone volume velocity, V·s/m³
    double passbandPerVolt_ = 0;  // the passband's s·U0 per volt
    Chamber rear_;                // behind the cone: the box of a closed or bass reflex box
    Chamber front_;               // bandpass only: the chamber the sound leaves through
};

/// The model of the design's current element and box; nothing when the
/// design lacks what the response curve needs (Fs, Vas, Qts, the volumes and
/// tunings). A numeric failure is left in `m`.
///
/// Q: with Qms and Qes in use, the electrical Q is Qes and the mechanical
/// loss makes up the Qts in use; when Qes is not above that Qts (or Qms and
/// Qes are not in use) the electrical Q is Qts and there is no mechanical
/// loss.
std::optional<BoxModel> boxModel(const Design& d, CheckedMath& m);

/// The impedance (ohm) of one element in its box at each frequency, Le
/// included. Fails with InvalidArgument when the design has no complete box
/// or no Re, or a frequency is not above 0.
Result<std::vector<std::complex<double>>> elementImpedance(const Design& d,
                                                           std::span<const double> frequenciesHz);

}  // namespace kavelo
