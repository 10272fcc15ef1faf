/*
 * Computes the analysis curves of one design (cone excursion, port air speed, impedance and its
 * phase, phase, group delay and the largest sound level) from the box model over a fixed
 * logarithmic frequency grid, and builds a design from the saved curve's values so the same
 * analysis can run on it. computeAnalysis first writes a missing-input text for each quantity that
 * lacks values, then fills curves in one pass over the frequencies, asking has() per quantity. The
 * missing texts must therefore be set before that loop. quantityInfo and the drawing side read the
 * quantity table by the enum's index.
 */
#include "analysis/analysis.h"

#include <cmath>
#include <numbers>

#include "analysis/boxmodel.h"
#include "core/curvemodel.h"
#include "core/numbertext.h"

namespace kavelo {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kReferencePressure = 20e-6;  // Pa, 0 dB SPL
constexpr double kDegreesPerRadian = 180 / kPi;
/// The relative frequency step of the group delay's derivative.
constexpr double kDelayStep = 1e-4;

// Put into every quantity's slot when boxModel gives no model.
constexpr const char* kIncompleteText =
    "Konstruktionen är inte fullständig: Fs, Vas, Qts och lådans volymer och avstämningar "
    "behövs.";

/// "Kan inte beräknas: Re och Sd saknas."
std::string missingText(const std::vector<std::string>& values) {
    // Joins with ", " and puts " och " before the last item: {"Re", "Sd", "effekten"} gives "Re,
    // Sd och effekten" (i = 1 of 3 takes ", ", i = 2 takes " och "). Every caller passes at least
    // one item.
    std::string list;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) {
            list += i + 1 == values.size() ? " och " : ", ";
        }
        list += values[i];
    }
    return "Kan inte beräknas: " + list + " saknas.";
}

/// The total area (m²) of `count` round ports of `diameterCm`; 0 when either
/// is not given.
double portAreaM2(std::optional<double> count, std::optional<double> diameterCm) {
    // The negated comparisons also turn NaN into 0. Example: two ports of 10 cm give d = 0.1 m and
    // 2 · π · 0.01 / 4 ≈ 0.0157 m².
    if (!count || !diameterCm || !(*count > 0) || !(*diameterCm > 0)) {
        return 0;
    }
    const double d = *diameterCm / 100;
    return *count * kPi * d * d / 4;
}

}  // namespace

// quantityInfo indexes this table by the enum's value, so the entries must stay in the enum's
// order.
const std::array<QuantityInfo, kAnalysisQuantityCount>& analysisQuantities() {
    static const std::array<QuantityInfo, kAnalysisQuantityCount> table{{
        {AnalysisQuantity::Excursion, "Slaglängd", "mm", "excursion"},
        {AnalysisQuantity::PortSpeed, "Lufthastighet i port", "m/s", "port_speed"},
        {AnalysisQuantity::Impedance, "Impedans", "ohm", "impedance"},
        {AnalysisQuantity::ImpedancePhase, "Impedansens fas", "grader", "impedance_phase"},
        {AnalysisQuantity::Phase, "Fas", "grader", "phase"},
        {AnalysisQuantity::GroupDelay, "Gruppfördröjning", "ms", "group_delay"},
        {AnalysisQuantity::MaxSpl, "Maximal ljudnivå", "dB", "max_spl"},
    }};
    return table;
}

const QuantityInfo& quantityInfo(AnalysisQuantity q) {
    return analysisQuantities()[static_cast<std::size_t>(q)];
}

const std::vector<double>& analysisFrequencies() {
    static const std::vector<double> frequencies = [] {
        std::vector<double> f;
        for (int k = 0; k < kAnalysisPoints; ++k) {
            // Point k is low · (high/low)^(k/(N−1)): k = 0 gives the low end exactly, and k = N−1
            // gives the high end up to rounding, which the next step pins.
            f.push_back(kAnalysisLowHz *
                        std::pow(kAnalysisHighHz / kAnalysisLowHz, k / (kAnalysisPoints - 1.0)));
        }
        f.back() = kAnalysisHighHz;
        return f;
    }();
    return frequencies;
}

// The pointers point into this object and are valid only while it lives. Port speed gives one
// curve per port group that had an area.
std::vector<const std::vector<double>*> AnalysisCurves::curves(AnalysisQuantity q) const {
    if (!has(q)) {
        return {};
    }
    switch (q) {
        case AnalysisQuantity::Excursion:
            return {&excursionMm};
        case AnalysisQuantity::PortSpeed: {
            std::vector<const std::vector<double>*> out;
            for (const auto& port : portSpeed) {
                out.push_back(&port.speedMs);
            }
            return out;
        }
        case AnalysisQuantity::Impedance:
            return {&impedanceOhm};
        case AnalysisQuantity::ImpedancePhase:
            return {&impedancePhaseDeg};
        case AnalysisQuantity::Phase:
            return {&phaseDeg};
        case AnalysisQuantity::GroupDelay:
            return {&groupDelayMs};
        case AnalysisQuantity::MaxSpl:
            return {&maxSplDb};
    }
    return {};
}

