#pragma once
// Port tubes of a vented chamber: the length that tunes a chamber with n
// round ports of one diameter, the area and diameter conversions of the port
// windows, the length warnings and the peak air speed at an input power.

#include <array>
#include <optional>
#include <string>

#include "core/errors.h"

namespace kavelo {

/// An item of the end-correction list and its factor k.
struct EndCorrection {
    const char* item;
    float k;
};
inline constexpr std::array<EndCorrection, 3> kEndCorrections{{
    {"En öppen ände", 0.732f},
    {"Två öppna ändar", 0.614f},
    {"Ingen öppen ände", 0.85f},
}};
/// The index of the item whose factor equals k, or nothing.
std::optional<int> endCorrectionIndex(float k);

/// The port windows' defaults: one port of 10 cm, 78,54 cm².
inline constexpr double kDefaultPortCount = 1;
inline constexpr double kDefaultPortDiameterCm = 10;
inline constexpr const char* kDefaultPortAreaText = "78,54";

/// The area field's text for n ports of diameter d (cm): π(d/2)² with
/// π = 3.1415, rounded with "#.##", times n, as plain number text.
std::string portAreaText(double count, double diameterCm);
/// The diameter (cm) of n ports of total area A (cm²): 2·√(A / n / 3.1415),
/// rounded to two decimals ("#.##").
Result<double> portDiameterFromArea(double areaCm2, double count);

/// The port length formula of the program (the summary line and the port
/// windows): L = 23716·D² / (F²·V) − k·D in cm, with D = d·√n (d cm, n
/// ports, F Hz, V litres, k the end correction), unrounded. A zero tuning or
/// volume fails with DivisionByZero, a negative count with InvalidArgument.
Result<double> portLengthFormulaCm(double count, double diameterCm, double tuningHz,
                                   double volumeLitres, double k);

/// "Ett eller flera värden är 0": a port computed from a zero volume,
/// tuning, diameter or count.
inline constexpr const char* kZeroValuesText = "Ett eller flera värden är 0";

/// A port's length and its warning.
struct PortLength {
    double lengthCm = 0;    // unrounded
    std::string text;       // "#.#", the length label
    std::string warning;    // CR-separated lines; empty when none
    bool tooLong = false;   // over 50 cm
    bool tooShort = false;  // under 1 cm
};
/// L = 23716·D² / (F²·V) − k·D with D = d·√n (cm; V litres, F Hz). A zero
/// volume, tuning, diameter or count fails with nothing (the caller shows
/// kZeroValuesText); other failures carry their error.
struct PortLengthResult {
    std::optional<PortLength> length;
    bool zeroValue = false;
    std::optional<Error> error;
};
PortLengthResult portLength(double volumeLitres, double tuningHz, double diameterCm, double count,
                            double k);

/// The warning texts.
inline constexpr const char* kTooLongText =
    "Röret blir för långt (större än 50 cm).\rMinska rördiametern och/eller använd\rfärre rör.";
inline constexpr const char* kTooShortText =
    "Röret blir för kort (mindre än 1 cm).\rÖka rördiametern och/eller använd\rfler rör.";

/// The element's values the air speed uses.
struct AirSpeedElement {
    double fsHz = 0;
    double vasLitres = 0;
    double qes = 0;
};
/// The peak air speed in a port: as a share of the speed of sound in per
/// cent and in m/s, both rounded to two decimals ("#.##").
struct AirSpeed {
    double percent = 0;
    double metresPerSecond = 0;
};
/// s = 100·13.7·√(P·η) / (F·r²), r the port radius in inches of D = d·√n,
/// η = 1.56e-11·Fs³·Vas(in³) / Qes; v = 344·s / 100. Fails when Qes is not
/// above 0 or a value is 0.
Result<AirSpeed> airSpeed(const AirSpeedElement& e, double powerWatts, double diameterCm,
                          double count, double tuningHz);
/// The air-speed label's sentence: s " %   el.  " v " m/s  vid " F " Hz med "
/// P " watt inmatad effekt."; "Ej beräknat" when the speed was not computed
/// (Qes 0).
std::string airSpeedText(const std::optional<AirSpeed>& speed, double tuningHz,
                         const std::string& powerText);
/// The label before anything is computed, and without Qms and Qes.
inline constexpr const char* kNotComputedText = "Ej beräknat";
/// "Ett fel uppstod. Felkod " and the number.
std::string portErrorText(const Error& error);

}  // namespace kavelo
