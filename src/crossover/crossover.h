#pragma once
// Passive crossover networks: low- and high-pass LC ladder sections of seven
// filter families and orders 1 to 4, the conjugate link that cancels the
// voice-coil inductance, the notch that flattens the impedance peak at
// resonance, and the L-pad that attenuates an element while keeping its load.
// Pure functions over plain numbers; the crossover window and kavelo-cli show
// their results with formatComponentLine.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/errors.h"
#include "core/fieldlimits.h"

namespace kavelo {

/// The filter families, in the order of the coefficient table.
enum class FilterFamily {
    Butterworth,
    LinkwitzRiley,
    Bessel,
    Chebychev,
    Gaussian,
    Legendre,
    LinearPhase
};

/// The family's name as the family list shows it ("Linkwitz-Riley").
std::string_view familyName(FilterFamily family);
/// The family of a name, compared exactly as the list shows it.
std::optional<FilterFamily> familyFromName(std::string_view name);

enum class PassDirection { LowPass, HighPass };

inline constexpr int kMinFilterOrder = 1;
inline constexpr int kMaxFilterOrder = 4;

/// The window's fields (open form: 0 and below pass the field, the
/// computation refuses them): impedances, resistances, Q values and the
/// inductance share one row.
inline constexpr FieldLimits kImpedanceLimitsOhm = openLimits(50, 0.05);
inline constexpr FieldLimits kCrossoverFrequencyLimitsHz = openLimits(20000, 10);
inline constexpr FieldLimits kAttenuationLimitsDb = openLimits(30, 0.05);
inline constexpr FieldLimits kVoiceCoilInductanceLimitsMh = openLimits(50, 0.05);
inline constexpr FieldLimits kNotchFsLimitsHz = openLimits(10000, 5);
inline constexpr FieldLimits kNotchQesLimits = openLimits(50, 0.05);
inline constexpr FieldLimits kNotchQmsLimits = openLimits(50, 0.5);

/// The order as the order list shows it: "1:a ordningen" ... "4:e ordningen";
/// empty outside 1 to 4.
std::string orderText(int order);

/// The families offered for an order (1 to 4), in list order; empty for any
/// other order.
std::vector<FilterFamily> familiesForOrder(int order);

enum class ComponentKind { Coil, Capacitor, Resistor };

/// One component of a ladder row. Coils: L = (k × Z) / (d × f) in mH;
/// capacitors: C = k / (f × Z) in µF. The divisor d is 1 except in the
/// first-order Butterworth low pass, written L1 = (Z × 1000) / (6.28 × f).
struct Coefficient {
    std::string_view label;  // "L1", "C1", "L2", "C2"
    ComponentKind kind;
    double k;
    double divisor = 1;
};

/// The components of one section from the amplifier towards the element.
struct CoefficientRow {
    FilterFamily family;
    int order;
    PassDirection pass;
    std::array<Coefficient, 4> components;  // the first `order` are used

    std::span<const Coefficient> ladder() const {
        return std::span<const Coefficient>(components.data(), static_cast<std::size_t>(order));
    }
};

/// The whole coefficient table, one row per family, order and direction.
std::span<const CoefficientRow> filterCoefficients();
/// The row of a combination, or nullptr when the table has none
/// (Chebychev of order 3).
const CoefficientRow* findCoefficients(FilterFamily family, int order, PassDirection pass);

/// A computed component: its label, its value and how it is shown.
struct ComponentLine {
    std::string label;
    double value = 0;  // mH for coils, µF for capacitors, ohm for resistors
    ComponentKind kind = ComponentKind::Coil;
    /// Computed in single precision: formatted from the single's own decimals.
    bool single = false;
};

/// The unit of a component as the lists show it: "mH", "uF" or "ohm".
std::string_view unitName(ComponentKind kind);

/// The pattern of the crossover section's list ("0.00") and of the
/// compensation and attenuator lists ("0.0").
inline constexpr std::string_view kSectionPattern = "0.00";
inline constexpr std::string_view kCompensationPattern = "0.0";

/// The list line of a component: label, " = ", the value with the pattern in
/// the user's decimal separator, a blank and the unit ("L1 = 0,51 mH").
std::string formatComponentLine(const ComponentLine& line,
                                std::string_view pattern = kSectionPattern);

/// What the crossover page says when a section cannot be computed: two
/// lines joined by a carriage return.
inline constexpr std::string_view kSectionFailureMessage =
    "Ett eller flera värden för konstruktionen\rsaknas eller är fel.";
/// What the other pages say when their values cannot be computed.
inline constexpr std::string_view kCompensationFailureMessage = "Fel";

/// The components of one crossover section, in ladder order, for a load of
/// `impedance` ohm and a crossover frequency of `frequency` Hz. Fails on a
/// combination the table does not have, an input that is not a number, a
/// zero impedance or frequency (there is no section for them) and overflow.
Result<std::vector<ComponentLine>> crossoverComponents(FilterFamily family, int order,
                                                       PassDirection pass, double impedance,
                                                       double frequency);

/// The conjugate link across the element: C1 (µF) and then R1 (ohm), from the
/// voice coil's DC resistance `re` (ohm) and inductance `le` (mH).
/// R1 = 1.25 × Re, C1 = (Le × 1000) / R1². Fails when Re is 0.
Result<std::vector<ComponentLine>> conjugateLink(double re, double le);

/// The notch across the element that cancels the resonance peak: C1 (µF),
/// L1 (mH) and R1 (ohm) in series, from Fs (Hz), Re (ohm), Qes and Qms,
/// all single precision as the fields give them. Fails on a zero divisor.
Result<std::vector<ComponentLine>> resonanceCompensation(float fs, float re, float qes, float qms);

/// The L-pad that lowers an element of `impedance` ohm by `attenuation` dB
/// with an unchanged load: R1 in series, then R2 across the element (ohm).
/// Fails when the attenuation is 0 and on overflow.
Result<std::vector<ComponentLine>> attenuatorResistors(double impedance, double attenuation);

}  // namespace kavelo
