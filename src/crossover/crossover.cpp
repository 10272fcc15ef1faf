#include "crossover/crossover.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/numbertext.h"

namespace kavelo {

namespace {

constexpr auto L = ComponentKind::Coil;
constexpr auto C = ComponentKind::Capacitor;
constexpr auto Lp = PassDirection::LowPass;
constexpr auto Hp = PassDirection::HighPass;
using F = FilterFamily;

// Coils in mH: L = (k × Z) / (d × f); capacitors in µF: C = k / (f × Z).
// The Bessel fourth-order high pass takes L1 107.5 and C2 171500 from the
// mirror (s → 1/s) of the Bessel low-pass prototype; the long-published 86.2
// and 71900 do not make a Bessel section (−14 dB at the crossover frequency
// where the low pass is −7.4 dB). The Gaussian fourth-order low pass has
// C1 223500, with which its high pass is a uniform mirror of it.
constexpr CoefficientRow kTable[] = {
    {F::Butterworth, 1, Lp, {{{"L1", L, 1000, 6.28}}}},
    {F::Butterworth, 1, Hp, {{{"C1", C, 157000}}}},
    {F::Butterworth, 2, Lp, {{{"L1", L, 225}, {"C1", C, 112000}}}},
    {F::Butterworth, 2, Hp, {{{"C1", C, 112000}, {"L1", L, 225}}}},
    {F::Butterworth, 3, Lp, {{{"L1", L, 239}, {"C1", C, 212246}, {"L2", L, 80}}}},
    {F::Butterworth, 3, Hp, {{{"C1", C, 106123}, {"L1", L, 119.4}, {"C2", C, 318370}}}},
    {F::Butterworth,
     4,
     Lp,
     {{{"L1", L, 244}, {"C1", C, 250900}, {"L2", L, 172}, {"C2", C, 60900}}}},
    {F::Butterworth,
     4,
     Hp,
     {{{"C1", C, 104000}, {"L1", L, 101}, {"C2", C, 147000}, {"L2", L, 416}}}},
    {F::LinkwitzRiley, 2, Lp, {{{"L1", L, 318.3}, {"C1", C, 79600}}}},
    {F::LinkwitzRiley, 2, Hp, {{{"C1", C, 79600}, {"L1", L, 318.3}}}},
    {F::LinkwitzRiley,
     4,
     Lp,
     {{{"L1", L, 300}, {"C1", C, 253300}, {"L2", L, 150}, {"C2", C, 56300}}}},
    {F::LinkwitzRiley,
     4,
     Hp,
     {{{"C1", C, 84400}, {"L1", L, 100}, {"C2", C, 168800}, {"L2", L, 450.1}}}},
    {F::Bessel, 2, Lp, {{{"L1", L, 275.6}, {"C1", C, 91200}}}},
    {F::Bessel, 2, Hp, {{{"C1", C, 91200}, {"L1", L, 275.6}}}},
    {F::Bessel, 3, Lp, {{{"L1", L, 329.4}, {"C1", C, 189700}, {"L2", L, 65.92}}}},
    {F::Bessel, 3, Hp, {{{"C1", C, 79110}, {"L1", L, 131.7}, {"C2", C, 395300}}}},
    {F::Bessel, 4, Lp, {{{"L1", L, 358.3}, {"C1", C, 233600}, {"L2", L, 146.3}, {"C2", C, 50400}}}},
    {F::Bessel, 4, Hp, {{{"C1", C, 70200}, {"L1", L, 107.5}, {"C2", C, 171500}, {"L2", L, 498.3}}}},
    {F::Chebychev, 2, Lp, {{{"L1", L, 159.2}, {"C1", C, 159200}}}},
    {F::Chebychev, 2, Hp, {{{"C1", C, 159200}, {"L1", L, 159.2}}}},
    {F::Gaussian,
     4,
     Lp,
     {{{"L1", L, 325.3}, {"C1", C, 223500}, {"L2", L, 167.4}, {"C2", C, 76800}}}},
    {F::Gaussian,
     4,
     Hp,
     {{{"C1", C, 76700}, {"L1", L, 111.6}, {"C2", C, 149100}, {"L2", L, 325.1}}}},
    {F::Legendre,
     4,
     Lp,
     {{{"L1", L, 229.4}, {"C1", C, 236500}, {"L2", L, 203.4}, {"C2", C, 91000}}}},
    {F::Legendre,
     4,
     Hp,
     {{{"C1", C, 110400}, {"L1", L, 107.3}, {"C2", C, 124600}, {"L2", L, 278.3}}}},
    {F::LinearPhase,
     4,
     Lp,
     {{{"L1", L, 328.5}, {"C1", C, 225500}, {"L2", L, 157.8}, {"C2", C, 63200}}}},
    {F::LinearPhase,
     4,
     Hp,
     {{{"C1", C, 74100}, {"L1", L, 107.9}, {"C2", C, 152400}, {"L2", L, 385.3}}}},
};

struct FamilyName {
    FilterFamily family;
    std::string_view name;
};
constexpr FamilyName kFamilyNames[] = {
    {F::Butterworth, "Butterworth"},
    {F::LinkwitzRiley, "Linkwitz-Riley"},
    {F::Bessel, "Bessel"},
    {F::Chebychev, "Chebychev"},
    {F::Gaussian, "Gaussian"},
    {F::Legendre, "Legendre"},
    {F::LinearPhase, "Linear-Phase"},
};

// The conjugate link's series resistor is this many times Re.
constexpr double kConjugateResistance = 1.25;
// 1 / (2π) as the notch's formulas write it.
constexpr double kOneOverTwoPi = 0.1592;
// The voltage ratio of A dB is 10^(A × 0.05).
constexpr double kDecibelToExponent = 0.05;

/// A computation's error, or its lines when every value is finite.
Result<std::vector<ComponentLine>> finish(const CheckedMath& math,
                                          std::vector<ComponentLine> lines) {
    if (math.error()) {
        return *math.error();
    }
    return lines;
}

/// A value rounded to single precision; beyond the single's range it is an
/// overflow.
double toSingle(CheckedMath& math, double value) {
    if (std::abs(value) > std::numeric_limits<float>::max()) {
        return math.finite(std::numeric_limits<double>::infinity());
    }
    return static_cast<float>(value);
}

/// An input that is not a number is a text that did not read as one.
bool allNumbers(std::initializer_list<double> values) {
    return std::none_of(values.begin(), values.end(), [](double v) { return std::isnan(v); });
}

}  // namespace

std::string_view familyName(FilterFamily family) {
    for (const FamilyName& f : kFamilyNames) {
        if (f.family == family) {
            return f.name;
        }
    }
    return {};
}

std::optional<FilterFamily> familyFromName(std::string_view name) {
    for (const FamilyName& f : kFamilyNames) {
        if (f.name == name) {
            return f.family;
        }
    }
    return std::nullopt;
}

std::string orderText(int order) {
    switch (order) {
        case 1:
            return "1:a ordningen";
        case 2:
            return "2:a ordningen";
        case 3:
            return "3:e ordningen";
        case 4:
            return "4:e ordningen";
        default:
            return {};
    }
}

std::vector<FilterFamily> familiesForOrder(int order) {
    // The table lists each family's rows in family order, so the families of
    // an order come out in list order.
    std::vector<FilterFamily> families;
    for (const CoefficientRow& row : kTable) {
        if (row.order == order && row.pass == Lp) {
            families.push_back(row.family);
        }
    }
    return families;
}

std::span<const CoefficientRow> filterCoefficients() {
    return kTable;
}

const CoefficientRow* findCoefficients(FilterFamily family, int order, PassDirection pass) {
    for (const CoefficientRow& row : kTable) {
        if (row.family == family && row.order == order && row.pass == pass) {
            return &row;
        }
    }
    return nullptr;
}

std::string_view unitName(ComponentKind kind) {
    switch (kind) {
        case ComponentKind::Coil:
            return "mH";
        case ComponentKind::Capacitor:
            return "uF";
        case ComponentKind::Resistor:
            return "ohm";
    }
    return {};
}

std::string formatComponentLine(const ComponentLine& line, std::string_view pattern) {
    const std::string value = line.single ? formatPattern(static_cast<float>(line.value), pattern)
                                          : formatPattern(line.value, pattern);
    std::string text = line.label;
    text += " = ";
    text += value;
    text += ' ';
    text += unitName(line.kind);
    return text;
}

Result<std::vector<ComponentLine>> crossoverComponents(FilterFamily family, int order,
                                                       PassDirection pass, double impedance,
                                                       double frequency) {
    const CoefficientRow* row = findCoefficients(family, order, pass);
    if (!row) {
        return makeError(ErrorCode::InvalidArgument);
    }
    if (!allNumbers({impedance, frequency})) {
        return makeError(ErrorCode::TypeMismatch);
    }
    // A coil's formula does not divide by Z, but a section for no load is
    // no section: a zero impedance fails for every row alike.
    if (impedance == 0 || frequency == 0) {
        return makeError(ErrorCode::DivisionByZero);
    }
    CheckedMath math;
    std::vector<ComponentLine> lines;
    for (const Coefficient& c : row->ladder()) {
        const double value =
            c.kind == ComponentKind::Coil
                ? math.div(math.finite(c.k * impedance), math.finite(c.divisor * frequency))
                : math.div(c.k, math.finite(frequency * impedance));
        lines.push_back({std::string(c.label), value, c.kind});
    }
    return finish(math, std::move(lines));
}

Result<std::vector<ComponentLine>> conjugateLink(double re, double le) {
    if (!allNumbers({re, le})) {
        return makeError(ErrorCode::TypeMismatch);
    }
    CheckedMath math;
    const double r1 = math.finite(re * kConjugateResistance);
    // Le in mH: × 1000 / R² gives µF.
    const double c1 = math.div(math.finite(le * 1000), math.finite(r1 * r1));
    return finish(math,
                  {{"C1", c1, ComponentKind::Capacitor}, {"R1", r1, ComponentKind::Resistor}});
}

Result<std::vector<ComponentLine>> resonanceCompensation(float fs, float re, float qes, float qms) {
    if (!allNumbers({fs, re, qes, qms})) {
        return makeError(ErrorCode::TypeMismatch);
    }
    const double f = fs;
    const double r = re;
    const double qe = qes;
    const double qm = qms;
    CheckedMath math;
    const double c1 = math.finite(math.div(kOneOverTwoPi, qe * r * f) * 1000000);
    const double l1 = math.finite(math.div(qe * r * kOneOverTwoPi, f) * 1000);
    const double r1 = toSingle(math, math.finite(math.div(qe * r, qm) + r));
    return finish(math, {{"C1", c1, ComponentKind::Capacitor},
                         {"L1", l1, ComponentKind::Coil},
                         {"R1", r1, ComponentKind::Resistor, true}});
}

Result<std::vector<ComponentLine>> attenuatorResistors(double impedance, double attenuation) {
    if (!allNumbers({impedance, attenuation})) {
        return makeError(ErrorCode::TypeMismatch);
    }
    CheckedMath math;
    const double a = math.pow(10, attenuation * kDecibelToExponent);
    const double r1 = math.finite(impedance * math.div(a - 1, a));
    const double r2 = math.finite(impedance * math.div(1, a - 1));
    return finish(math, {{"R1", r1, ComponentKind::Resistor}, {"R2", r2, ComponentKind::Resistor}});
}

}  // namespace kavelo
