#pragma once
// The figures the program derives from an element's datasheet values: its
// total Q, that Q raised by a resistance in series with the element, its
// reference efficiency and its sensitivity. Functions over plain numbers,
// with overloads that read the design's element.

#include <optional>
#include <string>

#include "core/designstate.h"
#include "core/errors.h"

namespace kavelo {

/// The Q values of an element as its file gives them.
struct ElementQ {
    bool useQmsQes = false;  // Qms and Qes are known and used
    double qms = 0;
    double qes = 0;
    double qtsFile = 0;  // the total Q of the file
};
/// The design's element (useQmsQes, elemQms, elemQes, elemQtsFile).
ElementQ elementQ(const Design& d);

/// The element's total Q: Qms·Qes / (Qms + Qes) when Qms and Qes are in use
/// (both must be above 0), otherwise the Qts of the element file.
Result<double> baseQ(const ElementQ& q);
Result<double> baseQ(bool useQmsQes, double qms, double qes, double qtsFile);
Result<double> baseQ(const Design& d);

/// The total Q raised by a resistance R1 in series with the element (ohm),
/// Re being the voice coil's resistance (ohm, above 0), rounded to two
/// decimals ("#.##") and read back; R1 must not be negative. R1 adds to Re, so only the electrical
/// Q rises: with Qms and Qes in use Qes' = Qes·(Re + R1) / Re and Qts' = Qms·Qes' / (Qms + Qes').
/// With only the file's Qts known, the total Q is scaled by (Re + R1) / Re: the best Qts alone
/// allows, though it over-estimates the rise.
Result<double> correctedQts(const ElementQ& q, double reOhm, double seriesResOhm);
/// The design's corrected Qts: its element with elemRe and seriesRes.
Result<double> correctedQts(const Design& d);

/// Reference efficiency in percent, η = 4π²·Fs³·Vas / (344³·Qes) / 10 with
/// Vas in litres and 344 m/s the speed of sound, computed in single precision
/// and rounded to two decimals ("#.##"). Fails when Qes is 0, the result is
/// not finite or it rounds to 0.
Result<double> efficiencyPercent(float fsHz, float vasLitres, float qes);
/// The same for the design's element (elemFs, elemVas, elemQes).
Result<double> efficiencyPercent(const Design& d);

/// Sensitivity in dB at 1 W and 1 m from the rounded efficiency in percent:
/// 112 + 10·log10(η / 100).
Result<double> sensitivityDb(double efficiencyPercent);

/// The sensitivity the diagram's level scale starts from, rounded to whole
/// dB ("#"); nothing when it cannot be computed or rounds to 0.
std::optional<int> wholeSensitivityDb(const Design& d);

/// Efficiency and sensitivity as the element windows show them: the
/// efficiency as plain number text ("0,35"), the sensitivity with "#.#"
/// ("87,4"); both "---" when either cannot be computed.
struct EfficiencyFigures {
    std::optional<double> efficiencyPercent;  // rounded to two decimals
    std::optional<double> sensitivityDb;      // unrounded
    std::string efficiencyText = "---";       // lblno
    std::string sensitivityText = "---";      // dbmw
};
EfficiencyFigures efficiencyFigures(float fsHz, float vasLitres, float qes);
EfficiencyFigures efficiencyFigures(const Design& d);

}  // namespace kavelo
