// kavelo-cli commands of the box tools: the box suggestion and the ports of a
// box file, as the suggestion and port windows show them.

#include <optional>
#include <string>

#include "cli/boxinput.h"
#include "cli/command.h"
#include "core/boxsuggestion.h"
#include "core/numbertext.h"
#include "core/porttube.h"

namespace kavelo::cli {

namespace {

/// A window's text with its CR line breaks as one line.
std::string oneLine(std::string text) {
    // Each CR becomes one space. For example, "a\rb" becomes "a b"; every other character is kept.
    for (char& c : text) {
        if (c == '\r') {
            c = ' ';
        }
    }
    return text;
}

/// One shown result: text form "label text unit"; JSON key: {value, text}.
void shown(Output& out, const std::string& key, const std::string& label,
           std::optional<double> value, const std::string& text, const std::string& unit) {
    // JSON output stores {value, text} under key, with value null when absent. Text output joins
    // label, text and unit with spaces and leaves the unit out when it is empty.
    if (out.isJson()) {
        Json entry = Json::object();
        entry["value"] = Json(value);
        entry["text"] = text;
        out.json()[key] = std::move(entry);
    } else {
        out.line(label + " " + text + (unit.empty() ? "" : " " + unit));
    }
}

void showSuggestion(Output& out, const std::string& key, const std::string& label, double value,
                    const std::string& unit) {
    // The text comes from suggestionText, so JSON text and printed text match.
    shown(out, key, label, value, suggestionText(value), unit);
}

void suggest(const Invocation& in, Output& out) {
    const Design d = loadBox(in.operand(0));
    const std::optional<double> fl = in.number("--fl");
    const std::optional<double> gain = in.number("--gain");
    // --fl and --gain are refused together for every box type, not only for bandpass 1.
    if (fl && gain) {
        throw usageError("Ange --fl eller --gain, inte båda");
    }
    // Index 2 of kDeviations applies unless --deviation names another.
    Deviation deviation = kDeviations[2];
    if (const auto item = in.text("--deviation")) {
        const auto named = deviationNamed(*item);
        if (!named) {
            throw usageError("Okänd avvikelse \"" + *item +
                             "\" (\"1.25 dB\", \"0.35 dB\" eller \"0.00 dB\")");
        }
        deviation = *named;
    }
    // A refusal based on box type and Qts ends the command with its text joined into one line,
    // before any suggestion is computed.
    if (const auto refusal = suggestionRefusal(d.boxType, d.elemQts)) {
        throw failure(oneLine(refusal->text));
    }
    const SuggestionElement e = suggestionElement(d);
    // The lambda builds the failure without throwing it, so each site throws it itself.
    const auto implausible = [] { return failure(kImplausibleVolumeText); };
    switch (d.boxType) {
        case kClosedBox:
        case kBassReflexBox: {
            // Closed and bass-reflex suggestions share one shape. The closed one gives no tuning,
            // so the window's system Q of 0.707 is shown under the same boxres key.
            const auto s = d.boxType == kClosedBox ? closedSuggestion(e) : reflexSuggestion(e);
            if (!s) {
                throw failure("Ett fel uppstod. " + s.error().bracketed());
            }
            showSuggestion(out, "boxvol", "Volym", s.value().volumeLitres, "Liter");
            if (s.value().tuningHz) {
                showSuggestion(out, "boxres", "Avstämning", *s.value().tuningHz, "Hz");
            } else {
                // The value is the double 0.707, while the text is formatted from the float
                // 0.707f.
                shown(out, "boxres", "System-Q", 0.707, plainText(0.707f), "");
            }
            return;
        }
        case kBandpass1Box: {
            // As the window: the gain (0 dB unless given), and when that asks
            // for a chamber below one litre, the lower frequency (30 Hz unless
            // given); or the lower frequency alone when it is given.
            auto s = bandpass1Suggestion(
                e, deviation, fl ? Bandpass1Goal::LowerFrequency : Bandpass1Goal::Gain,
                static_cast<float>(fl.value_or(30)), static_cast<float>(gain.value_or(0)));
            // With no --fl, a failed or implausible gain-based result is retried with a lower
            // frequency of 30 Hz. When --fl is given, there is no retry.
            if (!fl && !(s && isPlausible(s.value()))) {
                s = bandpass1Suggestion(e, deviation, Bandpass1Goal::LowerFrequency, 30, 0);
            }
            // Either attempt ending in an error or an implausible volume gives the
            // implausible-volume failure.
            if (!s || !isPlausible(s.value())) {
                throw implausible();
            }
            showSuggestion(out, "lblvolymbak", "Volym bak", s.value().rearVolumeLitres, "Liter");
            showSuggestion(out, "lblvolymfram", "Volym fram", s.value().frontVolumeLitres, "Liter");
            showSuggestion(out, "lblavstämhög", "Hög avst.", s.value().highTuningHz, "Hz");
            return;
        }
        default: {
            // Bandpass 2 and any other box type land here. This case reads no deviation, --fl or
            // --gain.
            const auto s = bandpass2Suggestion(e);
            if (!s || !isPlausible(s.value())) {
                throw implausible();
            }
            showSuggestion(out, "lblvolymbak", "Volym bak", s.value().rearVolumeLitres, "Liter");
            showSuggestion(out, "lblvolymfram", "Volym fram", s.value().frontVolumeLitres, "Liter");
            showSuggestion(out, "lblavstämhög", "Hög avst.", s.value().highTuningHz, "Hz");
            showSuggestion(out, "lblavstämlåg", "Låg avst.", *s.value().lowTuningHz, "Hz");
            return;
        }
    }
}

/// One chamber's port as the port windows compute it.
struct ChamberPort {
    // Volume, tuning and end correction come straight from the design. Count and diameter are
    // optional because their fields may not convert to numbers.
    double volumeLitres, tuningHz, endCorrection;
    std::optional<double> count, diameterCm;
};

/// Computes and writes one chamber; false when a value is zero.
bool showPort(Output& out, Json* into, const std::string& heading, const ChamberPort& c,
              const Design& d, double watts) {
    // A missing count or diameter is reported with the number of the TypeMismatch error.
    if (!c.count || !c.diameterCm) {
        throw failure("Ett fel uppstod. Felkod " +
                      std::to_string(makeError(ErrorCode::TypeMismatch).number));
    }
    // portLength either gives an error or a result whose length may be absent; the absent length
    // is the zero-values case.
    const PortLengthResult r =
        portLength(c.volumeLitres, c.tuningHz, *c.diameterCm, *c.count, c.endCorrection);
    if (r.error) {
        throw failure(portErrorText(*r.error));
    }
    std::string airText = kNotComputedText;
    std::optional<AirSpeed> speed;
    // Air speed appears only when useQmsQes is set. With elemQes not above zero, the text is still
    // built, but without a speed.
    if (isSet(d.useQmsQes)) {
        if (d.elemQes > 0) {
            const auto s =
                airSpeed({decimalValue(d.elemFs), decimalValue(d.elemVas), decimalValue(d.elemQes)},
                         watts, *c.diameterCm, *c.count, c.tuningHz);
            if (!s) {
                throw failure(portErrorText(s.error()));
            }
            speed = s.value();
        }
        airText = airSpeedText(speed, c.tuningHz, plainText15(watts));
    }
    // Without a length, the text is "---" and the warning is the zero-values text.
    const std::string lengthText = r.length ? r.length->text : "---";
    const std::string warning = r.length ? r.length->warning : kZeroValuesText;
    // A non-null into means JSON output, and the length, air and warning objects go into it. A
    // null into prints lines, with the heading only when it is not empty.
    if (into) {
        Json length = Json::object();
        length["value"] = r.length ? Json(r.length->lengthCm) : Json(nullptr);
        length["text"] = lengthText;
        (*into)["lbllängd"] = std::move(length);
        Json air = Json::object();
        air["value"] = speed ? Json(speed->percent) : Json(nullptr);
        air["metresPerSecond"] = speed ? Json(speed->metresPerSecond) : Json(nullptr);
        air["text"] = airText;
        (*into)["lblluft"] = std::move(air);
        (*into)["warning"] = oneLine(warning);
    } else {
        if (!heading.empty()) {
            out.line(heading);
        }
        out.line("Längd: " + lengthText + " cm");
        out.line("Lufthastighet genom port: " + airText);
        if (!warning.empty()) {
            out.line(oneLine(warning));
        }
    }
    // Errors have already thrown, so this only tells whether a length was computed.
    return r.length.has_value();
}

void ports(const Invocation& in, Output& out) {
    const Design d = loadBox(in.operand(0));
    const double watts = in.number("--power").value_or(50);
    // root is null in text mode. showPort uses that null to choose printed lines.
    Json* root = out.isJson() ? &out.json() : nullptr;
    if (d.boxType == kClosedBox) {
        throw failure("En sluten låda har inget basreflexrör.");
    }
    // A bass-reflex box has one port, written straight into root without a heading. Its lines or
    // keys are already out when the zero-values failure is thrown.
    if (d.boxType == kBassReflexBox) {
        const ChamberPort c{d.boxVolume, d.boxTuning, d.portEndCorr, double(d.portCount),
                            double(d.portDiameter)};
        if (!showPort(out, root, "", c, d, watts)) {
            throw failure(kZeroValuesText);
        }
        return;
    }
    // any turns true once any chamber gets a length.
    bool any = false;
    const auto chamber = [&](const char* key, const char* heading, const ChamberPort& c) {
        Json part = Json::object();
        // showPort comes before || any, so every chamber is shown even after an earlier one
        // succeeded.
        any = showPort(out, root ? &part : nullptr, heading, c, d, watts) || any;
        if (root) {
            (*root)[key] = std::move(part);
        }
    };
    // Every bandpass type shows the front chamber; only bandpass 2 adds the rear one under the
    // "rear" key.
    chamber("front", "Rör - främre kammare",
            {d.frontVolume, d.frontTuning, d.frontPortEndCorr, d.frontPortCount.toNumber(),
             d.frontPortDiameter.toNumber()});
    if (d.boxType == kBandpass2Box) {
        chamber("rear", "Rör - bakre kammare",
                {d.rearVolume, d.rearTuning, d.rearPortEndCorr, d.rearPortCount.toNumber(),
                 d.rearPortDiameter.toNumber()});
    }
    // The failure comes only when no chamber got a length, after all of them were shown.
    if (!any) {
        throw failure(kZeroValuesText);
    }
}

const Registration suggestCommand{Command{
    .name = "suggest",
    .operands = {{"LÅDA.box", "en lådfil"}},
    .options = {Option::text("--deviation", "\"0.00 dB\"|\"0.35 dB\"|\"1.25 dB\""),
                Option::number("--fl", "HZ"), Option::number("--gain", "DB")},
    .description = R"(Lådförslaget för lådfilens lådtyp och element, som fönstret
Lådförslag visar det: volym och avstämning, för bandpasslådor båda kamrarna.
För bandpass 1 väljer --deviation avvikelsen och --fl eller --gain vad
förslaget utgår från (förvalt 0 dB).)",
    .handler = suggest,
}};

const Registration portsCommand{Command{
    .name = "ports",
    .operands = {{"LÅDA.box", "en lådfil"}},
    .options = {Option::number("--power", "W")},
    .description = R"(Lådfilens portar som fönstret Basreflexrör visar dem: längd,
lufthastighet vid inmatad effekt (förvalt 50 W) och varning; för bandpasslådor
främre och bakre kammaren.)",
    .handler = ports,
}};

}  // namespace

}  // namespace kavelo::cli
