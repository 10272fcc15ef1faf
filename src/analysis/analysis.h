#pragma once
// The analysis curves of the design, from the box model (boxmodel.h): cone
// excursion, port air speed, the impedance of one element and its phase, the
// phase and group delay of the radiated sound, and the maximum level, at 161
// frequencies from 10 to 1000 Hz (24 a octave), with the power fed to each
// element. A quantity that needs a value the design lacks is not computed;
// its reason says, in Swedish, which value is missing.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/designstate.h"

namespace kavelo {

/// The quantities, in the order the window's chooser lists them.
enum class AnalysisQuantity {
    Excursion,
    PortSpeed,
    Impedance,
    ImpedancePhase,
    Phase,
    GroupDelay,
    MaxSpl,
};
inline constexpr int kAnalysisQuantityCount = 7;

/// How a quantity is named and measured.
struct QuantityInfo {
    AnalysisQuantity quantity;
    const char* title;    // the chooser's item: "Slaglängd"
    const char* unit;     // the value axis: "mm"
    const char* cliName;  // kavelo-cli's --quantity: "excursion"
};
const std::array<QuantityInfo, kAnalysisQuantityCount>& analysisQuantities();
const QuantityInfo& quantityInfo(AnalysisQuantity q);

/// The limits of the element's values and the power as every input checks
/// them: a value from `low` to `high`; for the element's values 0 (or an
/// empty field) also, meaning "not given".
struct ValueLimits {
    double low, high;
    bool accepts(double v) const { return v >= low && v <= high; }
    bool acceptsOrNone(double v) const { return v == 0 || accepts(v); }
};
inline constexpr ValueLimits kSdLimitsCm2{1, 30000};
inline constexpr ValueLimits kXmaxLimitsMm{0.1, 100};
inline constexpr ValueLimits kPeLimitsW{1, 10000};
inline constexpr ValueLimits kLeLimitsMh{0.01, 20};
inline constexpr ValueLimits kAnalysisPowerLimitsW{0.01, 10000};

/// The power fed to each element at start, W ("Effekt i watt").
inline constexpr double kDefaultAnalysisPowerW = 50;
/// The analysis's frequency range, Hz, and its points.
inline constexpr double kAnalysisLowHz = 10;
inline constexpr double kAnalysisHighHz = 1000;
inline constexpr int kAnalysisPoints = 161;
const std::vector<double>& analysisFrequencies();

/// One port group's air speed curve.
struct PortSpeedCurve {
    std::string name;             // "Port", "Främre port", "Bakre port"
    std::vector<double> speedMs;  // m/s peak
};

/// Every curve of one design. A curve that is not computed is empty (and
/// its quantity's `missing` says why).
struct AnalysisCurves {
    std::vector<double> frequencyHz;
    std::vector<double> splRelDb;           // relative to the passband
    std::vector<double> excursionMm;        // peak
    std::vector<PortSpeedCurve> portSpeed;  // front, rear
    std::vector<double> impedanceOhm;
    std::vector<double> impedancePhaseDeg;
    std::vector<double> phaseDeg;  // of the radiated sound, -180 … 180
    std::vector<double> groupDelayMs;
    std::vector<double> maxSplDb;  // SPL at 1 m, half space

    /// The inputs used; 0 means not given.
    double powerW = 0, sdCm2 = 0, xmaxMm = 0, peW = 0, leMh = 0;

    /// Why a quantity is not computed; empty when it is.
    std::array<std::string, kAnalysisQuantityCount> missing;
    const std::string& missingFor(AnalysisQuantity q) const {
        return missing[static_cast<std::size_t>(q)];
    }
    /// Whether the quantity's curve(s) are there.
    bool has(AnalysisQuantity q) const { return missingFor(q).empty(); }
    /// The curves of a quantity: one, two for bandpass 2's ports, none.
    std::vector<const std::vector<double>*> curves(AnalysisQuantity q) const;
    /// The limit line of a quantity (Xmax, 5 % of the speed of sound), if any.
    std::optional<double> limit(AnalysisQuantity q) const;
};

/// All curves of the design's current element and box at `powerW` per
/// element, at the analysis frequencies or at the given ones (Hz, above 0,
/// rising).
AnalysisCurves computeAnalysis(const Design& d, double powerW);
AnalysisCurves computeAnalysis(const Design& d, double powerW,
                               const std::vector<double>& frequenciesHz);

/// The saved curve's design for the analysis: the saved element and box,
/// with the current element's Re, Qes, Sd, Xmax, Pe and Le when the saved
/// curve is of the same model (otherwise without them, so only the
/// quantities that need none are drawn). Nothing when no curve was saved.
std::optional<Design> savedAnalysisDesign(const Design& d);

}  // namespace kavelo
