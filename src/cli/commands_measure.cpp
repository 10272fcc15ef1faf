// kavelo-cli's measurement commands: the element's parameters from measured
// impedance curves (measure), and the check of a built box's tuning
// (tuning-check).

#include <cstdint>
#include <optional>
#include <string>

#include "cli/boxinput.h"
#include "cli/command.h"
#include "core/numbertext.h"
#include "measurement/driverparameters.h"
#include "measurement/impedancefile.h"

namespace kavelo::cli {

namespace {

/// A measurement file, or the Failure naming it and the line.
ImpedanceCurve loadCurve(const std::string& path) {
    // On failure, the reader's message is thrown together with the file path. On success, the
    // curve is moved out of the result.
    auto read = readImpedanceFile(path);
    if (!read.ok()) {
        throw failure("Mätfilen " + path + " kan inte läsas: " + read.message);
    }
    return std::move(*read.curve);
}

/// A number option within its limits, or nothing when not given.
std::optional<double> limitedOption(const Invocation& in, std::string_view option,
                                    ValueLimits limits) {
    // An absent option returns nothing without any limits check. A given value outside
    // limits.accepts throws, naming the value and the low and high bounds.
    const std::optional<double> v = in.number(option);
    if (v && !limits.accepts(*v)) {
        throw failure("Värdet " + plainText15(*v) + " för " + std::string(option) +
                      " är orimligt (" + plainText15(limits.low) + " till " +
                      plainText15(limits.high) + ")");
    }
    return v;
}

// A missing value becomes JSON null, so the key is always present.
Json optionalJson(const std::optional<double>& v) {
    return v ? Json(*v) : Json(nullptr);
}

// le_mh and vas_l may be null. The eight keys here are the ones measure() copies to the top level.
Json parametersJson(const DriverParameters& p) {
    Json j = Json::object();
    j["fs_hz"] = p.fsHz;
    j["qms"] = p.qms;
    j["qes"] = p.qes;
    j["qts"] = p.qts;
    j["re_ohm"] = p.reOhm;
    j["le_mh"] = optionalJson(p.leMh);
    j["vas_l"] = optionalJson(p.vasLitres);
    j["rms_error_ohm"] = p.rmsErrorOhm;
    return j;
}

void measure(const Invocation& in, Output& out) {
    // Giving either half of a pair counts. For example, --added-mass 10 alone sets mass, then
    // fails the pair check below because --loaded is missing.
    const bool mass = in.number("--added-mass").has_value() || in.text("--loaded").has_value();
    const bool box = in.number("--test-box").has_value() || in.text("--boxed").has_value();
    // The added-mass and test-box methods exclude each other. Each needs its file given with it,
    // and added mass also needs --sd.
    if (mass && box) {
        throw usageError("--added-mass och --test-box kan inte användas tillsammans");
    }
    if (mass && !(in.number("--added-mass") && in.text("--loaded"))) {
        throw usageError("--added-mass och --loaded anges tillsammans");
    }
    if (box && !(in.number("--test-box") && in.text("--boxed"))) {
        throw usageError("--test-box och --boxed anges tillsammans");
    }
    if (mass && !in.number("--sd")) {
        throw usageError("tillsatsmassan kräver --sd");
    }
    FreeAirInputs inputs;
    // Options not given become 0. limitedOption throws for out-of-limit values before any file is
    // read.
    inputs.reOhm = limitedOption(in, "--re", kMeasuredReLimitsOhm).value_or(0);
    inputs.sdCm2 = limitedOption(in, "--sd", kSdLimitsCm2).value_or(0);
    inputs.addedMassG = limitedOption(in, "--added-mass", kAddedMassLimitsG).value_or(0);
    inputs.testBoxLitres = limitedOption(in, "--test-box", kTestBoxLimitsLitres).value_or(0);
    inputs.fit = in.flag("--fit");
    // Curves are read only after every option check passes. The free-air curve is operand 0.
    const ImpedanceCurve free = loadCurve(in.operand(0));
    // inputs.loaded or inputs.boxed points into second, so second must outlive the measureDriver
    // call. At most one of the two pointers is set.
    std::optional<ImpedanceCurve> second;
    if (mass) {
        second = loadCurve(*in.text("--loaded"));
        inputs.loaded = &*second;
    } else if (box) {
        second = loadCurve(*in.text("--boxed"));
        inputs.boxed = &*second;
    }
    const auto result = measureDriver(free, inputs);
    if (!result.ok()) {
        throw failure(result.message);
    }
    const DriverMeasurement& m = *result.value;
    // The best() parameters are flattened to the top level, while the classic set is kept whole
    // under "classic".
    if (out.isJson()) {
        Json& j = out.json();
        j["schema"] = 1;
        Json best = parametersJson(m.best());
        // This key list matches parametersJson's exactly, so all eight of best's keys appear at
        // the top level.
        for (const char* key :
             {"fs_hz", "qms", "qes", "qts", "re_ohm", "le_mh", "vas_l", "rms_error_ohm"}) {
            j[key] = best[key];
        }
        j["fitted"] = m.fitted.has_value();
        j["re_from_curve"] = m.reFromCurve;
        j["zmax_ohm"] = m.zmaxOhm;
        j["f1_hz"] = m.f1Hz;
        j["f2_hz"] = m.f2Hz;
        j["second_fs_hz"] = optionalJson(m.secondFsHz);
        j["classic"] = parametersJson(m.classic);
        return;
    }
    out.line(m.fitted ? "Anpassad modell (klassisk metod inom parentes):" : "Klassisk metod:");
    // Each row shows the fitted value after a fit and the classic value otherwise, with "ej
    // beräknat" when empty. After a fit, a non-empty classic value follows in parentheses. For
    // example, fitted "35.2" and classic "34.8" in Hz give "NAME: 35.2 Hz (34.8 Hz)".
    for (const MeasuredParameterRow& row : parameterRows(m, nullptr)) {
        // The space goes before the unit only when a unit exists, so unitless rows have no
        // trailing space.
        const std::string unit = row.unit.empty() ? "" : " " + row.unit;
        const std::string& shown = m.fitted ? row.fitted : row.classic;
        std::string line = row.name + ": " + (shown.empty() ? "ej beräknat" : shown + unit);
        if (m.fitted && !row.classic.empty()) {
            line += " (" + row.classic + unit + ")";
        }
        out.line(line);
    }
    if (m.reFromCurve) {
        out.line("Re är kurvans lägsta värde under Fs (ange --re för ett uppmätt värde).");
    }
    out.line("Zmax " + formatPattern(m.zmaxOhm, "0.00") + " Ω, f1 " + formatPattern(m.f1Hz, "0.0") +
             " Hz, f2 " + formatPattern(m.f2Hz, "0.0") + " Hz");
    if (m.secondFsHz) {
        // inputs.loaded is set only on the added-mass path, so any other second frequency is
        // labelled as the test-box Fc.
        out.line(std::string(inputs.loaded ? "Fs med tillsatsmassan: " : "Fc i testlådan: ") +
                 formatPattern(*m.secondFsHz, "0.0") + " Hz");
    }
}

const Registration measureCommand{Command{
    .name = "measure",
    .operands = {{"FRITT.txt", "en mätfil"}},
    .options = {Option::number("--re", "OHM"), Option::number("--sd", "CM2"),
                Option::number("--added-mass", "G"), Option::text("--loaded", "MED_MASSA.txt"),
                Option::number("--test-box", "L"), Option::text("--boxed", "I_LÅDA.txt"),
                Option::flag("--fit")},
    .description = R"(Elementets parametrar ur en impedanskurva uppmätt fritt i luften
(frekvens i Hz, impedans i ohm och ev. fas i grader per rad):
Fs, Qms, Qes, Qts och Le med den klassiska metoden, Re från
--re (utan: kurvans lägsta värde under Fs). Vas med en andra
mätning: --added-mass (g) med --loaded och --sd (cm²), eller
--test-box (liter, tom låda) med --boxed. --fit anpassar
modellens impedans till hela kurvan och visar RMS-avvikelsen.
--json ger fs_hz, qms, qes, qts, re_ohm, le_mh, vas_l och
rms_error_ohm (null för det som inte beräknats).)",
    .handler = measure,
}};

// Loads the box file, optionally replaces its element and port values, and only then reads the
// measured curve from operand 1.
void tuningCheck(const Invocation& in, Output& out) {
    Design d = loadBox(in.operand(0));
    if (const auto element = in.text("--element")) {
        applyElementToDesign(d, loadElement(*element));
    }
    // A box file holds no ports: the port window's, one of 10 cm, unless given.
    if (const auto count = in.number("--ports")) {
        // The range test comes first, so the int comparison runs only for values from 1 to 99. It
        // then rejects fractions such as 2.5, and NaN fails the range test.
        if (!(*count >= 1 && *count <= 99 && *count == static_cast<int>(*count))) {
            throw failure("Antalet rör " + plainText15(*count) + " är orimligt (1 till 99)");
        }
        // The checked count of at most 99 fits the 16-bit port count.
        d.portCount = static_cast<std::int16_t>(*count);
    }
    if (const auto diameter = in.number("--port-diameter")) {
        // The negated range test also rejects NaN. The accepted diameter, 0.5 to 100 cm, is
        // narrowed to float.
        if (!(*diameter >= 0.5 && *diameter <= 100)) {
            throw failure("Rördiametern " + plainText15(*diameter) +
                          " cm är orimlig (0,5 till 100 cm)");
        }
        d.portDiameter = static_cast<float>(*diameter);
    }
    // The measurement is read after the box and option checks, so an option error is reported
    // before a file error.
    const ImpedanceCurve measured = loadCurve(in.operand(1));
    const auto result = checkTuning(d, measured);
    if (!result.ok()) {
        throw failure(result.message);
    }
    const TuningCheck& t = *result.value;
    // Each optional figure becomes null when absent, while box_type and advice are always written.
    if (out.isJson()) {
        Json& j = out.json();
        j["schema"] = 1;
        j["box_type"] = boxTypeName(t.boxType);
        j["fb_measured_hz"] = optionalJson(t.fbMeasuredHz);
        j["fb_minimum_hz"] = optionalJson(t.fbMinimumHz);
        j["fb_design_hz"] = optionalJson(t.fbDesignHz);
        j["box_loss_q"] = optionalJson(t.boxLossQ);
        j["port_length_cm"] = optionalJson(t.portLengthCm);
        j["port_length_needed_cm"] = optionalJson(t.portLengthNeededCm);
        j["fc_measured_hz"] = optionalJson(t.fcMeasuredHz);
        j["qtc_measured"] = optionalJson(t.qtcMeasured);
        j["fc_design_hz"] = optionalJson(t.fcDesignHz);
        j["qtc_design"] = optionalJson(t.qtcDesign);
        j["rms_error_ohm"] = optionalJson(t.rmsErrorOhm);
        j["advice"] = t.advice;
        return;
    }
    // Text mode prints only the advice line.
    out.line(t.advice);
}

// Two operands are required, in order: the box file, then the measurement file.
const Registration tuningCheckCommand{Command{
    .name = "tuning-check",
    .operands = {{"LÅDA.box", "en lådfil"}, {"MÄTNING.txt", "en mätfil"}},
    .options = {Option::text("--element", "ELEMENT.elm"), Option::number("--ports", "N"),
                Option::number("--port-diameter", "CM")},
    .description = R"(Kontrollerar en byggd låda mot sin ritning ur lådans uppmätta
impedanskurva. Basreflex: avstämningen Fb (minimum mellan
topparna, förfinat genom att anpassa modellens Fb och förlust-Q
med elementet fast) och rörlängden som ger den ritade
avstämningen (--ports rör med diametern --port-diameter cm,
standard ett rör på 10 cm). Sluten låda: uppmätt Fc och Qtc
mot ritningens. --element ersätter lådfilens element (Re
behövs).)",
    .handler = tuningCheck,
}};

}  // namespace

}  // namespace kavelo::cli