std::optional<double> AnalysisCurves::limit(AnalysisQuantity q) const {
    // Excursion gets a limit line only when Xmax is given. Port speed always has one, even when
    // its curve is missing.
    if (q == AnalysisQuantity::Excursion && xmaxMm > 0) {
        return xmaxMm;
    }
    if (q == AnalysisQuantity::PortSpeed) {
        return kPortSpeedLimit;
    }
    return std::nullopt;
}

AnalysisCurves computeAnalysis(const Design& d, double powerW) {
    return computeAnalysis(d, powerW, analysisFrequencies());
}

AnalysisCurves computeAnalysis(const Design& d, double powerW,
                               const std::vector<double>& frequenciesHz) {
    AnalysisCurves c;
    // As given: the float's shortest decimal (0,85 mH, not 0,850000024).
    const auto given = [](float v) { return v > 0 ? decimalValue(v) : 0.0; };
    // A non-finite or non-positive power becomes 0, which adds "effekten" to what the driven
    // quantities lack.
    c.powerW = powerW > 0 && std::isfinite(powerW) ? powerW : 0;
    c.sdCm2 = given(d.elemSd);
    c.xmaxMm = given(d.elemXmax);
    c.peW = given(d.elemPe);
    c.leMh = given(d.elemLe);

    CheckedMath m;
    const auto model = boxModel(d, m);
    // Return early, leaving every curve empty, frequencyHz included, since it is filled only after
    // this point.
    if (!model) {
        c.missing.fill(kIncompleteText);
        return c;
    }
    const auto setMissing = [&](AnalysisQuantity q, std::string text) {
        c.missing[static_cast<std::size_t>(q)] = std::move(text);
    };
    const bool re = model->reOhm() > 0;
    const bool sd = c.sdCm2 > 0;
    // Impedance needs only Re, so it is checked apart from this list.
    std::vector<std::string> drive;  // what every absolute quantity needs
    if (!re) {
        drive.push_back("Re");
    }
    if (c.powerW <= 0) {
        drive.push_back("effekten");
    }

    // Excursion.
    {
        auto need = drive;
        if (!sd) {
            need.push_back("Sd");
        }
        if (!need.empty()) {
            setMissing(AnalysisQuantity::Excursion, missingText(need));
        }
    }
    // Ports: their groups and areas.
    struct PortGroup {
        std::string name;
        double areaM2;
        bool rear;
    };
    std::vector<PortGroup> groups;
    // A closed box has no port group, the first bandpass only its front port and the second front
    // and rear. Every other type uses the single port count and diameter.
    switch (d.boxType) {
        case kClosedBox:
            setMissing(AnalysisQuantity::PortSpeed, "En sluten låda har ingen port.");
            break;
        case kBandpass1Box:
            groups.push_back(
                {"Främre port",
                 portAreaM2(d.frontPortCount.toNumber(), d.frontPortDiameter.toNumber()), false});
            break;
        case kBandpass2Box:
            groups.push_back(
                {"Främre port",
                 portAreaM2(d.frontPortCount.toNumber(), d.frontPortDiameter.toNumber()), false});
            groups.push_back({"Bakre port",
                              portAreaM2(d.rearPortCount.toNumber(), d.rearPortDiameter.toNumber()),
                              true});
            break;
        default:
            groups.push_back(
                {"Port", portAreaM2(static_cast<double>(d.portCount), d.portDiameter), false});
            break;
    }
    // One port group with an area is enough; groups without one get no curve.
    if (d.boxType != kClosedBox) {
        auto need = drive;
        bool anyArea = false;
        for (const auto& g : groups) {
            anyArea = anyArea || g.areaM2 > 0;
        }
        if (!anyArea) {
            need.push_back("portarnas antal och diameter");
        }
        if (!need.empty()) {
            setMissing(AnalysisQuantity::PortSpeed, missingText(need));
        }
    }
    if (!re) {
        setMissing(AnalysisQuantity::Impedance, missingText({"Re"}));
        setMissing(AnalysisQuantity::ImpedancePhase, missingText({"Re"}));
    }
    {
        auto need = drive;
        // Either Xmax or Pe is enough. When Xmax is given without Sd, "Sd" is still needed even if
        // Pe is given.
        if (c.peW <= 0 && c.xmaxMm <= 0) {
            need.push_back("Xmax eller Pe");
        } else if (c.xmaxMm > 0 && !sd) {
            need.push_back("Sd");  // Xmax limits the level only through Sd
        }
        if (!need.empty()) {
            setMissing(AnalysisQuantity::MaxSpl, missingText(need));
        }
    }

    const std::vector<double>& freqs = frequenciesHz;
    const double units = model->units();
    // Example: 50 W into Re = 8 Ω gives √400 = 20 V. Multiplying by √2 turns RMS into peak.
    const double volts = std::sqrt(c.powerW * model->reOhm());  // RMS per element
    const double peak = std::numbers::sqrt2;
    const double sdM2 = c.sdCm2 * 1e-4;
    const bool xmaxLimits = c.xmaxMm > 0 && sd;
    c.frequencyHz = freqs;
    // Curves are made in the order of the groups, and with the same test, so the running index in
    // the loop below lines up with them.
    for (const auto& g : groups) {
        if (g.areaM2 > 0 && c.has(AnalysisQuantity::PortSpeed)) {
            c.portSpeed.push_back({g.name, {}});
        }
    }
    for (const double f : freqs) {
        const ModelPoint p = model->at(f);
        const double w = 2 * kPi * f;
        c.splRelDb.push_back(20 * std::log10(std::abs(p.relative)));
        c.phaseDeg.push_back(std::arg(p.relative) * kDegreesPerRadian);
        // Group delay is −dφ/dω, taken from the phase of the ratio of two close points; the arg of
        // the ratio does not wrap as the difference of two args could. The ω span is 2 · w · step,
        // and the factor 1000 gives ms.
        const std::complex<double> above = model->at(f * (1 + kDelayStep)).relative;
        const std::complex<double> below = model->at(f * (1 - kDelayStep)).relative;
        c.groupDelayMs.push_back(-std::arg(above / below) / (2 * w * kDelayStep) * 1000);
        if (c.has(AnalysisQuantity::Excursion)) {
            // The cone value divided by ω and Sd gives metres; the factor 1000 gives mm.
            c.excursionMm.push_back(peak * volts * std::abs(p.cone) / (w * sdM2) * 1000);
        }
        std::size_t curve = 0;
        for (const auto& g : groups) {
            if (g.areaM2 > 0 && c.has(AnalysisQuantity::PortSpeed)) {
                const std::complex<double> flow = g.rear ? p.rearPort : p.frontPort;
                c.portSpeed[curve++].speedMs.push_back(peak * volts * units * std::abs(flow) /
                                                       g.areaM2);
            }
        }
        if (re) {
            c.impedanceOhm.push_back(std::abs(p.impedance));
            c.impedancePhaseDeg.push_back(std::arg(p.impedance) * kDegreesPerRadian);
        }
        if (c.has(AnalysisQuantity::MaxSpl)) {
            // The largest power within Pe and Xmax; the excursion grows with
            // the square root of the power.
            double watts = c.peW > 0 ? c.peW : INFINITY;
            if (xmaxLimits) {
                // The excursion at 1 W; since it grows with √P, Xmax is reached at (Xmax / this)².
                // Example: 3 mm per √W and Xmax 6 mm allow 4 W.
                const double mmPerRootWatt =
                    peak * std::sqrt(model->reOhm()) * std::abs(p.cone) / (w * sdM2) * 1000;
                watts = std::min(watts, std::pow(c.xmaxMm / mmPerRootWatt, 2));
            }
            const double pressure = kAirDensity * w * units * std::abs(p.radiated) *
                                    std::sqrt(watts * model->reOhm()) / (2 * kPi);
            // Relative to 20 µPa: 2 Pa gives 20 · log10(10⁵) = 100 dB.
            c.maxSplDb.push_back(20 * std::log10(pressure / kReferencePressure));
        }
    }
    return c;
}

