#include "analysis/boxmodel.h"

#include <cmath>
#include <numbers>

#include "core/curvemodel.h"

namespace kavelo {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
/// ρc², Pa: the compliance of a volume is V / ρc².
constexpr double kAirStiffness = kAirDensity * kSoundSpeed * kSoundSpeed;

/// The acoustic compliance (m⁵/N) of a volume in litres.
double complianceOf(double litres) {
    return litres / 1000 / kAirStiffness;
}

}  // namespace

std::complex<double> BoxModel::Chamber::impedance(std::complex<double> s) const {
    std::complex<double> admittance = s * compliance + lossConductance;
    if (portMass > 0) {
        admittance += 1.0 / (s * portMass);
    }
    return 1.0 / admittance;
}

std::optional<BoxModel> boxModel(const Design& d, CheckedMath& m) {
    const CurveInputs in = currentCurveInputs(d);
    if (!curveInputsComplete(in)) {
        return std::nullopt;
    }
    BoxModel b;
    b.boxType_ = d.boxType;
    b.units_ = d.elemCount;
    b.isobaric_ = isSet(d.isobaric);
    b.reGiven_ = d.elemRe > 0 ? double{d.elemRe} : 0.0;
    b.re_ = b.reGiven_ > 0 ? b.reGiven_ : 1.0;
    b.leH_ = d.elemLe > 0 ? d.elemLe / 1000.0 : 0.0;

    // One element: suspension compliance from Vas, moving mass from Fs.
    const double ws = kTwoPi * in.fs;
    const double cas = complianceOf(in.vas);
    const double mas = m.div(1, ws * ws * cas);
    const double qes =
        isSet(d.useQmsQes) && double{d.elemQes} > in.qts ? double{d.elemQes} : in.qts;
    // A pair: two cones moving as one, two motors driven alike.
    const double k = b.isobaric_ ? 2 : 1;
    b.mass_ = k * mas;
    b.compliance_ = cas / k;
    b.resistance_ = m.div(ws * b.mass_, in.qts);
    // Bl / (Re·Sd) = √(ωs·Mas / (Qes·Re)): Sd drops out of everything but
    // the excursion.
    const double sourcePerCoil = m.sqrt(m.div(ws * mas, qes * b.re_));
    b.sourcePerVolt_ = k * sourcePerCoil;
    b.emfPerFlow_ = sourcePerCoil * b.re_;
    b.passbandPerVolt_ = m.div(b.sourcePerVolt_, b.mass_);

    // Each unit's share of the box and its ports.
    const double units = in.elemCount;
    const auto chamber = [&](double litres, double tuningHz, double lossHz, double lossQ,
                             bool radiates) {
        BoxModel::Chamber c;
        c.compliance = complianceOf(m.div(litres, units));
        if (tuningHz > 0) {
            const double wb = kTwoPi * tuningHz;
            c.portMass = m.div(1, wb * wb * c.compliance);
            c.lossConductance = m.div(kTwoPi * lossHz * c.compliance, lossQ);
            c.lossRadiates = radiates;
        }
        return c;
    };
    switch (d.boxType) {
        case kClosedBox:
            b.rear_ = chamber(kClosedVolumeFactor * in.volume, 0, 0, 1, false);
            break;
        case kBandpass1Box:
            b.rear_ = chamber(in.rearVolume, 0, 0, 1, false);
            b.front_ =
                chamber(in.frontVolume, in.frontTuning, in.frontTuning, kBandpassLossQ, false);
            break;
        case kBandpass2Box:
            b.rear_ = chamber(in.rearVolume, in.rearTuning,
                              m.div(in.rearTuning * in.rearTuning, in.frontTuning), kBandpassLossQ,
                              false);
            b.front_ =
                chamber(in.frontVolume, in.frontTuning, in.frontTuning, kBandpassLossQ, false);
            break;
        default:  // bass reflex, as the response engine treats any other type
            b.rear_ = chamber(in.volume, in.tuning, in.tuning, in.lossQ, true);
            break;
    }
    // Values far outside any element's (a damaged file) leave nothing to
    // compute with rather than curves of inf and NaN.
    const auto usable = [](double v) { return std::isfinite(v) && v > 0; };
    if (m.failed() || !usable(b.mass_) || !usable(b.compliance_) || !usable(b.resistance_) ||
        !usable(b.sourcePerVolt_) || !usable(b.passbandPerVolt_) || !usable(b.rear_.compliance) ||
        !std::isfinite(b.rear_.portMass) || !std::isfinite(b.rear_.lossConductance) ||
        !std::isfinite(b.front_.compliance) || !std::isfinite(b.front_.portMass) ||
        !std::isfinite(b.front_.lossConductance)) {
        return std::nullopt;
    }
    return b;
}

ModelPoint BoxModel::at(double frequencyHz) const {
    const std::complex<double> s(0, kTwoPi * frequencyHz);
    const bool bandpass = boxType_ == kBandpass1Box || boxType_ == kBandpass2Box;
    const std::complex<double> zRear = rear_.impedance(s);
    const std::complex<double> zFront = bandpass ? front_.impedance(s) : 0.0;
    const std::complex<double> zMoving = resistance_ + s * mass_ + 1.0 / (s * compliance_);

    ModelPoint p;
    p.frequencyHz = frequencyHz;
    p.cone = sourcePerVolt_ / (zMoving + zRear + zFront);
    // The cone's front pushes into the front chamber (or the room), its back
    // draws on the rear chamber.
    const std::complex<double> rearPressure = -p.cone * zRear;
    if (bandpass) {
        const std::complex<double> frontPressure = p.cone * zFront;
        p.frontPort = frontPressure / (s * front_.portMass);
        if (rear_.portMass > 0) {
            p.rearPort = rearPressure / (s * rear_.portMass);
        }
        p.radiated = p.frontPort + p.rearPort;
    } else {
        p.radiated = p.cone;
        if (rear_.portMass > 0) {
            p.frontPort = rearPressure / (s * rear_.portMass);
            p.radiated += p.frontPort;
        }
        if (rear_.lossRadiates) {
            p.radiated += rearPressure * rear_.lossConductance;
        }
    }
    p.impedance = re_ / (1.0 - emfPerFlow_ * p.cone) + s * leH_;
    p.relative = s * p.radiated / passbandPerVolt_;
    return p;
}

Result<std::vector<std::complex<double>>> elementImpedance(const Design& d,
                                                           std::span<const double> frequenciesHz) {
    CheckedMath m;
    const auto model = boxModel(d, m);
    if (m.failed()) {
        return *m.error();
    }
    if (!model || model->reOhm() <= 0) {
        return makeError(ErrorCode::InvalidArgument);
    }
    std::vector<std::complex<double>> z;
    z.reserve(frequenciesHz.size());
    for (const double f : frequenciesHz) {
        if (!(f > 0) || !std::isfinite(f)) {
            return makeError(ErrorCode::InvalidArgument);
        }
        z.push_back(model->at(f).impedance);
    }
    return z;
}

}  // namespace kavelo
