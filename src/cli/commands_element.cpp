// kavelo-cli's element command: an element file's values and figures.

#include "cli/boxinput.h"
#include "cli/command.h"
#include "core/elementfigures.h"
#include "core/numbertext.h"
#include "files/elementcheck.h"

namespace kavelo::cli {

namespace {

void element(const Invocation& in, Output& out) {
    const ElementRecord e = loadElement(in.operand(0));
    out.text("model", "Modell:  ", e.model);
    out.value("fsHz", "Fs:      ", e.fs, plainText(e.fs), "Hz");
    out.value("vasLitres", "Vas:     ", e.vas, plainText(e.vas), "liter");
    out.value("qts", "Qts:     ", e.qts, plainText(e.qts));
    out.value("qms", "Qms:     ", e.qms, plainText(e.qms));
    out.value("qes", "Qes:     ", e.qes, plainText(e.qes));
    out.value("reOhm", "Re:      ", e.re, plainText(e.re), "ohm");
    out.value("sdCm2", "Sd:      ", e.sd, plainText(e.sd), "cm²");
    out.value("sizeInch", "Storlek: ", e.sizeInch, plainText(e.sizeInch), "tum");
    out.boolean("useQmsQes", "Använd Qms & Qes: ", e.useQmsQes == kTrue,
                e.useQmsQes == kTrue ? "ja" : "nej");
    // As the element windows show them: only with Qms and Qes in use.
    const EfficiencyFigures figures =
        e.useQmsQes == kTrue ? efficiencyFigures(e.fs, e.vas, e.qes) : EfficiencyFigures{};
    out.value("efficiencyPercent", "Verkningsgrad: ", figures.efficiencyPercent,
              figures.efficiencyText, "%");
    out.value("sensitivityDb", "Känslighet:    ", figures.sensitivityDb, figures.sensitivityText,
              "dB/1w/1m");
    // The element data window's nyqts: the total Q raised by a series
    // resistance ("-" when Re, or Qms or Qes in use, is missing).
    const double seriesRes = in.number("--series-resistance").value_or(0);
    if (!(seriesRes >= 0)) {
        throw usageError("Serieresistansen kan inte vara negativ");
    }
    std::optional<double> corrected;
    if (const auto c =
            correctedQts(ElementQ{e.useQmsQes == kTrue, e.qms, e.qes, e.qts}, e.re, seriesRes)) {
        corrected = c.value();
    }
    out.value("correctedQts", "Qts med R1 " + plainText15(seriesRes) + " ohm: ", corrected,
              corrected ? plainText(static_cast<float>(*corrected)) : "-");
    // The element windows' check of the datasheet: Qts against Qms and Qes.
    if (const auto mismatch = qtsMismatchLine(e.qts, e.qms, e.qes)) {
        out.text("qtsMismatch", "", *mismatch);
    } else if (out.isJson()) {
        out.json()["qtsMismatch"] = nullptr;
    }
}

const Registration elementCommand{Command{
    .name = "element",
    .operands = {{"ELEMENT.elm", "en elementfil"}},
    .options = {Option::number("--series-resistance", "OHM")},
    .description = R"(Elementets värden, verkningsgrad och känslighet (de två senare
bara när Qms och Qes används) och Qts höjt av en serieresistans R1
(--series-resistance, standard 0 ohm), som elementdatafönstret visar
dem, och en rad när Qts inte stämmer med Qms och Qes.)",
    .handler = element,
}};

}  // namespace

}  // namespace kavelo::cli