std::optional<Design> savedAnalysisDesign(const Design& d) {
    // The negated comparisons reject NaN as well; without a saved Fs, Vas, Qts and element count
    // there is no saved design.
    if (!(d.savedFs > 0) || !(d.savedVas > 0) || !(d.savedQts > 0) || d.savedElemCount < 1) {
        return std::nullopt;
    }
    Design s = d;
    s.elemModel = d.savedModel;
    s.elemFs = d.savedFs;
    s.elemVas = d.savedVas;
    s.elemQts = d.savedQts;
    // A different saved element must not borrow the current one's Re, Sd, Xmax, Pe and Le, so they
    // are cleared and the analysis reports them missing.
    if (d.savedModel != d.elemModel) {
        s.elemRe = s.elemSd = s.elemXmax = s.elemPe = s.elemLe = 0;
        s.useQmsQes = kFalse;
    }
    s.boxType = d.savedBoxType;
    s.elemCount = d.savedElemCount;
    s.isobaric = d.savedIsobaric;
    // The saved closed box's volume already holds the factor 1.2, and the
    // saved curve has no guard on its tuning; its boxes lose with Q 7.
    s.boxVolume = d.savedBoxType == kClosedBox
                      ? static_cast<float>(d.savedVolume / kClosedVolumeFactor)
                      : d.savedVolume;
    // The closed box gets tuning 1 in place of the saved value.
    s.boxTuning = d.savedBoxType == kClosedBox ? 1.0f : d.savedTuning;
    s.boxLossQ = 7;
    s.rearVolume = d.savedRearVolume;
    s.frontVolume = d.savedFrontVolume;
    s.rearTuning = d.savedRearTuning;
    s.frontTuning = d.savedFrontTuning;
    s.portCount = d.savedPortCount;
    s.portDiameter = d.savedPortDiameter;
    s.frontPortCount = d.savedFrontPortCount;
    s.frontPortDiameter = d.savedFrontPortDiameter;
    s.rearPortCount = d.savedRearPortCount;
    s.rearPortDiameter = d.savedRearPortDiameter;
    return s;
}

}  // namespace kavelo
