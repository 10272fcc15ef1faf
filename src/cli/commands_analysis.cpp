// kavelo-cli's analysis command: the analysis curves of a box design (cone
// excursion, port air speed, impedance, phase, group delay, maximum level)
// as a summary, a table (--csv), full arrays (--json) or a picture.

#include <charconv>
#include <cmath>
#include <optional>
#include <string>

#include "analysis/analysis.h"
#include "analysis/analysisplot.h"
#include "cli/boxinput.h"
#include "cli/command.h"
#include "cli/plot.h"
#include "core/graph.h"
#include "core/numbertext.h"

namespace kavelo::cli {

namespace {

/// A value option checked against its limits; `orNone`: 0 means not given.
std::optional<double> checkedOption(const Invocation& in, std::string_view option,
                                    ValueLimits limits, bool orNone) {
    // Without the option the result is empty. With orNone, 0 is accepted as well, meaning no
    // value, and the message says so. A value out of range ends with exit 1, not 2.
    const std::optional<double> v = in.number(option);
    if (!v) {
        return std::nullopt;
    }
    if (!(orNone ? limits.acceptsOrNone(*v) : limits.accepts(*v))) {
        throw failure("Värdet " + plainText15(*v) + " för " + std::string(option) +
                      " är orimligt (" + plainText15(limits.low) + " till " +
                      plainText15(limits.high) + (orNone ? ", eller 0 för inget värde)" : ")"));
    }
    return v;
}

/// A curve as a JSON array, or null when it was not computed.
Json curveJson(const std::vector<double>& values) {
    // An empty curve is one that was not computed and becomes null.
    if (values.empty()) {
        return nullptr;
    }
    Json array = Json::array();
    for (const double v : values) {
        array.push(v);
    }
    return array;
}

/// A number for the CSV table with "." as its decimal point.
std::string csvNumber(double v) {
    char buf[32];
    // to_chars ignores the locale, so the CSV always uses '.', and it gives the shortest text that
    // reads back as the same double, which fits in 32 bytes.
    const auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}

/// The summary line of a quantity: its largest value and where, or why it
/// is missing.
std::string summaryLine(const AnalysisCurves& c, AnalysisQuantity q) {
    const QuantityInfo& info = quantityInfo(q);
    std::string line = std::string(info.title) + ": ";
    if (!c.has(q)) {
        return line + c.missingFor(q);
    }
    const auto curves = c.curves(q);
    for (std::size_t k = 0; k < curves.size(); ++k) {
        const auto& values = *curves[k];
        std::size_t top = 0;
        // Finds the index of the first largest value; strict > keeps the earliest of equal peaks,
        // so {1, 3, 3} gives 1. The same index into frequencyHz names where the peak lies.
        for (std::size_t i = 1; i < values.size(); ++i) {
            if (values[i] > values[top]) {
                top = i;
            }
        }
        if (k > 0) {
            line += "; ";
        }
        // A quantity can give several curves, one per port; each port-speed part is prefixed with
        // its port name, and the parts are joined with "; ".
        if (q == AnalysisQuantity::PortSpeed) {
            line += c.portSpeed[k].name + " ";
        }
        line += "störst " + analysisValueText(values[top]) + " " + info.unit + " vid " +
                analysisValueText(c.frequencyHz[top]) + " Hz";
    }
    // When a limit exists, it is appended once after all curves.
    if (const auto limit = c.limit(q)) {
        line += " (gräns " + analysisValueText(*limit) + " " + info.unit + ")";
    }
    return line;
}

void analysis(const Invocation& in, Output& out) {
    const std::optional<std::string> quantityName = in.text("--quantity");
    const std::optional<std::string> target = in.text("-o");
    // --quantity and -o mean nothing without each other, so either one alone is a usage fault.
    if (quantityName.has_value() != target.has_value()) {
        throw usageError("--quantity och -o anges tillsammans");
    }
    std::optional<AnalysisQuantity> quantity;
    if (quantityName) {
        // Matches by cliName; an unknown name is refused with the list of accepted names.
        for (const auto& info : analysisQuantities()) {
            if (*quantityName == info.cliName) {
                quantity = info.quantity;
            }
        }
        if (!quantity) {
            std::string names;
            for (const auto& info : analysisQuantities()) {
                names += (names.empty() ? "" : ", ") + std::string(info.cliName);
            }
            throw usageError("Storheten " + *quantityName + " finns inte (" + names + ")");
        }
    }
    std::optional<PlotFormat> format;
    if (target) {
        // The format comes from the target's ending; this is checked before any file is read.
        format = plotFormatFor(*target);
        if (!format) {
            throw usageError("Bildfilen " + *target + " måste sluta på .png eller .svg");
        }
    }
    if (in.flag("--csv") && out.isJson()) {
        throw usageError("--csv och --json kan inte användas tillsammans");
    }

    // The element file is applied before the option overrides below, so --sd and the others win
    // over both files.
    Design d = loadBox(in.operand(0));
    if (const auto element = in.text("--element")) {
        applyElementToDesign(d, loadElement(*element));
    }
    // Without --power the default power is used; a given value must pass the limits, and 0 does
    // not.
    const double power =
        checkedOption(in, "--power", kAnalysisPowerLimitsW, false).value_or(kDefaultAnalysisPowerW);
    // Each override names the design field it replaces and its limits; 0 passes as no value and is
    // stored as 0.
    const std::pair<const char*, std::pair<float*, ValueLimits>> values[] = {
        {"--sd", {&d.elemSd, kSdLimitsCm2}},
        {"--xmax", {&d.elemXmax, kXmaxLimitsMm}},
        {"--pe", {&d.elemPe, kPeLimitsW}},
        {"--le", {&d.elemLe, kLeLimitsMh}},
    };
    for (const auto& [option, field] : values) {
        if (const auto v = checkedOption(in, option, field.second, true)) {
            *field.first = static_cast<float>(*v);
        }
    }
    const AnalysisCurves c = computeAnalysis(d, power);
    // Without the relative level no other result is given, so the reason given for phase becomes
    // the failure for the whole run.
    if (c.splRelDb.empty()) {
        throw failure(c.missingFor(AnalysisQuantity::Phase));
    }

    if (quantity) {
        // The graphics application is created only when a picture is drawn; the other forms need
        // none.
        if (const auto& prepare = in.environment().prepareGraphics) {
            prepare();
        }
        DisplayList list;
        drawAnalysis(list, *quantity, c, nullptr);
        const DiagramCaptions captions{
            QString::fromStdString(analysisTitle(*quantity) + " - " + diagramTitle(d)),
            QString::fromStdString(diagramSubtitle(d) + ", " + plainText15(power) +
                                   " W per element")};
        // requireSaved fails naming the target when the picture cannot be written; the picture is
        // 1600 by 1200 pixels.
        requireSaved(writePlot(*target, *format, list, captions, QSize(1600, 1200)), *target);
        // Only the JSON form reports the file; the text form prints nothing on success.
        out.json()["file"] = *target;
        return;
    }

    // A value of 0 or below is written as null, matching the options' "0 means no value".
    const auto given = [](double v) { return v > 0 ? Json(v) : Json(nullptr); };
    Json& j = out.json();
    if (out.isJson()) {
        // port_speed_ms holds one curve per port, or null when there is none.
        j["schema"] = 1;
        j["frequency_hz"] = curveJson(c.frequencyHz);
        j["spl_rel_db"] = curveJson(c.splRelDb);
        j["excursion_mm"] = curveJson(c.excursionMm);
        if (c.portSpeed.empty()) {
            j["port_speed_ms"] = nullptr;
        } else {
            Json ports = Json::array();
            for (const auto& port : c.portSpeed) {
                ports.push(curveJson(port.speedMs));
            }
            j["port_speed_ms"] = std::move(ports);
        }
        j["impedance_ohm"] = curveJson(c.impedanceOhm);
        j["impedance_phase_deg"] = curveJson(c.impedancePhaseDeg);
        j["phase_deg"] = curveJson(c.phaseDeg);
        j["group_delay_ms"] = curveJson(c.groupDelayMs);
        j["max_spl_db"] = curveJson(c.maxSplDb);
        j["power_w"] = power;
        j["sd_cm2"] = given(c.sdCm2);
        j["xmax_mm"] = given(c.xmaxMm);
        j["pe_w"] = given(c.peW);
        j["le_mh"] = given(c.leMh);
        // Maps each quantity's cliName to the reason it is missing, or null when it was computed.
        Json missing = Json::object();
        for (const auto& info : analysisQuantities()) {
            missing[info.cliName] =
                c.has(info.quantity) ? Json(nullptr) : Json(c.missingFor(info.quantity));
        }
        j["missing"] = std::move(missing);
        return;
    }
    if (in.flag("--csv")) {
        // One column per quantity; a quantity not computed has empty cells.
        std::vector<std::pair<std::string, const std::vector<double>*>> columns = {
            {"frequency_hz", &c.frequencyHz},
            {"spl_rel_db", &c.splRelDb},
            {"excursion_mm", &c.excursionMm},
        };
        // With two ports the columns are front_port_speed_ms and rear_port_speed_ms; with one,
        // port_speed_ms; with none, an empty port_speed_ms column keeps the header the same.
        const char* portNames[] = {"port_speed_ms", "rear_port_speed_ms"};
        if (c.portSpeed.empty()) {
            columns.push_back({portNames[0], nullptr});
        }
        for (std::size_t k = 0; k < c.portSpeed.size(); ++k) {
            columns.push_back(
                {c.portSpeed.size() > 1 && k == 0 ? "front_port_speed_ms" : portNames[k],
                 &c.portSpeed[k].speedMs});
        }
        columns.insert(columns.end(), {{"impedance_ohm", &c.impedanceOhm},
                                       {"impedance_phase_deg", &c.impedancePhaseDeg},
                                       {"phase_deg", &c.phaseDeg},
                                       {"group_delay_ms", &c.groupDelayMs},
                                       {"max_spl_db", &c.maxSplDb}});
        std::string header;
        for (const auto& [name, values] : columns) {
            header += (header.empty() ? "" : ",") + name;
        }
        out.line(header);
        // One row per frequency; a column with no curve, or a shorter one, gets an empty cell, so
        // every row has the same number of commas.
        for (std::size_t i = 0; i < c.frequencyHz.size(); ++i) {
            std::string row;
            for (std::size_t k = 0; k < columns.size(); ++k) {
                const auto* values = columns[k].second;
                if (k > 0) {
                    row += ",";
                }
                if (values && i < values->size()) {
                    row += csvNumber((*values)[i]);
                }
            }
            out.line(row);
        }
        return;
    }
    // Default text form: the design's title line, the power and one summary line per quantity.
    out.line(diagramTitle(d) + ", " + diagramSubtitle(d));
    out.line("Effekt: " + plainText15(power) + " W per element");
    for (const auto& info : analysisQuantities()) {
        out.line(summaryLine(c, info.quantity));
    }
}

// Registers at program start; because -o is declared, registerCommand also adds --force.
const Registration analysisCommand{Command{
    .name = "analysis",
    .operands = {{"LÅDA.box", "en lådfil"}},
    .options = {Option::text("--element", "ELEMENT.elm"), Option::number("--power", "W"),
                Option::number("--sd", "CM2"), Option::number("--xmax", "MM"),
                Option::number("--pe", "W"), Option::number("--le", "MH"), Option::flag("--csv"),
                Option::text("--quantity", "NAMN"), Option::text("-o", "BILD.png|BILD.svg")},
    .description = R"(Analyskurvorna från 10 till 1000 Hz (161 punkter, 24 per oktav):
slaglängd (mm topp), lufthastighet i porten (m/s topp),
impedans och dess fas, ljudets fas och gruppfördröjning, och
maximal ljudnivå (dB SPL på 1 m, halvrymd) inom Xmax och Pe,
med effekten --power (W per element, standard 50). --element,
--sd (cm²), --xmax (mm), --pe (W) och --le (mH) ersätter
lådfilens värden; 0 betyder inget värde. Utan flagga visas det
största värdet av varje kurva, med --csv en kolumn per storhet,
med --json alla kurvor (null för det som inte kan beräknas).
--quantity excursion|port_speed|impedance|impedance_phase|phase|
group_delay|max_spl med -o ritar den kurvan som PNG eller SVG.)",
    .handler = analysis,
}};

}  // namespace

}  // namespace kavelo::cli
