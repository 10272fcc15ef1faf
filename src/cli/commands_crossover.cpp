// kavelo-cli's crossover commands: a crossover section, the conjugate link,
// the notch and the L-pad, listed as the crossover window lists them.

#include <cmath>
#include <limits>

#include "cli/command.h"
#include "core/numbertext.h"
#include "crossover/crossover.h"

namespace kavelo::cli {

namespace {

/// A message of the window on one line (its CR line break becomes a blank).
std::string oneLine(std::string_view message) {
    // Copies the message and replaces each carriage return in place with a space, so "A\rB"
    // becomes "A B" with the same length. Other characters, including '\n', are left unchanged.
    std::string line(message);
    for (char& c : line) {
        if (c == '\r') {
            c = ' ';
        }
    }
    return line;
}

/// Prints the list as the window shows it, and in JSON every component with
/// its value in full precision (a single by its own decimals).
void showComponents(const Result<std::vector<ComponentLine>>& result, std::string_view pattern,
                    std::string_view failureMessage, Output& out) {
    // A failed result prints nothing. The command's fixed failure message is thrown instead,
    // joined onto one line first.
    if (!result) {
        throw failure(oneLine(failureMessage));
    }
    Json components = Json::array();
    // Each component line is printed and also becomes one JSON object, so the text output and the
    // "components" array hold the same lines in the same order.
    for (const ComponentLine& line : result.value()) {
        // The line is formatted once and reused for the printed text and the JSON "text" field, so
        // the two never differ.
        const std::string text = formatComponentLine(line, pattern);
        out.line(text);
        Json component = Json::object();
        component["label"] = line.label;
        // A single-precision line is narrowed to float before decimalValue, so the JSON shows the
        // float's value rather than the double that carries it. Other lines go out as the plain
        // double.
        component["value"] =
            line.single ? decimalValue(static_cast<float>(line.value)) : line.value;
        component["unit"] = unitName(line.kind);
        component["text"] = text;
        components.push(std::move(component));
    }
    // The array is stored after the loop, so an empty result still produces an empty "components"
    // array.
    out.json()["components"] = std::move(components);
}

/// A number given for a single-precision field; beyond the single's range
/// it is a number the computation cannot take.
float single(const Invocation& in, std::string_view name) {
    // The magnitude is checked against the float maximum before casting, because converting a
    // double outside float's range is undefined. For example, 1e40 or infinity becomes NaN, while
    // 3e38 passes. A NaN input fails the comparison and stays NaN.
    const double v = in.requiredNumber(name);
    return std::abs(v) <= std::numeric_limits<float>::max()
               ? static_cast<float>(v)
               : std::numeric_limits<float>::quiet_NaN();
}

// Joins the family names offered for an order into a string such as "A, B". An order with no
// families gives an empty string.
std::string familyList(int order) {
    std::string list;
    for (FilterFamily family : familiesForOrder(order)) {
        // The separator goes before every name except the first, so the list has no leading or
        // trailing comma.
        list += list.empty() ? "" : ", ";
        list += familyName(family);
    }
    return list;
}

void crossover(const Invocation& in, Output& out) {
    const double order = in.requiredNumber("--order");
    // The order arrives as a double, so it must be whole and lie within
    // kMinFilterOrder..kMaxFilterOrder. For example, 2.5 fails the floor test, and NaN fails too
    // because NaN != floor(NaN).
    if (order != std::floor(order) || order < kMinFilterOrder || order > kMaxFilterOrder) {
        throw usageError("Branthet (--order) är 1, 2, 3 eller 4");
    }
    // The int cast is exact here only because of the range and wholeness check above.
    const int n = static_cast<int>(order);
    const std::string name = *in.text("--family");
    const std::optional<FilterFamily> family = familyFromName(name);
    // A known family name can still lack coefficients for this order. The LowPass lookup serves as
    // the availability test for both directions, and the error lists the families that do exist
    // for this order.
    if (!family || !findCoefficients(*family, n, PassDirection::LowPass)) {
        throw usageError("Filtertypen " + name + " finns inte för branthet " + std::to_string(n) +
                         ", välj bland: " + familyList(n));
    }
    const bool low = in.flag("--lowpass");
    // Exactly one direction flag is required. If both flags are set or neither is, low equals the
    // --highpass flag and the call is refused.
    if (low == in.flag("--highpass")) {
        throw usageError("Ange antingen --lowpass eller --highpass");
    }
    // Impedance and frequency are read only after order, family and direction pass. The result,
    // success or failure, goes to showComponents with the section pattern and message.
    showComponents(
        crossoverComponents(*family, n, low ? PassDirection::LowPass : PassDirection::HighPass,
                            in.requiredNumber("--impedance"), in.requiredNumber("--frequency")),
        kSectionPattern, kSectionFailureMessage, out);
}

void conjugate(const Invocation& in, Output& out) {
    // The conjugate link takes --re and --le as full doubles, unlike notch.
    showComponents(conjugateLink(in.requiredNumber("--re"), in.requiredNumber("--le")),
                   kCompensationPattern, kCompensationFailureMessage, out);
}

void notch(const Invocation& in, Output& out) {
    // Each notch value goes through single(), so an out-of-range value reaches
    // resonanceCompensation as NaN instead of an overflowed cast.
    showComponents(resonanceCompensation(single(in, "--fs"), single(in, "--re"),
                                         single(in, "--qes"), single(in, "--qms")),
                   kCompensationPattern, kCompensationFailureMessage, out);
}

void lpad(const Invocation& in, Output& out) {
    // The L-pad shares the compensation pattern and failure message with conjugate and notch.
    showComponents(
        attenuatorResistors(in.requiredNumber("--impedance"), in.requiredNumber("--attenuation")),
        kCompensationPattern, kCompensationFailureMessage, out);
}

// --lowpass and --highpass are plain flags here. That exactly one is given is enforced in
// crossover(), not by the registration.
const Registration crossoverCommand{Command{
    .name = "crossover",
    .operands = {},
    .options = {Option::text("--family", "NAMN", Need::Required),
                Option::number("--order", "1-4", Need::Required), Option::flag("--lowpass"),
                Option::flag("--highpass"),
                Option::number("--impedance", "OHM", kImpedanceLimitsOhm, Need::Required),
                Option::number("--frequency", "HZ", kCrossoverFrequencyLimitsHz, Need::Required)},
    .description = R"(Delningsfiltrets komponenter (spolar i mH, kondensatorer i uF) för
ett lågpassfilter (--lowpass) eller ett högpassfilter (--highpass),
från förstärkaren mot elementet.
Filtertyper: Butterworth (1-4), Linkwitz-Riley (2, 4), Bessel (2-4),
Chebychev (2), Gaussian, Legendre och Linear-Phase (4).)",
    .handler = crossover,
}};

const Registration conjugateCommand{Command{
    .name = "conjugate",
    .operands = {},
    .options = {Option::number("--re", "OHM", kImpedanceLimitsOhm, Need::Required),
                Option::number("--le", "MH", kVoiceCoilInductanceLimitsMh, Need::Required)},
    .description = R"(Konjugatlänken över elementet (C1 och R1 i serie) från
talspolens Re och Le.)",
    .handler = conjugate,
}};

const Registration notchCommand{Command{
    .name = "notch",
    .operands = {},
    .options = {Option::number("--fs", "HZ", kNotchFsLimitsHz, Need::Required),
                Option::number("--re", "OHM", kImpedanceLimitsOhm, Need::Required),
                Option::number("--qes", "Q", kNotchQesLimits, Need::Required),
                Option::number("--qms", "Q", kNotchQmsLimits, Need::Required)},
    .description = R"(Notchfiltret över elementet (C1, L1 och R1 i serie) som dämpar
impedanstoppen vid resonansfrekvensen.)",
    .handler = notch,
}};

const Registration lpadCommand{Command{
    .name = "lpad",
    .operands = {},
    .options = {Option::number("--impedance", "OHM", kImpedanceLimitsOhm, Need::Required),
                Option::number("--attenuation", "DB", kAttenuationLimitsDb, Need::Required)},
    .description = R"(Dämpningen (R1 i serie, R2 över elementet) som sänker elementet
ett antal dB med oförändrad impedans.)",
    .handler = lpad,
}};

}  // namespace

}  // namespace kavelo::cli
